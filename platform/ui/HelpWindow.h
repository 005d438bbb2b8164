// Help: a window that shows the page of a context number.
#pragma once

#include <functional>

// Opens (or brings forward) the help window on the topic's page.
void ShowHelpTopic(int context);
// Closes the help window if it is open.
void CloseHelpWindow();
// The topic shown last, 0 when help was never opened.
int LastHelpTopic();

// What the Help key asks for in a dialog: the program decides which topic that is.
void SetHelpRequestHandler(std::function<void()> handler);
void RequestHelp();
