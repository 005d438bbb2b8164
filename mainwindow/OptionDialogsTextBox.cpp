#include "mainwindow/OptionDialogsTextBox.h"

#include <QEvent>
#include <QPlainTextEdit>

#include "platform/ui/Dialog.h"
#include "platform/ui/DisplayText.h"

namespace {

// Moves the focus on to a window whenever the box gets it.
class FocusPasser : public QObject {
 public:
  FocusPasser(QObject* parent, HWND target) : QObject(parent), m_target(target) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      if (CWnd* target = CWnd::FromHandle(m_target)) target->SetFocus();
    }
    return false;
  }

 private:
  HWND m_target;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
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

void CMultiLineTextBox::SetMargins(int left, int right) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(Widget())) {
    box->setContentsMargins(left, 0, right, 0);
  }
}

void CMultiLineTextBox::PassFocusTo(HWND target) {
  if (auto* box = qobject_cast<QPlainTextEdit*>(Widget())) {
    box->setReadOnly(true);
    box->installEventFilter(new FocusPasser(box, target));
  }
}
