// The Excel menu's "&Template...": the template wizard, then the blank input workbook as it is
// or prepared with the wizard's choices, opened in the spreadsheet program.
#pragma once

#include "platform/ui/WinTypes.h"

constexpr UINT ID_EXCEL_TEMPLATE = 32818;

class CommandHost;

void OnExcelTemplate(CommandHost& host);
