// The results workbook of a successful run: title, description, summary of loads and daily
// energy, the cabinet's constant loads, the cycle data of each loop and the simulation
// details, saved in the results folder under the model's title and the time of the run.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>

#include "excel/WorkbookCells.h"

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;
class CCycleSolver;

// What the workbook reports; it never changes it.
struct ResultsWorkbookInputs {
  const CAnalysisApp& app;
  const CCycleDoc& doc;
  const CCabinetLoads& loads;
  const CCycleSolver& solver;
  bool noSolution = false;  // the run found no solution
};

// "<title>_<yyyymmdd>-<hhmm>.xlsx" (".xls" unless the xlsx flag is set) inside the folder.
// Every character that is not allowed in a file name, a path separator or a control
// character among them, becomes "_"; a title of nothing else, dots and blanks ("???" of a new
// model, "..") gives "Untitled", so that the name says what it is and no title can name a file
// outside the folder. A title too long for a file name of the folder's file system
// is cut, so that the workbook can always be created.
std::filesystem::path ResultsWorkbookPath(const std::filesystem::path& folder,
                                          const std::string& title, const std::tm& runTime,
                                          bool xlsx);

// Fills the sheet from row 1 and leaves cells.m_nReportRow on the last row written.
void FillResultsSheet(CWorkbookCells& cells, workbook::Worksheet& sheet,
                      const ResultsWorkbookInputs& in, const std::tm& runTime);

// The two simulation details blocks; each starts three rows below the row cursor and leaves
// it on its last row.
void WriteSimulationDetailsLower(CWorkbookCells& cells, workbook::Worksheet& sheet,
                                 const ResultsWorkbookInputs& in);
void WriteSimulationDetailsUpper(CWorkbookCells& cells, workbook::Worksheet& sheet,
                                 const ResultsWorkbookInputs& in);

// The whole operation: fills a new workbook, replaces any file of its name and saves it.
// Returns the path saved; a failure raises workbook::AutomationError after the workbook was
// closed, and leaves the run's results untouched.
std::filesystem::path WriteExcelReport(CWorkbookCells& cells, const ResultsWorkbookInputs& in,
                                       const std::filesystem::path& resultsFolder,
                                       const std::tm& runTime);
