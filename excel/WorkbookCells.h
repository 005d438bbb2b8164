// The document's hold on the spreadsheet server and its four cell operations, through which
// every workbook of the exchange is written and read. Texts here are the model's
// Windows-1252 bytes; the workbook holds them as UTF-8. Rows and columns count from 1.
// Failures are workbook::AutomationError, which the workbook operations catch.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/workbook/Workbook.h"

class CWorkbookCells {
 public:
  CWorkbookCells();

  // The cell's value as a text; an empty cell gives "". Long texts come back whole.
  std::string GetCellText(int row, int column, workbook::Worksheet& sheet) const;
  void PutCellText(int row, int column, const std::string& text, workbook::Worksheet& sheet);
  void SetCellBold(int row, int column, workbook::Worksheet& sheet);
  void SetCellRightAligned(int row, int column, workbook::Worksheet& sheet);

  // The server's application, kept for the document's life.
  std::unique_ptr<workbook::Application> m_pExcelApp;
  // The workbook of the current operation and the active sheet of the input workbook.
  std::shared_ptr<workbook::Workbook> m_pWorkbook;
  workbook::Worksheet* m_pSheet = nullptr;
  // The cell last made bold or right-aligned, or last given a width or number format.
  std::optional<workbook::Range> m_pRange;
  // Row cursor of the results workbook.
  int m_nReportRow = 1;
};
