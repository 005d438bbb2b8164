#include "mainwindow/commands/OptionDialogsCommands.h"

#include "mainwindow/frame/CycleView.h"
#include "mainwindow/options/PropRoutineDlg.h"

namespace {

// Shows a dialog over the work area; a shown report stays painted behind it. The result is
// the dialog's change flag after OK, else 0.
template <typename Dialog>
int RunPlaced(CCycleView& view, Dialog& dialog, bool keepReport, int Dialog::*changed) {
  dialog.m_viewRect = MeasureWorkArea(view);
  const bool report = keepReport && view.m_bReportShown;
  if (report) view.m_bPrintingReport = 1;
  const int result = dialog.DoModal();
  if (report) {
    view.m_bPrintingReport = 0;
    view.Invalidate();
  }
  return result == IDOK && changed ? dialog.*changed : 0;
}

template <typename Dialog>
void RunOption(CCycleView& view, int Dialog::*changed, bool keepReport = true) {
  Dialog dialog(&view);
  if (RunPlaced(view, dialog, keepReport, changed)) view.m_bInputsChanged = 1;
}

}  // namespace

CRect MeasureWorkArea(CCycleView& view) {
  CRect rect = view.GetWindowRect();
  rect.left += CCycleView::kPanelWidth;
  view.m_rcWorkAreaScreen = rect;
  return rect;
}

void RunViewOptionCommand(CCycleView& view, UINT id) {
  switch (id) {
    case ID_DESCRIBE_ANALYSIS: {
      CDescriptionDlg dialog(&view);
      RunPlaced<CDescriptionDlg>(view, dialog, true, nullptr);
      break;
    }
    case ID_OPTIONS_TOLERANCES:
      RunOption(view, &CConvergenceDlg::m_modified);
      break;
    case ID_OPTIONS_ADJUST_FACTORS:
      RunOption(view, &CAdjustFactorsDlg::m_modified);
      break;
    case ID_OPTIONS_INITIAL_CONDITIONS:
      RunOption(view, &CInitialConditionsDlg::m_modified);
      break;
    case ID_REFRIGERANT_ROUTINE:
      RunOption(view, &CPropRoutineDlg::m_changed, false);
      break;
    case ID_REFRIGERANT_PROPERTIES: {
      CPropQueryDlg dialog(&view);
      RunPlaced<CPropQueryDlg>(view, dialog, true, nullptr);
      break;
    }
    case ID_FIRST_RUN_HINTS:
      view.PostMessage(WM_VIEW_SHOW_FIRST_RUN_HINTS, 1);
      break;
    default:
      break;
  }
}
