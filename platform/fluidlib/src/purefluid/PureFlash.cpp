#include "purefluid/PureFlash.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/DensitySolver.h"
#include "purefluid/PureFlashStates.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// Relative distance within which a density counts as the saturated density itself, so a
// state handed back from a saturation call evaluates as that phase.
constexpr double kOnBoundary = 1e-9;

// Ancillary equations are good to a few percent; outside these margins they decide the
// phase without a saturation calculation.
constexpr double kPressureMargin = 0.02, kDensityMargin = 0.1;

// A state at a density that is on or inside the saturation boundary of sat.
bool SplitAtBoundary(const HelmholtzFluid& fluid, const PureSaturation& sat, double D,
                     FlashState& out) {
  if (std::abs(D / sat.Dl - 1) <= kOnBoundary) {
    out = SaturatedState(fluid, sat, false);
  } else if (std::abs(D / sat.Dv - 1) <= kOnBoundary) {
    out = SaturatedState(fluid, sat, true);
  } else if (D < sat.Dl && D > sat.Dv) {
    out = TwoPhaseState(fluid, sat, (1 / D - 1 / sat.Dl) / (1 / sat.Dv - 1 / sat.Dl));
  } else {
    return false;
  }
  return true;
}

// The temperature at which the isochore D reaches p, between lo and hi: Newton from start,
// then, should that fail, a bracketed search that takes p as rising with T.
Error TemperatureOnIsochore(const HelmholtzFluid& fluid, double D, double p, double lo, double hi,
                            double start, double& T) {
  // Rounding in a liquid's pressure is large against p: a vanishing step also converges.
  const auto converged = [&](double f, const PureState& s) {
    return std::abs(f) <= 1e-11 * p || (s.dpdT > 0 && std::abs(f / s.dpdT) <= 1e-13 * s.T);
  };
  double x = std::clamp(start, lo, hi);
  for (int it = 0; it < 30; ++it) {
    const PureState s = EvaluatePure(fluid, x, D);
    const double f = s.p - p;
    if (converged(f, s) && s.dpdD > 0) {
      T = x;
      return {};
    }
    if (!(s.dpdT > 0)) break;
    const double next = x - std::clamp(f / s.dpdT, -0.2 * x, 0.2 * x);
    if (!(next >= lo && next <= hi)) break;
    x = next;
  }
  const double lowest = lo, highest = hi;
  x = std::clamp(start, lo, hi);
  for (int it = 0; it < 200; ++it) {
    const PureState s = EvaluatePure(fluid, x, D);
    const double f = s.p - p;
    if (converged(f, s) && s.dpdD > 0) {
      T = x;
      return {};
    }
    (f > 0 ? hi : lo) = x;
    double next = s.dpdT > 0 ? x - f / s.dpdT : -1;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (hi - lo <= 1e-13 * hi) break;
    x = next;
  }
  if (x - lowest <= 1e-9 * lowest || highest - x <= 1e-9 * highest)
    return {kOutOfRange, "the state at " + MessageNumber(p) + " kPa and " + MessageNumber(D) +
                             " mol/L is outside the range of " + fluid.Name()};
  return {kNoConvergence, "no temperature found for " + fluid.Name() + " at " + MessageNumber(p) +
                              " kPa and " + MessageNumber(D) + " mol/L"};
}

}  // namespace

Error PureFlashTP(const HelmholtzFluid& fluid, double T, double p, FlashState& out) {
  if (Error error = CheckTemperature(fluid, T)) return error;
  if (Error error = CheckPressure(fluid, p)) return error;
  SinglePhase phase = SinglePhase::Vapour;
  if (p >= fluid.CriticalPressure()) {
    phase = SinglePhase::Liquid;  // compressed liquid, or one phase above Tc
  } else if (T < fluid.CriticalTemperature()) {
    const double estimate = fluid.SaturationPressureEstimate(T);
    if (p > (1 + kPressureMargin) * estimate) {
      phase = SinglePhase::Liquid;
    } else if (p >= (1 - kPressureMargin) * estimate) {
      PureSaturation sat;
      if (Error error = SaturateAtT(fluid, T, sat)) return error;
      if (p >= sat.p) phase = SinglePhase::Liquid;
    }
  }
  double D = 0;
  const auto root = phase == SinglePhase::Liquid ? DensityRoot::Liquid : DensityRoot::Vapour;
  if (Error error = SolveDensity(fluid, T, p, root, D)) return error;
  out = SinglePhaseState(fluid, T, D, phase);
  out.p = p;
  return {};
}

Error PureFlashTD(const HelmholtzFluid& fluid, double T, double D, FlashState& out) {
  if (Error error = CheckTemperature(fluid, T)) return error;
  if (Error error = CheckDensity(fluid, D)) return error;
  const double Tc = fluid.CriticalTemperature();
  if (T >= Tc) {
    out = SinglePhaseState(fluid, T, D, SinglePhase::Vapour);
    return {};
  }
  if (T < 0.98 * Tc) {
    if (D > (1 + kDensityMargin) * fluid.SaturatedLiquidDensityEstimate(T)) {
      out = SinglePhaseState(fluid, T, D, SinglePhase::Liquid);
      return {};
    }
    if (D < (1 - kDensityMargin) * fluid.SaturatedVapourDensityEstimate(T)) {
      out = SinglePhaseState(fluid, T, D, SinglePhase::Vapour);
      return {};
    }
  }
  PureSaturation sat;
  if (Error error = SaturateAtT(fluid, T, sat)) return error;
  if (!SplitAtBoundary(fluid, sat, D, out))
    out = SinglePhaseState(fluid, T, D, D >= sat.Dl ? SinglePhase::Liquid : SinglePhase::Vapour);
  return {};
}

Error PureFlashPD(const HelmholtzFluid& fluid, double p, double D, FlashState& out) {
  if (Error error = CheckPressure(fluid, p)) return error;
  if (Error error = CheckDensity(fluid, D)) return error;
  const double Tmin = fluid.TripleTemperature();
  const double Tmax = std::min(fluid.MaximumTemperature(), 10 * fluid.CriticalTemperature());
  double lo = Tmin, hi = Tmax, start = 0;
  SinglePhase phase = D >= fluid.CriticalDensity() ? SinglePhase::Liquid : SinglePhase::Vapour;
  if (BelowTriplePoint(fluid, p)) {
    phase = SinglePhase::Vapour;
    start = Tmin;
  } else if (p < fluid.CriticalPressure()) {
    PureSaturation sat;
    if (Error error = SaturateAtP(fluid, p, sat)) return error;
    if (SplitAtBoundary(fluid, sat, D, out)) return {};
    phase = D >= sat.Dl ? SinglePhase::Liquid : SinglePhase::Vapour;
    (phase == SinglePhase::Liquid ? hi : lo) = sat.T;
    start = sat.T;
  } else {
    start =
        std::clamp(std::max(p / (D * fluid.GasConstant()), fluid.CriticalTemperature()), lo, hi);
  }
  double T = 0;
  if (Error error = TemperatureOnIsochore(fluid, D, p, lo, hi, start, T)) return error;
  out = SinglePhaseState(fluid, T, D, phase);
  out.p = p;
  return {};
}

}  // namespace fluidlib
