// The page side of the estimator protocol, shared by the pages that take estimators' results:
// the page records its window as the receiver of "Use" and asks the main frame for an
// estimator. The receiver is recorded as a window handle, so a result offered after the page
// has gone finds no window and changes nothing.
#pragma once

#include "wizard/WizardPage.h"

class CEstimatorPage : public CWizardPage {
 public:
  using CWizardPage::CWizardPage;

 protected:
  // Makes this page's window the receiver of the estimators' results.
  void RecordAsReceiver();
  // Whether the main frame can open the estimator of an open message.
  bool EstimatorAvailable(UINT openMessage);
  // Asks the main frame for the estimator; nothing when the program has none of that kind.
  void OpenEstimator(UINT openMessage);
  // A hint naming the key of an estimator the program does not have is greyed.
  void GreyHintUnlessAvailable(int hintId, UINT openMessage);
};
