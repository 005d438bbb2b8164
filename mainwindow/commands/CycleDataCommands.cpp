/*
 * Builds runners that open one cycle-data dialog or sheet over a placement rectangle and report
 * its result with a modified flag. The two plain dialogs share the DialogCommand template, while
 * the sheets translate their own outcome types. The runners capture the view by pointer, so it
 * must outlive them. The page argument goes unused here.
 */
#include "mainwindow/commands/CycleDataCommands.h"

#include "core/AnalysisApp.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "systeminput/CompressorSheet.h"
#include "systeminput/CondenserSheet.h"
#include "systeminput/CycleParamsDlg.h"
#include "systeminput/EvaporatorSheets.h"
#include "systeminput/InterchangerDlg.h"

namespace {

// A plain dialog of the cycle data that edits its own copies and says whether OK changed any.
template <class Dialog>
SectionSheetRunner DialogCommand(CWnd* view) {
  return [view](const CRect& placement, int) {
    Dialog dialog(view);
    // The placement has to be set before DoModal, which returns only once the dialog has closed.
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
  return [view](const CRect& placement, int) {
    const WizardOutcome outcome = RunEvaporatorSheet(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}

SectionSheetRunner CondenserCommand(CWnd* view) {
  return [view](const CRect& placement, int) {
    const WizardOutcome outcome = RunCondenserSheet(view, placement);
    return SectionSheetOutcome{outcome.result, outcome.modified};
  };
}

SectionSheetRunner InterchangerCommand(CWnd* view) {
  return DialogCommand<CInterchangerDlg>(view);
}

SectionSheetRunner CompressorCommand(CWnd* view) {
  return [view](const CRect& placement, int) {
    const CompressorOutcome outcome = RunCompressorSheet(view, placement);
    // Posting lets this runner return its outcome before the frame handles the message; a sent
    // message would be handled inside this call.
    if (outcome.editMap) {
      CAnalysisApp& app = App();
      app.m_mapChosen = 0;
      // The name lives in the application object until the frame has started the utility.
      view->GetTopLevelParent()->PostMessage(
          WM_FRAME_RUN_MAP_UTILITY, 0, reinterpret_cast<LPARAM>(app.m_mapFileCurrent.c_str()));
    }
    return SectionSheetOutcome{outcome.wizard.result, outcome.wizard.modified};
  };
}
