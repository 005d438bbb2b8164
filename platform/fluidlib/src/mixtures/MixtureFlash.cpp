#include "mixtures/MixtureFlash.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "mixtures/MixtureAtComposition.h"
#include "mixtures/MixtureCarriedSplit.h"
#include "mixtures/MixtureRootSearch.h"
#include "purefluid/DensitySolver.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureFlashStates.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// A two-phase pressure flash's h (or s) agrees with the value asked for within this share of
// the difference between the boundaries: well above what the search on T leaves (up to
// 2e-7 where the glide is 2 mK), far below any state on another tie line.
constexpr double kTwoPhaseValueTolerance = 1e-5;
// How far in ln p the last two-phase states start the next one (about 5 K of saturation
// temperature at -20 degC).
constexpr double kTwoPhaseHistoryReach = 0.2;

Error CheckRange(const MixtureModel& model, const Composition& z, double T, double p) {
  if (Error error = CheckMixtureComposition(model, z)) return error;
  const MixtureAtComposition mixture(model, z);
  if (T != 0 &&
      (!std::isfinite(T) || T < mixture.TripleTemperature() || T > mixture.MaximumTemperature()))
    return {kOutOfRange,
            "temperature " + MessageNumber(T) + " K is outside the range of " + model.Name()};
  if (p != 0 && (!std::isfinite(p) || p <= 0 || p > mixture.MaximumPressure()))
    return {kOutOfRange,
            "pressure " + MessageNumber(p) + " kPa is outside the range of " + model.Name()};
  return {};
}

// The components' limits combined by ideal mixing of their volumes.
Error CheckDensityValue(const MixtureModel& model, const Composition& z, double D) {
  if (!std::isfinite(D) || D <= 0)
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L is not a valid density"};
  double volume = 0;
  for (int i = 0; i < model.Size(); ++i) volume += z[i] / MaximumDensity(model.Component(i));
  if (D * volume > 1)
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L is above the range of " +
                             model.Name() + " (at most " + MessageNumber(1 / volume) + " mol/L)"};
  return {};
}

// The temperature range a flash searches in: the equation's range, capped where no
// refrigerant state of interest lies.
double UpperTemperature(const MixtureAtComposition& mixture) {
  return std::min(mixture.MaximumTemperature(), 3 * mixture.CriticalTemperature());
}

// Newton's method on T and D together for p(T, D) = p and h (or s) (T, D) = value: one
// evaluation per step. Gives up (false) when a step leaves the phase or [lo, hi], so that
// the bracketed search decides.
bool NewtonOnTemperatureAndDensity(const MixtureAtComposition& mixture, double p, double value,
                                   bool entropy, double lo, double hi, double& T, double& D) {
  for (int it = 0; it < 30; ++it) {
    const PureState s = EvaluatePure(mixture, T, D);
    if (!(s.dpdD > 0)) return false;
    const double fp = s.p - p, fh = (entropy ? s.s : s.h) - value;
    const double a = s.dpdT, b = s.dpdD, c = entropy ? s.dsdT : s.dhdT,
                 d = entropy ? s.dsdD : s.dhdD;
    const double det = a * d - b * c;
    if (!(std::abs(det) > 0) || !std::isfinite(det)) return false;
    const double dT = (b * fh - d * fp) / det, dD = (c * fp - a * fh) / det;
    if (!std::isfinite(dT) || !std::isfinite(dD) || std::abs(dT) > 30 || D + dD <= 0.5 * D)
      return false;
    T += dT;
    D += dD;
    if (T < lo || T > hi) return false;
    if (std::abs(dT) < 1e-11 * T && std::abs(dD) < 1e-11 * D) return true;
  }
  return false;
}

}  // namespace

Error MixtureFlash::NoConvergence(const std::string& what) const {
  return {kNoConvergence, "the " + what + " of " + model_.Name() + " did not converge"};
}

