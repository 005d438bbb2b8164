// What the estimators and calculators add to their edits: result boxes that hand the focus on
// to the button that computes them, edits whose typing or focus the dialog follows, and the
// keys they share (F4 for the conversion calculator, Enter to calculate).
#pragma once

#include <functional>
#include <initializer_list>

#include "platform/ui/Dialog.h"

// When one of the edits takes the focus, the focus moves on to the button.
void PassFocusOn(CDialog& dialog, std::initializer_list<int> edits, int button);
// Calls back when the edit takes the focus.
void OnEditFocus(CDialog& dialog, int edit, std::function<void()> handler);
// Calls back when the user changes the edit's text (not when the program sets it).
void OnUserEdit(CDialog& dialog, int edit, std::function<void()> handler);

// F4 in a tool: asks the main frame for the conversion calculator. True when it was F4.
bool PostConverterKey(CWnd& tool, const MSG& msg);
// Enter, as a key or as its character.
bool IsEnterKey(const MSG& msg);
