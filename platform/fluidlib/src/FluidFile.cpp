#include "FluidFile.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "ErrorCodes.h"
#include "TermExponents.h"
#include "purefluid/CriticalPoint.h"
#include "purefluid/MultiparameterFluid.h"
#include "purefluid/ReferenceState.h"
#include "saturation/SaturationCurve.h"
#include "saturation/SaturationTable.h"

namespace fluidlib {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

std::string RequestedBaseName(std::string_view requested) {
  while (!requested.empty() && (requested.back() == ' ' || requested.back() == '\0'))
    requested.remove_suffix(1);
  while (!requested.empty() && requested.front() == ' ') requested.remove_prefix(1);
  const auto slash = requested.find_last_of("/\\");
  if (slash != std::string_view::npos) requested.remove_prefix(slash + 1);
  return std::string(requested);
}

namespace {

bool ParseNumber(std::string_view text, double& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

struct Tokens {
  std::string keyword;
  std::vector<double> numbers;
  std::vector<std::string> words;  // the non-numeric fields, in order
};

class FluidFileParser {
 public:
  explicit FluidFileParser(std::string source) : source_(std::move(source)) {}

  std::shared_ptr<const HelmholtzFluid> Parse(std::istream& in, Error& error);

 private:
  bool Line(const Tokens& tokens, std::string& problem);
  Ancillary* AncillaryNamed(const std::string& which);

  std::string source_;
  FluidConstants constants_;
  IdealGasPart ideal_;
  std::vector<PowerTerm> power_;
  std::vector<GaussianTerm> gaussian_;
  std::vector<NonAnalyticTerm> nonAnalytic_;
  Ancillary pressure_, liquidDensity_, vapourDensity_;
  std::map<std::string, bool> seen_;
};

Ancillary* FluidFileParser::AncillaryNamed(const std::string& which) {
  if (which == "pressure") return &pressure_;
  if (which == "liquid_density") return &liquidDensity_;
  if (which == "vapour_density") return &vapourDensity_;
  return nullptr;
}

bool FluidFileParser::Line(const Tokens& tk, std::string& problem) {
  const std::vector<double>& v = tk.numbers;
  auto expect = [&](std::size_t words, std::size_t numbers) {
    if (tk.words.size() == words && v.size() == numbers) return true;
    problem = "wrong number of fields for \"" + tk.keyword + "\"";
    return false;
  };
  static const std::map<std::string, double FluidConstants::*> kConstants = {
      {"molar_mass", &FluidConstants::molarMass},
      {"gas_constant", &FluidConstants::gasConstant},
      {"reducing_temperature", &FluidConstants::reducingTemperature},
      {"reducing_density", &FluidConstants::reducingDensity},
      {"critical_temperature", &FluidConstants::criticalTemperature},
      {"critical_pressure", &FluidConstants::criticalPressure},
      {"critical_density", &FluidConstants::criticalDensity},
      {"triple_temperature", &FluidConstants::tripleTemperature},
      {"maximum_temperature", &FluidConstants::maximumTemperature},
      {"maximum_pressure", &FluidConstants::maximumPressure},
      {"acentric_factor", &FluidConstants::acentricFactor}};
  const std::string& key = tk.keyword;
  if (auto constant = kConstants.find(key); constant != kConstants.end()) {
    if (!expect(0, 1)) return false;
    constants_.*(constant->second) = v[0];
  } else if (key == "name") {
    if (!expect(1, 0)) return false;
    constants_.name = tk.words[0];
  } else if (key == "ideal_lead") {
    if (!expect(0, 2)) return false;
    ideal_.a1 += v[0];
    ideal_.a2 += v[1];
  } else if (key == "ideal_logtau") {
    if (!expect(0, 1)) return false;
    ideal_.logTau += v[0];
  } else if (key == "ideal_power" || key == "ideal_planck") {
    if (!expect(0, 2)) return false;
    (key == "ideal_power" ? ideal_.powerN : ideal_.planckN).push_back(v[0]);
    (key == "ideal_power" ? ideal_.powerT : ideal_.planckT).push_back(v[1]);
  } else if (key == "power") {
    if (!expect(0, 5)) return false;
    problem = CheckTermExponent("d", v[2]);
    if (problem.empty()) problem = CheckTermExponent("l", v[3]);
    if (!problem.empty()) return false;
    power_.push_back({v[0], v[1], static_cast<int>(v[2]), static_cast<int>(v[3]), v[4]});
  } else if (key == "gaussian") {
    if (!expect(0, 7)) return false;
    if (problem = CheckTermExponent("d", v[2]); !problem.empty()) return false;
    gaussian_.push_back({v[0], v[1], static_cast<int>(v[2]), v[3], v[4], v[5], v[6]});
  } else if (key == "nonanalytic") {
    if (!expect(0, 8)) return false;
    nonAnalytic_.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  } else if (key == "ancillary") {
    if (!expect(2, 3)) return false;
    Ancillary* target = AncillaryNamed(tk.words[0]);
    if (!target || (tk.words[1] != "exp" && tk.words[1] != "linear")) {
      problem = "unknown ancillary equation";
      return false;
    }
    target->exponential = tk.words[1] == "exp";
    target->reducingTemperature = v[0];
    target->reducingValue = v[1];
    target->tauScaled = v[2] != 0;
  } else if (key == "ancillary_term") {
    if (!expect(1, 2)) return false;
    Ancillary* target = AncillaryNamed(tk.words[0]);
    if (!target) {
      problem = "unknown ancillary equation";
      return false;
    }
    target->n.push_back(v[0]);
    target->t.push_back(v[1]);
  } else {
    problem = "unknown keyword \"" + key + "\"";
    return false;
  }
  seen_[key] = true;
  return true;
}

std::shared_ptr<const HelmholtzFluid> FluidFileParser::Parse(std::istream& in, Error& error) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    Tokens tokens;
    if (!(fields >> tokens.keyword)) continue;
    for (std::string field; fields >> field;) {
      double value = 0;
      if (ParseNumber(field, value))
        tokens.numbers.push_back(value);
      else
        tokens.words.push_back(field);
    }
    std::string problem;
    if (!Line(tokens, problem)) {
      error = {kBadFluidFile, source_ + ", line " + std::to_string(number) + ": " + problem};
      return nullptr;
    }
  }
  for (const char* required :
       {"name", "molar_mass", "gas_constant", "reducing_temperature", "reducing_density",
        "critical_temperature", "critical_pressure", "critical_density", "triple_temperature",
        "maximum_temperature", "maximum_pressure", "ideal_lead", "power", "ancillary"}) {
    if (!seen_.count(required)) {
      error = {kBadFluidFile, source_ + ": \"" + required + "\" is missing"};
      return nullptr;
    }
  }
  const FluidConstants& c = constants_;
  if (c.molarMass <= 0 || c.gasConstant <= 0 || c.reducingTemperature <= 0 ||
      c.reducingDensity <= 0 || c.criticalTemperature <= c.tripleTemperature ||
      c.tripleTemperature <= 0 || pressure_.n.empty() || liquidDensity_.n.empty() ||
      vapourDensity_.n.empty()) {
    error = {kBadFluidFile, source_ + ": constants or ancillary equations are not valid"};
    return nullptr;
  }
  auto fluid = std::make_shared<MultiparameterFluid>(constants_, ideal_, std::move(power_),
                                                     std::move(gaussian_), std::move(nonAnalytic_),
                                                     pressure_, liquidDensity_, vapourDensity_);
  if (Error critical = LocateCriticalPoint(*fluid)) {
    error = {kBadFluidFile, source_ + ": " + critical.message};
    return nullptr;
  }
  fluid->SetSaturationTable(BuildSaturationTable(*fluid));
  if (Error reference = ApplyIirReference(*fluid)) {
    error = {kBadFluidFile,
             source_ + ": the reference state cannot be set (" + reference.message + ")"};
    return nullptr;
  }
  return fluid;
}

}  // namespace

