// The input workbook's form: one worksheet, one input per row, the value in column C, the
// row's label in column B and section titles in column A. The rows named here carry a meaning
// of their own (codes, flags, names) for every writer of the form; the rows of the input
// fields are in InputWorkbookRows.h.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "excel/WorkbookCells.h"

namespace inputbook {

inline constexpr int kTitleColumn = 1;
inline constexpr int kLabelColumn = 2;
inline constexpr int kValueColumn = 3;

enum Row : int {
  kRowDate = 2,
  kRowModelName = 3,
  kRowCabinetType = 4,
  kRowCabinetTypeName = 5,
  kRowDescriptionFirst = 7,  // five lines, 7 to 11
  kRowHousingGiven = 27,     // milk cooler: "1" when the housing area is given in row 28
  kRowHousingArea = 28,
  kRowFrontGlass = 65,
  kRowFrontHalf = 66,
  kRowBackDoors = 77,
  kRowBackGlass = 78,
  kRowBackHalf = 79,
  kRowUpperFrontGlass = 89,
  kRowUpperFrontHalf = 90,
  kRowUpperBackDoors = 99,
  kRowUpperBackGlass = 100,
  kRowUpperBackHalf = 101,
  kRowElectricDefrost = 150,
  kRowAntiSweatSource = 168,  // "1" electric, "2" vapor, "0" none
  kRowAntiSweatCycled = 173,
  kRowGlassAntiSweatFront = 175,
  kRowGlassAntiSweatBack = 181,
  kRowRefrigerant = 189,
  kRowCyclingLoss = 191,
  kRowEvapSuperheat = 195,
  kRowEvapArrangement = 197,  // types 2 and 8: "1" cold wall; types 1, 3, 4, 6, 7: air side given
  kRowEvapUserAirSide = 198,  // types 2, 5, 8, 9
  kRowEvapFanCycles = 204,
  kRowEvapFanDoorOpen = 205,
  kRowEvapFinCode = 216,  // "0" plain, "1" smooth wavy, "2" herringbone
  kRowCondKind = 248,     // "0" wire, "1" tube and fin, "2" microchannel
  kRowCondUserAirSide = 249,
  kRowCondFinCode = 266,  // "1" plain, "2" smooth wavy, "3" herringbone, "4" slit
  kRowMapFile = 314,
  kRowShellInlet = 322,
  kRowEvapDropOverride = 331,
  kRowCondDropOverride = 338,
  kRowUpperEvapUserAirSide = 353,
  kRowUpperFanCycles = 359,
  kRowUpperFanDoorOpen = 360,
  kRowUpperEvapFinCode = 371,
  kRowUpperCondKind = 385,
  kRowUpperCondUserAirSide = 386,
  kRowUpperCondFinCode = 403,
  kRowUpperMapFile = 451,
  kRowUpperRefrigerant = 474,
  kRowFanPulseFraction = 478,
  kRowFanPulsePower = 479,
  kRowUpperFanPulseFraction = 481,
  kRowUpperFanPulsePower = 482,
  kRowLast = 482,
};

// Puts a text of the model into a value cell of the form: a number as a number cell that
// shows the text's digits (so that formulas over it count it), and names, the date and the
// description as texts, whatever they read as.
void PutInputCell(workbook::Worksheet& sheet, int row, const std::string& modelText);

// The marker a user may put in a value cell for the program to compute.
inline constexpr const char* kCalculated = "Calculated";

// The time of writing as row 2 shows it: "%A, %B, %d, %Y at %I:%M %p", in English.
std::string WorkbookDateText(const std::tm& when);

// The blank form and the two copies every writer makes of it.
struct Paths {
  std::filesystem::path blank;        // "archive/blank.xlsx" in the program folder
  std::filesystem::path workingCopy;  // "Files/template.xlsx"
  std::filesystem::path result;       // "Files/DataInputTemplate.xlsx", the file the user edits
};

// The program's "Files" folder, or "Files" in the user's data folder when the program's
// cannot be written (made when missing).
std::filesystem::path FilesFolder(const std::filesystem::path& programFolder,
                                  const std::filesystem::path& dataFolder);
Paths PathsFor(const std::filesystem::path& programFolder,
               const std::filesystem::path& dataFolder);

// Deletes the result and the working copy, copies the blank form over the working copy and
// opens it: cells.m_pWorkbook and cells.m_pSheet then hold it. A copy or a form that cannot
// be opened raises workbook::AutomationError.
void OpenFreshCopy(CWorkbookCells& cells, const Paths& paths);

// Saves the open workbook as the result, closes it and quits the server.
void SaveResult(CWorkbookCells& cells, const Paths& paths);

}  // namespace inputbook
