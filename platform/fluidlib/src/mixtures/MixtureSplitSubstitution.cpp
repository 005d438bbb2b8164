/*
 * Splits a feed into liquid and vapour at fixed T and p. Each pass turns the current ln K into a
 * vapour fraction through RachfordRice, derives both phase compositions from it, and asks
 * EquilibriumRatios for new ratios at those compositions. Once the ratios stop changing, the
 * vapour fraction is checked and the phase properties are blended. The caller's at is written only
 * on success, so a failed attempt leaves its start values intact.
 */
#include "mixtures/MixtureSplitSubstitution.h"

#include <algorithm>
#include <cmath>

#include "mixtures/MixtureAtComposition.h"
#include "mixtures/MixtureSaturation.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

constexpr int kMaxIterations = 200;
// Inside the boundaries the feed's vapour fraction lies within 0 to 1; at a boundary itself
// the split's own tolerance leaves it this far outside.
constexpr double kSplitBetaTolerance = 1e-6;

// Vapour fraction of the Rachford-Rice equation sum z (K - 1) / (1 + beta (K - 1)) = 0,
// solved where its poles allow; outside 0..1 the feed does not split at these K.
double RachfordRice(int n, const Composition& z, const Composition& K) {
  double kMin = 1e300, kMax = 0;
  for (int i = 0; i < n; ++i) {
    if (z[i] == 0) continue;
    kMin = std::min(kMin, K[i]);
    kMax = std::max(kMax, K[i]);
  }
  if (kMax <= 1) return 0;
  if (kMin >= 1) return 1;
  // The poles of the two extreme K values enclose the root: K of 2 and 0.5 give the bracket -1 to
  // 2, and an equal feed then has beta = 0.5.
  double lo = 1 / (1 - kMax), hi = 1 / (1 - kMin);
  double beta = std::clamp(0.5, lo + 1e-12 * (hi - lo), hi - 1e-12 * (hi - lo));
  for (int it = 0; it < 100; ++it) {
    double g = 0, dg = 0;
    for (int i = 0; i < n; ++i) {
      const double d = 1 + beta * (K[i] - 1);
      g += z[i] * (K[i] - 1) / d;
      dg -= z[i] * (K[i] - 1) * (K[i] - 1) / (d * d);
    }
    (g > 0 ? lo : hi) = beta;  // g falls with beta
    double next = beta - g / dg;
    // A Newton step that leaves the bracket, or is not a number, is replaced by bisection.
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::abs(next - beta) <= 1e-15 * std::max(1.0, std::abs(beta))) return next;
    beta = next;
  }
  return beta;
}

}  // namespace

bool SubstituteSplit(const MixtureModel& model, double T, double p, const Composition& z,
                     SplitRatios& at, FlashState& out) {
  const int n = model.Size();
  Composition lnK = at.lnK, K{}, x{}, y{};
  double Dl = at.Dl, Dv = at.Dv;
  for (int it = 0; it < kMaxIterations; ++it) {
    for (int i = 0; i < n; ++i) K[i] = std::exp(lnK[i]);
    const double beta = RachfordRice(n, z, K);
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
      x[i] = z[i] / (1 + beta * (K[i] - 1));
      y[i] = K[i] * x[i];
      sx += x[i];
      sy += y[i];
    }
    // The sums are 1 only at a Rachford-Rice root; with beta fixed at 0 or 1 one phase's sum
    // differs, so normalised copies go to the model.
    Composition xn = x, yn = y, next{};
    for (int i = 0; i < n; ++i) {
      xn[i] /= sx;
      yn[i] /= sy;
    }
    int missing = 0;
    if (EquilibriumRatios(model, T, p, xn, yn, Dl, Dv, next, missing)) return false;
    double change = 0;
    for (int i = 0; i < n; ++i)
      if (z[i] > 0) change = std::max(change, std::abs(next[i] - lnK[i]));
    lnK = next;
    if (change >= 1e-10) continue;
    // Written as negations so that a NaN also fails.
    if (!(beta >= -kSplitBetaTolerance && beta <= 1 + kSplitBetaTolerance) || !(Dl > Dv))
      return false;
    at = {lnK, Dl, Dv};
    const MixtureAtComposition liquid(model, xn), vapour(model, yn);
    const PureState l = EvaluatePure(liquid, T, Dl), v = EvaluatePure(vapour, T, Dv);
    const double q = std::clamp(beta, 0.0, 1.0);
    out = {};
    out.T = T;
    out.p = p;
    out.q = q;
    out.Dl = Dl;
    out.Dv = Dv;
    // Molar volumes add, not densities: Dl = 20, Dv = 1 and q = 0.5 give 1 / 0.525, about 1.9.
    out.D = 1 / ((1 - q) / Dl + q / Dv);
    out.e = (1 - q) * l.e + q * v.e;
    out.h = (1 - q) * l.h + q * v.h;
    out.s = (1 - q) * l.s + q * v.s;
    out.cv = out.cp = out.w = kUndefinedProperty;
    out.x = x;
    out.y = y;
    return true;
  }
  return false;
}

}  // namespace fluidlib
