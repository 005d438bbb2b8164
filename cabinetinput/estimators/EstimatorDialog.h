// The estimator side of the estimator protocol, shared by the modeless heat-leak estimators:
// "Use" (2070) and "Don't Use" (2071) wait for a calculation; "Use" hands the result to the page
// recorded in CAnalysisApp::m_notifyWnd; every way of closing stores the inputs and results in
// the application object, gives the help topic back, clears the open flag and destroys the
// window, after which the dialog deletes itself. The page is reached by its window handle only,
// so a page that has gone first is simply not told.
#pragma once

#include "core/HelpTopics.h"
#include "platform/ui/Dialog.h"

class CAnalysisApp;

class CEstimatorDialog : public CDialog {
 public:
  static constexpr int kUse = 2070;
  static constexpr int kDontUse = 2071;

  enum class Delivery {
    // Queued: the page takes the result after the dialog has closed and stored it.
    Post,
    // At once: the dialog stores its result before it tells the page.
    Send
  };
  struct Protocol {
    int calculateButton;
    // The open flag of the application object that the main frame set.
    int CAnalysisApp::*openFlag;
    HelpTopic helpTopic;
    UINT useMessage;
    Delivery delivery;
  };

  enum class Outcome {
    // The result is shown; "Use" and "Don't Use" wait for the user.
    Shown,
    // The estimate cannot be made for this cabinet (the user was told): the dialog closes.
    Closed,
    // The inputs give no result (the user was told): the dialog stays open for a correction.
    Refused
  };

  CEstimatorDialog(int templateId, CWnd* parent, Protocol protocol);
  CEstimatorDialog(DialogTemplate dialogTemplate, CWnd* parent, Protocol protocol);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  // Closing, whichever way: "Don't Use", Escape, the close box, "Use", a failed calculation and
  // the main frame's close message.
  void OnCancel() override;

  // Set by "Calculate", cleared when it fails.
  int m_bCalculated = 0;

 protected:
  // The estimator's inputs from the application object.
  virtual void LoadInputs() {}
  // Computes and shows the result from the inputs read.
  virtual Outcome Calculate() = 0;
  // F4 asks the main frame for the conversion calculator.
  virtual bool HasConverterKey() const { return true; }
  // Writes the inputs and the result texts into the application object.
  virtual void StoreToApp() {}
  // Before a sent "Use": the results the page takes, written at once.
  virtual void StoreUseResults() {}

  void EstimatorOnDontUse();

  CAnalysisApp* m_pApp = nullptr;

 private:
  void MapButtons();
  void OnCalculate();
  void OnUse();
  void EnableUse(bool enable);

  Protocol m_protocol;
};
