/*
 * Evaluates a reduced Helmholtz energy with its first and second derivatives in tau and delta, and
 * estimates saturation states. The constructor works out which tau exponents the power terms
 * share, so that Residual can look powers up instead of computing them term by term. Residual sums
 * power and Gaussian terms through their logarithmic derivatives, rescales the sums to plain
 * derivatives and only then lets AddNonAnalytic add its share. IdealGas is independent of that
 * path. Both parts take logarithms of tau and delta, so both arguments must be positive.
 */
#include "purefluid/MultiparameterFluid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "purefluid/HelmholtzSums.h"

namespace fluidlib {

double Ancillary::operator()(double T) const {
  // Held at 0 above the reducing temperature, since a negative base with a fractional exponent
  // gives NaN. With positive exponents the result there is simply reducingValue.
  const double theta = std::max(1.0 - T / reducingTemperature, 0.0);
  double sum = 0;
  for (std::size_t i = 0; i < n.size(); ++i) sum += n[i] * std::pow(theta, t[i]);
  if (!exponential) return reducingValue * (1.0 + sum);
  return reducingValue * std::exp(tauScaled ? sum * reducingTemperature / T : sum);
}

MultiparameterFluid::MultiparameterFluid(FluidConstants constants, IdealGasPart ideal,
                                         std::vector<PowerTerm> power,
                                         std::vector<GaussianTerm> gaussian,
                                         std::vector<NonAnalyticTerm> nonAnalytic,
                                         Ancillary pressure, Ancillary liquidDensity,
                                         Ancillary vapourDensity)
    : c_(std::move(constants)),
      ideal_(std::move(ideal)),
      power_(std::move(power)),
      gaussian_(std::move(gaussian)),
      nonAnalytic_(std::move(nonAnalytic)),
      pressure_(std::move(pressure)),
      liquidDensity_(std::move(liquidDensity)),
      vapourDensity_(std::move(vapourDensity)) {
  // tIndex_ stays parallel to power_, and exponents match only when exactly equal: 0.5, 1, 0.5
  // give distinctT_ {0.5, 1} and tIndex_ {0, 1, 0}.
  for (const PowerTerm& term : power_) {
    maxL_ = std::max(maxL_, term.l);
    maxD_ = std::max(maxD_, term.d);
    auto found = std::find(distinctT_.begin(), distinctT_.end(), term.t);
    if (found == distinctT_.end()) found = distinctT_.insert(distinctT_.end(), term.t);
    tIndex_.push_back(static_cast<int>(found - distinctT_.begin()));
  }
}

double MultiparameterFluid::SaturationPressureEstimate(double T) const {
  // The table stores the logarithm of the pressure, hence the exp; the ancillary returns the
  // pressure itself.
  return saturation_.Covers(T) ? std::exp(saturation_.AtTemperature(T).lnP) : pressure_(T);
}

double MultiparameterFluid::SaturatedLiquidDensityEstimate(double T) const {
  return saturation_.Covers(T) ? saturation_.AtTemperature(T).Dl : liquidDensity_(T);
}

double MultiparameterFluid::SaturatedVapourDensityEstimate(double T) const {
  return saturation_.Covers(T) ? saturation_.AtTemperature(T).Dv : vapourDensity_(T);
}

double MultiparameterFluid::SaturationTemperatureEstimate(double p) const {
  // No ancillary gives T from p, so outside the table the base class supplies the estimate.
  return saturation_.CoversPressure(p) ? saturation_.AtPressure(p).T
                                       : HelmholtzFluid::SaturationTemperatureEstimate(p);
}

// Offsets accumulate: a second call adds to the first rather than replacing it.
void MultiparameterFluid::AddReferenceOffsets(double c1, double c2) {
  ideal_.a1 += c1;
  ideal_.a2 += c2;
}

HelmholtzDerivatives MultiparameterFluid::Residual(double tau, double delta) const {
  HelmholtzSums sums;
  const double lnTau = std::log(tau), lnDelta = std::log(delta);
  // delta^l and exp(-delta^l) for each l used, computed once.
  std::array<double, 9> deltaL{}, expDeltaL{};
  // The arrays have slots 0 to 8; a term with a larger l computes its own powers below.
  for (int l = 1; l <= std::min(maxL_, 8); ++l) {
    deltaL[l] = std::pow(delta, l);
    expDeltaL[l] = std::exp(-deltaL[l]);
  }
  constexpr std::size_t kTable = 64;
  // The choice holds for the whole call: one exponent too many, or a d of 64 or more, sends every
  // power term through the exp form, which gives the same value.
  const bool tabled = distinctT_.size() <= kTable && maxD_ < static_cast<int>(kTable);
  std::array<double, kTable> tauT{}, deltaD{};
  if (tabled) {
    for (std::size_t k = 0; k < distinctT_.size(); ++k) tauT[k] = std::exp(distinctT_[k] * lnTau);
    deltaD[0] = 1;
    for (int d = 1; d <= maxD_; ++d) deltaD[d] = deltaD[d - 1] * delta;
  }
  for (std::size_t j = 0; j < power_.size(); ++j) {
    const PowerTerm& term = power_[j];
    double u = tabled ? term.n * tauT[tIndex_[j]] * deltaD[term.d]
                      : term.n * std::exp(term.t * lnTau + term.d * lnDelta);
    // dl is delta times the delta-derivative of ln u, that is d - l delta^l, and dlCurv is the
    // amount by which delta times dl's own derivative is negative, l^2 delta^l. For d = 1, l = 2,
    // delta = 0.5: dl = 1 - 2 * 0.25 = 0.5 and dlCurv = 4 * 0.25 = 1.
    double dl = term.d, dlCurv = 0;
    if (term.l > 0) {
      const double dPowL = term.l <= 8 ? deltaL[term.l] : std::pow(delta, term.l);
      u *= term.l <= 8 ? expDeltaL[term.l] : std::exp(-dPowL);
      dl -= term.l * dPowL;
      dlCurv = term.l * term.l * dPowL;
    }
    // The same pair in tau; m is a double, so its power is not tabled.
    double dm = term.t, dmCurv = 0;
    if (term.m != 0) {
      const double tPowM = std::pow(tau, term.m);
      u *= std::exp(-tPowM);
      dm -= term.m * tPowM;
      dmCurv = term.m * term.m * tPowM;
    }
    sums.AddTerm(u, dl, dlCurv, dm, dmCurv);
  }
  for (const GaussianTerm& term : gaussian_) {
    const double dd = delta - term.epsilon, dt = tau - term.gamma;
    const double u = term.n * std::exp(term.t * lnTau + term.d * lnDelta - term.eta * dd * dd -
                                       term.beta * dt * dt);
    // Logarithmic derivatives, already multiplied by delta resp. tau.
    const double fd = term.d - 2 * term.eta * dd * delta;
    const double ft = term.t - 2 * term.beta * dt * tau;
    sums.a += u;
    sums.ad += u * fd;
    // This is delta^2 times the second derivative: in fd^2 - fd + delta fd' the parts linear in dd
    // cancel, leaving only d and 2 eta delta^2. The tau line follows the same pattern.
    sums.add += u * (fd * fd - term.d - 2 * term.eta * delta * delta);
    sums.at += u * ft;
    sums.att += u * (ft * ft - term.t - 2 * term.beta * tau * tau);
    sums.adt += u * fd * ft;
  }
  HelmholtzDerivatives r = sums.Scaled(tau, delta);
  // Must follow Scaled, because these contributions are already plain derivatives and would be
  // rescaled wrongly inside the sums.
  if (!nonAnalytic_.empty()) AddNonAnalytic(tau, delta, r);
  return r;
}

// The derivatives of n Delta^b delta psi as the critical-region terms of Span and Wagner
// (J. Phys. Chem. Ref. Data 25, 1996, table 32) give them.
void MultiparameterFluid::AddNonAnalytic(double tau, double delta, HelmholtzDerivatives& r) const {
  // The terms are singular in their derivatives exactly at delta = 1.
  double dm1 = delta - 1;
  // Values just below 1 also move to the upper side. The shift keeps the division by dm1 and the
  // negative powers of d2 finite; the factor delta itself is left as it is.
  if (std::abs(dm1) < 1e-10) dm1 = 1e-10;
  const double d2 = dm1 * dm1;
  const double tm1 = tau - 1;
  for (const NonAnalyticTerm& k : nonAnalytic_) {
    const double psi = std::exp(-k.C * d2 - k.D * tm1 * tm1);
    const double psiD = -2 * k.C * dm1 * psi;
    const double psiDD = (2 * k.C * d2 - 1) * 2 * k.C * psi;
    const double psiT = -2 * k.D * tm1 * psi;
    const double psiTT = (2 * k.D * tm1 * tm1 - 1) * 2 * k.D * psi;
    const double psiDT = 4 * k.C * k.D * dm1 * tm1 * psi;

    // Halved because the base is d2, already a square: d2^e equals |delta - 1|^(1/beta).
    const double e = 1 / (2 * k.beta);
    const double theta = (1 - tau) + k.A * std::pow(d2, e);
    const double Delta = theta * theta + k.B * std::pow(d2, k.a);
    // Delta is raised to b - 1 and b - 2 below, which needs a positive base; otherwise the term
    // adds nothing.
    if (Delta <= 0) continue;
    const double Dd = dm1 * (k.A * theta * 2 / k.beta * std::pow(d2, e - 1) +
                             2 * k.B * k.a * std::pow(d2, k.a - 1));
    // Product rule on Dd = dm1 * (...): the bracket itself is Dd / dm1, and the bracket's
    // derivative brings another factor dm1, hence d2.
    const double Ddd =
        Dd / dm1 + d2 * (4 * k.B * k.a * (k.a - 1) * std::pow(d2, k.a - 2) +
                         2 * k.A * k.A / (k.beta * k.beta) * std::pow(std::pow(d2, e - 1), 2) +
                         k.A * theta * 4 / k.beta * (e - 1) * std::pow(d2, e - 2));
    const double Db1 = std::pow(Delta, k.b - 1), Db2 = std::pow(Delta, k.b - 2);
    const double Db = Db1 * Delta;
    const double DbD = k.b * Db1 * Dd;
    const double DbDD = k.b * (Db1 * Ddd + (k.b - 1) * Db2 * Dd * Dd);
    // Tau enters Delta only through theta, whose tau-derivative is -1, so Delta changes by -2
    // theta per unit tau.
    const double DbT = -2 * theta * k.b * Db1;
    const double DbTT = 2 * k.b * Db1 + 4 * theta * theta * k.b * (k.b - 1) * Db2;
    const double DbDT = -k.A * k.b * 2 / k.beta * Db1 * dm1 * std::pow(d2, e - 1) -
                        2 * theta * k.b * (k.b - 1) * Db2 * Dd;

    // Product rule over Delta^b, delta and psi. Delta^b and psi depend on both variables, so the
    // second derivatives carry cross terms such as 2 DbT psiT.
    r.a += k.n * Db * delta * psi;
    r.a_d += k.n * (Db * (psi + delta * psiD) + DbD * delta * psi);
    r.a_dd += k.n * (Db * (2 * psiD + delta * psiDD) + 2 * DbD * (psi + delta * psiD) +
                     DbDD * delta * psi);
    r.a_t += k.n * delta * (DbT * psi + Db * psiT);
    r.a_tt += k.n * delta * (DbTT * psi + 2 * DbT * psiT + Db * psiTT);
    r.a_dt += k.n * (Db * (psiT + delta * psiDT) + delta * DbD * psiT + DbT * (psi + delta * psiD) +
                     DbDT * delta * psi);
  }
}

// No term mixes tau and delta, so a_dt is not assigned here.
HelmholtzDerivatives MultiparameterFluid::IdealGas(double tau, double delta) const {
  HelmholtzDerivatives r;
  r.a = std::log(delta) + ideal_.a1 + ideal_.a2 * tau + ideal_.logTau * std::log(tau);
  r.a_t = ideal_.a2 + ideal_.logTau / tau;
  r.a_tt = -ideal_.logTau / (tau * tau);
  r.a_d = 1 / delta;
  r.a_dd = -1 / (delta * delta);
  for (std::size_t i = 0; i < ideal_.powerN.size(); ++i) {
    const double n = ideal_.powerN[i], t = ideal_.powerT[i];
    const double v = n * std::pow(tau, t);
    r.a += v;
    r.a_t += v * t / tau;
    r.a_tt += v * t * (t - 1) / (tau * tau);
  }
  for (std::size_t i = 0; i < ideal_.planckN.size(); ++i) {
    const double n = ideal_.planckN[i], t = ideal_.planckT[i];
    const double x = std::exp(-t * tau);  // below 1 for tau > 0
    // log1p keeps its accuracy when x is tiny, at large t tau, where 1 - x would round to 1 and
    // the logarithm to 0.
    r.a += n * std::log1p(-x);
    r.a_t += n * t * x / (1 - x);
    r.a_tt -= n * t * t * x / ((1 - x) * (1 - x));
  }
  return r;
}

}  // namespace fluidlib
