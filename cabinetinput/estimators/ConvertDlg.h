// The conversion calculator: a value typed in the box of one unit, converted to the other
// units of its category. Modeless, one at a time, opened and closed through the main frame.
#pragma once

#include <array>
#include <string>

#include "core/HelpTopics.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

class CAnalysisApp;

class CConvertDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 283;
  static constexpr int kFirstBox = 1589;
  static constexpr int kReset = 1604;
  static constexpr int kCalculate = 1606;
  static constexpr int kDone = 1607;
  static constexpr HelpTopic kHelpTopic = 590;

  explicit CConvertDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnCancel() override;

  int m_nCategory = 0;
  std::array<std::string, 5> m_strValue;
  // The box typed into last, 1..5, or -1.
  int m_nSourceBox = -1;
  int m_nShownCategory = -1;
  // Handed over by the frame; the calculator keeps its own place.
  CRect m_placement;

 private:
  void ShowCategory();
  void Reset();
  void OnBoxEdited(int box);
  void OnCalculate();
  CAnalysisApp* m_pApp = nullptr;
  CSignedNumberEdit m_boxes[5];
};
