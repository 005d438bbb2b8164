// Messages, commands and help topics of the map utility. Its private messages lie in a range
// of their own, apart from the analysis program's.
#pragma once

#include "platform/ui/WinTypes.h"

// Posted to the main frame: wParam a page command, lParam 0.
constexpr UINT WM_SHOWPAGE = WM_USER + 0x200;

constexpr UINT ID_PAGE_DESCRIPTION = 32773;
constexpr UINT ID_PAGE_MAP = 32774;
constexpr UINT ID_PAGE_PLOTS = 32775;
constexpr UINT ID_PAGE_SMOOTHED_MAP = 32776;

constexpr UINT ID_MAP_SAVE_AS = 32771;
constexpr UINT ID_MAP_DELETE = 32772;

constexpr int kMapFrameResource = 128;
constexpr int kMapAboutDialog = 100;
constexpr int kDescriptionForm = 102;
constexpr int kMapEntryForm = 130;

constexpr int kHelpDescription = 100;
constexpr int kHelpMap = 110;
