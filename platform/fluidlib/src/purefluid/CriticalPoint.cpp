/*
 * Finds where the first and second density derivatives of pressure vanish together, by Newton's
 * method in T and D from the fluid's stated critical point. The derivatives of both conditions
 * come from finite differences. The fluid is changed only on convergence; otherwise it keeps its
 * stated point and an error is returned.
 */
#include "purefluid/CriticalPoint.h"

#include <cmath>

#include "ErrorCodes.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// (dp/dD)_T and its density derivative, scaled by RT: both vanish at the critical point.
struct Conditions {
  double stiffness, curvature;
};

Conditions At(const HelmholtzFluid& fluid, double T, double D) {
  const double h = 1e-5 * D;
  const double RT = fluid.GasConstant() * T;
  const double up = PressureAt(fluid, T, D + h).dpdD, down = PressureAt(fluid, T, D - h).dpdD;
  // The factor D makes the curvature dimensionless like the stiffness.
  return {PressureAt(fluid, T, D).dpdD / RT, (up - down) / (2 * h) * D / RT};
}

}  // namespace

Error LocateCriticalPoint(MultiparameterFluid& fluid) {
  double T = fluid.CriticalTemperature(), D = fluid.CriticalDensity();
  for (int it = 0; it < 50; ++it) {
    const Conditions c = At(fluid, T, D);
    const double hT = 1e-6 * T, hD = 1e-6 * D;
    const Conditions cT = At(fluid, T + hT, D), cD = At(fluid, T, D + hD);
    const double a = (cT.stiffness - c.stiffness) / hT, b = (cD.stiffness - c.stiffness) / hD;
    const double e = (cT.curvature - c.curvature) / hT, f = (cD.curvature - c.curvature) / hD;
    const double det = a * f - b * e;
    if (!std::isfinite(det) || det == 0) break;
    // Cramer's rule for the 2 by 2 system with rows (a, b) and (e, f).
    const double dT = (-c.stiffness * f + c.curvature * b) / det;
    const double dD = (-c.curvature * a + c.stiffness * e) / det;
    // A larger step would leave the neighbourhood of the stated point: at 300 K the limit is 6 K.
    if (!std::isfinite(dT) || !std::isfinite(dD) || std::abs(dT) > 0.02 * T ||
        std::abs(dD) > 0.2 * D)
      break;
    T += dT;
    D += dD;
    // Nested finite differences leave noise near 1e-10; a microkelvin is far below any use.
    if (std::abs(dT) <= 1e-9 * T && std::abs(dD) <= 1e-7 * D) {
      // The pressure is taken from the equation too, so the three stored values agree.
      fluid.SetCriticalPoint(T, PressureAt(fluid, T, D).p, D);
      return {};
    }
  }
  return {kBadFluidFile, "the critical point of " + fluid.Name() + " cannot be located"};
}

}  // namespace fluidlib