Error MixtureFlash::TP(double T, double p, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, T, p)) return error;
  // Away from the two-phase region the phase is known from the feed's boundary lines.
  if (!table_.Holds(z)) table_.Build(model_, z);
  double guess = 0;
  if (const auto side = table_.Classify(T, p, guess); side != MixtureBoundaryTable::Side::Undecided) {
    const bool liquid = side == MixtureBoundaryTable::Side::Liquid;
    double D = 0;
    if (!SolveDensity(MixtureAtComposition(model_, z), T, p,
                      liquid ? DensityRoot::Liquid : DensityRoot::Vapour, D, guess)) {
      out = OnePhase(T, D, z, liquid);
      return {};
    }
  }
  Boundaries b;
  if (Error error = BoundariesAtT(T, z, b)) return error;
  if (!b.found || p >= b.bubble.p || p <= b.dew.p) {
    if (Error error = SinglePhaseTP(T, p, z, b, out)) return error;
    return Stable(b, z, out);
  }
  const double position = std::log(b.bubble.p / p) / std::log(b.bubble.p / b.dew.p);
  return Split(T, p, z, b, position, out);
}

Error MixtureFlash::TD(double T, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, T, 0)) return error;
  if (Error error = CheckDensityValue(model_, z, D)) return error;
  Boundaries b;
  if (Error error = BoundariesAtT(T, z, b)) return error;
  const MixtureAtComposition mixture(model_, z);
  if (!b.found || D >= b.bubble.Dl || D <= b.dew.Dv) {
    const bool liquid = b.found ? D >= b.bubble.Dl : D > mixture.CriticalDensity();
    out = OnePhase(T, D, z, liquid);
    // At a boundary's own density the state is that saturated phase.
    if (b.found && D == b.bubble.Dl) out.q = 0;
    if (b.found && D == b.dew.Dv) out.q = 1;
    return Stable(b, z, out);
  }
  // The pressure whose split fills the given volume: volume falls as pressure rises.
  const double v = 1 / D;
  if (b.bubble.p - b.dew.p <= 1e-9 * b.bubble.p) {
    out = Lever(b, z, (v - 1 / b.bubble.Dl) / (1 / b.dew.Dv - 1 / b.bubble.Dl));
    return {};
  }
  const double lo = std::log(b.dew.p), hi = std::log(b.bubble.p);
  SplitStart split;
  const auto volumeGap = [&](double lnp, double& gap, double& slope) {
    const double position = (hi - lnp) / (hi - lo);
    if (Error error = Split(T, std::exp(lnp), z, b, position, out, &split)) return error;
    gap = v - 1 / out.D;
    slope = 0;
    return Error{};
  };
  const double start = lo + (hi - lo) * (1 / b.dew.Dv - v) / (1 / b.dew.Dv - 1 / b.bubble.Dl);
  double lnp = 0;
  if (FindRoot(volumeGap, lo, hi, v - 1 / b.dew.Dv, v - 1 / b.bubble.Dl, start, 1e-13, lnp))
    return NoConvergence("flash at " + MessageNumber(T) + " K and " + MessageNumber(D) +
                         " mol/L");
  double gap = 0, slope = 0;
  return volumeGap(lnp, gap, slope);
}

