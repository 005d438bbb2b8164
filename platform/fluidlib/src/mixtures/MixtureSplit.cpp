// The two-phase split of a mixture at T and p, and the single-phase and lever-rule states.
#include <algorithm>
#include <cmath>
#include <string>

#include "purefluid/DensitySolver.h"
#include "mixtures/MixtureAtComposition.h"
#include "MessageNumber.h"
#include "mixtures/MixtureFlash.h"
#include "mixtures/MixtureSplitSubstitution.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureFlashStates.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// Marks that no extrapolation applies; it is compared before the step is clamped, so a clamped
// step can't be mistaken for it.
constexpr double kNoStep = 1e300;

}  // namespace

FlashState MixtureFlash::OnePhase(double T, double D, const Composition& z, bool liquid) const {
  FlashState out = SinglePhaseState(MixtureAtComposition(model_, z), T, D,
                                    liquid ? SinglePhase::Liquid : SinglePhase::Vapour);
  out.x = out.y = z;
  return out;
}

// Both phases are evaluated at composition z and weighted by the vapour fraction q. T and p of the
// result are the bubble point's; the dew point's temperature enters only the vapour's own
// properties.
FlashState MixtureFlash::Lever(const Boundaries& b, const Composition& z, double q) const {
  const MixtureAtComposition mixture(model_, z);
  const PureState l = EvaluatePure(mixture, b.bubble.T, b.bubble.Dl);
  const PureState v = EvaluatePure(mixture, b.dew.T, b.dew.Dv);
  FlashState out;
  out.T = b.bubble.T;
  out.p = b.bubble.p;
  out.q = q;
  out.Dl = l.D;
  out.Dv = v.D;
  // Molar volumes add up, densities do not: q = 0.5 with Dl = 10 and Dv = 1 gives 1 / (0.05 + 0.5)
  // = 1.82, not 5.5.
  out.D = 1 / ((1 - q) / l.D + q / v.D);
  out.e = (1 - q) * l.e + q * v.e;
  out.h = (1 - q) * l.h + q * v.h;
  out.s = (1 - q) * l.s + q * v.s;
  out.cv = out.cp = out.w = kUndefinedProperty;
  out.x = out.y = z;
  return out;
}

// Continues ln K linearly through the last two splits, in T along an isobar or in ln p along an
// isotherm. Splits at 300 and 302 K asked for 303 K give a step of 0.5. The comparisons are exact,
// so a pressure that differs in its last bit no longer counts as the same isobar. With no usable
// pair of splits and no isobar between distinct boundaries, the last ln K comes back unchanged.
Composition MixtureFlash::SplitStart::Extrapolated(double atT, double atP, const Boundaries& b,
                                                   const Composition& z) const {
  Composition out = lnK;
  double step = kNoStep;
  if (hasPrevious && atP == p && previousP == p && T != previousT)
    step = (atT - T) / (T - previousT);
  else if (hasPrevious && atT == T && previousT == T && p != previousP)
    step = std::log(atP / p) / std::log(p / previousP);
  if (step != kNoStep) {
    // Two splits close together make a distant target many steps away; the limit keeps ln K from
    // running off.
    step = std::clamp(step, -20.0, 20.0);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += step * (lnK[i] - previousLnK[i]);
  } else if (atP == p && b.dew.T > b.bubble.T) {
    // One split only: along T as the ratios between the boundaries go.
    const double glide = b.dew.T - b.bubble.T;
    // Positions run from 0 at the bubble point to 1 at the dew point. Only the difference between
    // them is added, so the last split's own offset from the interpolation is kept.
    const double from = (T - b.bubble.T) / glide, to = (atT - b.bubble.T) / glide;
    for (int i = 0; i < static_cast<int>(out.size()); ++i)
      out[i] += InterpolatedLnK(b, z, i, to) - InterpolatedLnK(b, z, i, from);
  }
  return out;
}

