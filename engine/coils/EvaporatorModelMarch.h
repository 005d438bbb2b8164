// Evaporating march along the two-phase length of one circuit in SI units: from the inlet
// quality up in steps of 0.001 until the refrigerant is vapour or the two-phase length is used
// up.
#pragma once

struct EvaporatingMarchInputs {
  double inletQuality = 0;
  double diameter = 0;        // m
  double twoPhaseLength = 0;  // m
  double straightRun = 0;     // m of tube between return bends
  double massFlux = 0;        // kg/(m2 s), per circuit
  double circuitFlow = 0;     // kg/s
  double latentHeat = 0;      // J/kg
  double rhoV = 0;            // kg/m3
  double rhoL = 0;
  double muV = 0;  // Pa s
  double muL = 0;
  double prandtlL = 0;
  double heatPerLength = 0;  // W/m
};

struct EvaporatingMarchResult {
  double pressureDrop = 0;  // Pa
  double length = 0;        // m of tube marched
  double bends = 0;         // return bends passed, counted as straight runs marched
  int complete = 1;
  double exitQuality = 0;
};

EvaporatingMarchResult EvaporatingMarch(const EvaporatingMarchInputs& in);
