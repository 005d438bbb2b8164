// A multi-line text box put in place of a dialog template's edit control: Enter starts a new
// line and the text scrolls vertically. Texts keep their CR LF line ends; the box shows plain
// line breaks.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/Wnd.h"

class CDialog;

class CMultiLineTextBox : public CWnd {
 public:
  // Takes the place and id of the dialog's control of that id, which is hidden; false when the
  // dialog has no such control.
  bool CreateOver(CDialog& dialog, int id);

  void SetText(const std::string& text);
  std::string GetText() const;
  // The text as typed, in UTF-8: characters that the model's texts cannot hold included.
  std::string GetUtf8Text() const;
  // Blank margins inside the box, in pixels.
  void SetMargins(int left, int right);
  // The box then only shows its text, and the focus it would take goes to that window.
  void PassFocusTo(HWND target);
  // The same, with the focus moved on by the caller.
  void PassFocusOn(std::function<void()> passOn);
};
