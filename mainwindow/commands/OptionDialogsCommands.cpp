/*
 * Shows the option dialogs over the work area and marks the inputs as changed when a dialog says
 * so after OK. RunOption constructs a dialog and passes it to RunPlaced, which handles placement,
 * the report behind it and the change flag. The two dialogs run without a flag call RunPlaced
 * directly and ignore its result.
 */
#include "mainwindow/commands/OptionDialogsCommands.h"

#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/options/PropRoutineDlg.h"

namespace {

// Shows a dialog over the work area; a shown report stays painted behind it. The result is
// the dialog's change flag after OK, else 0.
template <typename Dialog>
int RunPlaced(CommandHost& host, Dialog& dialog, bool keepReport, int Dialog::*changed) {
  dialog.m_viewRect = host.MeasureWorkArea();
  // Remembered before the dialog opens, so painting is switched off again exactly when it was
  // switched on.
  const bool report = keepReport && host.ReportShown();
  if (report) host.KeepReportPainted(true);
  const int result = dialog.DoModal();
  if (report) {
    host.KeepReportPainted(false);
    host.Window().Invalidate();
  }
  return result == IDOK && changed ? dialog.*changed : 0;
}

template <typename Dialog>
void RunOption(CommandHost& host, int Dialog::*changed, bool keepReport = true) {
  Dialog dialog(&host.Window());
  if (RunPlaced(host, dialog, keepReport, changed)) host.SetInputsChanged(true);
}

}  // namespace

void RunViewOptionCommand(CommandHost& host, UINT id) {
  switch (id) {
    case ID_DESCRIBE_ANALYSIS: {
      CDescriptionDlg dialog(&host.Window());
      // The template argument is written out because nullptr gives the compiler nothing to deduce
      // the member pointer type from.
      RunPlaced<CDescriptionDlg>(host, dialog, true, nullptr);
      break;
    }
    case ID_OPTIONS_TOLERANCES:
      RunOption(host, &CConvergenceDlg::m_modified);
      break;
    case ID_OPTIONS_ADJUST_FACTORS:
      RunOption(host, &CAdjustFactorsDlg::m_modified);
      break;
    case ID_OPTIONS_INITIAL_CONDITIONS:
      RunOption(host, &CInitialConditionsDlg::m_modified);
      break;
    case ID_REFRIGERANT_ROUTINE:
      // This dialog passes false, so a shown report is not kept painted behind it.
      RunOption(host, &CPropRoutineDlg::m_changed, false);
      break;
    case ID_REFRIGERANT_PROPERTIES: {
      CPropQueryDlg dialog(&host.Window());
      RunPlaced<CPropQueryDlg>(host, dialog, true, nullptr);
      break;
    }
    case ID_FIRST_RUN_HINTS:
      host.Window().PostMessage(WM_VIEW_SHOW_FIRST_RUN_HINTS, 1);
      break;
    default:
      break;
  }
}
