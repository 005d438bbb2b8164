#include "properties/HelmholtzFitValues.h"

#include <cmath>

namespace {

double Cubic(const std::array<double, 4>& c, double m) {
  return c[0] + m * (c[1] + m * (c[2] + m * c[3]));
}

double TemperatureFromPressure(const std::array<double, 3>& c, double P) {
  const double lnP = std::log(P);
  return 1 / (c[0] + c[1] * lnP + c[2] * lnP * lnP);
}

double Enthalpy(const std::array<double, 3>& e, double T, double Tc) {
  const double x = std::pow(T / Tc, 0.333);
  return e[0] * std::pow(x, e[1]) * std::pow(1 - x, e[2]);
}

}  // namespace

double HelmholtzFitValues::DewTemperature(double P) const {
  return TemperatureFromPressure(fits.dewTemperature, P);
}

double HelmholtzFitValues::BubbleTemperature(double P) const {
  return TemperatureFromPressure(fits.bubbleTemperature, P);
}

double HelmholtzFitValues::VapourDensity(double T, double P) const {
  const double m = std::pow(1 - T / eq.Tc, 0.333);
  return P / (Cubic(fits.vapourCompressibility, m) * HELMHOLTZ_GAS_CONSTANT * T);
}

double HelmholtzFitValues::LiquidDensity(double T) const {
  return fits.liquidDensityReference * Cubic(fits.liquidDensity, std::pow(1 - T / eq.Tc, 0.333));
}

double HelmholtzFitValues::LiquidEnthalpy(double T) const {
  return Enthalpy(fits.liquidEnthalpy, T, eq.Tc);
}

double HelmholtzFitValues::VapourEnthalpy(double T) const {
  return Enthalpy(fits.vapourEnthalpy, T, eq.Tc);
}

double HelmholtzFitValues::LiquidEntropy(double T) const {
  const auto& f = fits.liquidEntropy;
  return ((f[0] * T + f[1]) * T + f[2]) * T + f[3];
}

double HelmholtzFitValues::VapourEntropy(double T) const {
  const auto& g = fits.vapourEntropy;
  return (((g[0] * T + g[1]) * T + g[2]) * T + g[3]) * T;
}
