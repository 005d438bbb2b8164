#include "mainwindow/RunAbortPoller.h"

#include <QCoreApplication>
#include <QKeyEvent>

RunAbortPoller::RunAbortPoller() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

RunAbortPoller::~RunAbortPoller() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool RunAbortPoller::AbortRequested() {
  // Paints and timers go on; input reaches only the filter below.
  QCoreApplication::processEvents();
  return m_escape;
}

bool RunAbortPoller::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) m_escape = true;
      return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
      return true;
    default:
      return QObject::eventFilter(watched, event);
  }
}
