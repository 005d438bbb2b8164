// Flashes at given pressure and enthalpy or entropy.
#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/DensitySolver.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureFlashStates.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// The property a flash holds fixed besides the pressure, with its derivatives.
struct Target {
  const char* name;
  const char* unit;
  double PureState::*value;
  double PureState::*byT;
  double PureState::*byD;
  double scale;  // size of the property, for tolerances
};

struct Bracket {
  double lo, hi;
  SinglePhase phase;
  double startT, startD;
  const PureState* start = nullptr;  // the state at (startT, startD) when already evaluated
};

bool Converged(const Target& target, double f1, double f2, double p, double value) {
  return std::abs(f1) <= 1e-10 * p && std::abs(f2) <= 1e-11 * (std::abs(value) + target.scale);
}

// Rounding in a liquid's pressure can exceed 1e-10 p at low pressure; a Newton step that
// no longer moves the state, with small residuals, converges as well.
bool Settled(double dT, double dD, double T, double D, double f1, double f2, double p, double value,
             const Target& target) {
  return std::abs(dT) <= 1e-12 * T && std::abs(dD) <= 1e-12 * D && std::abs(f1) <= 1e-7 * p &&
         std::abs(f2) <= 1e-9 * (std::abs(value) + target.scale);
}

// Newton in (T, D) on p and the target; the answer must stay in the bracket's phase.
bool NewtonInTD(const HelmholtzFluid& fluid, const Target& target, double p, double value,
                const Bracket& b, PureState& s) {
  double T = b.startT, D = b.startD;
  for (int it = 0; it < 30; ++it) {
    s = it == 0 && b.start ? *b.start : EvaluatePure(fluid, T, D);
    const double f1 = s.p - p, f2 = s.*target.value - value;
    if (Converged(target, f1, f2, p, value))
      return s.dpdD > 0 && T >= b.lo * (1 - 1e-9) && T <= b.hi * (1 + 1e-9);
    const double a = s.dpdT, bb = s.dpdD, c = s.*target.byT, d = s.*target.byD;
    const double det = a * d - bb * c;
    if (!std::isfinite(det) || det == 0) return false;
    double dT = (-f1 * d + f2 * bb) / det;
    double dD = (-f2 * a + f1 * c) / det;
    if (Settled(dT, dD, T, D, f1, f2, p, value, target))
      return s.dpdD > 0 && T >= b.lo * (1 - 1e-9) && T <= b.hi * (1 + 1e-9);
    dT = std::clamp(dT, -0.1 * T, 0.1 * T);
    dD = std::clamp(dD, -0.5 * D, D);
    T += dT;
    D += dD;
    if (!std::isfinite(T) || !std::isfinite(D) || T <= 0 || D <= 0) return false;
  }
  return false;
}

// Safe fallback: along the isobar the target rises with T; search T in the bracket with the
// density of the bracket's phase at each step.
Error SearchIsobar(const HelmholtzFluid& fluid, const Target& target, double p, double value,
                   Bracket b, PureState& result) {
  const auto root = b.phase == SinglePhase::Liquid ? DensityRoot::Liquid : DensityRoot::Vapour;
  const auto at = [&](double t, PureState& s) -> Error {
    double d = 0;
    if (Error error = SolveDensity(fluid, t, p, root, d)) return error;
    s = EvaluatePure(fluid, t, d);
    return {};
  };
  PureState low, high;
  if (Error error = at(b.lo, low)) return error;
  if (Error error = at(b.hi, high)) return error;
  if (value < low.*target.value || value > high.*target.value)
    return {kOutOfRange, std::string(target.name) + " " + MessageNumber(value) + " " +
                             target.unit + " at " + MessageNumber(p) +
                             " kPa is outside the range of " + fluid.Name()};
  double x = std::clamp(b.startT, b.lo, b.hi);
  for (int it = 0; it < 200; ++it) {
    PureState s;
    if (Error error = at(x, s)) return error;
    const double f = s.*target.value - value;
    if (std::abs(f) <= 1e-11 * (std::abs(value) + target.scale)) {
      result = s;
      return {};
    }
    (f > 0 ? b.hi : b.lo) = x;
    // Slope along the isobar: d(target)/dT at constant p.
    const double slope = s.*target.byT - s.*target.byD * s.dpdT / s.dpdD;
    double next = slope > 0 ? x - f / slope : -1;
    if (!(next > b.lo && next < b.hi)) next = 0.5 * (b.lo + b.hi);
    if (b.hi - b.lo <= 1e-13 * b.hi) {
      result = s;
      return {};
    }
    x = next;
  }
  return {kNoConvergence, std::string("the flash at ") + MessageNumber(p) + " kPa and " +
                              target.name + " " + MessageNumber(value) + " " + target.unit +
                              " did not converge for " + fluid.Name()};
}

