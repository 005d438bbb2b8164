#include "mainwindow/commands/CompartmentsCommand.h"

#include "cabinetinput/pages/Compartments.h"

SectionSheetRunner CompartmentsCommand(CWnd* view) {
  return [view](const CRect& placement) {
    const WizardOutcome outcome = RunCompartments(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
