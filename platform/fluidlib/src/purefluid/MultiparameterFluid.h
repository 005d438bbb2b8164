// A pure fluid's multiparameter equation of state as the fluid files give it: the ideal-gas
// part in closed form and a residual part of polynomial, exponential, Gaussian and
// non-analytic (critical-region) terms.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "purefluid/HelmholtzFluid.h"
#include "saturation/SaturationCurve.h"
#include "saturation/SaturationTable.h"

namespace fluidlib {

struct FluidConstants {
  std::string name;
  double molarMass = 0, gasConstant = 0;
  double reducingTemperature = 0, reducingDensity = 0;
  double criticalTemperature = 0, criticalPressure = 0, criticalDensity = 0;
  double tripleTemperature = 0, maximumTemperature = 0, maximumPressure = 0;
  double acentricFactor = 0;
};

// n tau^t delta^d exp(-delta^l) exp(-tau^m); l = 0 or m = 0 drop their factor.
struct PowerTerm {
  double n = 0, t = 0;
  int d = 0, l = 0;
  double m = 0;
};

// n tau^t delta^d exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2)
struct GaussianTerm {
  double n = 0, t = 0;
  int d = 0;
  double eta = 0, epsilon = 0, beta = 0, gamma = 0;
};

// n Delta^b delta psi, the critical-region form with Delta, theta and psi of A, B, C, D.
struct NonAnalyticTerm {
  double n = 0, a = 0, b = 0, beta = 0, A = 0, B = 0, C = 0, D = 0;
};

// Ideal-gas part: ln(delta) + a1 + a2 tau + c ln(tau) + sum n tau^t
// + sum n ln(1 - exp(-t tau)).
struct IdealGasPart {
  double a1 = 0, a2 = 0, logTau = 0;
  std::vector<double> powerN, powerT, planckN, planckT;
};

// Saturation-boundary correlation in theta = 1 - T/Tr:
// exp form: value = reducing * exp(f sum n theta^t), f = Tr/T when tauScaled, else 1;
// linear form: value = reducing * (1 + sum n theta^t).
struct Ancillary {
  bool exponential = true, tauScaled = false;
  double reducingTemperature = 0, reducingValue = 0;
  std::vector<double> n, t;
  double operator()(double T) const;
};

class MultiparameterFluid final : public HelmholtzFluid {
 public:
  MultiparameterFluid(FluidConstants constants, IdealGasPart ideal, std::vector<PowerTerm> power,
                      std::vector<GaussianTerm> gaussian, std::vector<NonAnalyticTerm> nonAnalytic,
                      Ancillary pressure, Ancillary liquidDensity, Ancillary vapourDensity);

  const std::string& Name() const override { return c_.name; }
  double MolarMass() const override { return c_.molarMass; }
  double GasConstant() const override { return c_.gasConstant; }
  double ReducingTemperature() const override { return c_.reducingTemperature; }
  double ReducingDensity() const override { return c_.reducingDensity; }
  double CriticalTemperature() const override { return c_.criticalTemperature; }
  double CriticalPressure() const override { return c_.criticalPressure; }
  double CriticalDensity() const override { return c_.criticalDensity; }
  double TripleTemperature() const override { return c_.tripleTemperature; }
  double AcentricFactor() const override { return c_.acentricFactor; }
  double MaximumTemperature() const override { return c_.maximumTemperature; }
  double MaximumPressure() const override { return c_.maximumPressure; }

  HelmholtzDerivatives Residual(double tau, double delta) const override;
  HelmholtzDerivatives IdealGas(double tau, double delta) const override;

  // From the saturation table where it reaches, else from the ancillary equations.
  double SaturationPressureEstimate(double T) const override;
  double SaturatedLiquidDensityEstimate(double T) const override;
  double SaturatedVapourDensityEstimate(double T) const override;
  double SaturationTemperatureEstimate(double p) const override;

  void SetSaturationTable(SaturationTable table) { saturation_ = std::move(table); }
  const SaturationCurve* Curve() const override { return curve_.get(); }
  void SetCurve(std::shared_ptr<const SaturationCurve> curve) { curve_ = std::move(curve); }
  void SetCriticalPoint(double T, double p, double D) {
    c_.criticalTemperature = T;
    c_.criticalPressure = p;
    c_.criticalDensity = D;
  }

  // Shifts the ideal-gas part by c1 + c2 tau: moves s by -R c1 and h by R Tr c2.
  void AddReferenceOffsets(double c1, double c2);

 private:
  void AddNonAnalytic(double tau, double delta, HelmholtzDerivatives& r) const;

  FluidConstants c_;
  IdealGasPart ideal_;
  std::vector<PowerTerm> power_;
  std::vector<GaussianTerm> gaussian_;
  std::vector<NonAnalyticTerm> nonAnalytic_;
  Ancillary pressure_, liquidDensity_, vapourDensity_;
  SaturationTable saturation_;
  std::shared_ptr<const SaturationCurve> curve_;
  int maxL_ = 0, maxD_ = 0;
  // The distinct tau exponents of the power terms and each term's index among them, so
  // that one exponential serves all terms that share an exponent.
  std::vector<double> distinctT_;
  std::vector<int> tIndex_;
};

}  // namespace fluidlib
