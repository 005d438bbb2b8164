#include "platform/ui/WorkArea.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

QMargins MarginsOf(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// The frame that the window manager puts around the window. Until a window is first shown it
// has none to measure: it will get the frame of the window it belongs to.
QMargins FrameMarginsOf(const QWidget& window) {
  const QMargins own = MarginsOf(window);
  if (!own.isNull() || window.isVisible() || (window.windowFlags() & Qt::FramelessWindowHint))
    return own;
  const QWidget* parent = window.parentWidget();
  return parent ? MarginsOf(*parent->window()) : own;
}

}  // namespace

QRect WorkAreaOf(const QWidget& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.frameGeometry().center());
  if (!screen && window.parentWidget()) screen = window.parentWidget()->window()->screen();
  if (!screen) screen = window.screen();
  return screen ? screen->availableGeometry() : QRect();
}

void KeepInWorkArea(QWidget& window) { KeepInWorkArea(window, WorkAreaOf(window)); }

void KeepInWorkArea(QWidget& window, const QRect& area) {
  if (area.isEmpty() || !window.isWindow()) return;
  const QMargins margins = FrameMarginsOf(window);
  const QSize room = area.size().shrunkBy(margins);
  if (window.minimumSize() != window.maximumSize() &&
      (window.width() > room.width() || window.height() > room.height())) {
    window.resize(window.size().boundedTo(room).expandedTo(window.minimumSize()));
  }
  const QSize frame = window.size().grownBy(margins);
  // The position of a top-level window is that of its frame.
  const QPoint at = window.pos();
  const int x = std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int y =
      std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (x != at.x() || y != at.y()) window.move(x, y);
}
