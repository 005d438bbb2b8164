/*
 * Reads the mixture file, builds the model and wraps it as a Substance, returning null with error
 * set at the first failure.
 */
#include "mixtures/MixtureFactory.h"

#include "mixtures/MixtureBuilder.h"
#include "mixtures/MixtureFile.h"
#include "mixtures/MixtureSubstance.h"

namespace fluidlib {

std::unique_ptr<Substance> MakeMixture(
    std::vector<std::shared_ptr<const HelmholtzFluid>> components,
    const std::filesystem::path& mixtureFile, Error& error) {
  MixtureParameters parameters;
  // The assignment also clears error on success, which the test after BuildMixtureModel relies on.
  if ((error = ReadMixtureFile(mixtureFile, parameters))) return nullptr;
  auto model = BuildMixtureModel(std::move(components), parameters, error);
  if (error) return nullptr;
  return std::make_unique<MixtureSubstance>(std::move(model));
}

}  // namespace fluidlib
