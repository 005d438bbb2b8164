// The desktop's window of a message box: icon, text and the buttons of its type, and the answer
// that its buttons, Escape and the close box give.
#pragma once

#include <QMessageBox>
#include <utility>
#include <vector>

#include "platform/ui/Prompts.h"

class MessageBoxWindow {
 public:
  explicit MessageBoxWindow(const MessageBoxRecord& box);

  QMessageBox& Box() { return m_box; }
  // The button that closed the box; a box closed otherwise answers Cancel (OK when OK is its
  // only button).
  int Answer() const;

 private:
  QMessageBox m_box;
  UINT m_buttons;
  std::vector<std::pair<QAbstractButton*, int>> m_answers;
};
