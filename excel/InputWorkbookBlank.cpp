#include "excel/InputWorkbookBlank.h"

#include <set>

#include "excel/InputWorkbookLayout.h"
#include "excel/InputWorkbookRows.h"

namespace inputbook {

namespace {

constexpr unsigned kTitleShade = 0xBDD7EE;  // light blue band of a section title
constexpr unsigned kValueShade = 0xFFF2CC;  // pale yellow: a cell the user may fill
// Saved with a fixed creation time, so that every build makes the same bytes.
constexpr std::time_t kFormCreated = 1767225600;  // 2026-01-01 00:00 UTC

}  // namespace

void BuildBlankForm(workbook::Worksheet& sheet) {
  sheet.SetColumnWidth(kTitleColumn, 4);
  sheet.SetColumnWidth(kLabelColumn, 62);
  sheet.SetColumnWidth(kValueColumn, 30);
  sheet.SetCreated(kFormCreated);
  // One page wide, so that every label prints beside its value.
  sheet.SetFitToPagesWide(1);

  for (const SectionTitle& title : SectionTitles()) {
    sheet.Cells(title.row, kTitleColumn).PutText(title.title);
    for (int column = kTitleColumn; column <= kValueColumn; ++column) {
      workbook::Range cell = sheet.Cells(title.row, column);
      cell.SetFill(kTitleShade);
      cell.SetBold();
    }
  }

  std::set<int> rows;
  for (const InputRow& r : InputRows()) rows.insert(r.row);
  for (const int row : rows) {
    const std::string label = BlankLabel(row);
    if (!label.empty()) sheet.Cells(row, kLabelColumn).PutText(label);
    sheet.Cells(row, kValueColumn).SetFill(kValueShade);
  }
}

void WriteBlankForm(const std::filesystem::path& path) {
  workbook::Workbook book;
  BuildBlankForm(book.ActiveSheet());
  book.SaveAs(path);
}

}  // namespace inputbook
