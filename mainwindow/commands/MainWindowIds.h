// Private window messages of the frame and the view, and the command ids of the main menu.
#pragma once

#include "cabinetinput/estimators/EstimatorMessages.h"
#include "platform/ui/WinTypes.h"
#include "wizard/WizardMessages.h"

// Messages to the view.
constexpr UINT WM_VIEW_REDRAW_AREA = WM_USER + 0x10;
constexpr UINT WM_VIEW_REFRESH_REPORT = WM_USER + 0x12;
constexpr UINT WM_VIEW_SHOW_FIRST_RUN_HINTS = WM_USER + 0x13;
constexpr UINT WM_VIEW_SHOW_TEMPLATE_HINT = WM_USER + 0x25;

// Messages to the frame; the input pages post the converter and estimator ones too
// (wizard/WizardMessages.h, cabinetinput/estimators/EstimatorMessages.h).
constexpr UINT WM_FRAME_RUN_MAP_UTILITY = WM_USER + 0x15;
constexpr UINT WM_FRAME_OPEN_EXCEL_OUTPUT = WM_USER + 0x24;

// Commands of the main menu.
constexpr UINT ID_EVAPORATOR = 32771;
constexpr UINT ID_CONDENSER = 32772;
constexpr UINT ID_COMPRESSOR = 32773;
constexpr UINT ID_INTERCHANGER = 32774;
constexpr UINT ID_CYCLE_PARAMETERS = 32776;
constexpr UINT ID_COMPRESSOR_MAP_PROGRAM = 32777;
constexpr UINT ID_CABINET_DESIGN = 32778;
constexpr UINT ID_COMPARTMENTS = 32779;
constexpr UINT ID_DOORS = 32780;
constexpr UINT ID_TEMPERATURES = 32781;
constexpr UINT ID_ACCESSORIES = 32782;
constexpr UINT ID_ANTI_SWEAT = 32783;
constexpr UINT ID_CABINET_DESKTOP = 32790;
constexpr UINT ID_CYCLE_DESKTOP = 32791;
constexpr UINT ID_STOP_SIMULATION = 32794;
constexpr UINT ID_REPORT_SUMMARY = 32796;
constexpr UINT ID_REPORT_CABINET_LOADS = 32797;
constexpr UINT ID_REPORT_CYCLE_DATA = 32798;
constexpr UINT ID_REPORT_DETAILS = 32799;
constexpr UINT ID_UNIT_CONVERSION = 32805;
constexpr UINT ID_SYNC_DOOR_DATA = 32821;
constexpr UINT ID_REFRIGERANT_ROUTINE = 32811;
constexpr UINT ID_FREQUENT_QUESTIONS = 32812;
constexpr UINT ID_METRIC_UNITS = 32813;
constexpr UINT ID_CONVERT_ULQ_FILE = 32819;
constexpr UINT ID_CONTEXT_HELP_TOPIC = 32825;

// Menu-bar positions the program addresses.
constexpr int kCabinetDataMenu = 1;
constexpr int kCycleDataMenu = 2;
constexpr int kReportsMenu = 4;
constexpr int kOptionsMenu = 6;
constexpr int kToolsMenu = 7;

// Resource id of the frame's menu, accelerators and title.
constexpr int IDR_MAINFRAME = 128;
