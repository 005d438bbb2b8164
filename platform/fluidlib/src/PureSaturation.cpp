#include "PureSaturation.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"

namespace fluidlib {
namespace {

constexpr int kMaxIterations = 100;

std::string Kelvin(double T) {
  return std::to_string(T) + " K";
}

// Newton on the two reduced densities for equal pressure and Gibbs energy (the method of
// Akasaka, J. Thermal Sci. Technol. 3, 2008), from the given starting densities.
Error SaturateFrom(const HelmholtzFluid& fluid, double T, double dl, double dv,
                   PureSaturation& out) {
  const double tau = fluid.ReducingTemperature() / T;
  bool settled = false;
  for (int it = 0; it < kMaxIterations; ++it) {
    const HelmholtzDerivatives rl = fluid.Residual(tau, dl), rv = fluid.Residual(tau, dv);
    const double Jl = dl * (1 + dl * rl.a_d), Jv = dv * (1 + dv * rv.a_d);
    const double Kl = dl * rl.a_d + rl.a + std::log(dl), Kv = dv * rv.a_d + rv.a + std::log(dv);
    const double dJ = Jv - Jl, dK = Kv - Kl;
    // Rounding in the liquid's pressure bounds how small dJ can get; a step that no longer
    // moves the densities ends the iteration as well.
    if ((std::abs(dJ) <= 1e-10 * std::abs(Jv) && std::abs(dK) <= 1e-10) || settled) {
      if (std::abs(dl - dv) < 1e-6 * dl) break;  // collapsed onto one phase
      out.T = T;
      out.Dl = dl * fluid.ReducingDensity();
      out.Dv = dv * fluid.ReducingDensity();
      out.p = fluid.ReducingDensity() * fluid.GasConstant() * T * Jv;
      return {};
    }
    const double Jdl = 1 + 2 * dl * rl.a_d + dl * dl * rl.a_dd;
    const double Jdv = 1 + 2 * dv * rv.a_d + dv * dv * rv.a_dd;
    const double Kdl = 2 * rl.a_d + dl * rl.a_dd + 1 / dl;
    const double Kdv = 2 * rv.a_d + dv * rv.a_dd + 1 / dv;
    const double det = Jdv * Kdl - Jdl * Kdv;
    if (!std::isfinite(det) || det == 0) break;
    double stepL = (dK * Jdv - dJ * Kdv) / det;
    double stepV = (dK * Jdl - dJ * Kdl) / det;
    if (!std::isfinite(stepL) || !std::isfinite(stepV)) break;
    // Keep both densities positive and on their own side.
    const double limit = 0.5;
    if (dl + stepL <= 0 || std::abs(stepL) > limit * dl) stepL = std::copysign(limit * dl, stepL);
    if (dv + stepV <= 0 || std::abs(stepV) > limit * dv) stepV = std::copysign(limit * dv, stepV);
    dl += stepL;
    dv += stepV;
    settled = std::abs(stepL) <= 1e-13 * dl && std::abs(stepV) <= 1e-13 * dv &&
              std::abs(dJ) <= 1e-7 * std::abs(Jv) && std::abs(dK) <= 1e-7;
  }
  return {kNoConvergence, "saturation at " + Kelvin(T) + " did not converge"};
}

Error CheckSaturationTemperature(const HelmholtzFluid& fluid, double T) {
  if (!std::isfinite(T) || T < fluid.TripleTemperature() * (1 - 1e-9) ||
      T >= fluid.CriticalTemperature())
    return {kOutOfRange,
            "temperature " + Kelvin(T) + " is outside the saturation range of " + fluid.Name()};
  return {};
}

// Inverts the ancillary vapour-pressure equation by secant steps in 1/T.
double SaturationTemperatureEstimate(const HelmholtzFluid& fluid, double p) {
  const double Tc = fluid.CriticalTemperature(), pc = fluid.CriticalPressure();
  const double slope = 7.0 / 3.0 * (1 + fluid.AcentricFactor()) * std::log(10.0);
  double x0 = (1 - std::log(p / pc) / slope) / Tc;  // 1/T
  double f0 = std::log(fluid.SaturationPressureEstimate(1 / x0) / p);
  double x1 = x0 * (1 + 1e-3);
  for (int it = 0; it < 20; ++it) {
    const double T1 = 1 / x1;
    if (T1 >= Tc || T1 < 0.5 * fluid.TripleTemperature()) break;
    const double f1 = std::log(fluid.SaturationPressureEstimate(T1) / p);
    if (std::abs(f1) < 1e-9 || f1 == f0) return T1;
    const double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
    x0 = x1;
    f0 = f1;
    x1 = x2;
  }
  const double T = 1 / x1;
  return std::isfinite(T) ? T : 0.9 * Tc;
}

}  // namespace

Error SaturateAtT(const HelmholtzFluid& fluid, double T, PureSaturation& out) {
  if (Error error = CheckSaturationTemperature(fluid, T)) return error;
  const double Dr = fluid.ReducingDensity();
  double dl = fluid.SaturatedLiquidDensityEstimate(T) / Dr;
  double dv = fluid.SaturatedVapourDensityEstimate(T) / Dr;
  if (!(dl > 0) || !(dv > 0) || dl <= dv) {
    dl = 1.5;
    dv = 0.5;
  }
  return SaturateFrom(fluid, T, dl, dv, out);
}

Error SaturateAtP(const HelmholtzFluid& fluid, double p, PureSaturation& out) {
  if (!std::isfinite(p) || p <= 0 || p >= fluid.CriticalPressure())
    return {kOutOfRange, "pressure " + std::to_string(p) +
                             " kPa is outside the saturation range of " + fluid.Name()};
  double T = SaturationTemperatureEstimate(fluid, p);
  T = std::min(std::max(T, fluid.TripleTemperature()), fluid.CriticalTemperature() * (1 - 1e-6));
  PureSaturation sat;
  if (Error error = SaturateAtT(fluid, T, sat)) return error;
  const double Dr = fluid.ReducingDensity();
  for (int it = 0; it < kMaxIterations; ++it) {
    if (std::abs(sat.p - p) <= 1e-11 * p) {
      out = sat;
      return {};
    }
    // Clausius-Clapeyron slope; the ideal-gas parts cancel in the enthalpy of vaporisation.
    const double tau = fluid.ReducingTemperature() / T;
    const double dl = sat.Dl / Dr, dv = sat.Dv / Dr;
    const HelmholtzDerivatives rl = fluid.Residual(tau, dl), rv = fluid.Residual(tau, dv);
    const double dh =
        fluid.GasConstant() * T * (tau * (rv.a_t - rl.a_t) + dv * rv.a_d - dl * rl.a_d);
    const double dpdT = dh / (T * (1 / sat.Dv - 1 / sat.Dl));
    double step = (p - sat.p) / dpdT;
    if (!std::isfinite(step)) break;
    step = std::max(std::min(step, 0.05 * T), -0.05 * T);
    double next = T + step;
    if (next >= fluid.CriticalTemperature()) next = 0.5 * (T + fluid.CriticalTemperature());
    if (next < fluid.TripleTemperature()) {
      if (T <= fluid.TripleTemperature())
        return {kOutOfRange, "pressure " + std::to_string(p) +
                                 " kPa is below the triple-point pressure of " + fluid.Name()};
      next = fluid.TripleTemperature();
    }
    T = next;
    if (Error error = SaturateFrom(fluid, T, dl, dv, sat)) {
      if (Error retry = SaturateAtT(fluid, T, sat)) return retry;
    }
  }
  return {kNoConvergence,
          "saturation at " + std::to_string(p) + " kPa did not converge for " + fluid.Name()};
}

}  // namespace fluidlib
