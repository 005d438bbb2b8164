#include "Setup.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "FluidFile.h"
#include "MixtureFactory.h"
#include "PureSubstance.h"

namespace fluidlib {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

std::vector<std::string_view> SplitFiles(std::string_view files) {
  std::vector<std::string_view> names;
  while (true) {
    const auto bar = files.find('|');
    const std::string_view name = Trimmed(files.substr(0, bar));
    if (!name.empty()) names.push_back(name);
    if (bar == std::string_view::npos) break;
    files.remove_prefix(bar + 1);
  }
  return names;
}

bool IsDefaultReference(std::string_view reference) {
  reference = Trimmed(reference);
  return reference.size() == 3 &&
         std::equal(reference.begin(), reference.end(), "DEF", [](char a, char b) {
           return std::toupper(static_cast<unsigned char>(a)) == b;
         });
}

}  // namespace

std::unique_ptr<Substance> SetUpSubstance(int componentCount, std::string_view files,
                                          std::string_view mixtureFile, std::string_view reference,
                                          Error& error) {
  if (!IsDefaultReference(reference)) {
    error = {kBadArgument, "reference state \"" + std::string(Trimmed(reference)) +
                               "\" is not supported; use \"DEF\""};
    return nullptr;
  }
  const std::vector<std::string_view> names = SplitFiles(files);
  if (componentCount < 1 || componentCount > FLUIDLIB_NCMAX ||
      static_cast<int>(names.size()) != componentCount) {
    error = {kBadArgument, "component count " + std::to_string(componentCount) +
                               " does not match the " + std::to_string(names.size()) +
                               " fluid files named"};
    return nullptr;
  }
  std::vector<std::shared_ptr<const HelmholtzFluid>> components;
  for (const std::string_view name : names) {
    const auto file = FindFluidFile(name, error);
    if (error) return nullptr;
    auto fluid = ReadFluidFile(file, error);
    if (error) return nullptr;
    components.push_back(std::move(fluid));
  }
  if (components.size() == 1) return std::make_unique<PureSubstance>(components.front());

  // The mixture file may be absent; the mixture model decides what that means.
  Error notFound;
  std::filesystem::path mixturePath = FindFluidFile(mixtureFile, notFound);
  if (notFound) mixturePath = FluidFolder() / RequestedBaseName(mixtureFile);
  return MakeMixture(std::move(components), mixturePath, error);
}

}  // namespace fluidlib
