// A view: the window in the frame's client area that shows the document. It paints by erasing
// its background (WM_ERASEBKGND, the device context in wParam) and then OnDraw.
#pragma once

#include <QPointer>
#include <QScrollBar>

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

  // The vertical scroll bar of a scrolling view, in device units: a total height above the
  // client height shows it, a total of 0 removes it. Its moves come to the view as WM_VSCROLL
  // with the scroll code in the low word and, for thumb tracking, the position in the high word.
  void SetScrollSizes(int total, int page, int line);
  void SetScrollPos(int position);
  bool HasScrollBar() const;
  // The width the shown scroll bar takes from the client area; 0 without one.
  int ScrollBarWidth() const;

 private:
  QScrollBar* ScrollBar();
  QPointer<QScrollBar> m_scrollBar;
};
