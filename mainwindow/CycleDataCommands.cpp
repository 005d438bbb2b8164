#include "mainwindow/CycleDataCommands.h"

#include "systeminput/CondenserSheet.h"
#include "systeminput/CycleParamsDlg.h"
#include "systeminput/EvaporatorSheets.h"

SectionSheetRunner CycleParametersCommand(CWnd* view) {
  return [view](const CRect& placement) {
    CCycleParamsDlg dialog(view);
    dialog.m_viewRect = placement;
    const int result = dialog.DoModal();
    return SectionSheetOutcome{result, dialog.m_modified};
  };
}

SectionSheetRunner EvaporatorCommand(CWnd* view) {
  return [view](const CRect& placement) {
    const WizardOutcome outcome = RunEvaporatorSheet(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}

SectionSheetRunner CondenserCommand(CWnd* view) {
  return [view](const CRect& placement) {
    const WizardOutcome outcome = RunCondenserSheet(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}
