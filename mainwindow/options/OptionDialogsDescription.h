// The description of the analysis that heads the Summary report and the results workbook.
#pragma once

#include <string>

#include "mainwindow/options/OptionDialogsBase.h"
#include "mainwindow/options/OptionDialogsTextBox.h"

constexpr UINT ID_DESCRIBE_ANALYSIS = 32784;

class CDescriptionDlg : public COptionDialog {
 public:
  explicit CDescriptionDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_description;
  CMultiLineTextBox m_text;

 protected:
  void OnAccepted() override;
};