void MixtureFlash::SplitStart::Record(const Composition& newLnK, double newDl, double newDv,
                                      double newT, double newP) {
  // Two splits closer than this would give a slope of rounding noise: the older stays.
  const bool apart = std::abs(newT - T) > 1e-4 || std::abs(std::log(newP / p)) > 1e-6;
  // The latest split is replaced in either case; only the move into the previous slot depends on
  // the distance.
  if (valid && apart) {
    hasPrevious = true;
    previousLnK = lnK;
    previousT = T;
    previousP = p;
  }
  valid = true;
  lnK = newLnK;
  Dl = newDl;
  Dv = newDv;
  T = newT;
  p = newP;
}

// ln K between the boundaries, linear in position. At the bubble point the liquid is z, hence K =
// y / z; at the dew point the vapour is z, hence K = z / x. An absent component gets 0, which
// avoids the logarithm of 0 / 0.
double MixtureFlash::InterpolatedLnK(const Boundaries& b, const Composition& z, int i,
                                     double position) {
  if (z[i] == 0) return 0;
  return (1 - position) * std::log(b.bubble.y[i] / z[i]) + position * std::log(z[i] / b.dew.x[i]);
}

Error MixtureFlash::Split(double T, double p, const Composition& z, const Boundaries& b,
                          double position, FlashState& out, SplitStart* start) const {
  // From the last split when there is one; where that fails, from the boundaries.
  SplitRatios at;
  if (start && start->valid) {
    at = {start->Extrapolated(T, p, b, z), start->Dl, start->Dv};
    if (SubstituteSplit(model_, T, p, z, at, out)) {
      start->Record(at.lnK, at.Dl, at.Dv, T, p);
      return {};
    }
  }
  // Starts afresh, dropping whatever the failed attempt left in the ratios and densities. Record
  // runs only after a success, so a failure leaves start as it was.
  at = {{}, b.bubble.Dl, b.dew.Dv};
  for (int i = 0; i < model_.Size(); ++i) at.lnK[i] = InterpolatedLnK(b, z, i, position);
  if (SubstituteSplit(model_, T, p, z, at, out)) {
    if (start) start->Record(at.lnK, at.Dl, at.Dv, T, p);
    return {};
  }
  return NoConvergence("two-phase split at " + MessageNumber(T) + " K and " + MessageNumber(p) +
                       " kPa");
}

// With boundaries found, the point must lie outside the two-phase region: any pressure below the
// bubble point's is solved as vapour, even one above the dew point's.
Error MixtureFlash::SinglePhaseTP(double T, double p, const Composition& z, const Boundaries& b,
                                  FlashState& out) const {
  const MixtureAtComposition mixture(model_, z);
  if (b.found) {
    const bool liquid = p >= b.bubble.p;
    double D = 0;
    if (Error error =
            SolveDensity(mixture, T, p, liquid ? DensityRoot::Liquid : DensityRoot::Vapour, D,
                         liquid ? b.bubble.Dl : b.dew.Dv))
      return error;
    out = OnePhase(T, D, z, liquid);
    return {};
  }
  // No two-phase region: of the roots found, the stable one has the lower Gibbs energy.
  double Dl = 0, Dv = 0;
  const Error el = SolveDensity(mixture, T, p, DensityRoot::Liquid, Dl);
  const Error ev = SolveDensity(mixture, T, p, DensityRoot::Vapour, Dv);
  // One missing root is normal here; only when both searches fail is there no state to return.
  if (el && ev) return el;
  bool liquid = !el;
  // Densities this close are one root found twice, so comparing Gibbs energies would only compare
  // rounding.
  if (!el && !ev && std::abs(Dl - Dv) > 1e-9 * Dl)
    liquid = EvaluatePure(mixture, T, Dl).g <= EvaluatePure(mixture, T, Dv).g;
  const double D = liquid ? Dl : Dv;
  // The phase is named by density against the critical one, not by the search that found the root,
  // since either search may be the only one to succeed.
  out = OnePhase(T, D, z, D > mixture.CriticalDensity());
  return {};
}

}  // namespace fluidlib
