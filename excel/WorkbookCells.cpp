/*
 * Carries cell texts between the model's bytes and the workbook's UTF-8, converting on every read
 * and write, and formats cells through the shared range.
 */
#include "excel/WorkbookCells.h"

#include "core/Windows1252Text.h"

CWorkbookCells::CWorkbookCells() : m_pExcelApp(std::make_unique<workbook::Application>()) {}

std::string CWorkbookCells::GetCellText(int row, int column, workbook::Worksheet& sheet) const {
  return Utf8ToWindows1252(sheet.Cells(row, column).Value());
}

void CWorkbookCells::PutCellText(int row, int column, const std::string& text,
                                 workbook::Worksheet& sheet) {
  sheet.Cells(row, column).PutValue(Windows1252ToUtf8(text));
}

void CWorkbookCells::SetCellBold(int row, int column, workbook::Worksheet& sheet) {
  // The range stays on this cell afterwards, replacing the one an earlier format call left.
  m_pRange = sheet.Cells(row, column);
  m_pRange->SetBold();
}

void CWorkbookCells::SetCellRightAligned(int row, int column, workbook::Worksheet& sheet) {
  m_pRange = sheet.Cells(row, column);
  m_pRange->SetHorizontalAlignment(workbook::kAlignRight);
}
