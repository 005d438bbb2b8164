// Fluid and mixture files whose term exponents lie outside what the equations use are refused
// with a message naming the line, before any term is evaluated.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"
#include "mixtures/MixtureFile.h"

namespace fluidlib {
namespace {

// Each test reads a source fluid or mixture file into memory, swaps one term line for a bad one
// and feeds the text to the parser as a stream, so the files on disk are never altered. The line
// number found for the swap is also the one the error message has to name. Each test ends by
// parsing the unaltered text, which shows that the refusals come from the swapped line.
std::string SourceText(const char* file) {
  test::UseSourceFluidFolder();
  std::ifstream in(FluidFolder() / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with its line `lineNumber` (from 1) replaced.
std::string WithLine(const std::string& text, int lineNumber, const std::string& line) {
  // Every line is written back with a newline, so the numbering stays that of the input. A number
  // beyond the last line, or 0, replaces nothing.
  std::istringstream in(text);
  std::string out;
  int number = 0;
  for (std::string current; std::getline(in, current);)
    out += (++number == lineNumber ? line : current) + "\n";
  return out;
}

// Counts from 1 as WithLine does, and returns 0 when no line begins with start, so callers must
// check for 0 before using the result.
int LineOf(const std::string& text, const std::string& start) {
  std::istringstream in(text);
  int number = 0;
  for (std::string current; std::getline(in, current);) {
    ++number;
    // Searching from position 0 only accepts a match at the very start of the line; the same word
    // further along does not count.
    if (current.rfind(start, 0) == 0) return number;
  }
  return 0;
}

struct BadLine {
  const char* replacesFirst;  // the line replaced: the first that begins so
  const char* line;
};

TEST(TermExponents, FluidFileWithAnExponentOutOfRangeIsRefusedNamingTheLine) {
  const std::string co2 = SourceText("CO2.fld");
  // Each power row spoils either its third or its fourth number, and each gaussian row its third,
  // by a sign, a fraction or its size.
  const BadLine cases[] = {
      {"power ", "power 0.1 0.5 -1 0 0"},       {"power ", "power 0.1 0.5 1e20 0 0"},
      {"power ", "power 0.1 0.5 2.5 0 0"},      {"power ", "power 0.1 0.5 64 0 0"},
      {"power ", "power 0.1 0.5 1 46341 0"},    {"power ", "power 0.1 0.5 1 -2 0"},
      {"power ", "power 0.1 0.5 1 1.5 0"},      {"gaussian ", "gaussian 0.1 1 -3 25 1 325 1.16"},
      {"gaussian ", "gaussian 0.1 1 1e300 25 1 325 1.16"},
  };
  for (const BadLine& c : cases) {
    SCOPED_TRACE(c.line);
    // The search and the swap both start from the original text, so one case's bad line never
    // carries over into the next.
    const int number = LineOf(co2, c.replacesFirst);
    ASSERT_GT(number, 0);
    std::istringstream in(WithLine(co2, number, c.line));
    Error error;
    EXPECT_EQ(ParseFluidFile(in, "CO2.fld", error), nullptr);
    EXPECT_EQ(error.code, kBadFluidFile);
    EXPECT_NE(error.message.find("line " + std::to_string(number) + ":"), std::string::npos)
        << error.message;
    EXPECT_NE(error.message.find("exponent"), std::string::npos) << error.message;
  }
  // The unchanged file reads.
  std::istringstream in(co2);
  Error error;
  EXPECT_NE(ParseFluidFile(in, "CO2.fld", error), nullptr) << error.message;
}

TEST(TermExponents, MixtureFileWithAnExponentOutOfRangeIsRefusedNamingTheLine) {
  const std::string hmx = SourceText("HMX.BNC");
  const int number = LineOf(hmx, "term ");
  ASSERT_GT(number, 0);
  for (const char* line : {"term 0.1 1.0 -1 1", "term 0.1 1.0 2 46341", "term 0.1 1.0 2 -1",
                           "term 0.1 1.0 64 1", "term 0.1 1.0 2 1.5"}) {
    SCOPED_TRACE(line);
    std::istringstream in(WithLine(hmx, number, line));
    MixtureParameters parameters;
    const Error error = ParseMixtureFile(in, "HMX.BNC", parameters);
    EXPECT_EQ(error.code, kBadFluidFile);
    EXPECT_NE(error.message.find("line " + std::to_string(number)), std::string::npos)
        << error.message;
  }
  std::istringstream in(hmx);
  MixtureParameters parameters;
  EXPECT_FALSE(ParseMixtureFile(in, "HMX.BNC", parameters));
  // Success alone would not show that the term lines were read, so the parsed departures must hold
  // something.
  EXPECT_FALSE(parameters.departures.empty());
}

}  // namespace
}  // namespace fluidlib
