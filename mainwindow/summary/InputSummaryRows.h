// The rows of the Input Data Summary: every input of the model as typed, grouped by input
// section, for the dialog's list and for its printout.
#pragma once

#include <string>
#include <vector>

#include "core/InputSection.h"

class CAnalysisApp;

struct InputSummaryRow {
  int section = InputSection::kNone;  // the section that the row opens
  std::string label;
  std::string value;
};

// Builds the rows. For cabinet types 5 and 8 it first clears the six door-mullion flags of the
// model. The printout spells a few labels its own way.
std::vector<InputSummaryRow> BuildInputSummaryRows(CAnalysisApp& app,
                                                   const std::vector<std::string>& refrigerants,
                                                   bool printout);
