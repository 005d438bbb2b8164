// The Compartments sheet as the main view runs it for its Compartments command.
#pragma once

#include "mainwindow/commands/SectionSheets.h"

class CWnd;

SectionSheetRunner CompartmentsCommand(CWnd* view);
