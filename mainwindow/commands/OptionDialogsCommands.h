// The view's commands that open the option, property and hint dialogs.
#pragma once

#include <array>

#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/hints/HintsDialog.h"
#include "mainwindow/options/OptionDialogsAdjustFactors.h"
#include "mainwindow/options/OptionDialogsConvergence.h"
#include "mainwindow/options/OptionDialogsDescription.h"
#include "mainwindow/options/OptionDialogsInitialConditions.h"
#include "mainwindow/options/PropQueryDlg.h"

class CommandHost;

inline constexpr std::array<UINT, 7> kViewOptionCommands = {
    ID_DESCRIBE_ANALYSIS,      ID_OPTIONS_TOLERANCES,
    ID_OPTIONS_ADJUST_FACTORS, ID_OPTIONS_INITIAL_CONDITIONS,
    ID_REFRIGERANT_ROUTINE,    ID_REFRIGERANT_PROPERTIES,
    ID_FIRST_RUN_HINTS};

// Runs one of kViewOptionCommands: the dialog is centred over the work area beside the panel,
// a report shown behind it stays painted, and a dialog that changed inputs marks them changed.
void RunViewOptionCommand(CommandHost& host, UINT id);
