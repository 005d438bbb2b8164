// Bubble and dew points for the flashes: kept per pressure and temperature, started from
// the last ones found, followed from a safe start near the critical point.
#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "mixtures/MixtureAtComposition.h"
#include "mixtures/MixtureFlash.h"
#include "mixtures/MixturePhase.h"
#include "mixtures/MixtureStability.h"
#include "purefluid/PureState.h"

namespace fluidlib {

Error MixtureFlash::Stable(const Boundaries& b, const Composition& z, const FlashState& s) const {
  // Without boundaries the phase was not decided by them: a state that would split is
  // refused rather than returned as one phase.
  if (b.found || IsStableState(model_, s.T, s.p, s.D, z)) return {};
  return {kNoConvergence, "no phase boundary of " + model_.Name() + " found near " +
                              MessageNumber(s.T) + " K and " + MessageNumber(s.p) +
                              " kPa, where the mixture splits (critical region)"};
}

Error MixtureFlash::BelowRange(double p) const {
  return {kOutOfRange, "at " + MessageNumber(p) + " kPa the two-phase region of " + model_.Name() +
                           " reaches below the range of the equation of state"};
}

namespace {

// Near the critical region a search from Raoult's law may fall onto the trivial solution.
// Then the boundary is followed instead from where a cold start is safe (share 0) to the
// point asked for (share 1), each step started from the last; solve(share, start, out) finds
// one point.
template <class Solve>
Error FollowBoundary(Solve solve, MixtureEquilibrium& out) {
  MixtureEquilibrium step;
  if (Error error = solve(0.0, nullptr, step)) return error;
  constexpr int kSteps = 12;
  for (int k = 1; k <= kSteps; ++k) {
    MixtureEquilibrium next;
    if (Error error = solve(static_cast<double>(k) / kSteps, &step, next)) return error;
    step = next;
  }
  out = step;
  return {};
}

// Whether a bubble or dew point found satisfies its conditions: a start from elsewhere on the
// line may have led a search to another point.
bool BoundaryHolds(const MixtureModel& model, const Composition& z, const MixtureEquilibrium& e) {
  if (!(e.Dl > e.Dv && e.Dv > 0)) return false;
  const MixturePhase L = EvaluateMixturePhase(model, e.T, e.Dl, e.x, false),
                     V = EvaluateMixturePhase(model, e.T, e.Dv, e.y, false);
  return InEquilibrium(L, V, z, model.Size(), e.p, kEquilibriumTolerance);
}

}  // namespace

MixtureFlash::History& MixtureFlash::HistoryOf(int kph) const {
  return kph == 1 ? bubbles_ : dews_;
}

// A start for the boundary at T or p (one of them zero): on the parabola through the last
// three boundary points of the same kind and feed, the line through the last two, or the
// last one alone.
MixtureEquilibrium MixtureFlash::History::StartAt(double T, double p) const {
  MixtureEquilibrium start = last;
  if (!hasPrevious) return start;
  // Positions along T, or along ln p, relative to the last point.
  const auto at = [&](const MixtureEquilibrium& e) { return T > 0 ? e.T - last.T : std::log(e.p / last.p); };
  const double s = T > 0 ? T - last.T : std::log(p / last.p), s1 = at(previous);
  if (s1 == 0 || !(std::abs(s / s1) <= 2)) return start;
  // Lagrange weights of the last, previous and older points at s.
  double w0 = 1 - s / s1, w1 = s / s1, w2 = 0;
  if (hasOlder) {
    const double s2 = at(older);
    if (s2 != 0 && s2 != s1) {
      w0 = (s - s1) * (s - s2) / (s1 * s2);
      w1 = s * (s - s2) / (s1 * (s1 - s2));
      w2 = s * (s - s1) / (s2 * (s2 - s1));
    }
  }
  const auto along = [&](double a, double b, double c) { return w0 * a + w1 * b + w2 * c; };
  const auto alongLog = [&](double a, double b, double c) {
    return std::exp(along(std::log(a), std::log(b), w2 != 0 ? std::log(c) : 0));
  };
  start.T = along(last.T, previous.T, older.T);
  start.p = alongLog(last.p, previous.p, older.p);
  start.Dl = along(last.Dl, previous.Dl, older.Dl);
  // The vapour density grows nearly as the pressure does.
  start.Dv = alongLog(last.Dv, previous.Dv, older.Dv);
  const bool third = w2 != 0;
  for (std::size_t i = 0; i < start.x.size(); ++i) {
    if (last.x[i] > 0 && previous.x[i] > 0 && (!third || older.x[i] > 0))
      start.x[i] = alongLog(last.x[i], previous.x[i], older.x[i]);
    if (last.y[i] > 0 && previous.y[i] > 0 && (!third || older.y[i] > 0))
      start.y[i] = alongLog(last.y[i], previous.y[i], older.y[i]);
  }
  if (!(start.Dl > 0 && start.Dv > 0)) return last;
  return start;
}

void MixtureFlash::History::Record(const Composition& feed, const MixtureEquilibrium& found) {
  const bool same = valid && z == feed && found.T != last.T && found.p != last.p;
  hasOlder = same && hasPrevious && found.T != previous.T && found.p != previous.p;
  hasPrevious = same;
  older = previous;
  previous = last;
  valid = true;
  z = feed;
  last = found;
}

Error MixtureFlash::SaturationAtT(double T, const Composition& z, int kph,
                                  MixtureEquilibrium& out) const {
  return Saturation(true, T, z, kph, out);
}

Error MixtureFlash::SaturationAtP(double p, const Composition& z, int kph,
                                  MixtureEquilibrium& out) const {
  return Saturation(false, p, z, kph, out);
}

Error MixtureFlash::Saturation(bool atT, double value, const Composition& z, int kph,
                               MixtureEquilibrium& out) const {
  History& history = HistoryOf(kph);
  const bool known = history.valid && history.z == z;
  // The slope of the boundary between the last two points found gives Newton's first step.
  double slope = 0;
  if (known && history.hasPrevious && history.last.T != history.previous.T)
    slope = std::log(history.last.p / history.previous.p) / (history.last.T - history.previous.T);
  const auto solve = [&](double at, const MixtureEquilibrium* start, MixtureEquilibrium& found) {
    return atT ? MixtureSaturationAtT(model_, at, z, kph, found, start)
               : MixtureSaturationAtP(model_, at, z, kph, found, start, start ? slope : 0);
  };
  if (kph != 1 && kph != 2) return solve(value, nullptr, out);
  const Cache& cache = atT ? atT_ : atP_;
  if (cache.Holds(value, z) && cache.b.found && !(kph == 1 && cache.b.vapourSideOnly)) {
    out = kph == 1 ? cache.b.bubble : cache.b.dew;
    return {};
  }
  const double lastValue = atT ? history.last.T : history.last.p;
  // The same point again (a saturation call, then a flash at its density) is the same state.
  if (known && lastValue == value) {
    out = history.last;
    return {};
  }
  // A start from the last points of the line nearby, else from the feed's boundary lines.
  bool warm = known && (atT ? std::abs(lastValue - value) < 10
                            : std::abs(std::log(lastValue / value)) < 0.3);
  MixtureEquilibrium start;
  if (warm) {
    start = history.StartAt(atT ? value : 0, atT ? 0 : value);
  } else {
    if (!table_.Holds(z)) table_.Build(model_, z);
    warm = table_.StartAt(atT, value, kph, start);
  }
  Error error = solve(value, warm ? &start : nullptr, out);
  if (warm && (error || !BoundaryHolds(model_, z, out))) error = solve(value, nullptr, out);
  if (error.code == kNoConvergence) {
    const double from =
        atT ? std::max(value - 30, MixtureAtComposition(model_, z).TripleTemperature() + 1)
            : 0.5 * value;
    const auto step = [&](double share, const MixtureEquilibrium* begin,
                          MixtureEquilibrium& found) {
      const double at = share == 1 ? value
                        : atT      ? from + share * (value - from)
                                   : value * std::pow(from / value, 1 - share);
      return solve(at, begin, found);
    };
    if (from < value && !FollowBoundary(step, out)) error = {};
  }
  if (error) return error;
  if (!BoundaryHolds(model_, z, out))
    return NoConvergence(std::string(kph == 1 ? "bubble" : "dew") + " point at " +
                         MessageNumber(value) + (atT ? " K" : " kPa"));
  history.Record(z, out);
  return {};
}

Error MixtureFlash::BoundariesAtT(double T, const Composition& z, Boundaries& out) const {
  return FindBoundaries(true, T, z, out);
}

Error MixtureFlash::BoundariesAtP(double p, const Composition& z, Boundaries& out) const {
  return FindBoundaries(false, p, z, out);
}

Error MixtureFlash::FindBoundaries(bool atT, double value, const Composition& z,
                                   Boundaries& out) const {
  Cache& cache = atT ? atT_ : atP_;
  if (cache.Holds(value, z)) {
    out = cache.b;
    return {};
  }
  out = {};
  const MixtureAtComposition mixture(model_, z);
  Error error = Saturation(atT, value, z, 1, out.bubble);
  if (!atT && error.code == kOutOfRange) {
    const Error dew = Saturation(atT, value, z, 2, out.dew);
    if (!dew) {
      out.found = out.vapourSideOnly = true;
    } else {
      // Both boundaries below the range: every state in range at this pressure is vapour.
      if (dew.code != kOutOfRange || !(out.dew.T < mixture.TripleTemperature())) return error;
      out = {};
    }
    cache.Store(value, z, out);
    return {};
  }
  if (!error) error = Saturation(atT, value, z, 2, out.dew);
  if (error) {
    // Near and above the critical point there is no boundary to find. The pseudo-critical
    // pressure may lie well above the true one (R-410A: 5.9 against 4.9 MPa), so above the
    // feed's boundary lines, which end near the critical point, a pressure counts as near it.
    double nearCritical = 0.9 * mixture.CriticalPressure();
    if (!atT) {
      if (!table_.Holds(z)) table_.Build(model_, z);
      if (const double top = table_.HighestBubblePressure(); top > 0)
        nearCritical = std::min(nearCritical, top);
    }
    if (atT ? value < 0.97 * mixture.CriticalTemperature() : value < nearCritical) return error;
  } else {
    out.found = true;
  }
  cache.Store(value, z, out);
  return {};
}

}  // namespace fluidlib
