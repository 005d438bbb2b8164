#include "platform/ui/HelpWindow.h"

#include <QPointer>
#include <QTextBrowser>

#include "platform/ui/ResourceFiles.h"

namespace {

struct HelpState {
  QPointer<QTextBrowser> window;
  int lastTopic = 0;
  std::function<void()> request;
};

HelpState& State() {
  static HelpState state;
  return state;
}

}  // namespace

void ShowHelpTopic(int context) {
  HelpState& state = State();
  state.lastTopic = context;
  if (!state.window) {
    state.window = new QTextBrowser;
    state.window->setAttribute(Qt::WA_DeleteOnClose);
    state.window->setWindowTitle(QStringLiteral("VEMO Help"));
    state.window->resize(560, 440);
  }
  const auto page = ReadResourceFile("help/" + std::to_string(context) + ".html");
  state.window->setHtml(
      page ? QString::fromLatin1(page->data(), static_cast<qsizetype>(page->size()))
           : QStringLiteral("<p>There is no help page for topic %1.</p>").arg(context));
  state.window->show();
  state.window->raise();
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
