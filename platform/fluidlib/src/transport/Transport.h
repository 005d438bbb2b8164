// Viscosity (uPa s) and thermal conductivity (W/(m K)) of single-phase states.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

// Transport properties belong to single phases: a density between the saturated vapour's Dv
// and the saturated liquid's Dl at T (for a mixture, the dew and bubble points of the feed)
// is refused; the saturated states themselves pass.
Error CheckOutsideTwoPhaseRegion(const std::string& name, double T, double D, double Dv,
                                 double Dl);

Error PureFluidTransport(const HelmholtzFluid& fluid, double T, double D, double& eta, double& tcx);

Error MixtureTransport(const std::vector<std::shared_ptr<const HelmholtzFluid>>& components,
                       const Composition& z, double T, double D, double& eta, double& tcx);

}  // namespace fluidlib
