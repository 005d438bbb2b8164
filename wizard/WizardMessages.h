// Private window messages between the wizard pages, their sheet and the main frame.
#pragma once

#include "platform/ui/WinTypes.h"

// Pages to their sheet. The member page number travels in wParam of ADD_PAGE and REMOVE_PAGE;
// ENABLE_NEXT enables Next when wParam is nonzero.
constexpr UINT WM_SHEET_ADD_PAGE = WM_USER + 0x06;
constexpr UINT WM_SHEET_SHOW_FINISH = WM_USER + 0x07;
constexpr UINT WM_SHEET_ENABLE_BACK = WM_USER + 0x08;
constexpr UINT WM_SHEET_SHOW_NEXT = WM_USER + 0x09;
constexpr UINT WM_SHEET_DISABLE_BACK = WM_USER + 0x0A;
constexpr UINT WM_SHEET_REMOVE_PAGE = WM_USER + 0x0C;
constexpr UINT WM_SHEET_RESTORE_INPUTS = WM_USER + 0x0D;
constexpr UINT WM_SHEET_ENABLE_NEXT = WM_USER + 0x11;
constexpr UINT WM_SHEET_SHOW_EDIT_MAP = WM_USER + 0x16;
constexpr UINT WM_SHEET_HIDE_EDIT_MAP = WM_USER + 0x17;
constexpr UINT WM_SHEET_REFRESH_TITLE = WM_USER + 0x19;

// A page to itself: show the picture dialog of the cabinet type (F5).
constexpr UINT WM_PAGE_SHOW_PICTURE = WM_USER + 0x18;

// Pages to the main frame, which handles them; always posted.
constexpr UINT WM_FRAME_OPEN_CONVERTER = WM_USER + 0x1A;
constexpr UINT WM_FRAME_CLOSE_CONVERTER = WM_USER + 0x1B;
constexpr UINT WM_FRAME_CLOSE_FLANGE_ESTIMATOR = WM_USER + 0x1D;
