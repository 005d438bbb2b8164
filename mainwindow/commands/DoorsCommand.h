// The Doors sheet as the main view runs it for its Doors command.
#pragma once

#include "mainwindow/commands/SectionSheets.h"

class CWnd;

SectionSheetRunner DoorsCommand(CWnd* view);