Error MixtureFlash::PD(double p, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, 0, p)) return error;
  if (Error error = CheckDensityValue(model_, z, D)) return error;
  Boundaries b;
  if (Error error = BoundariesAtP(p, z, b)) return error;
  const MixtureAtComposition mixture(model_, z);
  const double Tmin = mixture.TripleTemperature(), Tmax = UpperTemperature(mixture);
  if (b.vapourSideOnly && D > b.dew.Dv) return BelowRange(p);
  if (b.found && D < b.bubble.Dl && D > b.dew.Dv) {
    // The temperature whose split fills the given volume: volume grows with temperature.
    const double v = 1 / D;
    if (b.dew.T - b.bubble.T <= 1e-9 * b.bubble.T) {
      out = Lever(b, z, (v - 1 / b.bubble.Dl) / (1 / b.dew.Dv - 1 / b.bubble.Dl));
      return {};
    }
    SplitStart split;
    const auto volumeGap = [&](double T, double& gap, double& slope) {
      const double position = (T - b.bubble.T) / (b.dew.T - b.bubble.T);
      if (Error error = Split(T, p, z, b, position, out, &split)) return error;
      gap = 1 / out.D - v;
      slope = 0;
      return Error{};
    };
    const double start = b.bubble.T + (b.dew.T - b.bubble.T) * (v - 1 / b.bubble.Dl) /
                                          (1 / b.dew.Dv - 1 / b.bubble.Dl);
    double T = 0;
    if (FindRoot(volumeGap, b.bubble.T, b.dew.T, 1 / b.bubble.Dl - v, 1 / b.dew.Dv - v, start,
                 1e-11, T))
      return NoConvergence("flash at " + MessageNumber(p) + " kPa and " + MessageNumber(D) +
                           " mol/L");
    double gap = 0, slope = 0;
    return volumeGap(T, gap, slope);
  }
  // Single phase: p(T) at fixed density rises with T.
  const bool liquid =
      b.found ? !b.vapourSideOnly && D >= b.bubble.Dl : D > mixture.CriticalDensity();
  double lo = Tmin, hi = Tmax;
  if (b.found) (liquid ? hi : lo) = liquid ? b.bubble.T : b.dew.T;
  const auto pressureGap = [&](double T, double& gap, double& slope) {
    const PureState s = EvaluatePure(mixture, T, D);
    gap = s.p - p;
    slope = s.dpdT;
    return Error{};
  };
  double glo = 0, ghi = 0, slope = 0, start = 0;
  if (b.found && !liquid) {
    pressureGap(hi, ghi, slope);
    pressureGap(lo, glo, slope);
    start = slope > 0 ? lo - glo / slope : lo;
  } else {
    // Well below the bubble point (or the critical point) the density may lie inside the
    // dome, where the equation's pressure belongs to no state and may well exceed p. So the
    // lower end is found stepping down from the upper one: the root lies in the first step
    // that crosses p.
    pressureGap(hi, ghi, slope);
    start = slope > 0 ? hi - ghi / slope : hi;
    glo = ghi;
    for (double step = 0.5; glo > 0 && lo < hi; step = std::min(2 * step, 10.0)) {
      const double next = std::max(hi - step, lo);
      double g = 0;
      pressureGap(next, g, slope);
      if (g <= 0) {
        lo = next;
        glo = g;
      } else {
        if (next == lo) break;
        hi = next;
        ghi = g;
      }
    }
  }
  if (!(glo <= 0 && ghi >= 0))
    return {kOutOfRange, "no state of " + model_.Name() + " at " + MessageNumber(p) + " kPa and " +
                             MessageNumber(D) +
                             " mol/L within the range of the equation of state"};
  double T = 0;
  if (FindRoot(pressureGap, lo, hi, glo, ghi, start, 1e-10, T))
    return NoConvergence("flash at " + MessageNumber(p) + " kPa and " + MessageNumber(D) +
                         " mol/L");
  out = OnePhase(T, D, z, liquid);
  return Stable(b, z, out);
}

Error MixtureFlash::PH(double p, double h, const Composition& z, FlashState& out) const {
  return PressureFlash(p, h, false, z, out);
}

Error MixtureFlash::PS(double p, double s, const Composition& z, FlashState& out) const {
  return PressureFlash(p, s, true, z, out);
}

