#include "mixtures/MixtureStability.h"

#include <cmath>

#include "mixtures/MixtureAtComposition.h"
#include "purefluid/DensitySolver.h"

namespace fluidlib {
namespace {

// Successive substitution of one trial phase, ln W = ln z + ln phi(z) - ln phi(w), from
// ratios K (vapour-like: W = z K, liquid-like: W = z / K). True when W settles with sum W
// above 1, that is below the tangent plane.
bool TrialBelowPlane(const MixtureModel& model, double T, double p, const Composition& z,
                     const Composition& d, const Composition& K, bool vapourLike) {
  const int n = model.Size();
  Composition W{};
  for (int i = 0; i < n; ++i) W[i] = vapourLike ? z[i] * K[i] : z[i] / K[i];
  double D = 0;
  for (int it = 0; it < 100; ++it) {
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += W[i];
    Composition w{};
    for (int i = 0; i < n; ++i) w[i] = W[i] / sum;
    const MixtureAtComposition trial(model, w);
    if (SolveDensity(trial, T, p, vapourLike ? DensityRoot::Vapour : DensityRoot::Liquid, D, D))
      return false;
    Composition lnPhi{};
    model.LnFugacityCoefficients(T, D, w, lnPhi);
    double change = 0, trivial = 0;
    Composition next{};
    for (int i = 0; i < n; ++i) {
      if (z[i] == 0) continue;
      next[i] = std::exp(d[i] - lnPhi[i]);
      change = std::max(change, std::abs(std::log(next[i] / W[i])));
      trivial = std::max(trivial, std::abs(w[i] - z[i]));
    }
    W = next;
    if (trivial < 1e-6) return false;  // the trial became the feed itself
    if (change < 1e-10) {
      double total = 0;
      for (int i = 0; i < n; ++i) total += W[i];
      return total > 1 + 1e-9;
    }
  }
  return false;
}

}  // namespace

bool IsStableState(const MixtureModel& model, double T, double p, double D, const Composition& z) {
  const int n = model.Size();
  Composition d{}, K{};
  model.LnFugacityCoefficients(T, D, z, d);
  for (int i = 0; i < n; ++i) {
    if (z[i] > 0) d[i] += std::log(z[i]);
    K[i] = ComponentPressureEstimate(model.Component(i), T) / p;  // Wilson-like start
  }
  return !TrialBelowPlane(model, T, p, z, d, K, true) &&
         !TrialBelowPlane(model, T, p, z, d, K, false);
}

}  // namespace fluidlib
