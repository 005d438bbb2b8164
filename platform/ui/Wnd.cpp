#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <vector>

#include "platform/ui/Cursors.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/KeyCodes.h"

namespace {

const char* const kHandleProperty = "vemoHwnd";

// One window message carried as a toolkit event to the dispatcher.
class MessageEvent : public QEvent {
 public:
  static QEvent::Type EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
  }
  MessageEvent(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
      : QEvent(EventType()), m_msg{hwnd, message, wParam, lParam} {}
  MSG m_msg;
  LRESULT m_result = 0;
};

// Lets the windows on the way from the key's window up to its top-level window see a key first.
class KeyRouter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Every key press comes after the release or shortcut check of the one before.
    if (event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride) {
      m_lastEvent = nullptr;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    // A key the control leaves comes again for each of its ancestors; the windows saw it once.
    const bool propagated = event == m_lastEvent && m_lastReceiver &&
                            (m_lastReceiver == widget || widget->isAncestorOf(m_lastReceiver));
    m_lastEvent = event;
    m_lastReceiver = widget;
    if (propagated) return false;
    CWnd* target = CWnd::FromWidget(widget);
    if (!target) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int vk = VirtualKeyOf(*key);
    if (vk == 0) return false;
    LPARAM modifiers = 0;
    if (key->modifiers() & Qt::ShiftModifier) modifiers |= kKeyShift;
    if (key->modifiers() & Qt::ControlModifier) modifiers |= kKeyControl;
    if (key->modifiers() & Qt::AltModifier) modifiers |= kKeyAlt;
    MSG msg{target->GetSafeHwnd(), WM_KEYDOWN, static_cast<WPARAM>(vk), modifiers};
    // A window may be destroyed by a key it handles, so the walk goes by handles.
    HWND hwnd = target->GetSafeHwnd();
    while (CWnd* wnd = CWnd::FromHandle(hwnd)) {
      if (wnd->PreTranslateMessage(&msg)) return true;
      if (!CWnd::FromHandle(hwnd) || wnd->Widget()->isWindow()) break;
      CWnd* parent = wnd->GetParent();
      hwnd = parent ? parent->GetSafeHwnd() : 0;
    }
    return false;
  }

 private:
  const QEvent* m_lastEvent = nullptr;
  QPointer<QWidget> m_lastReceiver;
};

}  // namespace

// The process-wide table of live windows, the message dispatcher and the key router.
class WindowRegistry : public QObject {
 public:
  static WindowRegistry& Instance() {
    static WindowRegistry registry;
    return registry;
  }

  HWND Register(CWnd* wnd) {
    InstallKeyRouter();
    const HWND hwnd = m_nextHandle++;
    m_windows[hwnd] = wnd;
    return hwnd;
  }
  void Rebind(HWND hwnd, CWnd* wnd) { m_windows[hwnd] = wnd; }
  void Forget(HWND hwnd) { m_windows.erase(hwnd); }
  CWnd* Find(HWND hwnd) const {
    const auto it = m_windows.find(hwnd);
    return it == m_windows.end() ? nullptr : it->second;
  }

  LRESULT Send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageEvent event(hwnd, message, wParam, lParam);
    QCoreApplication::sendEvent(this, &event);
    return event.m_result;
  }
  bool Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(hwnd)) return false;
    QCoreApplication::postEvent(this, new MessageEvent(hwnd, message, wParam, lParam));
    return true;
  }

  void Hold(bool hold) {
    m_holding = hold;
    if (hold) return;
    // Posted again in the order they came, so they are handled as if nothing had held them.
    std::vector<MSG> held;
    held.swap(m_held);
    for (const MSG& msg : held) Post(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  }

 protected:
  bool event(QEvent* event) override {
    if (event->type() != MessageEvent::EventType()) return QObject::event(event);
    auto* message = static_cast<MessageEvent*>(event);
    if (m_holding) {
      m_held.push_back(message->m_msg);
      return true;
    }
    // Checked here, at dispatch: the window may have gone since the message was posted.
    if (CWnd* wnd = Find(message->m_msg.hwnd)) {
      message->m_result =
          wnd->WindowProc(message->m_msg.message, message->m_msg.wParam, message->m_msg.lParam);
    }
    return true;
  }

 private:
  void InstallKeyRouter() {
    if (m_keyRouter || !qApp) return;
    m_keyRouter = new KeyRouter;
    m_keyRouter->setParent(qApp);
    qApp->installEventFilter(m_keyRouter);
  }

  HWND m_nextHandle = 0x1000;
  std::unordered_map<HWND, CWnd*> m_windows;
  QPointer<QObject> m_keyRouter;
  bool m_holding = false;
  std::vector<MSG> m_held;
};

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowRegistry::Instance().Send(hwnd, message, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowRegistry::Instance().Post(hwnd, message, wParam, lParam);
}

