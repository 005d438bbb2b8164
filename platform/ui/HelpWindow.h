// Help: a window that shows the page of a context number.
#pragma once

// Opens (or brings forward) the help window on the topic's page.
void ShowHelpTopic(int context);
// The topic shown last, 0 when help was never opened.
int LastHelpTopic();
