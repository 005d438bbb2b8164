// The Cabinet Design sheet as the main view runs it for its Cabinet Design command.
#pragma once

#include "mainwindow/commands/SectionSheets.h"

class CWnd;

SectionSheetRunner CabinetDesignCommand(CWnd* view);
