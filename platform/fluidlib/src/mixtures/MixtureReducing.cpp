/*
 * Computes the reducing temperature and volume of a mixture, with their slopes. The constructor
 * folds each pair's constants into two coefficients once, so Evaluate only adds the pure-component
 * squares and then runs AddPairTerm over the pairs i < j, for temperature and volume alike.
 * Nothing is changed after construction.
 */
#include "mixtures/MixtureReducing.h"

#include <cmath>

namespace fluidlib {
namespace {

// c xi xj (xi + xj) / (beta2 xi + xj) and its derivatives by xi and xj.
void AddPairTerm(double c, double beta2, double xi, double xj, double& y, double* dyi,
                 double* dyj) {
  // Not symmetric in i and j unless beta2 is 1, so a pair's parameters hold for the order i < j
  // only.
  const double den = beta2 * xi + xj;
  if (den == 0) return;  // both absent: the term and its slopes vanish
  const double sum = xi + xj, prod = xi * xj;
  y += c * prod * sum / den;
  // A null dyi switches off both slopes, so Evaluate can pass dyj unconditionally.
  if (dyi) {
    *dyi += c * (xj * sum / den + prod / den - prod * sum * beta2 / (den * den));
    *dyj += c * (xi * sum / den + prod / den - prod * sum / (den * den));
  }
}

}  // namespace

MixtureReducing::MixtureReducing(std::vector<double> Tc, std::vector<double> vc,
                                 const std::vector<ReducingParameters>& pairs)
    : n_(static_cast<int>(Tc.size())),
      Tc_(std::move(Tc)),
      vc_(std::move(vc)),
      T_(pairs.size()),
      v_(pairs.size()) {
  for (int i = 0; i < n_; ++i)
    for (int j = i + 1; j < n_; ++j) {
      const ReducingParameters& p = pairs[i * n_ + j];
      const double vij = std::pow(std::cbrt(vc_[i]) + std::cbrt(vc_[j]), 3) / 8;
      T_[i * n_ + j] = {2 * p.betaT * p.gammaT * std::sqrt(Tc_[i] * Tc_[j]), p.betaT * p.betaT};
      v_[i * n_ + j] = {2 * p.betaV * p.gammaV * vij, p.betaV * p.betaV};
    }
}

ReducingValues MixtureReducing::Evaluate(const Composition& x, bool withDerivatives) const {
  ReducingValues r;
  for (int i = 0; i < n_; ++i) {
    r.Tr += x[i] * x[i] * Tc_[i];
    r.vr += x[i] * x[i] * vc_[i];
    if (withDerivatives) {
      r.dTr[i] += 2 * x[i] * Tc_[i];
      r.dvr[i] += 2 * x[i] * vc_[i];
    }
  }
  for (int i = 0; i < n_; ++i)
    for (int j = i + 1; j < n_; ++j) {
      const Coefficients& t = T_[i * n_ + j];
      const Coefficients& v = v_[i * n_ + j];
      // With beta and gamma 1, Tc of 100 and 400 K and x of 0.5 each, c is 400: the squares give
      // 25 + 100, the pair 400 * 0.25 * 1 / 1 = 100, so Tr is 225 K.
      AddPairTerm(t.c, t.beta2, x[i], x[j], r.Tr, withDerivatives ? &r.dTr[i] : nullptr, &r.dTr[j]);
      AddPairTerm(v.c, v.beta2, x[i], x[j], r.vr, withDerivatives ? &r.dvr[i] : nullptr, &r.dvr[j]);
    }
  return r;
}

}  // namespace fluidlib
