// The initial evaporator and condenser dew points of the solution, each used only when its box
// is ticked.
#pragma once

#include <string>

#include "mainwindow/options/OptionDialogsBase.h"
#include "platform/ui/FilterEdits.h"

constexpr UINT ID_OPTIONS_INITIAL_CONDITIONS = 32810;

class CInitialConditionsDlg : public COptionDialog {
 public:
  explicit CInitialConditionsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  int m_specifyEvaporator = 0;
  std::string m_evaporatorTemp;
  int m_specifyCondenser = 0;
  std::string m_condenserTemp;
  int m_modified = 0;

 protected:
  void OnAccepted() override;

 private:
  void EnableValues();

  CSignedNumberEdit m_evaporatorEdit;
  CNumberEdit m_condenserEdit;
};
