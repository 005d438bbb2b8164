// The Cycle Parameters dialog, the evaporator, condenser and compressor sheets and the
// Interchanger dialog as the main view runs them for its commands.
#pragma once

#include "mainwindow/commands/SectionSheets.h"

class CWnd;

SectionSheetRunner CycleParametersCommand(CWnd* view);
SectionSheetRunner EvaporatorCommand(CWnd* view);
SectionSheetRunner CondenserCommand(CWnd* view);
SectionSheetRunner InterchangerCommand(CWnd* view);
// After "Edit Map" the map utility is started on the map chosen last.
SectionSheetRunner CompressorCommand(CWnd* view);
