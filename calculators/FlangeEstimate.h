// The flange, mullion and thermal-break estimate: the door-frame model of the input model with
// the estimator's own breaker inputs, run for the case the page asked for, as result texts.
#pragma once

#include <string>

class CAnalysisApp;

struct FlangeBreaker {
  double linerGap = 0.0;
  double capWidth = 0.0;
  double capThickness = 0.0;
  double breakerThickness = 0.0;
  double conductivity = 0.0;
};

struct FlangeEstimate {
  // The reason the estimate stopped; the texts of the cases computed before it stand.
  std::string message;
  bool computed = false;  // the mode and cabinet type name a case that ran
  std::string heatLeak = "0.0";       // cabinet, or upper section of the over / under model
  std::string heatLeakLower = "0.0";  // lower section of the over / under model
  std::string fraction = "0.0";       // cabinet, or upper section
  std::string fractionLower = "0.0";  // lower section; a copy of the fraction for other types
};

// mode: CAnalysisApp::m_doorModelMode (1 thermal break, 2 over / under thermal break, 4
// anti-sweat fraction, 5 bottle cooler, 6 milk cooler).
FlangeEstimate EstimateFlangeHeat(const CAnalysisApp& app, const FlangeBreaker& breaker, int mode);
