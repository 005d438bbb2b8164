// The Cycle Parameters dialog and the evaporator sheets as the main view runs them for its
// Cycle Parameters, Evaporator, Compressor and Interchanger commands.
#pragma once

#include "mainwindow/SectionSheets.h"

class CWnd;

SectionSheetRunner CycleParametersCommand(CWnd* view);
SectionSheetRunner EvaporatorCommand(CWnd* view);
SectionSheetRunner InterchangerCommand(CWnd* view);
// After "Edit Map" the map utility is started on the map chosen last.
SectionSheetRunner CompressorCommand(CWnd* view);
