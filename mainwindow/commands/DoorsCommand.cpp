#include "mainwindow/commands/DoorsCommand.h"

#include "cabinetinput/pages/Doors.h"

SectionSheetRunner DoorsCommand(CWnd* view) {
  return [view](const CRect& placement) {
    const WizardOutcome outcome = RunDoors(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
