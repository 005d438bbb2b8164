#include "platform/ui/View.h"

#include <QEvent>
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

namespace {

// Keeps the scroll bar along the right edge of its view.
class ScrollBarPlacer : public QObject {
 public:
  explicit ScrollBarPlacer(QScrollBar* bar) : m_bar(bar) {}

  static void Place(QScrollBar* bar) {
    const QWidget* view = bar->parentWidget();
    const int width = bar->sizeHint().width();
    bar->setGeometry(view->width() - width, 0, width, view->height());
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize && m_bar) Place(m_bar);
    return false;
  }

 private:
  QPointer<QScrollBar> m_bar;
};

}  // namespace

QScrollBar* CView::ScrollBar() {
  if (m_scrollBar || !Widget()) return m_scrollBar;
  auto* bar = new QScrollBar(Qt::Vertical, Widget());
  bar->hide();
  const HWND self = GetSafeHwnd();
  // The view decides where the report goes; the bar only reports what the user did.
  QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [self, bar](int action) {
    int code = -1;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub:
        code = SB_LINEUP;
        break;
      case QAbstractSlider::SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
      case QAbstractSlider::SliderPageStepSub:
        code = SB_PAGEUP;
        break;
      case QAbstractSlider::SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
      case QAbstractSlider::SliderMove:
        code = SB_THUMBTRACK;
        break;
      default:
        break;
    }
    if (code < 0) return;
    const int position = bar->sliderPosition();
    bar->blockSignals(true);
    ::SendMessage(self, WM_VSCROLL, MAKEWPARAM(static_cast<unsigned>(code),
                                               static_cast<unsigned>(position)));
    bar->blockSignals(false);
  });
  auto* placer = new ScrollBarPlacer(bar);
  placer->setParent(bar);
  Widget()->installEventFilter(placer);
  m_scrollBar = bar;
  return bar;
}

void CView::SetScrollSizes(int total, int page, int line) {
  QScrollBar* bar = ScrollBar();
  if (!bar) return;
  const int client = Widget()->height();
  if (total <= client) {
    bar->hide();
    bar->setRange(0, 0);
    return;
  }
  bar->setRange(0, total - client);
  bar->setPageStep(page);
  bar->setSingleStep(line);
  ScrollBarPlacer::Place(bar);
  bar->show();
}

void CView::SetScrollPos(int position) {
  if (QScrollBar* bar = ScrollBar()) {
    const QSignalBlocker quiet(bar);
    bar->setValue(position);
    bar->setSliderPosition(position);
  }
}

bool CView::HasScrollBar() const {
  return m_scrollBar && !m_scrollBar->isHidden();
}

int CView::ScrollBarWidth() const {
  return HasScrollBar() ? m_scrollBar->width() : 0;
}
