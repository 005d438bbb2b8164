// The density of a pure fluid at temperature and pressure on a chosen branch of the isotherm.
#pragma once

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

enum class DensityRoot { Liquid, Vapour };

// guess, when positive, starts the iteration. Above the critical temperature both roots
// are the one root.
Error SolveDensity(const HelmholtzFluid& fluid, double T, double p, DensityRoot root, double& D,
                   double guess = 0);

}  // namespace fluidlib
