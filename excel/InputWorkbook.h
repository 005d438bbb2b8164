// Writing the current inputs into a copy of the blank form, and reading a workbook of that
// form back into the input model.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "excel/InputWorkbookLayout.h"
#include "excel/InputWorkbookRows.h"

class CAnalysisApp;
class CCycleDoc;

namespace inputbook {

// The choices of the model that select its rows, as the writer derives them.
Layout LayoutOfModel(const CAnalysisApp& app);

// The description as rows 7 to 11 carry it: a line per row, a line longer than a row going on
// over the next rows, at most five rows.
std::vector<std::string> DescriptionLines(const std::string& description);

// Writes the model's inputs into the open sheet, a fresh copy of the blank form.
void FillInputSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, const CAnalysisApp& app,
                    const CCycleDoc& doc, const std::tm& now);

// The whole write: a fresh copy of the blank form, filled and saved as paths.result.
// Raises workbook::AutomationError when the form cannot be opened or the result saved.
void WriteInputWorkbook(CWorkbookCells& cells, const CAnalysisApp& app, const CCycleDoc& doc,
                        const Paths& paths, const std::tm& now);

struct ReadOutcome {
  bool opened = false;  // the workbook could be opened
  std::string sheet;    // the name of the sheet read (Windows-1252)
  bool taken = false;   // its inputs replaced the model
  // Why the workbook was refused (the model is then as it was), naming the row at fault.
  std::string failure;
  bool refrigerantInvalid = false;
  // What the heat-leak models said while they ran.
  std::vector<std::string> notes;
};

// Reads an open sheet of the form into a copy of `app` and takes the copy only when every row
// could be read; "Calculated" cells are computed on the copy before it is taken.
ReadOutcome ReadInputSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, CAnalysisApp& app,
                           CCycleDoc& doc);

// Opens the workbook at `path` and reads its active sheet as ReadInputSheet does.
ReadOutcome ReadInputWorkbook(CWorkbookCells& cells, const std::filesystem::path& path,
                              CAnalysisApp& app, CCycleDoc& doc);

// The closing steps of every read, also after a cancelled one: finds the model's map files
// (setting the dual loop for cabinet type 9) and returns the message for the user, empty when
// nothing is wrong.
std::string CheckReadReferences(CAnalysisApp& app, CCycleDoc& doc, bool refrigerantInvalid);

}  // namespace inputbook
