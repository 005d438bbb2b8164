/*
 * Turns the derivatives of the reduced Helmholtz energy, taken at tau = Tr/T and delta = D/Dr,
 * into thermodynamic properties. EvaluatePure combines the residual and ideal-gas parts, while
 * PressureAt repeats just its p and dpdD formulas, which need no ideal-gas part. Neither checks
 * its input, so T and D must be positive.
 */
#include "purefluid/PureState.h"

#include <cmath>

namespace fluidlib {

PureState EvaluatePure(const HelmholtzFluid& fluid, double T, double D) {
  const double R = fluid.GasConstant();
  const double tau = fluid.ReducingTemperature() / T, delta = D / fluid.ReducingDensity();
  const HelmholtzDerivatives r = fluid.Residual(tau, delta);
  const HelmholtzDerivatives i = fluid.IdealGas(tau, delta);
  const double att = i.a_tt + r.a_tt;
  const double stiff = 1 + 2 * delta * r.a_d + delta * delta * r.a_dd;  // (dp/dD)_T / RT
  const double thermal = 1 + delta * r.a_d - delta * tau * r.a_dt;      // (dp/dT)_D / DR

  PureState s;
  s.T = T;
  s.D = D;
  s.p = D * R * T * (1 + delta * r.a_d);  // J/L = kPa
  s.e = R * T * tau * (i.a_t + r.a_t);
  s.h = s.e + R * T * (1 + delta * r.a_d);
  s.s = R * (tau * (i.a_t + r.a_t) - i.a - r.a);
  s.g = s.h - T * s.s;
  s.cv = -R * tau * tau * att;
  // As delta goes to 0, stiff and thermal both go to 1, giving cp = cv + R. Where stiff reaches 0,
  // at the spinodal, cp diverges.
  s.cp = s.cv + R * thermal * thermal / stiff;
  const double w2 =
      R * T / (fluid.MolarMass() * 1e-3) * (stiff - thermal * thermal / (tau * tau * att));
  // Inside the unstable region w2 can be negative; 0 is stored there instead of a NaN.
  s.w = w2 > 0 ? std::sqrt(w2) : 0;
  s.dpdD = R * T * stiff;
  s.dpdT = D * R * thermal;
  s.dhdT = s.cv + R * thermal;
  s.dhdD = R * T / D * (tau * delta * r.a_dt + delta * r.a_d + delta * delta * r.a_dd);
  s.dsdT = s.cv / T;
  s.dsdD = -s.dpdT / (D * D);
  return s;
}

PressurePoint PressureAt(const HelmholtzFluid& fluid, double T, double D) {
  const double R = fluid.GasConstant();
  const double tau = fluid.ReducingTemperature() / T, delta = D / fluid.ReducingDensity();
  const HelmholtzDerivatives r = fluid.Residual(tau, delta);
  return {D * R * T * (1 + delta * r.a_d),
          R * T * (1 + 2 * delta * r.a_d + delta * delta * r.a_dd)};
}

}  // namespace fluidlib
