// The choice between the fluid-property library and the own equation of state for the
// refrigerant properties.
#pragma once

#include "mainwindow/options/OptionDialogsBase.h"

class CPropRoutineDlg : public COptionDialog {
 public:
  explicit CPropRoutineDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnCancel() override;

  // 0 the library, 1 the own equation of state.
  int m_choice = 0;
  // Whether OK changed the routine.
  int m_changed = 0;

 protected:
  void OnAccepted() override;
};
