#include "platform/ui/MessageBoxWindow.h"

#include <QPushButton>

#include "platform/ui/DisplayText.h"
#include "platform/ui/Wnd.h"

namespace {

QMessageBox::Icon IconOf(UINT icon) {
  switch (icon) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONASTERISK:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

struct Choice {
  const char* text;
  int id;
};

std::vector<Choice> ChoicesOf(UINT buttons) {
  switch (buttons) {
    case MB_OKCANCEL:
      return {{"OK", IDOK}, {"Cancel", IDCANCEL}};
    case MB_YESNOCANCEL:
      return {{"&Yes", IDYES}, {"&No", IDNO}, {"Cancel", IDCANCEL}};
    case MB_YESNO:
      return {{"&Yes", IDYES}, {"&No", IDNO}};
    case MB_RETRYCANCEL:
      return {{"&Retry", IDRETRY}, {"Cancel", IDCANCEL}};
    default:
      return {{"OK", IDOK}};
  }
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(const MessageBoxRecord& box)
    : m_box(CWnd::FromHandle(box.owner) ? CWnd::FromHandle(box.owner)->Widget() : nullptr),
      m_buttons(box.Buttons()) {
  m_box.setWindowTitle(ToDisplay(box.caption));
  m_box.setText(box.utf8 ? QString::fromStdString(box.text) : ToDisplay(box.text));
  m_box.setIcon(IconOf(box.Icon()));
  for (const Choice& choice : ChoicesOf(m_buttons)) {
    const auto role = choice.id == IDCANCEL || choice.id == IDNO ? QMessageBox::RejectRole
                                                                 : QMessageBox::AcceptRole;
    QAbstractButton* button = m_box.addButton(QString::fromLatin1(choice.text), role);
    // Escape answers Cancel wherever the box offers it; the box could not tell Cancel from No.
    if (choice.id == IDCANCEL) m_box.setEscapeButton(button);
    m_answers.emplace_back(button, choice.id);
  }
}

int MessageBoxWindow::Answer() const {
  for (const auto& [button, id] : m_answers) {
    if (m_box.clickedButton() == button) return id;
  }
  return m_buttons == MB_OK ? IDOK : IDCANCEL;
}
