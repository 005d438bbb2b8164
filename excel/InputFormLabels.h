// The form's labels as a workbook holds them: a row deleted or inserted in a spreadsheet
// program moves every value below it into another input's row, so the labels are checked
// before any value is taken.
#pragma once

#include <optional>
#include <string>

#include "platform/workbook/Workbook.h"

namespace inputbook {

struct MovedRow {
  int row;
  std::string reason;  // what the row should hold, where that now stands and what to do
};

// Nothing when column B of `row` holds the label the blank form gives it (blanks and letter
// case aside) or a wording of its own; else, when it is empty or holds another row's label, why
// the row cannot be read.
std::optional<MovedRow> MovedRowAt(const workbook::Worksheet& sheet, int row);

// The first row read for cabinet type `type` that MovedRowAt refuses.
std::optional<MovedRow> FirstMovedRow(const workbook::Worksheet& sheet, int type);

}  // namespace inputbook
