#include "Transport.h"

namespace fluidlib {

Error PureFluidTransport(const HelmholtzFluid&, double, double, double&, double&) {
  return {102, "transport properties are not available in this build of the fluid library"};
}

Error MixtureTransport(const std::vector<std::shared_ptr<const HelmholtzFluid>>&,
                       const Composition&, double, double, double&, double&) {
  return {102, "transport properties are not available in this build of the fluid library"};
}

}  // namespace fluidlib