void HoldPostedMessages(bool hold) {
  WindowRegistry::Instance().Hold(hold);
}

void ProcessPostedMessages() {
  // Handlers may post again; a bounded number of rounds keeps a message loop from hanging a test.
  for (int round = 0; round < 50; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
  if (m_hWnd != 0) {
    // Only the widget goes; a window being destroyed as an object has no PostNcDestroy.
    WindowRegistry::Instance().Forget(m_hWnd);
    m_hWnd = 0;
    delete m_widget.data();
  }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  return WindowRegistry::Instance().Find(hwnd);
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
  for (; widget; widget = widget->parentWidget()) {
    const QVariant handle = widget->property(kHandleProperty);
    if (handle.isValid()) {
      if (CWnd* wnd = FromHandle(handle.value<qulonglong>())) return wnd;
    }
  }
  return nullptr;
}

void CWnd::CreateFromWidget(QWidget* widget, CWnd* parent, int id) {
  m_hWnd = WindowRegistry::Instance().Register(this);
  m_widget = widget;
  m_parent = parent ? parent->GetSafeHwnd() : 0;
  m_nID = id;
  const HWND hwnd = m_hWnd;
  widget->setProperty(kHandleProperty, QVariant::fromValue<qulonglong>(hwnd));
  // A widget deleted with its parent takes its handle with it, and a self-deleting window goes.
  QObject::connect(widget, &QObject::destroyed, [hwnd] {
    if (CWnd* wnd = CWnd::FromHandle(hwnd)) {
      WindowRegistry::Instance().Forget(hwnd);
      wnd->m_hWnd = 0;
      wnd->m_widget.clear();
      wnd->PostNcDestroy();
    }
  });
}

void CWnd::Subclass(CWnd& other) {
  m_hWnd = other.m_hWnd;
  m_widget = other.m_widget;
  m_parent = other.m_parent;
  m_nID = other.m_nID;
  WindowRegistry::Instance().Rebind(m_hWnd, this);
  other.m_hWnd = 0;
  other.m_widget.clear();
  OnSubclassed();
}

void CWnd::DestroyWindow() {
  if (m_hWnd == 0) return;
  SendMessage(WM_DESTROY);
  WindowRegistry::Instance().Forget(m_hWnd);
  m_hWnd = 0;
  delete m_widget.data();
  m_widget.clear();
  PostNcDestroy();
}

CWnd* CWnd::GetParent() const {
  return FromHandle(m_parent);
}

CWnd* CWnd::GetTopLevelParent() {
  CWnd* wnd = this;
  while (wnd->Widget() && !wnd->Widget()->isWindow() && wnd->GetParent()) wnd = wnd->GetParent();
  return wnd;
}

void CWnd::SetWindowText(const std::string& text) {
  if (!m_widget) return;
  const QString shown = ToDisplay(text);
  const QByteArray property = "text";
  if (m_widget->isWindow()) {
    m_widget->setWindowTitle(shown);
  } else if (m_widget->metaObject()->indexOfProperty(property) >= 0) {
    m_widget->setProperty(property, shown);
  } else if (m_widget->metaObject()->indexOfProperty("plainText") >= 0) {
    m_widget->setProperty("plainText", shown);
  } else if (m_widget->metaObject()->indexOfProperty("title") >= 0) {
    // A group box's caption.
    m_widget->setProperty("title", shown);
  } else {
    m_widget->setWindowTitle(shown);
  }
}

std::string CWnd::GetWindowText() const {
  if (!m_widget) return {};
  if (m_widget->isWindow()) return FromDisplay(m_widget->windowTitle());
  for (const char* name : {"text", "plainText", "currentText", "title"}) {
    if (m_widget->metaObject()->indexOfProperty(name) >= 0) {
      return FromDisplay(m_widget->property(name).toString());
    }
  }
  return FromDisplay(m_widget->windowTitle());
}

void CWnd::ShowWindow(int show) {
  if (!m_widget) return;
  switch (show) {
    case SW_HIDE:
      m_widget->hide();
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      m_widget->showMinimized();
      break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
      m_widget->showNormal();
      break;
    default:
      m_widget->show();
      break;
  }
}

bool CWnd::IsWindowVisible() const {
  return m_widget && m_widget->isVisible();
}
void CWnd::EnableWindow(bool enable) {
  if (m_widget) m_widget->setEnabled(enable);
}
bool CWnd::IsWindowEnabled() const {
  return m_widget && m_widget->isEnabled();
}
void CWnd::SetFocus() {
  if (m_widget) m_widget->setFocus(Qt::OtherFocusReason);
}
bool CWnd::HasFocus() const {
  return m_widget && m_widget->hasFocus();
}

CRect CWnd::GetClientRect() const {
  if (!m_widget) return {};
  return {0, 0, m_widget->width(), m_widget->height()};
}

CRect CWnd::GetWindowRect() const {
  if (!m_widget) return {};
  if (m_widget->isWindow()) {
    const QRect r = m_widget->frameGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
  const QPoint origin = m_widget->mapToGlobal(QPoint(0, 0));
  return {origin.x(), origin.y(), origin.x() + m_widget->width(), origin.y() + m_widget->height()};
}

void CWnd::MoveWindow(const CRect& rect) {
  if (!m_widget) return;
  if (m_widget->isWindow()) {
    m_widget->move(rect.left, rect.top);
    m_widget->resize(rect.Width(), rect.Height());
  } else {
    m_widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  }
}

void CWnd::Invalidate() {
  if (m_widget) m_widget->update();
}
void CWnd::InvalidateRect(const CRect& rect) {
  if (m_widget) m_widget->update(rect.left, rect.top, rect.Width(), rect.Height());
}
void CWnd::UpdateWindow() {
  if (m_widget) m_widget->repaint();
}

void CWnd::SetCursor(HCURSOR cursor) {
  if (m_widget) m_widget->setCursor(ToQtCursor(cursor));
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && OnCmdMsg(LOWORD(wParam), nullptr)) return 0;
  const auto it = m_messageMap.find(message);
  if (it != m_messageMap.end()) {
    // The handler may destroy this window; a copy keeps the callable alive while it runs.
    const MessageHandler handler = it->second;
    return handler(wParam, lParam);
  }
  return DefWindowProc(message, wParam, lParam);
}

bool CWnd::OnCmdMsg(UINT id, CCmdUI* ui) {
  if (ui) {
    const auto update = m_updateMap.find(id);
    if (update != m_updateMap.end()) {
      update->second(*ui);
      return true;
    }
    return m_commandMap.count(id) != 0;
  }
  const auto it = m_commandMap.find(id);
  if (it == m_commandMap.end()) return false;
  const auto handler = it->second;
  handler();
  return true;
}

void CWnd::PaintWindow(CDC&) {}

void CWnd::MapMessage(UINT message, MessageHandler handler) {
  m_messageMap[message] = std::move(handler);
}
void CWnd::MapCommand(UINT id, std::function<void()> handler) {
  m_commandMap[id] = std::move(handler);
}
void CWnd::MapUpdateCommand(UINT id, std::function<void(CCmdUI&)> handler) {
  m_updateMap[id] = std::move(handler);
}

LRESULT CWnd::DefWindowProc(UINT, WPARAM, LPARAM) {
  return 0;
}

WindowWidget::WindowWidget(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowWidget::paintEvent(QPaintEvent*) {
  CWnd* wnd = CWnd::FromWidget(this);
  if (!wnd || wnd->Widget() != this) return;
  QPainter painter(this);
  CDC dc(painter);
  wnd->PaintWindow(dc);
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const UINT message = event->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  if (CWnd* wnd = CWnd::FromWidget(this)) wnd->SendMessage(message, 0, MAKELPARAM(p.x(), p.y()));
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (CWnd* wnd = CWnd::FromWidget(this)) {
    wnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x(), p.y()));
  }
}

void WindowWidget::wheelEvent(QWheelEvent* event) {
  if (CWnd* wnd = CWnd::FromWidget(this)) {
    wnd->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<unsigned>(event->angleDelta().y())));
  }
}

void WindowWidget::resizeEvent(QResizeEvent*) {
  if (CWnd* wnd = CWnd::FromWidget(this))
    wnd->SendMessage(WM_SIZE, 0, MAKELPARAM(width(), height()));
}

void WindowWidget::focusInEvent(QFocusEvent*) {
  if (CWnd* wnd = CWnd::FromWidget(this)) wnd->SendMessage(WM_SETFOCUS);
}
