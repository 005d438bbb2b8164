#include "Setup.h"

#include <optional>
#include <string>
#include <vector>

#include "ErrorCodes.h"
#include "FluidFile.h"
#include "mixtures/MixtureFactory.h"
#include "purefluid/MultiparameterFluid.h"
#include "purefluid/PureSubstance.h"
#include "purefluid/ReferenceState.h"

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

// Fluid files are read with the default (IIR) convention; another convention moves the
// offsets of the freshly read fluid, which nothing else holds yet.
Error ApplySelectedReference(std::shared_ptr<const HelmholtzFluid>& fluid, ReferenceState state) {
  if (state == ReferenceState::Iir) return {};
  auto own = std::const_pointer_cast<HelmholtzFluid>(fluid);
  auto* multiparameter = dynamic_cast<MultiparameterFluid*>(own.get());
  if (!multiparameter) return {kBadArgument, "the reference state cannot be set for " + fluid->Name()};
  return ApplyReference(*multiparameter, state);
}

}  // namespace

std::unique_ptr<Substance> SetUpSubstance(int componentCount, std::string_view files,
                                          std::string_view mixtureFile, std::string_view reference,
                                          Error& error) {
  const std::optional<ReferenceState> state = ParseReferenceState(reference);
  if (!state) {
    error = {kBadArgument, "reference state \"" + std::string(Trimmed(reference)) +
                               "\" is not one of DEF, IIR, NBP, ASH, NSH"};
    return nullptr;
  }
  const std::vector<std::string_view> names = SplitFiles(files);
  if (componentCount < 1 || componentCount > FLUIDLIB_NCMAX) {
    error = {kBadArgument, "component count " + std::to_string(componentCount) +
                               " is outside 1 to " + std::to_string(FLUIDLIB_NCMAX)};
    return nullptr;
  }
  if (static_cast<int>(names.size()) != componentCount) {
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
    if ((error = ApplySelectedReference(fluid, *state))) return nullptr;
    components.push_back(std::move(fluid));
  }
  if (components.size() == 1) return std::make_unique<PureSubstance>(components.front());
  if (Trimmed(mixtureFile).empty()) {
    error = {kFileNotFound, "no mixture file named: a mixture needs its file of binary "
                            "interaction parameters (such as HMX.BNC) in " + FluidFolder().string()};
    return nullptr;
  }

  // The mixture file may be absent; the mixture model decides what that means.
  Error notFound;
  std::filesystem::path mixturePath = FindFluidFile(mixtureFile, notFound);
  if (notFound) mixturePath = FluidFolder() / RequestedBaseName(mixtureFile);
  return MakeMixture(std::move(components), mixturePath, error);
}

}  // namespace fluidlib
