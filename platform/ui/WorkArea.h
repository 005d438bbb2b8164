// Top-level windows kept within the work area of their screen (the screen less the desktop's
// panels), so that a small screen shows every title bar and button.
#pragma once

#include <QRect>

class QWidget;

// The work area of the screen that holds the window, or of the screen of the window it belongs
// to while it has none.
QRect WorkAreaOf(const QWidget& window);

// Moves a top-level window, frame included, into the work area of its screen, as little as it
// takes. A window that can be resized and is larger than the work area is made to fit it; a
// window of fixed size that cannot fit keeps its top left corner (its title bar) inside.
void KeepInWorkArea(QWidget& window);
// The same within a work area of the caller's.
void KeepInWorkArea(QWidget& window, const QRect& area);
