/*
 * Runs a modeless estimator from opening to closing and leaves the inputs and the arithmetic to
 * the derived class. Opening sets the application pointer, loads the inputs and fills the
 * controls; "Calculate" reads the controls, and its outcome decides whether "Use" is enabled, is
 * greyed or the window closes. "Use", "Don't Use" and a Closed outcome all end in OnCancel, which
 * stores the fields while the window still exists.
 */
#include "cabinetinput/estimators/EstimatorDialog.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "core/AnalysisApp.h"

CEstimatorDialog::CEstimatorDialog(int templateId, CWnd* parent, Protocol protocol)
    : CDialog(templateId, parent), m_protocol(protocol) {
  MapButtons();
}

CEstimatorDialog::CEstimatorDialog(DialogTemplate dialogTemplate, CWnd* parent, Protocol protocol)
    : CDialog(std::move(dialogTemplate), parent), m_protocol(protocol) {
  MapButtons();
}

void CEstimatorDialog::MapButtons() {
  MapCommand(static_cast<UINT>(m_protocol.calculateButton), [this] { OnCalculate(); });
  MapCommand(kUse, [this] { OnUse(); });
  MapCommand(kDontUse, [this] { EstimatorOnDontUse(); });
}

BOOL CEstimatorDialog::OnInitDialog() {
  // LoadInputs reads through m_pApp, so the pointer is set first; the base call then copies the
  // loaded members into the controls.
  m_pApp = &App();
  m_bCalculated = 0;
  LoadInputs();
  CDialog::OnInitDialog();
  EnableUse(false);
  // The topic of the window the user worked in comes back when the estimator closes.
  m_pApp->m_nSavedHelpContext = m_pApp->m_nHelpContext;
  m_pApp->m_nHelpContext = m_protocol.helpTopic;
  return TRUE;
}

BOOL CEstimatorDialog::PreTranslateMessage(MSG* msg) {
  if (HasConverterKey() && PostConverterKey(*this, *msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

void CEstimatorDialog::EnableUse(bool enable) {
  for (const int id : {kUse, kDontUse}) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
  }
}

void CEstimatorDialog::OnCalculate() {
  m_bCalculated = 1;
  UpdateData(true);
  switch (Calculate()) {
    case Outcome::Shown:
      UpdateData(false);
      EnableUse(true);
      return;
    case Outcome::Refused:
      m_bCalculated = 0;
      EnableUse(false);
      return;
    case Outcome::Closed:
      m_bCalculated = 0;
      OnCancel();
      return;
  }
}

void CEstimatorDialog::OnUse() {
  const HWND page = m_pApp->m_notifyWnd;
  if (m_protocol.delivery == Delivery::Send) {
    StoreUseResults();
    ::SendMessage(page, m_protocol.useMessage);
  } else if (m_bCalculated) {
    ::PostMessage(page, m_protocol.useMessage);
  }
  OnCancel();
}

void CEstimatorDialog::EstimatorOnDontUse() {
  OnCancel();
}

void CEstimatorDialog::OnCancel() {
  // A second call after the window has been destroyed finds no handle, so it neither stores again
  // nor clears the flag of an estimator opened since.
  if (!GetSafeHwnd()) return;
  UpdateData(true);
  StoreToApp();
  m_pApp->m_nHelpContext = m_pApp->m_nSavedHelpContext;
  m_pApp->*m_protocol.openFlag = 0;
  // The dialog object may be gone once its window is.
  DestroyWindow();
}
