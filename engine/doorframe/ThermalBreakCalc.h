#pragma once

#include <string>

class CAnalysisApp;

// The bottle cooler's thermal-break heat leak and anti-sweat fraction, computed from the
// breaker inputs of the input model and written back into it as typed texts.
class CBreakerHeatCalc {
 public:
  // Returns an empty text when the results were written; otherwise the reason, and the input
  // model is left as it was.
  std::string Run(CAnalysisApp& app);
};