Error MixtureFlash::PressureFlash(double p, double value, bool entropy, const Composition& z,
                                  FlashState& out) const {
  if (Error error = CheckRange(model_, z, 0, p)) return error;
  if (!std::isfinite(value))
    return {kBadArgument, std::string(entropy ? "entropy" : "enthalpy") + " is not a number"};
  const auto property = [entropy](const FlashState& s) { return entropy ? s.s : s.h; };
  Boundaries b;
  // At a new pressure a vapour state needs the dew point alone; one that lies well above the
  // dew point of the feed's boundary lines (its temperature at least 1 K above it, where the
  // lines err by hundredths of a kelvin) not even that: the dew point only starts its search.
  if (!table_.Holds(z)) table_.Build(model_, z);
  double Tdew = 0, Ddew = 0;
  if (!atP_.Holds(p, z) && table_.DewAt(p, Tdew, Ddew)) {
    const FlashState edge = OnePhase(Tdew, Ddew, z, false);
    const double slope = entropy ? edge.cp / edge.T : edge.cp;
    if ((value - property(edge)) / slope > 1) {
      b.found = b.vapourSideOnly = true;
      b.dew.T = Tdew;
      b.dew.p = p;
      b.dew.Dv = Ddew;
    }
  }
  // At a new pressure a two-phase state near the last ones found needs no boundaries.
  if (!b.found && !atP_.Holds(p, z)) {
    TwoPhasePoint start, found;
    const auto newton = [&] {
      return NewtonTwoPhasePressureFlash(model_, z, p, value, entropy, start, found);
    };
    if ((twoPhase_.StartAt(p, z, start) && newton()) ||
        (TwoPhaseStartFromTable(p, value, entropy, z, start) && newton())) {
      twoPhase_.Record(z, found);
      out = {};
      out.T = found.T;
      out.p = p;
      out.q = found.beta;
      out.Dl = found.Dl;
      out.Dv = found.Dv;
      out.D = 1 / ((1 - found.beta) / found.Dl + found.beta / found.Dv);
      out.e = found.e;
      out.h = found.h;
      out.s = found.s;
      out.cv = out.cp = out.w = kUndefinedProperty;
      out.x = found.x;
      out.y = found.y;
      return {};
    }
  }
  if (!b.found) {
    if (!atP_.Holds(p, z) && !SaturationAtP(p, z, 2, b.dew) &&
        property(OnePhase(b.dew.T, b.dew.Dv, z, false)) <= value)
      b.found = b.vapourSideOnly = true;
    else if (Error error = BoundariesAtP(p, z, b))
      return error;
  }
  const MixtureAtComposition mixture(model_, z);
  const std::string what =
      std::string(entropy ? "entropy" : "enthalpy") + " flash at " + MessageNumber(p) + " kPa";

  double lo = mixture.TripleTemperature(), hi = UpperTemperature(mixture);
  bool liquid = false;
  if (b.vapourSideOnly) {
    if (property(OnePhase(b.dew.T, b.dew.Dv, z, false)) > value) return BelowRange(p);
    lo = b.dew.T;
  } else if (b.found) {
    const FlashState bubble = OnePhase(b.bubble.T, b.bubble.Dl, z, true);
    const FlashState dew = OnePhase(b.dew.T, b.dew.Dv, z, false);
    const double vb = property(bubble), vd = property(dew);
    if (value > vb && value < vd && b.dew.T - b.bubble.T <= 1e-9 * b.bubble.T) {
      out = Lever(b, z, (value - vb) / (vd - vb));
      return {};
    }
    if (value > vb && value < vd) {
      // Start on the line through the boundaries and the last two-phase state found at this
      // pressure, or one placed as the last was at another pressure.
      SplitStart& split = atP_.split;
      const double glide = b.dew.T - b.bubble.T;
      double Ts = 0, vs = 0, slope = (vd - vb) / glide;
      if (atP_.splitT > 0) {
        Ts = atP_.splitT;
        vs = entropy ? atP_.splitS : atP_.splitH;
      } else if (atP_.placeT > 0 && atP_.placeT < 1) {
        Ts = b.bubble.T + atP_.placeT * glide;
        vs = vb + (entropy ? atP_.placeS : atP_.placeH) * (vd - vb);
      }
      if (Ts > 0) {
        const double local =
            value < vs ? (vs - vb) / (Ts - b.bubble.T) : (vd - vs) / (b.dew.T - Ts);
        if (local > 0 && std::isfinite(local)) slope = local;
      }
      // Ratios carried from another pressure move as much as the boundaries moved there.
      const Boundaries& from = atP_.carriedFrom;
      const bool carriedFromThere = atP_.carried && split.valid && from.found &&
                                    !from.vapourSideOnly &&
                                    CarriedSplitMovesWith(split.p, from.bubble, from.dew);
      if (atP_.carried && !carriedFromThere) split = {};
      if (carriedFromThere) {
        const double place = (split.T - from.bubble.T) / (from.dew.T - from.bubble.T);
        for (int i = 0; i < model_.Size(); ++i)
          split.lnK[i] += InterpolatedLnK(b, z, i, place) - InterpolatedLnK(from, z, i, place);
        split.Dl += b.bubble.Dl - from.bubble.Dl;
        split.Dv += b.dew.Dv - from.dew.Dv;
        split.hasPrevious = false;
      }
      atP_.carried = false;
      // Better still, the slope the last search at this pressure ended on.
      const double kept = entropy ? atP_.splitSlopeS : atP_.splitSlopeH;
      if (Ts > 0 && kept > 0) slope = kept;
      const double start = Ts > 0 ? Ts + (value - vs) / slope : b.bubble.T + (value - vb) / slope;
      double evaluatedAt = kNaN, lastGap = kNaN, endSlope = 0;
      const auto gap = [&](double T, double& g, double& slope) {
        const double position = (T - b.bubble.T) / (b.dew.T - b.bubble.T);
        const double previousT = evaluatedAt, previousGap = lastGap;
        evaluatedAt = T;
        if (Error error = Split(T, p, z, b, position, out, &split)) return error;
        g = lastGap = property(out) - value;
        if (std::abs(T - previousT) > 1e-9) endSlope = (g - previousGap) / (T - previousT);
        slope = 0;
        return Error{};
      };
      // A root that does not reproduce the value (a split gone astray) sends the search
      // again, its splits started from the boundaries alone.
      const auto search = [&](double& T) {
        return FindCheckedRoot(gap, b.bubble.T, b.dew.T, vb - value, vd - value, start, 1e-10,
                               1e-9 * (std::abs(vd) + std::abs(vb)), slope,
                               kTwoPhaseValueTolerance * (vd - vb), T);
      };
      double T = 0;
      if (!search(T)) {
        split = {};
        evaluatedAt = lastGap = kNaN;
        if (!search(T)) return NoConvergence(what);
      }
      TwoPhasePoint found;
      found.T = out.T;
      found.p = p;
      found.beta = out.q;
      found.Dl = out.Dl;
      found.Dv = out.Dv;
      double sx = 0, sy = 0;
      for (int i = 0; i < model_.Size(); ++i) {
        sx += out.x[i];
        sy += out.y[i];
      }
      for (int i = 0; i < model_.Size(); ++i) {
        found.x[i] = out.x[i] / sx;
        found.y[i] = out.y[i] / sy;
      }
      twoPhase_.Record(z, found);
      atP_.splitT = out.T;
      atP_.splitH = out.h;
      atP_.splitS = out.s;
      if (endSlope > 0) (entropy ? atP_.splitSlopeS : atP_.splitSlopeH) = endSlope;
      atP_.placeT = (out.T - b.bubble.T) / glide;
      atP_.placeH = (out.h - bubble.h) / (dew.h - bubble.h);
      atP_.placeS = (out.s - bubble.s) / (dew.s - bubble.s);
      return {};
    }
    liquid = value <= vb;
    (liquid ? hi : lo) = liquid ? b.bubble.T : b.dew.T;
  }
  // Single phase: the property rises with T at fixed p, with slope cp (or cp / T).
  double D = 0;
  const auto gap = [&](double T, double& g, double& slope) {
    FlashState s;
    if (b.found) {
      if (Error error =
              SolveDensity(mixture, T, p, liquid ? DensityRoot::Liquid : DensityRoot::Vapour, D, D))
        return error;
      s = OnePhase(T, D, z, liquid);
    } else if (Error error = SinglePhaseTP(T, p, z, b, s)) {
      return error;
    }
    g = property(s) - value;
    slope = entropy ? s.cp / T : s.cp;
    out = s;
    return Error{};
  };
  // The far end of the range is not evaluated: the value at the root found tells whether
  // the state lies within the range.
  double start = 0.5 * (lo + hi), glo = kNaN, ghi = kNaN, slope = 0;
  if (b.found) {
    const FlashState edge =
        OnePhase(liquid ? b.bubble.T : b.dew.T, liquid ? b.bubble.Dl : b.dew.Dv, z, liquid);
    const double g = property(edge) - value, cp = entropy ? edge.cp / edge.T : edge.cp;
    (liquid ? ghi : glo) = g;
    start = edge.T - g / cp;
    D = liquid ? b.bubble.Dl : b.dew.Dv;
    double T = std::clamp(start, lo, hi), DT = D;
    if (NewtonOnTemperatureAndDensity(mixture, p, value, entropy, lo, hi, T, DT)) {
      out = OnePhase(T, DT, z, liquid);
      return {};
    }
  }
  double T = 0, g = 0;
  if (FindRoot(gap, lo, hi, glo, ghi, start, 1e-10, T)) return NoConvergence(what);
  const Error error = gap(T, g, slope);
  if (error || std::abs(g) > 1e-7 * std::max(1.0, std::abs(value)))
    return {kOutOfRange, "the " + std::string(entropy ? "entropy" : "enthalpy") + " given at " +
                             MessageNumber(p) + " kPa lies outside the range of " + model_.Name()};
  return Stable(b, z, out);
}

