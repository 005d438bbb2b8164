// Properties of a pure fluid at temperature and density, with the partial derivatives the
// flashes iterate on. Units: K, mol/L, kPa, J/mol, J/(mol K), m/s.
#pragma once

#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct PureState {
  double T = 0, D = 0, p = 0, e = 0, h = 0, s = 0, g = 0, cv = 0, cp = 0, w = 0;
  double dpdD = 0, dpdT = 0;  // at constant T, at constant D
  double dhdT = 0, dhdD = 0;
  double dsdT = 0, dsdD = 0;
};

PureState EvaluatePure(const HelmholtzFluid& fluid, double T, double D);

// Pressure and its density derivative only (residual part alone), for the density solver.
struct PressurePoint {
  double p = 0, dpdD = 0;
};
PressurePoint PressureAt(const HelmholtzFluid& fluid, double T, double D);

}  // namespace fluidlib
