#include <cmath>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzState.h"

namespace {

// a tau^b
void AddPowerTerm(HelmholtzDerivatives& r, double a, double b, double tau) {
  const double v = a * std::pow(tau, b);
  r.a0 += v;
  r.a0_t += b * v / tau;
  r.a0_tt += b * (b - 1) * v / (tau * tau);
}

// a ln(1 - e^(beta tau)), beta < 0
void AddLogTerm(HelmholtzDerivatives& r, double a, double beta, double tau) {
  const double e = std::exp(beta * tau);
  r.a0 += a * std::log(1 - e);
  r.a0_t += -a * beta * e / (1 - e);
  r.a0_tt += -a * beta * beta * e / ((1 - e) * (1 - e));
}

void AddIdealPart(HelmholtzDerivatives& r, const HelmholtzEquation& eq, double delta, double tau) {
  const auto& a = eq.a;
  const auto& b = eq.b;
  r.a0 = std::log(delta) + a[0] + a[1] * tau + eq.c * std::log(tau);
  r.a0_t = a[1] + eq.c / tau;
  r.a0_tt = -eq.c / (tau * tau);
  switch (eq.idealForm) {
    case 0:
      AddPowerTerm(r, a[2], b[2], tau);
      AddPowerTerm(r, a[3], b[3], tau);
      break;
    case 1:
      AddPowerTerm(r, a[2], b[2], tau);
      AddPowerTerm(r, a[3], b[3], tau);
      AddLogTerm(r, a[4], b[4], tau);
      AddLogTerm(r, a[5], b[5], tau);
      break;
    case 2:
    case 5:
      for (int i = 2; i < 6; ++i) AddLogTerm(r, a[i], b[i], tau);
      break;
    case 3:
    case 4:
      AddPowerTerm(r, a[2], b[2], tau);
      for (int i = 3; i < 6; ++i) AddLogTerm(r, a[i], -b[i], tau);
      break;
    default:
      break;
  }
}

void AddResidualPart(HelmholtzDerivatives& r, const HelmholtzEquation& eq, double delta,
                     double tau) {
  // One exp per term: delta^d tau^t exp(-delta^l) = exp(d ln delta + t ln tau - delta^l).
  const double lnDelta = std::log(delta);
  const double lnTau = std::log(tau);
  const double deltaPowers[] = {1, delta, delta * delta, delta * delta * delta,
                                delta * delta * delta * delta};
  for (int k = 0; k < eq.termCount; ++k) {
    const HelmholtzResidualTerm& term = eq.terms[k];
    const double dl = term.l == 0 ? 0 : term.l <= 4 ? deltaPowers[term.l] : std::pow(delta, term.l);
    const double v = term.n * std::exp(term.d * lnDelta + term.t * lnTau - dl);
    const double dd = term.d - term.l * dl;  // delta dv/ddelta / v
    r.ar += v;
    r.ar_d += v * dd / delta;
    r.ar_dd += v * (dd * (dd - 1) - term.l * term.l * dl) / (delta * delta);
    r.ar_t += v * term.t / tau;
    r.ar_tt += v * term.t * (term.t - 1) / (tau * tau);
    r.ar_dt += v * dd * term.t / (delta * tau);
  }
}

double AncillarySum(const SaturationPressureAncillary& anc, double theta) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) sum += anc.N[i] * std::pow(theta, anc.t[i]);
  return sum;
}

// sum t N theta^(t-1)
double AncillarySumDerivative(const SaturationPressureAncillary& anc, double theta) {
  double sum = 0;
  for (int i = 0; i < 4; ++i) {
    if (anc.t[i] != 0) sum += anc.t[i] * anc.N[i] * std::pow(theta, anc.t[i] - 1);
  }
  return sum;
}

}  // namespace

HelmholtzDerivatives EvaluateHelmholtz(const HelmholtzEquation& eq, double delta, double tau) {
  HelmholtzDerivatives r;
  AddIdealPart(r, eq, delta, tau);
  AddResidualPart(r, eq, delta, tau);
  return r;
}

double AncillaryPressure(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc,
                         double tau) {
  return eq.pc * std::exp(tau * AncillarySum(anc, 1 - 1 / tau));
}

double AncillaryPressureSlope(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc,
                              double tau) {
  const double theta = 1 - 1 / tau;
  return AncillaryPressure(eq, anc, tau) *
         (tau * AncillarySumDerivative(anc, theta) - tau * tau / eq.Tc * AncillarySum(anc, theta));
}

double AncillaryLogPressureDerivative(const SaturationPressureAncillary& anc, double tau) {
  const double theta = 1 - 1 / tau;
  return AncillarySum(anc, theta) + AncillarySumDerivative(anc, theta) / tau;
}

HelmholtzProperties PropertiesAt(const HelmholtzEquation& eq, double P, double delta, double tau) {
  return PropertiesAt(eq, P, delta, tau, EvaluateHelmholtz(eq, delta, tau));
}

HelmholtzProperties PropertiesAt(const HelmholtzEquation& eq, double P, double delta, double tau,
                                 const HelmholtzDerivatives& a) {
  constexpr double R = HELMHOLTZ_GAS_CONSTANT;
  const double T = eq.Tc / tau;
  const double D = eq.rhoc * delta;
  HelmholtzProperties p;
  p.h = (P / (D * R * T) + tau * (a.a0_t + a.ar_t)) * R * T;
  p.s = (tau * (a.a0_t + a.ar_t) - a.a0 - a.ar) * R;
  p.cv = -tau * tau * (a.a0_tt + a.ar_tt) * R;
  const double num = 1 + delta * a.ar_d - delta * tau * a.ar_dt;
  p.cp = p.cv + R * num * num / (1 + 2 * delta * a.ar_d + delta * delta * a.ar_dd);
  return p;
}

double HelmholtzTerm(int which, double delta, double tau) {
  const HelmholtzState& state = Helmholtz();
  const HelmholtzEquation& eq = state.equation;
  if (which >= 10 && which <= 13) {
    const auto& anc = which < 12 ? state.fits.dewPressure : state.fits.bubblePressure;
    return which % 2 == 0 ? AncillaryPressure(eq, anc, tau) : AncillaryPressureSlope(eq, anc, tau);
  }
  const HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
  switch (which) {
    case 1:
      return a.ar_d;
    case 2:
      return a.ar_t;
    case 3:
      return a.a0_t;
    case 4:
      return a.ar_dd;
    case 5:
      return a.ar_tt;
    case 6:
      return a.a0_tt;
    case 7:
      return a.ar_dt;
    case 8:
      return a.a0;
    case 9:
      return a.ar;
    default:
      return 0;
  }
}
