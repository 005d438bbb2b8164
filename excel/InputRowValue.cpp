#include "excel/InputRowValue.h"

#include <cmath>

#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "core/WholeNumber.h"
#include "core/Windows1252Text.h"
#include "excel/InputWorkbookLayout.h"
#include "platform/workbook/CellNumbers.h"

namespace inputbook {

namespace {

std::string Shown(const workbook::Cell& cell) {
  switch (cell.kind) {
    case workbook::Cell::Kind::Number: return workbook::DecimalText(cell.number);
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

// The text of a number cell: the model's own text when it is the same number, else the digits
// the cell's format shows, else the shortest text of the number.
std::string NumberText(double value, const workbook::Cell& cell, const std::string& modelText) {
  if (const auto typed = WholeNumber(modelText); typed && *typed == value) return modelText;
  if (std::string shown = workbook::ShownDigits(value, cell.numberFormat); !shown.empty())
    return shown;
  return workbook::DecimalText(value);
}

bool InRange(const ::InputRow& row, const std::string& text) {
  return row.quantity.range.Holds(TypedInputNumber(text));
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

  if (empty) return {};
  std::string text = cell->kind == Kind::Number ? NumberText(cell->number, *cell, modelText)
                                                : Utf8ToWindows1252(cell->text);
  if (text.size() > domain.length)
    throw CellRefused(where + " holds a text of " + std::to_string(text.size()) +
                      " characters, but " + input + " takes at most " +
                      std::to_string(domain.length) + ".");
  if (domain.kind == Domain::Name)
    return {std::move(text), 0, CharactersWindows1252Lacks(cell->text)};
  if (domain.kind == Domain::NumberOrCalculated && text == kCalculated) return {std::move(text), 0};
  if (cell->kind != Kind::Number && !WholeNumber(text)) return refuse("\"" + text + "\"");
  if (id) {
    const ::InputRow& inputRow = RowOf(*id);
    if (inputRow.quantity.name && !InRange(inputRow, text))
      throw CellRefused(where + " holds \"" + text + "\"." + InputRangeMessage(inputRow));
  }
  return {std::move(text), 0};
}

}  // namespace inputbook
