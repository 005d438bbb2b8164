// Windows of the window layer: a handle and a parent, text, visibility, enabling and
// focus over a toolkit widget, and window messages dispatched through per-window message maps.
// A handle stays valid only while its window exists: a message to a handle whose window is gone
// does nothing.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/ui/WinTypes.h"

class CDC;

struct MSG {
  HWND hwnd = 0;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// The enabled, checked and text state of one command, asked before a menu shows.
class CCmdUI {
 public:
  explicit CCmdUI(UINT id) : m_nID(id) {}
  void Enable(bool on = true) { m_enabled = on; }
  void SetCheck(int check = 1) { m_check = check; }
  void SetText(const std::string& text) { m_text = text; }

  UINT m_nID;
  bool m_enabled = true;
  std::optional<int> m_check;
  std::optional<std::string> m_text;
};

class CWnd {
 public:
  CWnd();
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // The window of a handle; nullptr once that window no longer exists.
  static CWnd* FromHandle(HWND hwnd);
  // The window that a widget or one of its ancestors belongs to.
  static CWnd* FromWidget(const QWidget* widget);
  HWND GetSafeHwnd() const { return m_hWnd; }
  bool IsWindow() const { return m_hWnd != 0 && m_widget; }
  QWidget* Widget() const { return m_widget.data(); }

  // Makes this object the window of a widget; the parent is its window-layer parent.
  void CreateFromWidget(QWidget* widget, CWnd* parent, int id = 0);
  // Takes over the handle and widget of another window object (subclassing a dialog control).
  void Subclass(CWnd& other);
  // Sends WM_DESTROY, deletes the widget, forgets the handle, then calls PostNcDestroy.
  void DestroyWindow();

  int GetDlgCtrlID() const { return m_nID; }
  CWnd* GetParent() const;
  CWnd* GetTopLevelParent();

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  void ShowWindow(int show);
  bool IsWindowVisible() const;
  void EnableWindow(bool enable = true);
  bool IsWindowEnabled() const;
  void SetFocus();
  bool HasFocus() const;
  CRect GetClientRect() const;
  // In screen coordinates.
  CRect GetWindowRect() const;
  void MoveWindow(const CRect& rect);
  void Invalidate();
  void InvalidateRect(const CRect& rect);
  void UpdateWindow();
  void SetCursor(HCURSOR cursor);

  // Handled before the call returns.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Queued; handled from the event loop, and only if the window still exists then.
  bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Sees keys before the controls; TRUE swallows the key.
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // Runs the command or fills its state when ui is given; true when a handler took it.
  virtual bool OnCmdMsg(UINT id, CCmdUI* ui);
  // Paints the window; the default paints nothing.
  virtual void PaintWindow(CDC& dc);

 protected:
  using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
  void MapMessage(UINT message, MessageHandler handler);
  void MapCommand(UINT id, std::function<void()> handler);
  void MapUpdateCommand(UINT id, std::function<void(CCmdUI&)> handler);
  // Processing for a message without a handler of its own.
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // After the window is gone; a self-deleting window deletes itself here.
  virtual void PostNcDestroy() {}
  // After Subclass took over a window.
  virtual void OnSubclassed() {}

 private:
  HWND m_hWnd = 0;
  QPointer<QWidget> m_widget;
  HWND m_parent = 0;
  int m_nID = 0;
  std::unordered_map<UINT, MessageHandler> m_messageMap;
  std::unordered_map<UINT, std::function<void()>> m_commandMap;
  std::unordered_map<UINT, std::function<void(CCmdUI&)>> m_updateMap;

  friend class WindowRegistry;
};

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// While held, posted messages that come up in the queue are kept back; releasing posts them
// again in their order.
void HoldPostedMessages(bool hold);

// Handles every message posted so far, and those they post in turn.
void ProcessPostedMessages();

// A plain widget that hands painting, the mouse, sizing and focus to its window as messages.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
};
