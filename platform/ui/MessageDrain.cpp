#include "platform/ui/MessageDrain.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaObject>

#include "platform/ui/Wnd.h"

CMessageDrain::CMessageDrain() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  HoldPostedMessages(true);
}

CMessageDrain::~CMessageDrain() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  HoldPostedMessages(false);
  for (const QPointer<QWidget>& window : m_closeRequests) {
    if (window) QMetaObject::invokeMethod(window, "close", Qt::QueuedConnection);
  }
}

bool CMessageDrain::EscapePressed() {
  // Only a press made since the last drain counts.
  m_escape = false;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return m_escape;
}

bool CMessageDrain::eventFilter(QObject* watched, QEvent* event) {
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
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Paint:
      return true;
    case QEvent::Close:
      if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        m_closeRequests.emplace_back(static_cast<QWidget*>(watched));
        event->ignore();
        return true;
      }
      return false;
    default:
      return false;
  }
}
