// The Cycle Parameters dialog, the evaporator sheets and the condenser sheet as the main view
// runs them for its Cycle Parameters, Evaporator and Condenser commands.
#pragma once

#include "mainwindow/SectionSheets.h"

class CWnd;

SectionSheetRunner CycleParametersCommand(CWnd* view);
SectionSheetRunner EvaporatorCommand(CWnd* view);
SectionSheetRunner CondenserCommand(CWnd* view);
