// Drives an open sheet as a user does: typing into edit boxes, clicking on a page, pressing
// keys and the wizard's buttons.
#pragma once

#include <string>

#include "platform/ui/Dialog.h"

void TypeInto(CDialog& page, int id, const std::string& text);
void ClickAt(CDialog& page, int x, int y);
void MoveTo(CDialog& page, int x, int y);
// A key pressed while the focus is in a control of the page.
void PressKey(CDialog& page, int id, int qtKey);

// Chooses an entry of a drop-down list as a user does.
void ChooseEntry(CDialog& dialog, int id, int index);
// Whether a control of a window would show while the window shows.
bool IsShown(CDialog& dialog, int id);
// Presses a button of a sheet or dialog, then lets the posted messages run, as the message loop
// would.
void PressAndSettle(CDialog& dialog, int id);
// Whether a check box or radio button is checked.
bool IsChecked(CDialog& dialog, int id);
// The control that has the focus in the page's window, or would have it once active.
bool Focused(CDialog& page, int id);
