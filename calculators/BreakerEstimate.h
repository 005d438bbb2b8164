// The bottle cooler's thermal-break estimate: the breaker network of the sliding-door frame for
// the estimator's sizes, between the room and the lower compartment of the input model.
// Lengths in inches, conductivity in Btu/hr-ft-F.
#pragma once

#include <string>

class CAnalysisApp;

struct BreakerSizes {
  double breakerThickness = 0.0;
  double ledgeDepth = 0.0;
  double bracketThickness = 0.0;
  double bracketHeight = 0.0;
  double standoffHeight = 0.0;
  double conductivity = 0.0;
};

struct BreakerEstimate {
  std::string message;     // empty when the network was solved
  double heatLeak = 0.0;   // Btu/hr-ft-100F
  double fraction = 0.0;   // share of the anti-sweat heat that reaches the cabinet
};

BreakerEstimate EstimateBreakerHeat(const CAnalysisApp& app, const BreakerSizes& sizes);
