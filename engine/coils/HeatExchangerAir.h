// Air properties and radiation of the coil air sides, inch-pound units.
#pragma once

struct AirProperties {
  double viscosity = 0;     // lb/(ft h)
  double conductivity = 0;  // Btu/(h ft F)
  double prandtl = 0;
  double density = 0;  // lb/ft3
};

// Air at tF (F).
AirProperties AirAt(double tF);

// Linearised radiation coefficient between air at taR and a surface at tsR (both R), emissivity
// 0.2, Btu/(h ft2 F).
double RadiationCoefficient(double taR, double tsR);

inline double KelvinToFahrenheit(double t) {
  return (t - 273.15) * 1.8 + 32;
}

// Mean air-to-refrigerant temperature difference of a coil whose air enters `entering` K from
// the refrigerant's saturation temperature and leaves 3/4 of the way to it: the log mean of
// the entering and a quarter of it. Air no further from the refrigerant than 0 gives its
// difference as it stands.
double CoilMeanTemperatureDifference(double entering);
