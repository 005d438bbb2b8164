// Heat leak through a door gasket, or through the tapered wiper of a bottle cooler's sliding
// doors, per foot of gasket and per 100 F between room and cabinet (Btu/hr-ft-100F). Lengths
// in inches, conductivities in Btu/hr-ft-F.
#pragma once

#include <string>

struct GasketInputs {
  double faceWidth = 0.0;
  double billowsHeight = 0.0;
  double magnetHeight = 0.0;
  double baseThickness = 0.0;
  double magnetConductivity = 0.0;
  double gasketConductivity = 0.0;
};

struct WiperInputs {
  double totalHeight = 0.0;
  double taperHeight = 0.0;
  double taperBaseThickness = 0.0;
  double leftAngleDeg = 0.0;
  double rightAngleDeg = 0.0;
  double conductivity = 0.0;
};

struct HeatLeakEstimate {
  std::string message;  // empty when the value holds
  double value = 0.0;
  bool tooNarrow = false;  // the gasket is narrower than four of its walls
};

HeatLeakEstimate EstimateGasketHeat(const GasketInputs& in);
HeatLeakEstimate EstimateWiperHeat(const WiperInputs& in);
