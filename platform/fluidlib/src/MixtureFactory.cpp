#include "MixtureFactory.h"

namespace fluidlib {

std::unique_ptr<Substance> MakeMixture(std::vector<std::shared_ptr<const HelmholtzFluid>>,
                                       const std::filesystem::path&, Error& error) {
  error = {101, "mixtures are not available in this build of the fluid library"};
  return nullptr;
}

}  // namespace fluidlib
