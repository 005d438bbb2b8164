// The pattern of the view's small modal dialogs: each centres itself in the rectangle the view
// gives it and holds its own help context while it is shown.
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/ui/Dialog.h"

class COptionDialog : public CDialog {
 public:
  // A help context of -1 leaves the view's context alone.
  COptionDialog(int templateId, int helpContext, CWnd* parent);

  // Centres the dialog, takes the help context and fills the controls.
  BOOL OnInitDialog() override;
  // Reads the controls (staying open when a value is refused), then gives the context back.
  void OnOK() override;
  void OnCancel() override;

  // Left, top, right, bottom in screen pixels; an empty rectangle leaves the place alone.
  CRect m_viewRect;

 protected:
  // What OK keeps once the controls were read; the dialog then closes.
  virtual void OnAccepted() {}
  void RestoreHelpContext();
  // Ticking or clearing one of the boxes reads the controls, then runs the refresh.
  void MapCheckBoxes(std::initializer_list<UINT> boxes, std::function<void()> refresh);

 private:
  int m_helpContext;
  bool m_holdsHelpContext = false;
};
