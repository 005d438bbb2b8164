// The messages of the heat-leak estimators: the pages ask the main frame to open one, and an
// estimator's "Use" tells the page that recorded itself in CAnalysisApp::m_notifyWnd. None
// carries parameters, except the availability question, whose wParam is an open message.
#pragma once

#include "platform/ui/WinTypes.h"

// Pages to the main frame; always posted.
constexpr UINT WM_FRAME_OPEN_FLANGE_ESTIMATOR = WM_USER + 0x1C;
constexpr UINT WM_FRAME_OPEN_GASKET_ESTIMATOR = WM_USER + 0x20;
constexpr UINT WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR = WM_USER + 0x26;
constexpr UINT WM_FRAME_OPEN_BREAKER_ESTIMATOR = WM_USER + 0x28;
// Pages to the main frame, sent: 1 when the frame can open the estimator of that open message.
constexpr UINT WM_FRAME_HAS_ESTIMATOR = WM_USER + 0x30;

// An estimator's "Use" to the page: the thermal-break and gasket results are posted, the
// anti-sweat energy is sent.
constexpr UINT WM_PAGE_USE_BREAKER_RESULT = WM_USER + 0x1E;
constexpr UINT WM_PAGE_USE_GASKET_RESULT = WM_USER + 0x1F;
constexpr UINT WM_PAGE_USE_ANTISWEAT_ENERGY = WM_USER + 0x27;

// What the bottle-cooler thermal-break estimator computes.
enum EstimatorMode { EST_HEAT_LEAK = 0, EST_FRACTION = 1 };
