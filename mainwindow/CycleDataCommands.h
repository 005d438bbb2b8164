// The Cycle Parameters dialog and the evaporator sheets as the main view runs them for its
// Cycle Parameters and Evaporator commands.
#pragma once

#include "mainwindow/SectionSheets.h"

class CWnd;

SectionSheetRunner CycleParametersCommand(CWnd* view);
SectionSheetRunner EvaporatorCommand(CWnd* view);
