// The view's calculator commands and the main frame's modeless tools: the conversion
// calculator, the heat-leak estimators, the door wedge and view factor calculators.
#pragma once

#include <array>

#include "mainwindow/commands/MainWindowIds.h"

class CommandFrame;
class CommandHost;

inline constexpr UINT ID_VIEW_CALCULATIONS = 32803;
inline constexpr UINT ID_DOOR_WEDGE = 32822;
inline constexpr std::array<UINT, 2> kViewToolCommands = {ID_VIEW_CALCULATIONS, ID_DOOR_WEDGE};

// "Unit Conversion" asks the frame for the calculator; the two modal calculators are centred
// over the work area beside the panel. Shown reports are drawn again afterwards.
void RunViewToolCommand(CommandHost& host, UINT id);

// Gives the frame the makers of its modeless tools.
void RegisterToolDialogs(CommandFrame& frame);
