// The Input Data Summary dialog: every input of the model as typed, in review mode or, at the
// start of a run, in run mode (Continue / Stop). A double-click on a row names its section.
#pragma once

#include <string>
#include <vector>

#include "core/HelpTopics.h"
#include "mainwindow/summary/InputSummaryRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

class CInputSummaryDlg : public CDialog {
 public:
  static constexpr int IDD = 258;
  static constexpr int IDC_SUMMARY_LIST = 1525;
  static constexpr int IDC_SUMMARY_HELP = 1526;
  static constexpr HelpTopic kHelpTopic = 90;
  static constexpr int IDC_SUMMARY_PRINT = 1527;

  explicit CInputSummaryDlg(CWnd* parent);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  // A double-click on a list row: ends the dialog with OK for a row of a section.
  void OnRowDoubleClicked(int row);
  // Prints the rows on the application's printer after its set-up dialog.
  void OnPrint();

  CRect m_viewRect;
  int m_bRunMode = 0;
  int m_nChosenSection = 0;
  std::vector<int> m_rowCodes;
  std::vector<std::string> m_refrigerantNames;
  CListCtrl m_list;
};

// The refrigerant names the summary shows by index.
std::vector<std::string> SummaryRefrigerantNames();
