/*
 * Edits the two optional starting temperatures of the solution. The application's values are
 * copied into members, exchanged with the controls, and stored again in OnAccepted, which also
 * records in m_modified whether anything differs. Each check box decides whether the value beside
 * it can be edited.
 */
#include "mainwindow/options/OptionDialogsInitialConditions.h"

#include "core/AnalysisApp.h"
#include "mainwindow/options/OptionDialogIds.h"
#include "platform/ui/DataExchange.h"

using namespace initial_conditions;

CInitialConditionsDlg::CInitialConditionsDlg(CWnd* parent) : COptionDialog(308, 600, parent) {
  MapCheckBoxes({kSpecifyEvaporatorCheck, kSpecifyCondenserCheck}, [this] { EnableValues(); });
}

BOOL CInitialConditionsDlg::OnInitDialog() {
  const CAnalysisApp& app = App();
  m_specifyEvaporator = app.m_specifyInitialEvapTemp;
  m_evaporatorTemp = app.m_initialEvaporatorTemp;
  m_specifyCondenser = app.m_specifyInitialCondTemp;
  m_condenserTemp = app.m_initialCondenserTemp;
  const BOOL result = COptionDialog::OnInitDialog();
  // No box has been clicked yet, so the state that matches the loaded flags has to be set once
  // here.
  EnableValues();
  return result;
}

void CInitialConditionsDlg::EnableValues() {
  if (CWnd* edit = GetDlgItem(kEvaporatorValueEdit)) edit->EnableWindow(m_specifyEvaporator != 0);
  if (CWnd* edit = GetDlgItem(kCondenserValueEdit)) edit->EnableWindow(m_specifyCondenser != 0);
}

void CInitialConditionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kEvaporatorValueEdit, m_evaporatorEdit);
  DDX_Control(pDX, kCondenserValueEdit, m_condenserEdit);
  DDX_Check(pDX, kSpecifyEvaporatorCheck, m_specifyEvaporator);
  DDX_Text(pDX, kEvaporatorValueEdit, m_evaporatorTemp);
  DDX_Check(pDX, kSpecifyCondenserCheck, m_specifyCondenser);
  DDX_Text(pDX, kCondenserValueEdit, m_condenserTemp);
}

void CInitialConditionsDlg::OnAccepted() {
  CAnalysisApp& app = App();
  // The comparison must come before the assignments below, after which nothing would differ.
  // Temperatures are compared as text, so "10" changed to "10.0" counts as a modification, even
  // when its box is not ticked.
  m_modified = m_specifyEvaporator != app.m_specifyInitialEvapTemp ||
               m_evaporatorTemp != app.m_initialEvaporatorTemp ||
               m_specifyCondenser != app.m_specifyInitialCondTemp ||
               m_condenserTemp != app.m_initialCondenserTemp;
  app.m_specifyInitialEvapTemp = m_specifyEvaporator;
  app.m_initialEvaporatorTemp = m_evaporatorTemp;
  app.m_specifyInitialCondTemp = m_specifyCondenser;
  app.m_initialCondenserTemp = m_condenserTemp;
}
