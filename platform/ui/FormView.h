// A form view: a dialog template shown as the frame's client area, with the dialog's controls
// and data exchange; a form larger than the client area scrolls. Enter and Escape do not end
// it; the frame owns it until it is replaced.
#pragma once

#include "platform/ui/Dialog.h"

class CFrameWnd;

class CFormView : public CDialog {
 public:
  explicit CFormView(DialogTemplate dialogTemplate);

  // Makes the form the frame's client area (inside a scroll area, the frame's central widget)
  // and active view, then runs OnInitialUpdate.
  bool CreateInFrame(CFrameWnd* frame);
  virtual void OnInitialUpdate() {}

  CFrameWnd* GetParentFrame() const;
  // Shrinks the frame to fit the form, menu and status bar (it never grows it).
  void ShrinkFrameToFit();

  void OnOK() override {}
  void OnCancel() override {}
};
