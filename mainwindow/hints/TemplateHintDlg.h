// The template hint: a picture with the note that input data go in and out through workbook
// templates and that the primary template must be left as it is.
#pragma once

#include "mainwindow/hints/HintDialogBase.h"

class CTemplateHintDlg : public CHintDlg {
 public:
  explicit CTemplateHintDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
};

// The view's handling of the template hint message: wParam 0 at start-up.
LRESULT ShowTemplateHint(HintHost& view, WPARAM wParam);
