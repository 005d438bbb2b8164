#include "MixtureDeparture.h"

#include <cmath>

namespace fluidlib {

HelmholtzDerivatives MixtureDeparture::Evaluate(double tau, double delta) const {
  // Sums of u, delta u_d, delta^2 u_dd, ... scaled back once at the end.
  double a = 0, ad = 0, add = 0, at = 0, att = 0, adt = 0;
  const double lnTau = std::log(tau), lnDelta = std::log(delta);
  for (const DepartureTerm& term : terms_) {
    double u = term.n * std::exp(term.t * lnTau + term.d * lnDelta);
    double g = term.d, curvature = 0;
    if (term.l > 0) {
      const double dl = std::pow(delta, term.l);
      u *= std::exp(-dl);
      g -= term.l * dl;
      curvature = term.l * term.l * dl;
    }
    a += u;
    ad += u * g;
    add += u * (g * (g - 1) - curvature);
    at += u * term.t;
    att += u * term.t * (term.t - 1);
    adt += u * term.t * g;
  }
  HelmholtzDerivatives r;
  r.a = a;
  r.a_d = ad / delta;
  r.a_dd = add / (delta * delta);
  r.a_t = at / tau;
  r.a_tt = att / (tau * tau);
  r.a_dt = adt / (delta * tau);
  return r;
}

}  // namespace fluidlib
