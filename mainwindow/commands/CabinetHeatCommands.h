// The Temperatures, Accessories and Anti-sweat sheets as the main view runs them for its
// section commands.
#pragma once

#include "mainwindow/commands/SectionSheets.h"

class CWnd;

SectionSheetRunner TemperaturesCommand(CWnd* view);
SectionSheetRunner AccessoriesCommand(CWnd* view);
SectionSheetRunner AntiSweatCommand(CWnd* view);
