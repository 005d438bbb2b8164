// A pure fluid's reference equation of state in the reduced Helmholtz-energy form
// alpha(tau, delta) = alpha0 + alphar, tau = Tr / T, delta = D / Dr.
// Mixtures (multi-fluid model) and transport (corresponding states) evaluate the pure
// components through this interface.
#pragma once

#include <limits>
#include <string>
#include <vector>

namespace fluidlib {

// alpha and its partial derivatives with respect to delta (d) and tau (t).
struct HelmholtzDerivatives {
  double a = 0, a_d = 0, a_t = 0, a_dd = 0, a_tt = 0, a_dt = 0;
};

class SaturationCurve;

class HelmholtzFluid {
 public:
  virtual ~HelmholtzFluid() = default;

  virtual const std::string& Name() const = 0;
  virtual double MolarMass() const = 0;            // g/mol
  virtual double GasConstant() const = 0;          // J/(mol K)
  virtual double ReducingTemperature() const = 0;  // K
  virtual double ReducingDensity() const = 0;      // mol/L
  virtual double CriticalTemperature() const = 0;  // K
  virtual double CriticalPressure() const = 0;     // kPa
  virtual double CriticalDensity() const = 0;      // mol/L
  virtual double TripleTemperature() const = 0;    // K
  virtual double AcentricFactor() const = 0;
  // The upper limits of the equation's range; none unless the fluid states them.
  virtual double MaximumTemperature() const;  // K
  virtual double MaximumPressure() const;     // kPa

  virtual HelmholtzDerivatives Residual(double tau, double delta) const = 0;
  // Includes the reference-state offsets (IIR: h = 200 kJ/kg, s = 1 kJ/(kg K) for the
  // saturated liquid at 0 degC).
  virtual HelmholtzDerivatives IdealGas(double tau, double delta) const = 0;

  // Ancillary estimates for starting iterations; kPa and mol/L.
  virtual double SaturationPressureEstimate(double T) const = 0;
  virtual double SaturatedLiquidDensityEstimate(double T) const = 0;
  virtual double SaturatedVapourDensityEstimate(double T) const = 0;
  // The inverse of SaturationPressureEstimate; K.
  virtual double SaturationTemperatureEstimate(double p) const;
  // The saturation curve as functions of T that stand for the equation; none by default.
  virtual const SaturationCurve* Curve() const { return nullptr; }
};

inline double HelmholtzFluid::MaximumTemperature() const {
  return std::numeric_limits<double>::infinity();
}
inline double HelmholtzFluid::MaximumPressure() const {
  return std::numeric_limits<double>::infinity();
}

}  // namespace fluidlib
