/*
 * Gives the small modal dialogs their shared course: OnInitDialog places the dialog and takes the
 * help context, OnOK reads, checks and accepts, and each way out gives the context back. Derived
 * classes supply the check and the acceptance.
 */
#include "mainwindow/options/OptionDialogsBase.h"

#include "core/AnalysisApp.h"

COptionDialog::COptionDialog(int templateId, HelpTopic helpTopic, CWnd* parent)
    : COptionDialog(templateId, parent) {
  m_helpTopic = helpTopic;
}

COptionDialog::COptionDialog(int templateId, CWnd* parent) : CDialog(templateId, parent) {
  // However the dialog ends, the view's context comes back.
  MapMessage(WM_DESTROY, [this](WPARAM, LPARAM) {
    RestoreHelpContext();
    return LRESULT{0};
  });
}

BOOL COptionDialog::OnInitDialog() {
  if (m_viewRect.Width() > 0 && m_viewRect.Height() > 0) CenterInRect(m_viewRect);
  // The flag keeps a second call from saving the dialog's own topic as the one to restore.
  if (m_helpTopic && !m_holdsHelpContext) {
    CAnalysisApp& app = App();
    app.m_nSavedHelpContext = app.m_nHelpContext;
    app.m_nHelpContext = *m_helpTopic;
    m_holdsHelpContext = true;
  }
  return CDialog::OnInitDialog();
}

void COptionDialog::MapCheckBoxes(std::initializer_list<UINT> boxes,
                                  std::function<void()> refresh) {
  for (UINT box : boxes) {
    // The refresh is captured by value, because the handler outlives this call.
    MapCommand(box, [this, refresh] {
      UpdateData(true);
      refresh();
    });
  }
}

void COptionDialog::RestoreHelpContext() {
  // OnOK restores before WM_DESTROY does, so the second call must do nothing.
  if (!m_holdsHelpContext) return;
  CAnalysisApp& app = App();
  app.m_nHelpContext = app.m_nSavedHelpContext;
  m_holdsHelpContext = false;
}

void COptionDialog::OnOK() {
  if (!UpdateData(true) || !TypedValuesHold()) return;
  OnAccepted();
  RestoreHelpContext();
  EndDialog(IDOK);
}

void COptionDialog::OnCancel() {
  RestoreHelpContext();
  EndDialog(IDCANCEL);
}
