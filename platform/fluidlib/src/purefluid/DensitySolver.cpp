#include "purefluid/DensitySolver.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/PureState.h"

namespace fluidlib {

// Newton's method kept inside a bracket that every evaluation narrows. On the vapour branch
// p rises from zero up to the vapour spinodal, so a point past the spinodal (dp/dD <= 0)
// lies above the root; on the liquid branch p rises from the liquid spinodal on, so such a
// point lies below it, unless a point of the branch below the root lies below it: then it
// lies where the equation turns over far above the liquid's densities (R152a at 385 K turns
// at 23 mol/L, and a Newton step from the flat isotherm next to Tc lands there).
Error SolveDensity(const HelmholtzFluid& fluid, double T, double p, DensityRoot root, double& D,
                   double guess) {
  const bool liquid = root == DensityRoot::Liquid && T < fluid.CriticalTemperature();
  const double Dr = fluid.ReducingDensity();
  // No fluid here is denser than six times its critical density; below the critical
  // temperature the critical density parts the two branches.
  double lo = 0, hi = 6 * Dr;
  if (T < fluid.CriticalTemperature()) (liquid ? lo : hi) = fluid.CriticalDensity();
  double x = guess;
  if (!(x > 0)) {
    if (liquid)
      x = fluid.SaturatedLiquidDensityEstimate(T);
    else
      x = p / (fluid.GasConstant() * T);
    if (!(x > 0) || x >= hi) x = liquid ? 3 * Dr : Dr;
  }
  bool branchBelow = false;
  for (int it = 0; it < 200; ++it) {
    const PressurePoint point = PressureAt(fluid, T, x);
    const double f = point.p - p;
    if (std::abs(f) <= 1e-12 * p && point.dpdD > 0) {
      D = x;
      return {};
    }
    const bool above =
        liquid ? (point.dpdD > 0 ? f > 0 : branchBelow) : (point.dpdD <= 0 || f > 0);
    if (liquid && point.dpdD > 0 && f <= 0) branchBelow = true;
    (above ? hi : lo) = x;
    double next = point.dpdD > 0 ? x - f / point.dpdD : -1;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::abs(next - x) <= 1e-14 * x && std::abs(f) <= 1e-9 * p && point.dpdD > 0) {
      D = next;
      return {};
    }
    if (hi - lo <= 1e-15 * hi) break;
    x = next;
  }
  return {kNoConvergence, "no " + std::string(liquid ? "liquid" : "vapour") +
                              " density found for " + fluid.Name() + " at " + MessageNumber(T) +
                              " K and " + MessageNumber(p) + " kPa"};
}

}  // namespace fluidlib
