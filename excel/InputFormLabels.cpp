#include "excel/InputFormLabels.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

#include "core/Windows1252Text.h"
#include "excel/InputWorkbookLayout.h"
#include "excel/InputWorkbookRows.h"

namespace inputbook {

namespace {

// A label as compared: blanks trimmed and runs of blanks made one, letters in lower case, so
// that a user's retyped or re-spaced label still counts as the form's.
std::string Comparable(const std::string& label) {
  std::string text;
  bool blank = false;
  for (const unsigned char c : label) {
    if (std::isspace(c)) {
      blank = !text.empty();
      continue;
    }
    if (blank) text += ' ';
    blank = false;
    text += static_cast<char>(std::tolower(c));
  }
  return text;
}

std::string LabelText(const workbook::Cell* cell) {
  if (!cell || cell->kind != workbook::Cell::Kind::Text) return {};
  return Utf8ToWindows1252(cell->text);
}

struct FormLabel {
  std::string shown;   // as the blank form holds it
  std::string wanted;  // as compared
};

// Every labelled row of the form, made once: a read checks several hundred rows.
const std::map<int, FormLabel>& FormLabels() {
  static const std::map<int, FormLabel> labels = [] {
    std::map<int, FormLabel> made;
    for (const InputRow& r : InputRows()) {
      if (made.count(r.row)) continue;
      std::string shown = BlankLabel(r.row);
      if (shown.empty()) continue;
      std::string wanted = Comparable(shown);
      made.emplace(r.row, FormLabel{std::move(shown), std::move(wanted)});
    }
    return made;
  }();
  return labels;
}

}  // namespace

std::optional<MovedRow> MovedRowAt(const workbook::Worksheet& sheet, int row) {
  const auto label = FormLabels().find(row);
  if (label == FormLabels().end()) return std::nullopt;
  const std::string& expected = label->second.shown;
  const std::string& wanted = label->second.wanted;
  const std::string held = LabelText(sheet.Find(row, kLabelColumn));
  const std::string heldComparable = Comparable(held);
  if (heldComparable == wanted) return std::nullopt;
  // The writers word some rows for the cabinet type, and a user may reword a label: any text
  // that is no other row's label leaves the row where it was.
  if (!heldComparable.empty() &&
      std::none_of(FormLabels().begin(), FormLabels().end(),
                   [&](const auto& other) { return other.second.wanted == heldComparable; }))
    return std::nullopt;

  // Where the label went: the nearest row that holds it, within what a few rows deleted or
  // inserted move; farther off it is another row's label of the same words.
  constexpr int kMovedAtMost = 20;
  int found = 0;
  for (const auto& [key, cell] : sheet.AllCells()) {
    if (key.second != kLabelColumn || std::abs(key.first - row) > kMovedAtMost ||
        Comparable(LabelText(&cell)) != wanted)
      continue;
    if (found == 0 || std::abs(key.first - row) < std::abs(found - row)) found = key.first;
  }
  const std::string should = "Row " + std::to_string(row) + " should be \"" + expected + "\"";
  if (found != 0)
    return MovedRow{row, should + ", which now stands in row " + std::to_string(found) +
                             ": rows were deleted or inserted above it; undo that and read "
                             "again."};
  const std::string holds = held.empty() ? "nothing" : "\"" + held + "\"";
  return MovedRow{row, should + ", but the cell B" + std::to_string(row) + " holds " + holds +
                           ": the form's rows or labels were changed; undo that and read again."};
}

std::optional<MovedRow> FirstMovedRow(const workbook::Worksheet& sheet, int type) {
  std::set<int> rows;
  for (const InputRow& r : InputRows())
    if (r.types & TypeBit(type)) rows.insert(r.row);
  for (const int row : rows)
    if (auto moved = MovedRowAt(sheet, row)) return moved;
  return std::nullopt;
}

}  // namespace inputbook
