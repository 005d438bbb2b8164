// An invisible owner for the main view's message boxes: centred over the work area, so that a
// box it owns is centred there too.
#pragma once

#include "platform/ui/Dialog.h"

class CMessageHostDlg : public CDialog {
 public:
  CMessageHostDlg(const CRect& workArea, CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}

 private:
  CRect m_workArea;
};
