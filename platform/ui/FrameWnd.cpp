#include "platform/ui/FrameWnd.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <filesystem>

#include "platform/ui/DisplayText.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/ResourceFiles.h"

namespace {

// The status-bar prompt of a command: its string-table text up to the first newline.
QString PromptOf(UINT id) {
  std::string text = LoadResourceString(id);
  text = text.substr(0, text.find('\n'));
  // An empty prompt still replaces the idle text while the item is highlighted.
  return text.empty() ? QStringLiteral(" ") : ToDisplay(text);
}

// The frame's close: the owner may keep the window open, and the help window goes with it, so
// that a help window left open neither keeps the program running nor outlives the frame.
class CloseGuard : public QObject {
 public:
  CloseGuard(HWND frame, QObject* parent) : QObject(parent), m_frame(frame) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_frame));
    if (frame && frame->m_queryClose && !frame->m_queryClose()) {
      event->ignore();
      return true;
    }
    CloseHelpWindow();
    return false;
  }

 private:
  HWND m_frame;
};

}  // namespace

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(FrameCreateStruct&) {
  return TRUE;
}

int CFrameWnd::OnCreate() {
  return 0;
}

bool CFrameWnd::LoadFrame(int resourceId) {
  FrameCreateStruct cs;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    cs = {area.x(), area.y(), area.width() * 3 / 4, area.height() * 3 / 4, true, true};
  }
  if (!PreCreateWindow(cs)) return false;
  auto* window = new QMainWindow;
  Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  if (cs.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
  window->setWindowFlags(flags);
  window->resize(cs.cx, cs.cy);
  // x and y place the window with its title bar, as the desktop's window rectangle does; the
  // client area alone there would leave the title bar above a frame placed at the top.
  window->move(cs.x, cs.y);
  CreateFromWidget(window, nullptr, resourceId);
  window->installEventFilter(new CloseGuard(GetSafeHwnd(), window));
  SetWindowText(LoadResourceString(static_cast<unsigned>(resourceId)));
  m_menu.LoadMenu(resourceId);
  m_accelerators = LoadAccelerators(resourceId);
  DrawMenuBar();
  if (OnCreate() == -1) {
    DestroyWindow();
    return false;
  }
  return true;
}

void CFrameWnd::DrawMenuBar() {
  auto* window = qobject_cast<QMainWindow*>(Widget());
  if (!window) return;
  QMenuBar* bar = window->menuBar();
  bar->clear();
  for (int i = 0; i < m_menu.GetMenuItemCount(); ++i) {
    const CMenu::Item& item = m_menu.Items()[static_cast<std::size_t>(i)];
    if (!item.popup) continue;
    QMenu* menu = bar->addMenu(ToDisplay(item.text));
    // The menu itself, not only its title: a menu follows its window's enabling (a message box
    // disables and enables the frame) and would take its title with it.
    menu->setEnabled(!item.grayed);
    CMenu* model = item.popup.get();
    const HWND self = GetSafeHwnd();
    QObject::connect(menu, &QMenu::aboutToShow, [self, menu, model] {
      if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(self))) {
        frame->FillMenu(menu, model);
      }
    });
    FillMenu(menu, model);
  }
}

