/*
 * Lets the user choose the property routine. OnAccepted stores the choice in the application and
 * leaves in m_changed whether it differs from the previous one.
 */
#include "mainwindow/options/PropRoutineDlg.h"

#include "core/AnalysisApp.h"
#include "mainwindow/options/PropertyDialogIds.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/HelpWindow.h"

using namespace prop_routine;

CPropRoutineDlg::CPropRoutineDlg(CWnd* parent) : COptionDialog(312, parent) {
  // No topic of its own: Help, as F1, opens the view's.
  MapCommand(kHelpButton, RequestHelp);
}

BOOL CPropRoutineDlg::OnInitDialog() {
  m_choice = App().m_propRoutine;
  return COptionDialog::OnInitDialog();
}

void CPropRoutineDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, kFirstRoutineRadio, m_choice);
}

void CPropRoutineDlg::OnAccepted() {
  CAnalysisApp& app = App();
  // Compared before the store below, which would make both equal.
  m_changed = m_choice != app.m_propRoutine ? 1 : 0;
  app.m_propRoutine = m_choice;
  // The flag runs opposite to the choice: 0 sets it to 1.
  app.m_useRefprop = m_choice == 0 ? 1 : 0;
}

void CPropRoutineDlg::OnCancel() {
  m_changed = 0;
  COptionDialog::OnCancel();
}
