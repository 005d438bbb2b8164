#include "platform/ui/FormView.h"

#include <QMainWindow>
#include <algorithm>

#include "platform/ui/FrameWnd.h"

CFormView::CFormView(DialogTemplate dialogTemplate) : CDialog(std::move(dialogTemplate), nullptr) {}

bool CFormView::CreateInFrame(CFrameWnd* frame) {
  auto* window = frame ? qobject_cast<QMainWindow*>(frame->Widget()) : nullptr;
  if (!window || !Create(frame)) return false;
  QWidget* form = Widget();
  form->setParent(window, Qt::Widget);
  window->setCentralWidget(form);
  form->show();
  frame->SetActiveView(this);
  OnInitialUpdate();
  return true;
}

CFrameWnd* CFormView::GetParentFrame() const { return dynamic_cast<CFrameWnd*>(GetParent()); }

void CFormView::ShrinkFrameToFit() {
  CFrameWnd* frame = GetParentFrame();
  auto* window = frame ? qobject_cast<QMainWindow*>(frame->Widget()) : nullptr;
  if (!window) return;
  const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
  window->resize(std::min(window->width(), wanted.width()),
                 std::min(window->height(), wanted.height()));
}
