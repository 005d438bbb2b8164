/*
 * Asks the main frame by window message whether it has an estimator and, if it does, to open it.
 * RecordAsReceiver writes one handle shared through the application object, so the page that
 * recorded itself last gets the result.
 */
#include "cabinetinput/estimators/EstimatorPage.h"

#include "cabinetinput/estimators/EstimatorMessages.h"
#include "core/AnalysisApp.h"

void CEstimatorPage::RecordAsReceiver() {
  m_pApp->m_notifyWnd = GetSafeHwnd();
}

// A missing sheet, owner or frame counts as not available.
bool CEstimatorPage::EstimatorAvailable(UINT openMessage) {
  // The main frame is the top-level parent of the sheet's parent.
  CWnd* sheet = GetParent();
  CWnd* owner = sheet ? sheet->GetParent() : nullptr;
  CWnd* frame = owner ? owner->GetTopLevelParent() : nullptr;
  return frame && frame->SendMessage(WM_FRAME_HAS_ESTIMATOR, openMessage) != 0;
}

void CEstimatorPage::OpenEstimator(UINT openMessage) {
  if (EstimatorAvailable(openMessage)) PostToFrame(openMessage);
}

void CEstimatorPage::GreyHintUnlessAvailable(int hintId, UINT openMessage) {
  if (CWnd* hint = GetDlgItem(hintId)) hint->EnableWindow(EstimatorAvailable(openMessage));
}
