#include "platform/ui/View.h"

#include <QMainWindow>

#include "platform/ui/DeviceContext.h"
#include "platform/ui/FrameWnd.h"

bool CView::Create(CFrameWnd* frame) {
  auto* window = frame ? qobject_cast<QMainWindow*>(frame->Widget()) : nullptr;
  if (!window) return false;
  auto* widget = new WindowWidget(window);
  CreateFromWidget(widget, frame, 0xE900);
  window->setCentralWidget(widget);
  frame->SetActiveView(this);
  SendMessage(WM_CREATE);
  return true;
}

CFrameWnd* CView::GetParentFrame() const {
  return dynamic_cast<CFrameWnd*>(GetParent());
}

void CView::OnDraw(CDC&) {}

void CView::PaintWindow(CDC& dc) {
  SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc));
  OnDraw(dc);
}
