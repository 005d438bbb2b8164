// The .xlsx file behind a workbook: writing the whole model, reading the active sheet's values.
#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

#include "platform/workbook/Workbook.h"

namespace workbook {

// Bounds of the reader, so that a damaged or hostile file cannot exhaust memory or time. They
// bound what is held; the parts that may grow with the user's data (the sheet, the shared
// texts) are read as a stream and hold only what the cells read need.
struct XlsxReadLimits {
  std::size_t maxPartBytes = 16u << 20;  // a part held whole: the workbook, relations, styles
  // A streamed part, inflated: a bound on time only, about a second. Far beyond the sheet of
  // any input form: 100,000 rows of 10 numbers beside it are some 40 MB.
  std::size_t maxStreamedBytes = 256u << 20;
  std::size_t maxCells = 500000;  // cells read
  std::size_t maxParts = 10000;   // entries in the archive
  // The text of all cells read together: one long shared text named by many cells would
  // otherwise be copied into each.
  std::size_t maxTextBytes = 16u << 20;
};

void WriteXlsx(const Worksheet& sheet, const std::filesystem::path& path);
// `columns` as Workbooks::Open takes them.
void ReadXlsx(const std::filesystem::path& path, Worksheet& sheet,
              const std::set<int>& columns = {}, const XlsxReadLimits& limits = {});

// "B12" as row 12, column 2; false when it is no reference inside the sheet's limits.
bool ParseCellReference(const char* text, int& row, int& column);
// Row 12, column 2 as "B12".
std::string CellName(int row, int column);

}  // namespace workbook
