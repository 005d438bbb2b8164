// A page's refusal, on Next or Finish, of a typed value outside the physical range of its input,
// in the same words as the check before a run, so that a slip is caught where it was typed.
#pragma once

#include <string>

#include "core/InputId.h"
#include "core/InputRangeText.h"
#include "core/UnitConversion.h"

class CAnalysisApp;
class CDialog;
class CWizardPage;

// True, after telling the user and putting the focus on the control, when the text (as the model
// keeps it, in the unit the range is stated in) lies outside the input's range. An input without
// a range always passes. The caller asks only for a field that is enabled and that the run reads.
bool RefuseOutsideRange(CDialog& page, int control, Input input, const std::string& stored);
// The same for a page that names the input by its text field.
bool RefuseOutsideRange(CDialog& page, int control, std::string CAnalysisApp::*field,
                        const std::string& stored);
// The same where the box's state tells whether the run reads it: a hidden or disabled box is
// not judged.
bool RefuseOutsideRangeIfEditable(CDialog& page, int control, std::string CAnalysisApp::*field,
                                  const std::string& stored);
// The same for a text as the page shows it, in the page's units: a copy is brought into the
// model's units before it is judged.
bool RefuseShownOutsideRangeIfEditable(CWizardPage& page, int control,
                                       std::string CAnalysisApp::*field, std::string shown,
                                       UnitCode unit);
