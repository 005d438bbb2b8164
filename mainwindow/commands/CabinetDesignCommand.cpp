#include "mainwindow/commands/CabinetDesignCommand.h"

#include "cabinetinput/pages/Cabinet.h"

SectionSheetRunner CabinetDesignCommand(CWnd* view) {
  return [view](const CRect& placement, int) {
    const WizardOutcome outcome = RunCabinetDesign(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
