// Private window messages of the refrigeration-system pages beside the wizard family.
#pragma once

#include "platform/ui/WinTypes.h"

// The milk-cooler design page to itself: compare its evaporator arrangement with the cabinet's
// cold-wall flag once the opening or the click has been handled.
constexpr UINT WM_PAGE_CHECK_COLD_WALL = WM_USER + 0x30;
