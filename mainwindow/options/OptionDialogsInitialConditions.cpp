#include "mainwindow/options/OptionDialogsInitialConditions.h"

#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"

CInitialConditionsDlg::CInitialConditionsDlg(CWnd* parent) : COptionDialog(308, 600, parent) {
  MapCheckBoxes({1666, 1668}, [this] { EnableValues(); });
}

BOOL CInitialConditionsDlg::OnInitDialog() {
  const CAnalysisApp& app = App();
  m_specifyEvaporator = app.m_specifyInitialEvapTemp;
  m_evaporatorTemp = app.m_initialEvaporatorTemp;
  m_specifyCondenser = app.m_specifyInitialCondTemp;
  m_condenserTemp = app.m_initialCondenserTemp;
  const BOOL result = COptionDialog::OnInitDialog();
  EnableValues();
  return result;
}

void CInitialConditionsDlg::EnableValues() {
  if (CWnd* edit = GetDlgItem(1667)) edit->EnableWindow(m_specifyEvaporator != 0);
  if (CWnd* edit = GetDlgItem(1669)) edit->EnableWindow(m_specifyCondenser != 0);
}

void CInitialConditionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, 1667, m_evaporatorEdit);
  DDX_Control(pDX, 1669, m_condenserEdit);
  DDX_Check(pDX, 1666, m_specifyEvaporator);
  DDX_Text(pDX, 1667, m_evaporatorTemp);
  DDX_Check(pDX, 1668, m_specifyCondenser);
  DDX_Text(pDX, 1669, m_condenserTemp);
}

void CInitialConditionsDlg::OnAccepted() {
  CAnalysisApp& app = App();
  m_modified = m_specifyEvaporator != app.m_specifyInitialEvapTemp ||
               m_evaporatorTemp != app.m_initialEvaporatorTemp ||
               m_specifyCondenser != app.m_specifyInitialCondTemp ||
               m_condenserTemp != app.m_initialCondenserTemp;
  app.m_specifyInitialEvapTemp = m_specifyEvaporator;
  app.m_initialEvaporatorTemp = m_evaporatorTemp;
  app.m_specifyInitialCondTemp = m_specifyCondenser;
  app.m_initialCondenserTemp = m_condenserTemp;
}
