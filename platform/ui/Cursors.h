// Cursors by handle: the standard ones by their ids, and the hand cursor resource.
#pragma once

#include <QCursor>

#include "platform/ui/WinTypes.h"

// The hand cursor of the program's resources.
constexpr HCURSOR IDC_HAND_RESOURCE = 528;

HCURSOR LoadStandardCursor(HCURSOR id);
HCURSOR LoadCursorResource(int resourceId);
QCursor ToQtCursor(HCURSOR cursor);
