// Vapour-liquid equilibrium of a pure fluid: equal pressure and Gibbs energy in both phases.
#pragma once

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct PureSaturation {
  double T = 0, p = 0, Dl = 0, Dv = 0;
};

Error SaturateAtT(const HelmholtzFluid& fluid, double T, PureSaturation& out);
Error SaturateAtP(const HelmholtzFluid& fluid, double p, PureSaturation& out);

}  // namespace fluidlib
