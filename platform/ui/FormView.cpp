#include "platform/ui/FormView.h"

#include <QMainWindow>
#include <QScrollArea>
#include <algorithm>

#include "platform/ui/FrameWnd.h"

namespace {

// The frame's client area: the form whole where the frame is large enough, else the part in
// sight, with scroll bars. It asks for the form's whole size, however large, so that the frame
// takes it where the screen has room.
class FormScroller : public QScrollArea {
 public:
  explicit FormScroller(QWidget* parent) : QScrollArea(parent) { setFrameShape(QFrame::NoFrame); }
  QSize sizeHint() const override { return widget() ? widget()->size() : QScrollArea::sizeHint(); }
};

}  // namespace

CFormView::CFormView(DialogTemplate dialogTemplate) : CDialog(std::move(dialogTemplate), nullptr) {}

bool CFormView::CreateInFrame(CFrameWnd* frame) {
  auto* window = frame ? qobject_cast<QMainWindow*>(frame->Widget()) : nullptr;
  if (!window || !Create(frame)) return false;
  QWidget* form = Widget();
  form->setParent(window, Qt::Widget);
  auto* scroller = new FormScroller(window);
  scroller->setWidget(form);
  window->setCentralWidget(scroller);
  // At once, not when the event loop comes round: the frame sizes itself to the form next.
  scroller->show();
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
