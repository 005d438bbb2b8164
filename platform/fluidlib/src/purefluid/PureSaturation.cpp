#include "purefluid/PureSaturation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "saturation/SaturationCurve.h"

namespace fluidlib {
namespace {

constexpr int kMaxIterations = 100;

std::string Kelvin(double T) {
  return MessageNumber(T) + " K";
}

// A liquid and a vapour, each mechanically stable, on their own sides of the critical
// density: not one phase twice, nor a root inside the spinodal.
// rl and rv: the residual part at (or within rounding of) dl and dv.
bool IsCoexistence(const HelmholtzFluid& fluid, double dl, double dv,
                   const HelmholtzDerivatives& rl, const HelmholtzDerivatives& rv) {
  const double dc = fluid.CriticalDensity() / fluid.ReducingDensity();
  if (!(dl > dc && dv < dc && dv > 0)) return false;
  return 1 + 2 * dl * rl.a_d + dl * dl * rl.a_dd > 0 && 1 + 2 * dv * rv.a_d + dv * dv * rv.a_dd > 0;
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
      if (!IsCoexistence(fluid, dl, dv, rl, rv)) break;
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

// Newton on temperature and both densities at once, from the fluid's estimates: fast where
// those are close, which the saturation table makes them.
bool SaturateAtPDirect(const HelmholtzFluid& fluid, double p, PureSaturation& out) {
  const double Dr = fluid.ReducingDensity(), R = fluid.GasConstant();
  const double Tr = fluid.ReducingTemperature();
  double T = fluid.SaturationTemperatureEstimate(p);
  if (!(T > 0) || T >= fluid.CriticalTemperature()) return false;
  double dl = fluid.SaturatedLiquidDensityEstimate(T) / Dr;
  double dv = fluid.SaturatedVapourDensityEstimate(T) / Dr;
  for (int it = 0; it < 20; ++it) {
    if (!(dl > dv) || !(dv > 0) || !(T > 0)) return false;
    const double tau = Tr / T;
    const HelmholtzDerivatives rl = fluid.Residual(tau, dl), rv = fluid.Residual(tau, dv);
    const double Jl = dl * (1 + dl * rl.a_d), Jv = dv * (1 + dv * rv.a_d);
    // Residuals scaled by p; derivatives by T and the reduced densities.
    const double F1 = Dr * R * T * Jl / p - 1, F2 = Dr * R * T * Jv / p - 1;
    const double F3 = dl * rl.a_d + rl.a + std::log(dl) - (dv * rv.a_d + rv.a + std::log(dv));
    const double a1 = Dr * R * (Jl - tau * dl * dl * rl.a_dt) / p;
    const double b1 = Dr * R * T * (1 + 2 * dl * rl.a_d + dl * dl * rl.a_dd) / p;
    const double a2 = Dr * R * (Jv - tau * dv * dv * rv.a_dt) / p;
    const double c2 = Dr * R * T * (1 + 2 * dv * rv.a_d + dv * dv * rv.a_dd) / p;
    const double a3 = -(tau / T) * (dl * rl.a_dt + rl.a_t - dv * rv.a_dt - rv.a_t);
    const double b3 = 2 * rl.a_d + dl * rl.a_dd + 1 / dl;
    const double c3 = -(2 * rv.a_d + dv * rv.a_dd + 1 / dv);
    const double dT = (-F3 + b3 * F1 / b1 + c3 * F2 / c2) / (a3 - b3 * a1 / b1 - c3 * a2 / c2);
    const double stepL = (-F1 - a1 * dT) / b1, stepV = (-F2 - a2 * dT) / c2;
    if (!std::isfinite(dT) || !std::isfinite(stepL) || !std::isfinite(stepV)) return false;
    if (std::abs(dT) > 0.02 * T || std::abs(stepL) > 0.2 * dl || std::abs(stepV) > 0.5 * dv)
      return false;  // too far from the estimate: leave it to the careful path
    T += dT;
    dl += stepL;
    dv += stepV;
    // Quadratic convergence: after a step this small the error is far below rounding.
    if (std::abs(dT) <= 1e-9 * T && std::abs(stepL) <= 1e-9 * dl && std::abs(stepV) <= 1e-9 * dv) {
      if (T >= fluid.CriticalTemperature() || T < fluid.TripleTemperature() * (1 - 1e-9) ||
          !IsCoexistence(fluid, dl, dv, rl, rv))
        return false;
      out = {T, p, dl * Dr, dv * Dr};
      return true;
    }
  }
  return false;
}

Error CheckSaturationTemperature(const HelmholtzFluid& fluid, double T) {
  if (!std::isfinite(T) || T < fluid.TripleTemperature() * (1 - 1e-9) ||
      T >= fluid.CriticalTemperature())
    return {kOutOfRange,
            "temperature " + Kelvin(T) + " is outside the saturation range of " + fluid.Name()};
  return {};
}

}  // namespace

// Close to the critical point the estimates are too rough a start: walk towards T from
// further below, halving the distance to Tc at each step and starting from the last answer.
Error SaturateNearCritical(const HelmholtzFluid& fluid, double T, PureSaturation& out) {
  const double Tc = fluid.CriticalTemperature(), Dr = fluid.ReducingDensity();
  double Tk = std::max(0.98 * Tc, fluid.TripleTemperature());
  if (Tk >= T) return {kNoConvergence, "saturation at " + Kelvin(T) + " did not converge"};
  PureSaturation step;
  if (Error error = SaturateFrom(fluid, Tk, fluid.SaturatedLiquidDensityEstimate(Tk) / Dr,
                                 fluid.SaturatedVapourDensityEstimate(Tk) / Dr, step))
    return error;
  for (int k = 0; k < 60; ++k) {
    const double next = std::min(T, Tc - 0.5 * (Tc - Tk));
    const PureSaturation from = step;
    if (Error error = SaturateFrom(fluid, next, from.Dl / Dr, from.Dv / Dr, step)) return error;
    Tk = next;
    if (Tk == T) {
      out = step;
      return {};
    }
  }
  return {kNoConvergence, "saturation at " + Kelvin(T) + " did not converge"};
}

Error SaturateAtT(const HelmholtzFluid& fluid, double T, PureSaturation& out) {
  if (Error error = CheckSaturationTemperature(fluid, T)) return error;
  if (const SaturationCurve* curve = fluid.Curve(); curve && curve->Covers(T)) {
    const SaturationPoint s = curve->AtTemperature(fluid, T);
    out = {T, s.p, s.Dl, s.Dv};
    return {};
  }
  const double Dr = fluid.ReducingDensity();
  double dl = fluid.SaturatedLiquidDensityEstimate(T) / Dr;
  double dv = fluid.SaturatedVapourDensityEstimate(T) / Dr;
  if (!(dl > 0) || !(dv > 0) || dl <= dv) {
    dl = 1.5;
    dv = 0.5;
  }
  Error error = SaturateFrom(fluid, T, dl, dv, out);
  if (error && T > 0.98 * fluid.CriticalTemperature()) return SaturateNearCritical(fluid, T, out);
  return error;
}

namespace {

Error SaturateAtPIteratively(const HelmholtzFluid& fluid, double p, PureSaturation& out) {
  if (SaturateAtPDirect(fluid, p, out)) return {};
  double T = fluid.SaturationTemperatureEstimate(p);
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
        return {kOutOfRange, "pressure " + MessageNumber(p) +
                                 " kPa is below the triple-point pressure of " + fluid.Name()};
      next = fluid.TripleTemperature();
    }
    T = next;
    if (Error error = SaturateFrom(fluid, T, dl, dv, sat)) {
      if (Error retry = SaturateAtT(fluid, T, sat)) return retry;
    }
  }
  return {kNoConvergence,
          "saturation at " + MessageNumber(p) + " kPa did not converge for " + fluid.Name()};
}

// Within this share of the critical pressure the iteration no longer resolves the two
// phases: their densities stall about 7e-4 apart from 1e-7 of it on (true: 1e-4 at 1e-9),
// and from about 3e-11 on it fails.
constexpr double kUnresolvedShare = 1e-6;

// The saturation between the edge of that band and the critical point, from the solutions
// at its edge and ten times further: T linear in p towards Tc (the vapour-pressure curve runs
// through it with a finite slope), the mean of the densities linear in Tc - T (rectilinear
// diameter) and their difference the power of Tc - T that the two solutions show (1/2 for
// an analytic equation, about 0.35 with critical-region terms).
Error SaturateAtPUnresolved(const HelmholtzFluid& fluid, double p, PureSaturation& out) {
  const double pc = fluid.CriticalPressure(), Tc = fluid.CriticalTemperature();
  const double Dc = fluid.CriticalDensity();
  PureSaturation edge, further;
  if (Error error = SaturateAtPIteratively(fluid, (1 - kUnresolvedShare) * pc, edge)) return error;
  if (Error error = SaturateAtPIteratively(fluid, (1 - 10 * kUnresolvedShare) * pc, further))
    return error;
  const double exponent = std::clamp(std::log((edge.Dl - edge.Dv) / (further.Dl - further.Dv)) /
                                         std::log((Tc - edge.T) / (Tc - further.T)),
                                     0.3, 0.5);
  const double w = (pc - p) / (pc - edge.p);
  const double mean = Dc + w * (0.5 * (edge.Dl + edge.Dv) - Dc);
  const double half = 0.5 * (edge.Dl - edge.Dv) * std::pow(w, exponent);
  out = {Tc - w * (Tc - edge.T), p, mean + half, mean - half};
  return {};
}

}  // namespace

Error SaturateAtP(const HelmholtzFluid& fluid, double p, PureSaturation& out) {
  if (!std::isfinite(p) || p <= 0 || p >= fluid.CriticalPressure())
    return {kOutOfRange, "pressure " + MessageNumber(p) +
                             " kPa is outside the saturation range of " + fluid.Name()};
  if (const SaturationCurve* curve = fluid.Curve(); curve && curve->CoversPressure(p)) {
    const SaturationPoint s = curve->AtPressure(fluid, p);
    out = {s.T, p, s.Dl, s.Dv};
    return {};
  }
  if (p > (1 - kUnresolvedShare) * fluid.CriticalPressure())
    return SaturateAtPUnresolved(fluid, p, out);
  return SaturateAtPIteratively(fluid, p, out);
}

}  // namespace fluidlib
