#include "mainwindow/CycleDataCommands.h"

#include "systeminput/CycleParamsDlg.h"
#include "systeminput/EvaporatorSheets.h"
#include "systeminput/InterchangerDlg.h"

namespace {

// A plain dialog of the cycle data that edits its own copies and says whether OK changed any.
template <class Dialog>
SectionSheetRunner DialogCommand(CWnd* view) {
  return [view](const CRect& placement) {
    Dialog dialog(view);
    dialog.m_viewRect = placement;
    const int result = dialog.DoModal();
    return SectionSheetOutcome{result, dialog.m_modified};
  };
}

}  // namespace

SectionSheetRunner CycleParametersCommand(CWnd* view) {
  return DialogCommand<CCycleParamsDlg>(view);
}

SectionSheetRunner EvaporatorCommand(CWnd* view) {
  return [view](const CRect& placement) {
    const WizardOutcome outcome = RunEvaporatorSheet(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}

SectionSheetRunner InterchangerCommand(CWnd* view) {
  return DialogCommand<CInterchangerDlg>(view);
}
