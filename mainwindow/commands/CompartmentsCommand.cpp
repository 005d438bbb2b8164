/*
 * Wraps RunCompartments as a runner that holds the view pointer, so the view must outlive the
 * runner.
 */
#include "mainwindow/commands/CompartmentsCommand.h"

#include "cabinetinput/pages/Compartments.h"

SectionSheetRunner CompartmentsCommand(CWnd* view) {
  return [view](const CRect& placement, int page) {
    const WizardOutcome outcome = RunCompartments(view, placement, page);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