void CFrameWnd::FillMenu(QMenu* menu, CMenu* model) {
  menu->clear();
  const HWND self = GetSafeHwnd();
  const auto addCommand = [&](UINT id, const std::string& text, const CCmdUI& state) {
    QAction* action = menu->addAction(ToDisplay(text));
    action->setEnabled(state.m_enabled);
    if (state.m_check) {
      action->setCheckable(true);
      action->setChecked(*state.m_check != 0);
    }
    action->setStatusTip(PromptOf(id));
    QObject::connect(action, &QAction::triggered,
                     [self, id] { ::PostMessage(self, WM_COMMAND, id); });
  };
  for (const CMenu::Item& item : model->Items()) {
    if (item.separator) {
      menu->addSeparator();
    } else if (item.popup) {
      QMenu* sub = menu->addMenu(ToDisplay(item.text));
      sub->setEnabled(!item.grayed);
      FillMenu(sub, item.popup.get());
    } else if (item.id == ID_FILE_MRU_FILE1) {
      const std::vector<std::string> files =
          m_recentFiles ? m_recentFiles() : std::vector<std::string>();
      bool any = false;
      for (std::size_t n = 0; n < files.size() && n < 4; ++n) {
        if (files[n].empty()) continue;
        any = true;
        const std::string name = std::filesystem::path(files[n]).filename().string();
        addCommand(ID_FILE_MRU_FILE1 + static_cast<UINT>(n),
                   "&" + std::to_string(n + 1) + " " + name,
                   QueryCommand(ID_FILE_MRU_FILE1 + static_cast<UINT>(n), false));
      }
      if (!any) {
        CCmdUI none(item.id);
        none.Enable(false);
        addCommand(item.id, item.text, none);
      }
    } else {
      CCmdUI state = QueryCommand(item.id, item.grayed);
      if (!state.m_check && item.checked) state.m_check = 1;
      addCommand(item.id, state.m_text.value_or(item.text), state);
    }
  }
}

CCmdUI CFrameWnd::QueryCommand(UINT id, bool grayedInMenu) {
  CCmdUI state(id);
  if (grayedInMenu) {
    state.Enable(false);
    return state;
  }
  // The framework greys a command that nobody handles.
  if (!OnCmdMsg(id, &state)) state.Enable(false);
  return state;
}

bool CFrameWnd::IsCommandEnabled(UINT id) {
  // Recent-file entries take their state from the list, not from the greyed placeholder.
  const bool recentFile = id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + 4;
  const UINT menuState = recentFile ? kMenuNotFound : m_menu.GetMenuState(id, MF_BYCOMMAND);
  const bool grayed = menuState != kMenuNotFound && (menuState & MF_GRAYED);
  return QueryCommand(id, grayed).m_enabled;
}

bool CFrameWnd::IsCommandChecked(UINT id) {
  const CCmdUI state = QueryCommand(id, false);
  if (state.m_check) return *state.m_check != 0;
  const UINT menuState = m_menu.GetMenuState(id, MF_BYCOMMAND);
  return menuState != kMenuNotFound && (menuState & MF_CHECKED);
}

void CFrameWnd::SetActiveView(CWnd* view) {
  m_activeView = view ? view->GetSafeHwnd() : 0;
}
CWnd* CFrameWnd::GetActiveView() const {
  return FromHandle(m_activeView);
}

bool CFrameWnd::IsIconic() const {
  return Widget() && Widget()->isMinimized();
}

void CFrameWnd::SetMinTrackSize(int width, int height) {
  if (Widget() && width > 0 && height > 0) Widget()->setMinimumSize(width, height);
}

bool CFrameWnd::OnCmdMsg(UINT id, CCmdUI* ui) {
  if (CWnd* view = GetActiveView()) {
    if (view->OnCmdMsg(id, ui)) return true;
  }
  if (CWnd::OnCmdMsg(id, ui)) return true;
  return m_appCommands && m_appCommands(id, ui);
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && !IsCommandEnabled(LOWORD(wParam))) return 0;
  return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* msg) {
  return msg->message == WM_KEYDOWN && TranslateAccelerator(*msg);
}

bool CFrameWnd::TranslateAccelerator(const MSG& msg) {
  for (const Accelerator& accelerator : m_accelerators) {
    if (accelerator.virtualKey != static_cast<int>(msg.wParam) ||
        accelerator.modifiers != (msg.lParam & (kKeyShift | kKeyControl | kKeyAlt))) {
      continue;
    }
    // A greyed command is not run from its key either.
    if (IsCommandEnabled(accelerator.command)) SendMessage(WM_COMMAND, accelerator.command);
    return true;
  }
  return false;
}
