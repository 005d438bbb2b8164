// The multi-fluid Helmholtz model of a mixture: the components' residual parts at the
// mixture's reduced variables, binary departure functions, and the components' ideal-gas
// parts (each with its own reference offsets) plus the entropy of mixing.
// alphar = sum xi alphar_i(tau, delta) + sum_{i<j} xi xj Fij alpha_ij(tau, delta),
// tau = Tr(x)/T, delta = D vr(x).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Substance.h"
#include "mixtures/MixtureDeparture.h"
#include "mixtures/MixtureRecentEvaluations.h"
#include "mixtures/MixtureReducing.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct PairDeparture {
  double F = 0;
  int departure = -1;  // index into the model's departure functions; -1 for none
};

// alphar at (tau, delta, x) with its derivatives by the mole fractions taken as independent:
// ax[i] = d alphar / d xi, ax_d and ax_t its delta and tau derivatives, axx[i][j] the second
// ones (alphar is linear in each xi, so axx[i][i] = 0).
struct ResidualByComposition {
  HelmholtzDerivatives a;
  Composition ax{}, ax_d{}, ax_t{};
  std::array<Composition, FLUIDLIB_NCMAX> axx;  // the n x n part in use
};

class MixtureModel {
 public:
  // pairs[i * n + j] for i < j.
  MixtureModel(std::vector<std::shared_ptr<const HelmholtzFluid>> components,
               MixtureReducing reducing, std::vector<PairDeparture> pairs,
               std::vector<MixtureDeparture> departures);

  int Size() const { return static_cast<int>(components_.size()); }
  const HelmholtzFluid& Component(int i) const { return *components_[i]; }
  const std::vector<std::shared_ptr<const HelmholtzFluid>>& Components() const {
    return components_;
  }
  const std::string& Name() const { return name_; }

  ReducingValues Reducing(const Composition& x, bool withDerivatives) const {
    return reducing_.Evaluate(x, withDerivatives);
  }
  double GasConstant(const Composition& x) const;  // J/(mol K), mole-fraction average
  double MolarMass(const Composition& x) const;    // g/mol

  // alphar and its tau, delta derivatives; dx, when given, receives d alphar / d xi at
  // constant tau and delta with the mole fractions taken as independent.
  HelmholtzDerivatives Residual(double tau, double delta, const Composition& x,
                                Composition* dx) const;
  void ResidualWithComposition(double tau, double delta, const Composition& x,
                               ResidualByComposition& out) const;
  // The ideal-gas part in units of GasConstant(x), as a function of the mixture's tau, delta.
  HelmholtzDerivatives IdealGas(double tau, double delta, const Composition& x,
                                const ReducingValues& r) const;

  // ln of the fugacity coefficients at T (K), D (mol/L) and x.
  void LnFugacityCoefficients(double T, double D, const Composition& x, Composition& lnPhi) const;

 private:
  std::vector<std::shared_ptr<const HelmholtzFluid>> components_;
  MixtureReducing reducing_;
  std::vector<PairDeparture> pairs_;
  std::vector<MixtureDeparture> departures_;
  std::string name_;
  std::vector<MixtureRecentEvaluations> recentPure_, recentDeparture_;
};

}  // namespace fluidlib
