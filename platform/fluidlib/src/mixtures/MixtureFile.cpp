/*
 * Parses the mixture file line by line in two states: outside a departure block a line is a "pair"
 * or opens a block with "departure", inside one it is a "term" or the closing "end". Anything else
 * stops the reading with an error that gives the line number. The result is emptied first and
 * filled along the way, so after an error it may hold part of the file and must not be used.
 */
#include "mixtures/MixtureFile.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>

#include "ErrorCodes.h"
#include "TermExponents.h"

namespace fluidlib {
namespace {

bool ToNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole field has to be a number, so "1.5x" fails; from_chars accepts "inf" and "nan", which
  // isfinite then refuses.
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ToInteger(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "2.0" is refused, as parsing stops at the point.
  return ec == std::errc() && ptr == end;
}

// The line's fields with any "#" comment removed.
std::vector<std::string> Fields(const std::string& line) {
  // Without a "#" find returns npos and substr keeps the whole line.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> fields;
  for (std::string field; in >> field;) fields.push_back(field);
  return fields;
}

bool ParsePair(const std::vector<std::string>& f, BinaryPair& pair) {
  // The keyword, two names, five numbers and the departure's name, or "none".
  if (f.size() != 9) return false;
  pair.fluid1 = f[1];
  pair.fluid2 = f[2];
  pair.departure = f[8] == "none" ? std::string() : f[8];
  // The betas must be positive because BuildMixtureModel inverts them when the components come in
  // the other order.
  return ToNumber(f[3], pair.betaT) && ToNumber(f[4], pair.gammaT) && ToNumber(f[5], pair.betaV) &&
         ToNumber(f[6], pair.gammaV) && ToNumber(f[7], pair.F) && pair.betaT > 0 && pair.betaV > 0;
}

// Empty when the line is a whole term; else what is wrong with it.
std::string ParseTerm(const std::vector<std::string>& f, DepartureTerm& term) {
  if (f.size() != 5 || !ToNumber(f[1], term.n) || !ToNumber(f[2], term.t) ||
      !ToInteger(f[3], term.d) || !ToInteger(f[4], term.l))
    return "a term is \"term n t d l\" with whole numbers d and l";
  std::string problem = CheckTermExponent("d", term.d);
  return problem.empty() ? CheckTermExponent("l", term.l) : problem;
}

}  // namespace

Error ParseMixtureFile(std::istream& in, const std::string& fileName, MixtureParameters& out) {
  out = {};
  std::string departureName;
  std::vector<DepartureTerm> terms;
  bool inDeparture = false;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::vector<std::string> f = Fields(line);
    if (f.empty()) continue;
    bool ok = true;
    std::string problem;
    if (inDeparture && f[0] == "term") {
      DepartureTerm term;
      problem = ParseTerm(f, term);
      ok = problem.empty();
      // Stored before ok is tested; a bad term goes no further, since the return below drops the
      // list.
      terms.push_back(term);
    } else if (inDeparture && f[0] == "end" && f.size() == 1) {
      out.departures.emplace_back(departureName, std::move(terms));
      // A moved-from vector has no specified content, so it is emptied for the next block.
      terms.clear();
      inDeparture = false;
    } else if (!inDeparture && f[0] == "pair") {
      BinaryPair pair;
      ok = ParsePair(f, pair);
      out.pairs.push_back(std::move(pair));
    } else if (!inDeparture && f[0] == "departure" && f.size() == 2) {
      departureName = f[1];
      inDeparture = true;
    } else {
      ok = false;
    }
    if (!ok)
      return {kBadFluidFile, "the mixture file " + fileName + " cannot be read at line " +
                                 std::to_string(lineNumber) +
                                 (problem.empty() ? std::string() : ": " + problem)};
  }
  // Without this check a file cut off before "end" would silently lose its last function.
  if (inDeparture)
    return {kBadFluidFile,
            "the mixture file " + fileName + " ends inside departure function " + departureName};
  return {};
}

Error ReadMixtureFile(const std::filesystem::path& file, MixtureParameters& out) {
  // Binary mode may leave a carriage return at the end of a line; Fields drops it as white space.
  std::ifstream in(file, std::ios::binary);
  if (!in)
    return {kFileNotFound, "the mixture file " + file.filename().string() + " cannot be opened"};
  return ParseMixtureFile(in, file.filename().string(), out);
}

}  // namespace fluidlib