bool MixtureFlash::TwoPhaseStartFromTable(double p, double value, bool entropy,
                                          const Composition& z, TwoPhasePoint& start) const {
  MixtureEquilibrium bubble, dew;
  if (!table_.StartAt(false, p, 1, bubble) || !table_.StartAt(false, p, 2, dew)) return false;
  const MixtureAtComposition mixture(model_, z);
  const PureState l = EvaluatePure(mixture, bubble.T, bubble.Dl);
  const PureState v = EvaluatePure(mixture, dew.T, dew.Dv);
  const double vb = entropy ? l.s : l.h, vd = entropy ? v.s : v.h;
  const double beta = (value - vb) / (vd - vb);
  // Near a boundary the state may well be single-phase: the usual path decides.
  if (!(beta > 0.02 && beta < 0.98)) return false;
  start = {};
  start.p = p;
  start.beta = beta;
  start.T = bubble.T + beta * (dew.T - bubble.T);
  // Each phase between its composition at the bubble point and at the dew point.
  const auto between = [beta](double a, double b) {
    return std::exp((1 - beta) * std::log(a) + beta * std::log(b));
  };
  double sx = 0, sy = 0;
  for (int i = 0; i < model_.Size(); ++i) {
    if (z[i] == 0) continue;
    sx += start.x[i] = between(bubble.x[i], dew.x[i]);
    sy += start.y[i] = between(bubble.y[i], dew.y[i]);
  }
  for (int i = 0; i < model_.Size(); ++i) {
    start.x[i] /= sx;
    start.y[i] /= sy;
  }
  // Each phase's density at p: the cold liquid's pressure moves too steeply with its density
  // for an interpolated one.
  start.Dl = between(bubble.Dl, dew.Dl);
  start.Dv = between(bubble.Dv, dew.Dv);
  return !SolveDensity(MixtureAtComposition(model_, start.x), start.T, p, DensityRoot::Liquid,
                       start.Dl, start.Dl) &&
         !SolveDensity(MixtureAtComposition(model_, start.y), start.T, p, DensityRoot::Vapour,
                       start.Dv, start.Dv);
}

