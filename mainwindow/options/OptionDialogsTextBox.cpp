/*
 * Replaces a dialog template's edit control with a Qt plain text editor that takes over its
 * position, id and tab turn. SetText and GetText translate between CR LF outside and single line
 * feeds in the editor. The box can also be made read-only, with an event filter that hands on the
 * focus it receives.
 */
#include "mainwindow/options/OptionDialogsTextBox.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <functional>

#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayText.h"

namespace {

// Moves the focus on whenever the box gets it.
class FocusPasser : public QObject {
 public:
  FocusPasser(QObject* parent, std::function<void()> passOn)
      : QObject(parent), m_passOn(std::move(passOn)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The callback runs before the box handles the event, and returning false still lets the box
    // have it.
    if (event->type() == QEvent::FocusIn) m_passOn();
    return false;
  }

 private:
  std::function<void()> m_passOn;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, or the line feed within a new CR LF would be
  // found again without end. In "a\nb" the match at 1 gives "a\r\nb" and the search goes on at 3.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

bool CMultiLineTextBox::CreateOver(CDialog& dialog, int id) {
  CWnd* placeholder = dialog.GetDlgItem(id);
  if (!placeholder || !placeholder->Widget() || !dialog.Widget()) return false;
  auto* box = new QPlainTextEdit(dialog.Widget());
  box->setGeometry(placeholder->Widget()->geometry());
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box->setTabChangesFocus(true);
  // Takes the placeholder's turn in the tab order.
  QWidget::setTabOrder(placeholder->Widget(), box);
  placeholder->Widget()->hide();
  placeholder->Widget()->setFocusPolicy(Qt::NoFocus);
  box->show();
  CreateFromWidget(box, &dialog, id);
  return true;
}

void CMultiLineTextBox::SetText(const std::string& text) {
  SetWindowText(Replaced(text, "\r\n", "\n"));
}

std::string CMultiLineTextBox::GetText() const {
  return Replaced(GetWindowText(), "\n", "\r\n");
}

std::string CMultiLineTextBox::GetUtf8Text() const {
  const auto* box = qobject_cast<const QPlainTextEdit*>(Widget());
  return box ? box->toPlainText().toStdString() : std::string();
}

void CMultiLineTextBox::SetMargins(int left, int right) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(Widget())) {
    box->setContentsMargins(left, 0, right, 0);
  }
}

void CMultiLineTextBox::PassFocusTo(HWND target) {
  // The handle is looked up at each focus change, and a null result leaves the focus alone.
  PassFocusOn([target] {
    if (CWnd* window = CWnd::FromHandle(target)) window->SetFocus();
  });
}

void CMultiLineTextBox::PassFocusOn(std::function<void()> passOn) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(Widget())) {
    box->setReadOnly(true);
    // The box is the filter's parent and deletes it.
    box->installEventFilter(new FocusPasser(box, std::move(passOn)));
  }
}
