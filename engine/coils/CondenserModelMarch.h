// Condensing march along the tube in SI units: from quality 1 down in steps of 0.001 until the
// refrigerant is liquid or the tube ends.
#pragma once

struct CondensingMarchInputs {
  double diameter = 0;        // m
  double tubeLength = 0;      // m, the whole coil's tube length
  double straightLength = 0;  // m, between return bends
  double massFlux = 0;        // kg/(m2 s), per circuit
  double circuitFlow = 0;     // kg/s, per circuit
  double latentHeat = 0;      // kJ/kg
  double rhoV = 0;            // kg/m3
  double rhoL = 0;
  double muV = 0;  // Pa s
  double muL = 0;
  double kL = 0;  // W/(m K)
  double prandtlL = 0;
  double reducedPressure = 0;
  double deltaT = 0;        // mean refrigerant-to-air temperature difference, K
  double airPerLength = 0;  // air-side conductance per length, W/(m K)
  int channels = 1;         // parallel channels of a microchannel tube
  bool microchannel = false;
};

struct CondensingMarchResult {
  double meanCoefficient = 0;  // length-weighted condensing coefficient, W/(m2 K)
  double pressureDrop = 0;     // Pa
  int complete = 1;
  double exitQuality = 0;
};

CondensingMarchResult CondensingMarch(const CondensingMarchInputs& in);
