// The saturation fits of the selected fluid, evaluated. Defined below the critical
// temperature only: above it they give no number.
#pragma once

#include "properties/HelmholtzFluidData.h"

struct HelmholtzFitValues {
  const HelmholtzEquation& eq;
  const HelmholtzSaturationFits& fits;

  double DewTemperature(double P) const;
  double BubbleTemperature(double P) const;
  double VapourDensity(double T, double P) const;  // P / (Z R T)
  double LiquidDensity(double T) const;
  double LiquidEnthalpy(double T) const;
  double VapourEnthalpy(double T) const;
  double LiquidEntropy(double T) const;
  double VapourEntropy(double T) const;
};
