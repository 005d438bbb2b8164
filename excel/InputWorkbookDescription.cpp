#include "excel/InputWorkbookDescription.h"

#include <algorithm>

namespace inputbook {

namespace {

// The form has five rows of 85 characters; only the first 999 bytes are looked at.
constexpr std::size_t kRows = 5;
constexpr std::size_t kRowWidth = 85;
constexpr std::size_t kLooked = 999;

// The length of the first row of a line: after its last blank within the row, or the whole
// row's width for a word longer than a row.
std::size_t FirstRowOf(const std::string& line) {
  if (line.size() <= kRowWidth) return line.size();
  const std::size_t blank = line.rfind(' ', kRowWidth - 1);
  return blank != std::string::npos && blank > 0 ? blank + 1 : kRowWidth;
}

// Every row that FirstRowOf breaks off ends so: in a blank, or as a word cut at the width.
bool EndsAsBroken(const std::string& row) {
  return !row.empty() &&
         (row.back() == ' ' || (row.size() == kRowWidth && row.find(' ', 1) == std::string::npos));
}

}  // namespace

std::vector<DescriptionRow> DescriptionRows(const std::string& description) {
  const std::string text = description.substr(0, std::min(description.size(), kLooked));
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size() && lines.size() < kRows; ++i) {
    if (text[i] == '\r') {
      lines.push_back(line);
      line.clear();
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      line += text[i];
    }
  }
  // A last line without a line end is a line all the same.
  const bool endsWithoutLineEnd = !line.empty() && lines.size() < kRows;
  if (endsWithoutLineEnd) lines.push_back(line);
  // A longer line goes on over the next rows, so that none of it is lost.
  std::vector<DescriptionRow> rows;
  bool allPlaced = false;
  for (std::size_t at = 0; at < lines.size() && rows.size() < kRows; ++at) {
    std::string rest = lines[at];
    do {
      const std::size_t cut = FirstRowOf(rest);
      rows.push_back({rest.substr(0, cut), cut < rest.size()});
      rest.erase(0, cut);
    } while (!rest.empty() && rows.size() < kRows);
    allPlaced = at + 1 == lines.size() && rest.empty();
  }
  // The description's end is marked only where its row cannot be taken for a broken one, which
  // a row typed below would continue.
  if (endsWithoutLineEnd && allPlaced && description.size() <= kLooked)
    rows.back().joined = !EndsAsBroken(rows.back().text);
  return rows;
}

std::string DescriptionOfRows(const std::vector<DescriptionRow>& rows) {
  const auto holds = [&rows](std::size_t i) { return i < rows.size() && !rows[i].text.empty(); };
  std::size_t last = 0;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (holds(i)) last = i;
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0 && !holds(i)) continue;
    const DescriptionRow& row = rows[i];
    text += row.text;
    const bool goesOn = row.joined && holds(i) &&
                        (EndsAsBroken(row.text) ? holds(i + 1) : i == last);
    if (!goesOn) text += "\r\n";
  }
  return text;
}

}  // namespace inputbook
