// The rows of the input workbook: which input of the model each row holds for which
// cabinet types, how its cell text converts, and its label on the blank form; a row is written
// and read where the run reads its input. One table serves the blank form, the writer and the
// reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputGroups.h"
#include "core/InputId.h"
#include "core/InputUse.h"
#include "core/TextLimits.h"

class CAnalysisApp;

namespace inputbook {

enum class Form : unsigned char {
  Text,     // the input exactly as stored
  Integer,  // decimal digits; read as a C integer (leading blanks, one sign, 0 when none)
  Flag,     // "1" written only when set; read as set when the integer is exactly 1
  FlagBoth, // "1" or "0"; read as Flag
  Code,     // a row the writer and the reader decode themselves (codes, flags, names)
};

// What a row's cell may hold: the reader refuses anything else, naming the row and the cell,
// as the pages refuse what their fields cannot take.
struct Domain {
  enum Kind : unsigned char {
    Name,                // a text
    Number,              // empty, a number cell, or a text that is wholly a number
    NumberOrCalculated,  // as Number, or the marker the reader computes
    Whole,               // a whole number from min to max
  };
  Kind kind = Number;
  int min = 0;
  int max = 0;
  bool optional = false;  // Whole: an empty cell reads as 0
  std::size_t length = kMaxInputTextLength;
};

// A row carries a value, and its cell is written and read, where the run reads its input (or
// the input it follows) for a cabinet type of the row.
struct InputRow {
  int row;
  unsigned types;  // bit t for cabinet type t; every bit for rows of all types
  Form form;
  const char* label;  // column B of the blank form; null where another entry of the row gives it
  // A text for Form::Text, a whole number for the other forms; none for Form::Code.
  std::optional<Input> input;
  bool upper = false;  // the row belongs to the upper section's evaporator or condenser
  std::optional<Input> twin;  // a second text that follows a changed text
  Domain domain = {};
  // The row carries a value while the run reads this input; its own range is judged only where
  // the run reads its own input: a fan's motor efficiency shows with the fan, and counts only
  // for a fan that draws power.
  std::optional<Input> follows = std::nullopt;
};

// The entries in reading order; a row may have several entries for different cabinet types.
const std::vector<InputRow>& InputRows();

struct SectionTitle {
  int row;
  const char* title;
};
const std::vector<SectionTitle>& SectionTitles();

// The label of a row on the blank form: the labels of its entries, each once, joined.
std::string BlankLabel(int row);

// Whether the row carries a value for the model as the choices stand.
bool RowCarries(const InputRow& row, const InputChoices& choices, const CAnalysisApp& app);
// Whether the reader judges the range of the row's cell.
bool RowJudged(const InputRow& row, const InputChoices& choices, const CAnalysisApp& app);

// The row of a type's air-side choice: the upright types share the cold-wall choice's row.
int AirSideRowOf(const EvaporatorBlockInputs& block);

}  // namespace inputbook
