/*
 * Sums a mixture's dimensionless Helmholtz energy from component and pair functions and derives
 * fugacity coefficients from it. The residual functions take tau and delta but not the
 * composition, which enters through the weights, so a recent evaluation stays right for another
 * composition at the same tau and delta. The ideal part converts back to each component's own
 * reduced variables instead. For fugacities, the reducing values give tau and delta, Residual
 * gives the energy with its slopes, and a last step turns slopes by independent fractions into
 * slopes by amounts.
 */
#include "mixtures/MixtureModel.h"

#include <algorithm>
#include <cmath>

namespace fluidlib {
namespace {

// The weights are free of tau and delta, so the derivatives add up with the same weight as the
// value.
void AddWeighted(HelmholtzDerivatives& sum, const HelmholtzDerivatives& a, double weight) {
  sum.a += weight * a.a;
  sum.a_d += weight * a.a_d;
  sum.a_t += weight * a.a_t;
  sum.a_dd += weight * a.a_dd;
  sum.a_tt += weight * a.a_tt;
  sum.a_dt += weight * a.a_dt;
}

}  // namespace

// The stores at the end are sized from the members, since the parameters have been moved from by
// then. This relies on components_ and departures_ being declared before them.
MixtureModel::MixtureModel(std::vector<std::shared_ptr<const HelmholtzFluid>> components,
                           MixtureReducing reducing, std::vector<PairDeparture> pairs,
                           std::vector<MixtureDeparture> departures)
    : components_(std::move(components)),
      reducing_(std::move(reducing)),
      pairs_(std::move(pairs)),
      departures_(std::move(departures)),
      recentPure_(components_.size()),
      recentDeparture_(departures_.size()) {
  for (const auto& component : components_) name_ += (name_.empty() ? "" : "/") + component->Name();
}

// There is no division by the sum of x, so the slope by x[i] is simply that component's own
// constant.
double MixtureModel::GasConstant(const Composition& x) const {
  double R = 0;
  for (int i = 0; i < Size(); ++i) R += x[i] * components_[i]->GasConstant();
  return R;
}

double MixtureModel::MolarMass(const Composition& x) const {
  double M = 0;
  for (int i = 0; i < Size(); ++i) M += x[i] * components_[i]->MolarMass();
  return M;
}

HelmholtzDerivatives MixtureModel::Residual(double tau, double delta, const Composition& x,
                                            Composition* dx) const {
  HelmholtzDerivatives sum;
  const auto add = [&sum](const HelmholtzDerivatives& a, double weight) { AddWeighted(sum, a, weight); };
  const int n = Size();
  for (int i = 0; i < n; ++i) {
    // An absent component adds nothing to the sum, but its slope d alphar / d xi is its full
    // alphar, so it is still evaluated when dx is asked for.
    if (x[i] == 0 && !dx) continue;
    const HelmholtzDerivatives a =
        recentPure_[i].Get(tau, delta, [&] { return components_[i]->Residual(tau, delta); });
    add(a, x[i]);
    if (dx) (*dx)[i] = a.a;
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const PairDeparture& pair = pairs_[i * n + j];
      if (pair.departure < 0 || pair.F == 0) continue;
      if (x[i] * x[j] == 0 && !dx) continue;
      const HelmholtzDerivatives a = recentDeparture_[pair.departure].Get(
          tau, delta, [&] { return departures_[pair.departure].Evaluate(tau, delta); });
      add(a, x[i] * x[j] * pair.F);
      if (dx) {
        (*dx)[i] += x[j] * pair.F * a.a;
        (*dx)[j] += x[i] * pair.F * a.a;
      }
    }
  return sum;
}

void MixtureModel::ResidualWithComposition(double tau, double delta, const Composition& x,
                                           ResidualByComposition& out) const {
  out.a = {};
  const int n = Size();
  for (int i = 0; i < n; ++i) std::fill_n(out.axx[i].begin(), n, 0.0);
  HelmholtzDerivatives& sum = out.a;
  const auto add = [&sum](const HelmholtzDerivatives& a, double weight) { AddWeighted(sum, a, weight); };
  for (int i = 0; i < n; ++i) {
    const HelmholtzDerivatives a =
        recentPure_[i].Get(tau, delta, [&] { return components_[i]->Residual(tau, delta); });
    add(a, x[i]);
    out.ax[i] = a.a;
    out.ax_d[i] = a.a_d;
    out.ax_t[i] = a.a_t;
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const PairDeparture& pair = pairs_[i * n + j];
      if (pair.departure < 0 || pair.F == 0) continue;
      const HelmholtzDerivatives a = recentDeparture_[pair.departure].Get(
          tau, delta, [&] { return departures_[pair.departure].Evaluate(tau, delta); });
      add(a, x[i] * x[j] * pair.F);
      out.ax[i] += x[j] * pair.F * a.a;
      out.ax[j] += x[i] * pair.F * a.a;
      out.ax_d[i] += x[j] * pair.F * a.a_d;
      out.ax_d[j] += x[i] * pair.F * a.a_d;
      out.ax_t[i] += x[j] * pair.F * a.a_t;
      out.ax_t[j] += x[i] * pair.F * a.a_t;
      // For x = 0.3 and 0.7, F = 0.5 and a.a = -0.2, the pair adds -0.021 to alphar, -0.07 to
      // ax[i], -0.03 to ax[j] and -0.1 here.
      out.axx[i][j] = out.axx[j][i] = pair.F * a.a;
    }
}

HelmholtzDerivatives MixtureModel::IdealGas(double tau, double delta, const Composition& x,
                                            const ReducingValues& r) const {
  const double R = GasConstant(x);
  HelmholtzDerivatives sum;
  for (int i = 0; i < Size(); ++i) {
    if (x[i] == 0) continue;
    const HelmholtzFluid& c = *components_[i];
    // These scales undo the mixture's reduction: tau * Tci / Tr is Tci / T. With Tr = 250, T = 300
    // and Tci = 200, 0.833 * 0.8 gives 0.667 = 200 / 300.
    const double tauScale = c.ReducingTemperature() / r.Tr;
    const double deltaScale = r.vr * c.ReducingDensity();
    const HelmholtzDerivatives a = c.IdealGas(tau * tauScale, delta / deltaScale);
    // A component's ideal part is in units of its own gas constant, hence the ratio to R; the
    // mixing term xi ln xi is already in units of R.
    const double w = x[i] * c.GasConstant() / R;
    sum.a += w * a.a + x[i] * std::log(x[i]);
    sum.a_t += w * a.a_t * tauScale;
    sum.a_tt += w * a.a_tt * tauScale * tauScale;
  }
  // Every component's part carries ln(delta_i), and the weights add up to one.
  sum.a_d = 1 / delta;
  sum.a_dd = -1 / (delta * delta);
  return sum;
}

void MixtureModel::LnFugacityCoefficients(double T, double D, const Composition& x,
                                          Composition& lnPhi) const {
  const int n = Size();
  const ReducingValues r = Reducing(x, true);
  const double tau = r.Tr / T, delta = D * r.vr;
  Composition ax{};
  const HelmholtzDerivatives a = Residual(tau, delta, x, &ax);
  const double lnZ = std::log(1 + delta * a.a_d);
  double sumT = 0, sumV = 0, sumA = 0;
  for (int k = 0; k < n; ++k) {
    sumT += x[k] * r.dTr[k];
    sumV += x[k] * r.dvr[k];
    sumA += x[k] * ax[k];
  }
  // n d(n alphar)/dni at constant T, V and the other amounts.
  for (int i = 0; i < n; ++i) {
    // Adding a mole of i also dilutes the other components, so the mole-fraction average of the
    // slopes is taken off. For one component both differences are zero and lnPhi reduces to alphar
    // + delta alphar_d - ln Z.
    const double ndTr = r.dTr[i] - sumT, ndvr = r.dvr[i] - sumV;
    lnPhi[i] =
        a.a + delta * a.a_d * (1 + ndvr / r.vr) + tau * a.a_t * ndTr / r.Tr + ax[i] - sumA - lnZ;
  }
}

}  // namespace fluidlib