bool MixtureFlash::TwoPhaseHistory::StartAt(double p, const Composition& feed,
                                            TwoPhasePoint& start) const {
  if (!valid || z != feed) return false;
  start = last;
  const double s = std::log(p / last.p), s1 = hasPrevious ? std::log(previous.p / last.p) : 0;
  // Further away the feed's boundary lines give the better start.
  if (!(std::abs(s) <= kTwoPhaseHistoryReach)) return false;
  if (s1 == 0 || !(std::abs(s / s1) <= 2)) return true;
  const double w = s / s1;
  const auto along = [w](double a, double b) { return a + w * (b - a); };
  const auto alongLog = [&](double a, double b) { return std::exp(along(std::log(a), std::log(b))); };
  start.T = along(last.T, previous.T);
  start.beta = std::clamp(along(last.beta, previous.beta), 0.01, 0.99);
  start.Dl = alongLog(last.Dl, previous.Dl);
  start.Dv = alongLog(last.Dv, previous.Dv);
  for (std::size_t i = 0; i < start.x.size(); ++i)
    if (last.x[i] > 0 && previous.x[i] > 0 && last.y[i] > 0 && previous.y[i] > 0) {
      start.x[i] = alongLog(last.x[i], previous.x[i]);
      start.y[i] = alongLog(last.y[i], previous.y[i]);
    }
  return true;
}

void MixtureFlash::TwoPhaseHistory::Record(const Composition& feed, const TwoPhasePoint& found) {
  hasPrevious = valid && z == feed && found.p != last.p;
  if (hasPrevious) previous = last;
  valid = true;
  z = feed;
  last = found;
}

}  // namespace fluidlib