std::filesystem::path FluidFolder() {
  if (const char* folder = std::getenv("VEMO_FLUID_DIR"); folder && *folder)
    return std::filesystem::path(folder);
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&FluidFolder), &info) && info.dli_fname)
    return std::filesystem::path(info.dli_fname).parent_path() / "fluids";
  return std::filesystem::path("fluids");
}

std::filesystem::path FindFluidFile(std::string_view requestedName, Error& error) {
  const std::string base = RequestedBaseName(requestedName);
  const std::string wanted = Lower(base);
  const std::filesystem::path folder = FluidFolder();
  std::filesystem::path stemMatch;
  std::error_code ec;
  if (!wanted.empty()) {
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
      if (!entry.is_regular_file(ec)) continue;
      const std::filesystem::path& file = entry.path();
      const std::string name = file.filename().string();
      if (name == base) return file;
      if (Lower(name) == wanted) stemMatch = file;
      // A name given without extension matches the stem of a fluid file.
      if (stemMatch.empty() && Lower(file.stem().string()) == wanted &&
          Lower(file.extension().string()) == ".fld")
        stemMatch = file;
    }
  }
  if (!stemMatch.empty()) return stemMatch;
  error = {kFileNotFound, "fluid file \"" + base + "\" not found in " + folder.string()};
  return {};
}

std::shared_ptr<const HelmholtzFluid> ReadFluidFile(const std::filesystem::path& file,
                                                    Error& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = {kFileNotFound, "cannot open fluid file " + file.string()};
    return nullptr;
  }
  auto fluid = ParseFluidFile(in, file.filename().string(), error);
  if (fluid) AttachSaturationCurve(file, fluid, error);
  return error ? nullptr : fluid;
}

std::shared_ptr<const HelmholtzFluid> ParseFluidFile(std::istream& in, const std::string& source,
                                                     Error& error) {
  return FluidFileParser(source).Parse(in, error);
}

}  // namespace fluidlib
