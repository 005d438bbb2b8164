#include "excel/InputRowValue.h"

#include <cmath>

#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "core/WholeNumber.h"
#include "core/Windows1252Text.h"
#include "excel/InputWorkbookLayout.h"

namespace inputbook {

namespace {

std::string Shown(const workbook::Cell& cell) {
  switch (cell.kind) {
    case workbook::Cell::Kind::Number: return ShortestNumberText(cell.number);
    case workbook::Cell::Kind::Boolean: return cell.number != 0 ? "TRUE" : "FALSE";
    default: return Utf8ToWindows1252(cell.text);
  }
}

std::string Takes(const Domain& d) {
  switch (d.kind) {
    case Domain::Name: return "a text";
    case Domain::Number: return "a number";
    case Domain::NumberOrCalculated: return std::string("a number or \"") + kCalculated + "\"";
    case Domain::Whole:
      return d.min == d.max ? "the whole number " + std::to_string(d.min)
                            : "a whole number from " + std::to_string(d.min) + " to " +
                                  std::to_string(d.max);
  }
  return {};
}

// The model's text of a number: its own text while the run reads the same number from it, so
// that a workbook read back untouched changes nothing, else the shortest text of the number.
std::string ModelNumberText(double value, const std::string& modelText) {
  if (const auto held = ParseLeadingNumber(modelText); held && *held == value) return modelText;
  return ShortestNumberText(value);
}

}  // namespace

RowValue TakeRowValue(int row, const workbook::Cell* cell, const Domain& domain,
                      const std::string& label, const std::string& modelText,
                      std::optional<Input> id) {
  using Kind = workbook::Cell::Kind;
  const std::string where = "the cell C" + std::to_string(row);
  const std::string input = label.empty() ? "this row" : "\"" + label + "\"";
  const auto refuse = [&](const std::string& holds) -> RowValue {
    throw CellRefused(where + " holds " + holds + ", but " + input + " takes " + Takes(domain) +
                      ".");
  };
  if (cell && (cell->kind == Kind::Error || cell->kind == Kind::Uncalculated)) {
    try {
      workbook::CellValueText(*cell);
    } catch (const workbook::AutomationError& e) {
      throw CellRefused(where + ": " + Utf8ToWindows1252(e.what()));
    }
  }
  const bool empty = !cell || cell->kind == Kind::Empty;
  if (cell && cell->kind == Kind::Boolean) return refuse("the truth value " + Shown(*cell));

  if (domain.kind == Domain::Whole) {
    if (empty) return domain.optional ? RowValue{} : refuse("nothing");
    const std::optional<double> number =
        cell->kind == Kind::Number ? std::optional<double>(cell->number)
                                   : WholeNumber(Utf8ToWindows1252(cell->text));
    if (!number || *number != std::floor(*number) || *number < domain.min || *number > domain.max)
      return refuse("\"" + Shown(*cell) + "\"");
    return {IntToString(static_cast<int>(*number)), static_cast<int>(*number)};
  }

  if (empty) {
    if (domain.kind == Domain::Name) return {};
    // An input the run reads must hold a number, as a page refuses an empty box; one it does
    // not read keeps its value.
    return id ? refuse("nothing") : RowValue{modelText, 0};
  }
  const bool numberCell = cell->kind == Kind::Number;
  // What the user typed, as a refusal quotes it.
  std::string typed = Shown(*cell);
  if (domain.kind == Domain::Name && numberCell) typed = ModelNumberText(cell->number, modelText);
  if (domain.kind == Domain::Name ||
      (domain.kind == Domain::NumberOrCalculated && typed == kCalculated)) {
    if (typed.size() > domain.length)
      throw CellRefused(where + " holds a text of " + std::to_string(typed.size()) +
                        " characters, but " + input + " takes at most " +
                        std::to_string(domain.length) + ".");
    return {std::move(typed), 0,
            domain.kind == Domain::Name && !numberCell ? CharactersWindows1252Lacks(cell->text)
                                                       : std::u32string()};
  }
  const std::optional<double> number =
      numberCell ? std::optional<double>(cell->number) : WholeNumber(typed);
  if (!number) return refuse("\"" + typed + "\"");
  if (id) {
    const ::InputRow& inputRow = RowOf(*id);
    if (inputRow.quantity.name && !inputRow.quantity.range.Holds(*number))
      throw CellRefused(where + " holds \"" + typed + "\"." + InputRangeMessage(inputRow));
  }
  return {ModelNumberText(*number, modelText), 0};
}

}  // namespace inputbook
