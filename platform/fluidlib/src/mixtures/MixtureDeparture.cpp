/*
 * Sums the terms of a departure function with their derivatives; tau and delta must be positive
 * because their logarithms are taken.
 */
#include "mixtures/MixtureDeparture.h"

#include <cmath>

#include "purefluid/HelmholtzSums.h"

namespace fluidlib {

HelmholtzDerivatives MixtureDeparture::Evaluate(double tau, double delta) const {
  HelmholtzSums sums;
  const double lnTau = std::log(tau), lnDelta = std::log(delta);
  for (const DepartureTerm& term : terms_) {
    double u = term.n * std::exp(term.t * lnTau + term.d * lnDelta);
    double g = term.d, curvature = 0;
    if (term.l > 0) {
      const double dl = std::pow(delta, term.l);
      u *= std::exp(-dl);
      // g is the term's d ln u / d ln delta, here d - l delta^l; curvature is minus its derivative
      // in ln delta.
      g -= term.l * dl;
      curvature = term.l * term.l * dl;
    }
    sums.AddTerm(u, g, curvature, term.t, 0);
  }
  return sums.Scaled(tau, delta);
}

}  // namespace fluidlib
