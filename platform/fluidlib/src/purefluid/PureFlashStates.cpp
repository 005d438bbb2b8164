/*
 * Checks the inputs of the pure-fluid flashes and turns evaluated states into FlashState results.
 * The checks return an empty Error on success, and callers run them before solving anything.
 * Results start from EvaluatePure: a single-phase or saturated state copies one evaluation, while
 * a two-phase state blends the evaluations of both saturated phases by vapour fraction.
 */
#include "purefluid/PureFlashStates.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// Leaves Dl and Dv to the caller, since they depend on the kind of state.
FlashState FromPure(const PureState& s, double q) {
  FlashState out;
  out.T = s.T;
  out.p = s.p;
  out.D = s.D;
  out.q = q;
  out.e = s.e;
  out.h = s.h;
  out.s = s.s;
  out.cv = s.cv;
  out.cp = s.cp;
  out.w = s.w;
  out.x[0] = out.y[0] = 1;
  return out;
}

}  // namespace

Error CheckTemperature(const HelmholtzFluid& fluid, double T) {
  // The finiteness test is needed because NaN fails both comparisons and would pass. The small
  // margin admits a triple temperature that has picked up rounding, about 2e-7 K at 200 K.
  if (!std::isfinite(T) || T < fluid.TripleTemperature() * (1 - 1e-9) ||
      T > fluid.MaximumTemperature())
    return {kOutOfRange,
            "temperature " + MessageNumber(T) + " K is outside the range of " + fluid.Name()};
  return {};
}

Error CheckPressure(const HelmholtzFluid& fluid, double p) {
  if (!std::isfinite(p) || p <= 0 || p > fluid.MaximumPressure())
    return {kOutOfRange,
            "pressure " + MessageNumber(p) + " kPa is outside the range of " + fluid.Name()};
  return {};
}

double MaximumDensity(const HelmholtzFluid& fluid, double allowance) {
  // For a triple-point liquid of 25 mol/L, an allowance of 1.4 gives 35 mol/L.
  return allowance * fluid.SaturatedLiquidDensityEstimate(fluid.TripleTemperature());
}

Error CheckDensity(const HelmholtzFluid& fluid, double D) {
  if (!std::isfinite(D) || D <= 0)
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L is not a valid density"};
  if (D > MaximumDensity(fluid))
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L is above the range of " +
                             fluid.Name() + " (at most " + MessageNumber(MaximumDensity(fluid)) +
                             " mol/L)"};
  return {};
}

bool BelowTriplePoint(const HelmholtzFluid& fluid, double p) {
  // The margin keeps a pressure equal to the triple-point value, give or take rounding, on the
  // saturation path.
  return p < fluid.SaturationPressureEstimate(fluid.TripleTemperature()) * (1 - 1e-9);
}

FlashState SinglePhaseState(const HelmholtzFluid& fluid, double T, double D, SinglePhase phase) {
  return SinglePhaseState(fluid, EvaluatePure(fluid, T, D), phase);
}

FlashState SinglePhaseState(const HelmholtzFluid& fluid, const PureState& s, SinglePhase phase) {
  const double T = s.T, D = s.D;
  double q = phase == SinglePhase::Liquid ? kQualitySubcooled : kQualitySuperheated;
  // From Tc upwards the phase no longer decides q, but it still decides below whether D is
  // reported as Dl or Dv. Under Tc a state above the critical pressure keeps the sentinel of its
  // phase.
  if (T >= fluid.CriticalTemperature())
    q = s.p >= fluid.CriticalPressure() ? kQualitySupercritical : kQualitySuperheated;
  FlashState out = FromPure(s, q);
  out.Dl = phase == SinglePhase::Liquid ? D : 0;
  out.Dv = phase == SinglePhase::Vapour ? D : 0;
  return out;
}

FlashState SaturatedState(const HelmholtzFluid& fluid, const PureSaturation& sat, bool vapour) {
  FlashState out = FromPure(EvaluatePure(fluid, sat.T, vapour ? sat.Dv : sat.Dl), vapour ? 1 : 0);
  // Replaces the pressure evaluated from the density, so both phases report exactly the same
  // value.
  out.p = sat.p;
  out.Dl = sat.Dl;
  out.Dv = sat.Dv;
  return out;
}

FlashState TwoPhaseState(const HelmholtzFluid& fluid, const PureSaturation& sat, double q) {
  return TwoPhaseState(sat, q, EvaluatePure(fluid, sat.T, sat.Dl), EvaluatePure(fluid, sat.T, sat.Dv));
}

FlashState TwoPhaseState(const PureSaturation& sat, double q, const PureState& l,
                         const PureState& v) {
  FlashState out;
  out.T = sat.T;
  out.p = sat.p;
  out.Dl = sat.Dl;
  out.Dv = sat.Dv;
  out.q = q;
  // Volumes mix linearly, densities do not: Dl = 20, Dv = 1 and q = 0.5 give vol = 0.05 + 0.5 *
  // 0.95 = 0.525 and D = 1.905. The two densities must differ, as vv - vl is a divisor below.
  const double vl = 1 / sat.Dl, vv = 1 / sat.Dv, vol = vl + q * (vv - vl);
  out.D = 1 / vol;
  out.e = l.e + q * (v.e - l.e);
  out.h = l.h + q * (v.h - l.h);
  out.s = l.s + q * (v.s - l.s);
  // cv = de/dT along the isochore through the dome: each phase moves along the saturation
  // line (slope from Clausius-Clapeyron), and the vapour fraction shifts with the volumes.
  const double T = sat.T;
  // Needs no unit factor, as J/L equals kPa.
  const double dpsdT = (v.s - l.s) / (vv - vl);
  const auto along = [&](const PureState& phase, double& dvdT) {
    // Along the saturation line dp = dpdT dT + dpdD dD must match dpsdT, which fixes the phase's
    // density change.
    const double dDdT = (dpsdT - phase.dpdT) / phase.dpdD;
    dvdT = -dDdT / (phase.D * phase.D);
    const double dedD = -(T * phase.dpdT - phase.p) / (phase.D * phase.D);
    return phase.cv + dedD * dDdT;
  };
  double dvldT = 0, dvvdT = 0;
  const double deldT = along(l, dvldT), devdT = along(v, dvvdT);
  // Quotient rule on q = (vol - vl) / (vv - vl) with vol held fixed.
  const double dqdT = (-dvldT * (vv - vl) - (vol - vl) * (dvvdT - dvldT)) / ((vv - vl) * (vv - vl));
  out.cv = (1 - q) * deldT + q * devdT + (v.e - l.e) * dqdT;
  out.cp = kUndefinedProperty;
  out.w = kUndefinedProperty;
  out.x[0] = out.y[0] = 1;
  return out;
}

}  // namespace fluidlib
