// The .xlsx file behind a workbook: writing the whole model, reading the active sheet's values.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/workbook/Workbook.h"

namespace workbook {

// Bounds of the reader, so that a damaged or hostile file cannot exhaust memory or time.
struct XlsxReadLimits {
  std::size_t maxPartBytes = 16u << 20;  // one inflated XML part
  std::size_t maxCells = 500000;
  std::size_t maxSharedStrings = 500000;
  std::size_t maxParts = 10000;  // entries in the archive
  // The text of all cells together: one long shared text named by many cells would
  // otherwise be copied into each.
  std::size_t maxTextBytes = 16u << 20;
};

void WriteXlsx(const Worksheet& sheet, const std::filesystem::path& path);
void ReadXlsx(const std::filesystem::path& path, Worksheet& sheet,
              const XlsxReadLimits& limits = {});

// "B12" as row 12, column 2; false when it is no reference inside the sheet's limits.
bool ParseCellReference(const char* text, int& row, int& column);
// Row 12, column 2 as "B12".
std::string CellName(int row, int column);

}  // namespace workbook
