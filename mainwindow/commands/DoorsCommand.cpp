/*
 * Wraps RunDoors as a runner that holds the view pointer, so the view must outlive the runner.
 */
#include "mainwindow/commands/DoorsCommand.h"

#include "cabinetinput/pages/Doors.h"

SectionSheetRunner DoorsCommand(CWnd* view) {
  return [view](const CRect& placement, int page) {
    const WizardOutcome outcome = RunDoors(view, placement, page);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
