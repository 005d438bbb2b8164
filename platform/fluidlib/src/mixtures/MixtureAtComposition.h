// A mixture at one fixed composition seen as a single fluid, so that the single-fluid
// property evaluation and density solver serve each phase of a mixture. The "critical"
// constants it reports are the reducing (pseudo-critical) values of that composition.
#pragma once

#include "mixtures/MixtureModel.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

class MixtureAtComposition final : public HelmholtzFluid {
 public:
  MixtureAtComposition(const MixtureModel& model, const Composition& x);

  const std::string& Name() const override { return model_.Name(); }
  double MolarMass() const override { return molarMass_; }
  double GasConstant() const override { return R_; }
  double ReducingTemperature() const override { return r_.Tr; }
  double ReducingDensity() const override { return 1 / r_.vr; }
  double CriticalTemperature() const override { return r_.Tr; }
  // p(Tr, Dr), evaluated when first asked for.
  double CriticalPressure() const override;
  double CriticalDensity() const override { return 1 / r_.vr; }
  double TripleTemperature() const override { return triple_; }
  double AcentricFactor() const override { return omega_; }
  double MaximumTemperature() const override { return maxT_; }
  double MaximumPressure() const override { return maxP_; }

  HelmholtzDerivatives Residual(double tau, double delta) const override {
    return model_.Residual(tau, delta, x_, nullptr);
  }
  HelmholtzDerivatives IdealGas(double tau, double delta) const override {
    return model_.IdealGas(tau, delta, x_, r_);
  }

  // Raoult's law over the components' ancillary pressures; ideal-solution liquid volume.
  double SaturationPressureEstimate(double T) const override;
  double SaturatedLiquidDensityEstimate(double T) const override;
  double SaturatedVapourDensityEstimate(double T) const override;

 private:
  const MixtureModel& model_;
  Composition x_;
  ReducingValues r_;
  double R_ = 0, molarMass_ = 0, triple_ = 0, omega_ = 0, maxT_ = 0, maxP_ = 0;
  mutable double pc_ = -1;
};

// A component's saturation pressure estimate, extended above its critical temperature by
// the Wilson form so that starting values exist at any temperature.
double ComponentPressureEstimate(const HelmholtzFluid& fluid, double T);

}  // namespace fluidlib
