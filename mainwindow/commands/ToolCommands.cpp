/*
 * Connects the calculators to the program in two ways. A view command builds a modal dialog on the
 * stack, gives it the work area's screen rectangle, waits until it closes, and then repaints the
 * window if reports are showing. The modeless tools are registered with the frame as factories, so
 * registering them creates no dialog.
 */
#include "mainwindow/commands/ToolCommands.h"

#include "cabinetinput/estimators/AntiSweatEstimateDlg.h"
#include "cabinetinput/estimators/BreakerHeatDlg.h"
#include "cabinetinput/estimators/ConvertDlg.h"
#include "cabinetinput/estimators/DoorWedgeDlg.h"
#include "cabinetinput/estimators/FlangeHeatDlg.h"
#include "cabinetinput/estimators/GasketHeatDlg.h"
#include "cabinetinput/estimators/ViewFactorDlg.h"
#include "mainwindow/commands/CommandFrame.h"
#include "mainwindow/commands/CommandHost.h"
#include "wizard/WizardMessages.h"

namespace {

// Dialog must have a constructor taking the parent window and a public m_viewRect. The rectangle
// is set before DoModal, which returns after the dialog has closed.
template <typename Dialog>
void RunCentred(CommandHost& host) {
  Dialog dialog(&host.Window());
  dialog.m_viewRect = host.WorkAreaOnScreen();
  dialog.DoModal();
}

// The tools keep the place their template gives them; the placement is not used.
template <typename Dialog>
ModelessToolMaker Maker() {
  // The caller receives a bare pointer from new and with it the duty of ending the dialog's life.
  return [](const CRect&) -> CDialog* { return new Dialog; };
}

}  // namespace

void RunViewToolCommand(CommandHost& host, UINT id) {
  switch (id) {
    case ID_DOOR_WEDGE:
      RunCentred<CDoorWedgeDlg>(host);
      break;
    case ID_VIEW_CALCULATIONS:
      RunCentred<CViewFactorDlg>(host);
      break;
    default:
      // An id without a case opened nothing, so it also skips the repaint below.
      return;
  }
  if (host.ReportsDesktopShown()) host.Window().Invalidate();
}

void RegisterToolDialogs(CommandFrame& frame) {
  frame.RegisterTool(ModelessTool::Converter, Maker<CConvertDlg>());
  frame.RegisterTool(ModelessTool::FlangeEstimator, Maker<CFlangeHeatDlg>());
  frame.RegisterTool(ModelessTool::GasketEstimator, Maker<CGasketHeatDlg>());
  frame.RegisterTool(ModelessTool::AntiSweatEstimator, Maker<CAntiSweatEstimateDlg>());
  frame.RegisterTool(ModelessTool::BreakerEstimator, Maker<CBreakerHeatDlg>());
}
