// The first-run hints: one page on how the analysis program is organised and how to begin. At
// start-up it offers "Do not show again", which writes the marker file that keeps it away.
#pragma once

#include "mainwindow/hints/HintDialogBase.h"
#include "mainwindow/options/OptionDialogsTextBox.h"

constexpr UINT ID_FIRST_RUN_HINTS = 32804;

class CFirstRunHintsDlg : public CHintDlg {
 public:
  explicit CFirstRunHintsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  CMultiLineTextBox m_text;
};

// The view's handling of the hint message: wParam 0 at start-up (the chooser picture follows),
// 1 from the menu. The help key does nothing while the hints are shown.
LRESULT ShowFirstRunHints(HintHost& view, WPARAM wParam);
