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
