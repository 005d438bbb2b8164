/*
 * Gives the input pages their way up the window chain, unit conversion and the shared Cancel and
 * key handling. Each Cancel body has the sheet write the inputs back first, then posts any closing
 * requests to the main frame, and runs the base class's cancel last.
 */
#include "wizard/WizardPage.h"

#include "core/AnalysisApp.h"
#include "wizard/WizardMessages.h"

CWizardPage::CWizardPage(int templateId, HelpTopic helpTopic)
    : CPropertyPage(templateId), m_nHelpTopic(helpTopic) {
  FollowHelpTopic();
}

CWizardPage::CWizardPage(DialogTemplate dialogTemplate, HelpTopic helpTopic)
    : CPropertyPage(std::move(dialogTemplate)), m_nHelpTopic(helpTopic) {
  FollowHelpTopic();
}

void CWizardPage::FollowHelpTopic() {
  // The topic follows the visible page.
  MapMessage(WM_SHOWWINDOW, [this](WPARAM shown, LPARAM) {
    // Only showing sets the topic. A page being hidden leaves it alone, so it cannot undo what the
    // next page has set, whichever notice comes first.
    if (shown) App().m_nHelpContext = m_nHelpTopic;
    return LRESULT{0};
  });
}

BOOL CWizardPage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // Null until the page's window is made; ConvertUnits and the help topic handler call App()
  // themselves and do not depend on it.
  m_pApp = &App();
  return TRUE;
}

LRESULT CWizardPage::SendToSheet(UINT message, WPARAM wParam) {
  CWnd* sheet = GetParent();
  return sheet ? sheet->SendMessage(message, wParam) : 0;
}

bool CWizardPage::PostToSheet(UINT message, WPARAM wParam) {
  CWnd* sheet = GetParent();
  return sheet && sheet->PostMessage(message, wParam);
}

bool CWizardPage::PostToFrame(UINT message) {
  CWnd* sheet = GetParent();
  // Each step up may be missing, and the result is then false with nothing posted.
  CWnd* owner = sheet ? sheet->GetParent() : nullptr;
  CWnd* frame = owner ? owner->GetTopLevelParent() : nullptr;
  return frame && frame->PostMessage(message);
}

void CWizardPage::ConvertUnits(std::span<const UnitText> texts, bool store) const {
  if (!App().m_bEnglishUnits) return;
  for (const UnitText& entry : texts) {
    *entry.text =
        store ? FormatToSI(entry.code, *entry.text) : FormatToEnglish(entry.code, *entry.text);
  }
}

void CWizardPage::PageOnCancel() {
  // Sent, not posted, so the fields are back in place before the base class cancels.
  SendToSheet(WM_SHEET_RESTORE_INPUTS);
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  CPropertyPage::OnCancel();
}

void CWizardPage::PageOnCancelRestoreOnly() {
  SendToSheet(WM_SHEET_RESTORE_INPUTS);
  CPropertyPage::OnCancel();
}

void CWizardPage::PageOnCancelCloseEstimator() {
  SendToSheet(WM_SHEET_RESTORE_INPUTS);
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  PostToFrame(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
  CPropertyPage::OnCancel();
}

BOOL CWizardPage::PagePreTranslateF4(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F4) {
    PostToFrame(WM_FRAME_OPEN_CONVERTER);
  }
  return CPropertyPage::PreTranslateMessage(msg);
}

BOOL CWizardPage::PagePreTranslateF4F5(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F5) {
    // Posted, so the picture dialog opens after this key message is dealt with, not from inside
    // its translation.
    PostMessage(WM_PAGE_SHOW_PICTURE);
  }
  return PagePreTranslateF4(msg);
}
