// The main window's size and place on a screen of a given size: 88 % of each side, truncated,
// at most 1014 x 760, centred.
#pragma once

#include "platform/ui/WinTypes.h"

CRect MainFramePlacement(int screenWidth, int screenHeight);
