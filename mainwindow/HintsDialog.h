// The first-run hints: one page on how the analysis program is organised and how to begin. At
// start-up it offers "Do not show again", which writes the marker file that keeps it away.
#pragma once

#include <filesystem>

#include "mainwindow/OptionDialogsBase.h"
#include "mainwindow/OptionDialogsTextBox.h"

constexpr UINT ID_FIRST_RUN_HINTS = 32804;

class CFirstRunHintsDlg : public COptionDialog {
 public:
  explicit CFirstRunHintsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The marker file whose existence keeps the hints from showing at start-up.
  static std::filesystem::path MarkerFile();

  int m_doNotShowAgain = 0;
  // Set by the view: 1 at start-up, 0 from the menu.
  int m_offerDoNotShow = 0;
  CMultiLineTextBox m_text;

 private:
  void OnContinue();
};

// The view's handling of the hint message: wParam 0 at start-up (the chooser picture follows),
// 1 from the menu. The help key does nothing while the hints are shown.
class CCycleView;
LRESULT ShowFirstRunHints(CCycleView& view, WPARAM wParam);
