// Saturated refrigerant of a coil model at its saturation temperature: the two state calls
// (saturated vapour at T, saturated liquid at that pressure) and the transport values that the
// state call keeps in the application object.
#pragma once

#include "engine/coils/CoilStepStatePoint.h"

struct SaturatedRefrigerant {
  CoilStatePoint vapour;
  CoilStatePoint liquid;
  double molarMass = 0;  // kg/kmol
  double rhoV = 0;       // kg/m3
  double rhoL = 0;
  double cpV = 0;  // kJ/(kg K)
  double cpL = 0;
  double latentHeat = 0;  // kJ/kg
  double muV = 0;         // uPa s
  double muL = 0;
  double kV = 0;  // mW/(m K)
  double kL = 0;
  double prandtlV = 0;
  double prandtlL = 0;
};

// Returns false when a state call fails.
bool SaturatedRefrigerantAt(double tSat, double molarMass, SaturatedRefrigerant& out);

// True when every property the coil models divide by is above 0.
bool HasTransportProperties(const SaturatedRefrigerant& r);

// Inch-pound conversions of the coil models.
inline constexpr double kLbPerKg = 2.204622;
inline constexpr double kLbFt3PerKgM3 = 0.06242797;
inline constexpr double kLbFtHPerMicroPaS = 2419.088e-6;
inline constexpr double kBtuHFtFPerMilliWMK = 0.5777893e-3;
inline constexpr double kBtuHFtFPerWMK = 0.5777893;
inline constexpr double kBtuHFt2FPerWM2K = 0.176228;
inline constexpr double kFt2PerM2 = 10.76391;
inline constexpr double kFtPerM = 3.28084;
inline constexpr double kFtPerMm = 0.0032808399;
inline constexpr double kFtPerCm = 0.0328084;
inline constexpr double kFt3HPerLps = 127.1328;
inline constexpr double kPsiPerKpa = 0.14503774;
inline constexpr double kPsiPerPa = 0.00014504;
