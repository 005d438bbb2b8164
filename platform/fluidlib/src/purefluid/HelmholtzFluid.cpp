/*
 * Estimates the saturation temperature at a pressure, working in 1/T because ln p is nearly linear
 * in it.
 */
#include "purefluid/HelmholtzFluid.h"

#include <cmath>

namespace fluidlib {

// Inverts the ancillary vapour-pressure equation by secant steps in 1/T.
double HelmholtzFluid::SaturationTemperatureEstimate(double p) const {
  const double Tc = CriticalTemperature(), pc = CriticalPressure();
  // By the acentric factor's definition log10(p/pc) is -(1 + omega) at T = 0.7 Tc, where 1 - Tc/T
  // = -3/7; hence the 7/3.
  const double slope = 7.0 / 3.0 * (1 + AcentricFactor()) * std::log(10.0);
  double x0 = (1 - std::log(p / pc) / slope) / Tc;  // 1/T
  double f0 = std::log(SaturationPressureEstimate(1 / x0) / p);
  double x1 = x0 * (1 + 1e-3);
  for (int it = 0; it < 20; ++it) {
    const double T1 = 1 / x1;
    // Leaving this range ends the search, yet the point reached is still returned if finite.
    if (T1 >= Tc || T1 < 0.5 * TripleTemperature()) break;
    const double f1 = std::log(SaturationPressureEstimate(T1) / p);
    if (std::abs(f1) < 1e-9 || f1 == f0) return T1;
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
  }
  const double T = 1 / x1;
  return std::isfinite(T) ? T : 0.9 * Tc;
}

}  // namespace fluidlib
