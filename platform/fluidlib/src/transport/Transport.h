// Viscosity (uPa s) and thermal conductivity (W/(m K)) of single-phase states.
#pragma once

#include <memory>
#include <vector>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

Error PureFluidTransport(const HelmholtzFluid& fluid, double T, double D, double& eta, double& tcx);

Error MixtureTransport(const std::vector<std::shared_ptr<const HelmholtzFluid>>& components,
                       const Composition& z, double T, double D, double& eta, double& tcx);

}  // namespace fluidlib
