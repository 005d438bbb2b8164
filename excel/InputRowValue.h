// One value cell of the input form, taken by its row's domain: the one rule by which every
// row of a workbook is read.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "excel/InputWorkbookRows.h"
#include "platform/workbook/Workbook.h"

namespace inputbook {

// Why a cell was refused, naming the cell, what it holds and what its row takes.
class CellRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct RowValue {
  std::string text;  // a text field's new text (Windows-1252)
  int whole = 0;     // a count's, code's or flag's number; 0 for an empty optional cell
  // Characters of a text cell that the text could not keep: each stands as "?" in `text`.
  std::u32string unkept = {};
};

// `cell` is null for an empty cell; `label` names the row's input; `modelText` is the input's
// text before the read: a number cell that holds its value gives it back as it was typed.
// A number outside the physical range of the input `id` is refused in the words of the check
// before a run; an empty cell is left to that check.
RowValue TakeRowValue(int row, const workbook::Cell* cell, const Domain& domain,
                      const std::string& label, const std::string& modelText,
                      std::optional<Input> id);

}  // namespace inputbook
