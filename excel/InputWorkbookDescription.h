// The description as rows 7 to 11 of the input form carry it, and the description those rows
// give back.
#pragma once

#include <string>
#include <vector>

namespace inputbook {

// The format of a description row that no line end follows: the text format, which a
// spreadsheet program keeps through edits and saves and which shows a text as it is.
inline constexpr const char* kJoinedRowFormat = "@";

struct DescriptionRow {
  std::string text;
  // No line end follows the text: its line goes on in the next row, or the description ends
  // here without one.
  bool joined = false;
  bool operator==(const DescriptionRow&) const = default;
};

// A line per row, a line longer than a row going on over the next rows, at most five rows.
std::vector<DescriptionRow> DescriptionRows(const std::string& description);

// The rows' description: row 7 and each further row that holds text, each line ended by CR LF.
// A joined row goes on in the next row while it ends as a row the writer broke ends and the
// next row holds text, so that editing one row changes only that row's text.
std::string DescriptionOfRows(const std::vector<DescriptionRow>& rows);

}  // namespace inputbook
