// The Cycle Parameters dialog and the evaporator sheets as the main view runs them for its
// Cycle Parameters, Evaporator and Interchanger commands.
#pragma once

#include "mainwindow/SectionSheets.h"

class CWnd;

SectionSheetRunner CycleParametersCommand(CWnd* view);
SectionSheetRunner EvaporatorCommand(CWnd* view);
SectionSheetRunner InterchangerCommand(CWnd* view);
