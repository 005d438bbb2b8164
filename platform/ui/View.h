// A view: the window in the frame's client area that shows the document. It paints by erasing
// its background (WM_ERASEBKGND, the device context in wParam) and then OnDraw.
#pragma once

#include "platform/ui/Wnd.h"

class CFrameWnd;

class CView : public CWnd {
 public:
  // Creates the view's window as the frame's client area.
  bool Create(CFrameWnd* frame);
  CFrameWnd* GetParentFrame() const;

  virtual void OnInitialUpdate() {}
  virtual void OnDraw(CDC& dc);
  void PaintWindow(CDC& dc) override;
};
