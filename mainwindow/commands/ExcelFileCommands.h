// The Excel menu's commands that open an existing workbook with the desktop's spreadsheet
// program ("&Edit..." in the program's Files folder, "View &Results..." in the results folder),
// and "Delete Excel Output File ...".
#pragma once

#include <array>
#include <filesystem>

#include "platform/ui/WinTypes.h"

constexpr UINT ID_EXCEL_EDIT = 32817;
constexpr UINT ID_VIEW_RESULTS = 32823;
constexpr UINT ID_DELETE_EXCEL_OUTPUT = 32824;
inline constexpr std::array<UINT, 3> kExcelFileCommands = {ID_EXCEL_EDIT, ID_VIEW_RESULTS,
                                                           ID_DELETE_EXCEL_OUTPUT};

class CommandHost;

// Asks for an existing file in the results folder (nonzero) or the Files folder; the path
// chosen or typed, whatever its extension, or an empty path on Cancel.
std::filesystem::path ChooseExcelFile(const CommandHost& host, int inResultsFolder);

// Asks for an existing workbook in the results folder (nonzero) or the Files folder; the
// chosen path when it ends in "xls" or "xlsx", else an empty path. The current directory stays.
std::filesystem::path PromptExcelFileName(const CommandHost& host, int inResultsFolder);

void RunExcelFileCommand(CommandHost& host, UINT id);
