// An estimator for the protocol's tests: its "Calculate" takes the typed value as the result
// (an empty box fails with a message), and it writes that result into the given fields of the
// application object as it closes. It counts the live instances.
#pragma once

#include <vector>

#include "cabinetinput/estimators/EstimatorDialog.h"
#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"

class TestEstimator : public CEstimatorDialog {
 public:
  static constexpr int kValue = 1001;
  static constexpr int kCalculate = 1002;

  TestEstimator(Protocol protocol, std::vector<std::string CAnalysisApp::*> resultFields,
                int* alive)
      : CEstimatorDialog(*ParseDialogTemplate("DIALOG 9300 0 0 200 60 \"Test estimator\"\n"
                                              "CONTROL edit 1001 10 10 60 12 \"\"\n"
                                              "CONTROL button 1002 10 30 56 14 \"Calculate\"\n"
                                              "CONTROL button 2070 70 30 56 14 \"Use\"\n"
                                              "CONTROL button 2071 130 30 56 14 \"Don't Use\"\n"),
                         nullptr, protocol),
        m_fields(std::move(resultFields)),
        m_alive(alive) {
    ++*m_alive;
  }
  ~TestEstimator() override { --*m_alive; }

  void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kValue, m_value); }

 protected:
  Outcome Calculate() override {
    if (m_value.empty()) {
      AfxMessageBox("Nothing to estimate", MB_ICONERROR);
      return Outcome::Closed;
    }
    m_result = m_value;
    return Outcome::Shown;
  }
  void StoreToApp() override {
    if (m_result.empty()) return;
    for (const auto field : m_fields) m_pApp->*field = m_result;
  }
  void StoreUseResults() override { StoreToApp(); }

 private:
  std::vector<std::string CAnalysisApp::*> m_fields;
  int* m_alive;
  std::string m_value;
  std::string m_result;
};
