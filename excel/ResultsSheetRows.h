// Writing helpers of the results workbook: a number as its report text, a row of cells.
#pragma once

#include <string>

#include "excel/WorkbookCells.h"

// "%.3f" of a finite value; "N/A" for a value that is not finite (a division by zero).
std::string ResultNumber(double value);

// The sheet and the cell operations of one workbook operation.
struct ResultsSheet {
  CWorkbookCells& cells;
  workbook::Worksheet& sheet;
  void Text(int row, int column, const std::string& text) {
    cells.PutCellText(row, column, text, sheet);
  }
  void Number(int row, int column, double value) { Text(row, column, ResultNumber(value)); }
  void Bold(int row, int column) { cells.SetCellBold(row, column, sheet); }
  void Right(int row, int column) { cells.SetCellRightAligned(row, column, sheet); }
  void BoldText(int row, int column, const std::string& text) {
    Text(row, column, text);
    Bold(row, column);
  }
  void RightText(int row, int column, const std::string& text) {
    Text(row, column, text);
    Right(row, column);
  }
};
