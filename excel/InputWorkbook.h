// Writing the current inputs into a copy of the blank form, and reading a workbook of that
// form back into the input model.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "excel/InputWorkbookDescription.h"
#include "excel/InputWorkbookLayout.h"
#include "excel/InputWorkbookRows.h"

class CAnalysisApp;
class CCycleDoc;

namespace inputbook {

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
  // The user chose to keep the model rather than characters of the workbook's texts.
  bool declined = false;
};

// Characters of a value cell's text that an input file cannot keep.
struct UnkeptCharacters {
  int row;  // the cell is in column C
  std::u32string characters;
};

// Asked before a read whose texts would lose characters takes the workbook: true takes it
// with each of them replaced by "?", false keeps the model as it was.
using AcceptReplaced = std::function<bool(const std::vector<UnkeptCharacters>&)>;

// Reads an open sheet of the form into a copy of `app` and takes the copy only when every row
// could be read; "Calculated" cells are computed on the copy before it is taken. Without
// `acceptReplaced` characters are replaced without asking.
ReadOutcome ReadInputSheet(CWorkbookCells& cells, workbook::Worksheet& sheet, CAnalysisApp& app,
                           CCycleDoc& doc, const AcceptReplaced& acceptReplaced = {});

// Opens the workbook at `path` and reads its active sheet as ReadInputSheet does.
ReadOutcome ReadInputWorkbook(CWorkbookCells& cells, const std::filesystem::path& path,
                              CAnalysisApp& app, CCycleDoc& doc,
                              const AcceptReplaced& acceptReplaced = {});

// The closing steps of every read, also after a cancelled one: finds the model's map files
// (setting the dual loop for cabinet type 9) and returns the message for the user, empty when
// nothing is wrong.
std::string CheckReadReferences(CAnalysisApp& app, CCycleDoc& doc, bool refrigerantInvalid);

}  // namespace inputbook
