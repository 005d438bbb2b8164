// The Excel menu's "&Write" (the current inputs into a copy of the blank input workbook,
// opened in the spreadsheet program) and "&Read..." (an input workbook into the model).
#pragma once

#include <array>

#include "platform/ui/WinTypes.h"

constexpr UINT ID_EXCEL_READ = 32815;
constexpr UINT ID_EXCEL_WRITE = 32827;
inline constexpr std::array<UINT, 2> kExcelInputCommands = {ID_EXCEL_READ, ID_EXCEL_WRITE};

class CommandHost;

void RunExcelInputCommand(CommandHost& host, UINT id);
