#include "platform/ui/HelpWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <QTextBrowser>

#include "platform/ui/ResourceFiles.h"
#include "platform/ui/WorkArea.h"

namespace {

// The help window closes on Escape, as the program's other windows do.
class HelpBrowser : public QTextBrowser {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

struct HelpState {
  QPointer<QTextBrowser> window;
  int lastTopic = 0;
  std::function<void()> request;
};

HelpState& State() {
  static HelpState state;
  return state;
}

// Beside the active window where there is room, and always wholly on its screen.
void PlaceOnScreen(QWidget& window) {
  const QWidget* active = QApplication::activeWindow();
  QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
  if (!screen) return window.resize(560, 440);
  const QRect area = screen->availableGeometry();
  const QSize size(std::min(560, area.width() * 9 / 10), std::min(440, area.height() * 9 / 10));
  QRect frame(QPoint(0, 0), size);
  frame.moveCenter(active ? active->frameGeometry().center() : area.center());
  window.resize(size);
  window.move(frame.topLeft());
  KeepInWorkArea(window);
}

}  // namespace

void ShowHelpTopic(int context) {
  HelpState& state = State();
  state.lastTopic = context;
  if (!state.window) {
    state.window = new HelpBrowser;
    state.window->setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, help or no help.
    state.window->setAttribute(Qt::WA_QuitOnClose, false);
    state.window->setWindowTitle(QStringLiteral("VEMO Help"));
    PlaceOnScreen(*state.window);
  }
  const auto page = ReadResourceFile("help/" + std::to_string(context) + ".html");
  state.window->setHtml(
      page ? QString::fromLatin1(page->data(), static_cast<qsizetype>(page->size()))
           : QStringLiteral("<p>There is no help page for topic %1.</p>").arg(context));
  state.window->show();
  state.window->raise();
}

void CloseHelpWindow() {
  if (State().window) State().window->close();
}

int LastHelpTopic() {
  return State().lastTopic;
}

void SetHelpRequestHandler(std::function<void()> handler) {
  State().request = std::move(handler);
}

void RequestHelp() {
  if (State().request) State().request();
}
