// Sums of a Helmholtz term and its derivatives, each multiplied by the matching powers of delta
// and tau, so that every term adds without divisions; the powers come out once at the end.
#pragma once

#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct HelmholtzSums {
  double a = 0, ad = 0, add = 0, at = 0, att = 0, adt = 0;

  // A term u with the logarithmic derivatives gd = delta du/ddelta / u and gt = tau du/dtau / u,
  // and curvature parts cd, ct as in the exponential forms n delta^d tau^t exp(-delta^l - tau^m).
  void AddTerm(double u, double gd, double cd, double gt, double ct) {
    a += u;
    ad += u * gd;
    add += u * (gd * (gd - 1) - cd);
    at += u * gt;
    att += u * (gt * (gt - 1) - ct);
    adt += u * gd * gt;
  }

  HelmholtzDerivatives Scaled(double tau, double delta) const {
    HelmholtzDerivatives r;
    r.a = a;
    r.a_d = ad / delta;
    r.a_dd = add / (delta * delta);
    r.a_t = at / tau;
    r.a_tt = att / (tau * tau);
    r.a_dt = adt / (delta * tau);
    return r;
  }
};

}  // namespace fluidlib
