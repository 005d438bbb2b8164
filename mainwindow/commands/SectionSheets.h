// The input sections' wizard sheets and dialogs, as the main view opens them: modally, centred
// in the work area's screen rectangle, at a page of the sheet (0 for the first; a sheet of one
// page or a dialog has only that). The sheets belong to the input dialogs and are
// registered with the view by section number.
#pragma once

#include <functional>

#include "platform/ui/WinTypes.h"

struct SectionSheetOutcome {
  // IDCANCEL when the user cancelled.
  int result = IDCANCEL;
  // Nonzero when an input differs from what it was when the sheet opened.
  int modified = 0;
};

using SectionSheetRunner = std::function<SectionSheetOutcome(const CRect& placement, int page)>;