Error FlashPressureAnd(const HelmholtzFluid& fluid, const Target& target, double p, double value,
                       FlashState& out) {
  if (Error error = CheckPressure(fluid, p)) return error;
  if (!std::isfinite(value)) return {kOutOfRange, std::string(target.name) + " is not a number"};
  const double Tmax = std::min(fluid.MaximumTemperature(), 10 * fluid.CriticalTemperature());
  Bracket b{fluid.TripleTemperature(), Tmax, SinglePhase::Vapour, 0, 0};
  PureState l, v;  // the saturated states, outliving the bracket that points at them
  if (BelowTriplePoint(fluid, p)) {
    b.startT = fluid.TripleTemperature();
    b.startD = p / (fluid.GasConstant() * b.startT);
  } else if (p < fluid.CriticalPressure()) {
    PureSaturation sat;
    if (Error error = SaturateAtP(fluid, p, sat)) return error;
    l = EvaluatePure(fluid, sat.T, sat.Dl);
    v = EvaluatePure(fluid, sat.T, sat.Dv);
    const double xl = l.*target.value, xv = v.*target.value;
    if (value >= xl && value <= xv) {
      out = TwoPhaseState(sat, (value - xl) / (xv - xl), l, v);
      out.p = p;
      return {};
    }
    if (value < xl) {
      b = {fluid.TripleTemperature(), sat.T, SinglePhase::Liquid, sat.T, sat.Dl, &l};
    } else {
      b = {sat.T, Tmax, SinglePhase::Vapour, sat.T, sat.Dv, &v};
    }
  } else {
    // Above the critical pressure: start from the critical point's neighbourhood.
    b.phase = SinglePhase::Vapour;
    b.startT = fluid.CriticalTemperature();
    b.startD = fluid.CriticalDensity();
  }
  PureState state;
  if (!NewtonInTD(fluid, target, p, value, b, state)) {
    // Above pc the isobar has one root per temperature: compressed liquid below Tc.
    if (p >= fluid.CriticalPressure()) b.phase = SinglePhase::Liquid;
    if (Error error = SearchIsobar(fluid, target, p, value, b, state)) return error;
  }
  if (p >= fluid.CriticalPressure())
    b.phase = state.T < fluid.CriticalTemperature() ? SinglePhase::Liquid : SinglePhase::Vapour;
  out = SinglePhaseState(fluid, state, b.phase);
  out.p = p;
  return {};
}

}  // namespace

Error PureFlashPH(const HelmholtzFluid& fluid, double p, double h, FlashState& out) {
  static const Target kEnthalpy{"enthalpy",       "J/mol",          &PureState::h,
                                &PureState::dhdT, &PureState::dhdD, 0};
  Target target = kEnthalpy;
  target.scale = fluid.GasConstant() * fluid.CriticalTemperature();
  return FlashPressureAnd(fluid, target, p, h, out);
}

Error PureFlashPS(const HelmholtzFluid& fluid, double p, double s, FlashState& out) {
  static const Target kEntropy{"entropy",        "J/(mol K)",      &PureState::s,
                               &PureState::dsdT, &PureState::dsdD, 0};
  Target target = kEntropy;
  target.scale = fluid.GasConstant();
  return FlashPressureAnd(fluid, target, p, s, out);
}

}  // namespace fluidlib
