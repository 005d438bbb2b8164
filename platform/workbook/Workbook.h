// Spreadsheet automation objects (application, workbooks, one worksheet each, one-cell
// ranges) over an in-memory cell model. Texts are UTF-8. Every failure is an AutomationError.
#pragma once

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace workbook {

class AutomationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sheet's limits, as the file format has them.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

constexpr int kAlignRight = -4152;

struct Cell {
  // Uncalculated: a formula whose value its file does not hold.
  enum class Kind { Empty, Text, Number, Boolean, Error, Uncalculated };
  Kind kind = Kind::Empty;
  std::string text;  // Text: the text; Error: the error's code
  double number = 0; // Number; Boolean as 0 or 1
  bool bold = false;
  bool rightAligned = false;
  std::string numberFormat;
  unsigned fill = 0;  // background colour 0xRRGGBB; 0 for none
};

// The cell's value as a text: a text as it is, a number in the shortest decimal form that
// reads back as the same number. An error value, and a formula without its value, cannot be
// turned into a text and raise AutomationError.
std::string CellValueText(const Cell& cell);

class Worksheet;

// One cell of a worksheet, addressed by 1-based row and column.
class Range {
 public:
  Range(Worksheet& sheet, int row, int column) : m_sheet(&sheet), m_row(row), m_column(column) {}
  // As the server does: a text that reads as a number becomes that number (so number
  // formats apply); any other text, one beginning with "=" included, stays a text.
  void PutValue(const std::string& text);
  // Keeps the text a text, whatever it reads as.
  void PutText(const std::string& text);
  // As PutValue, and a number keeps the text's digits after the point on show ("0.500"
  // shows as 0.500), so that it is a number to formulas and reads as typed.
  void PutNumberText(const std::string& text);
  std::string Value() const;
  void SetBold(bool bold = true);
  void SetHorizontalAlignment(int alignment);
  void SetNumberFormat(const std::string& format);
  void SetFill(unsigned rgb);
  // The width of the range's column, in characters.
  void SetColumnWidth(double width);

 private:
  Cell& Target();
  Worksheet* m_sheet;
  int m_row;
  int m_column;
};

class Worksheet {
 public:
  using CellKey = std::pair<int, int>;  // row, column
  Range Cells(int row, int column);
  const Cell* Find(int row, int column) const;
  Cell& At(int row, int column);

  // The name the workbook gives the sheet.
  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  void SetStandardWidth(double width) { m_standardWidth = width; }
  double StandardWidth() const { return m_standardWidth; }
  void SetColumnWidth(int column, double width);
  const std::map<int, double>& ColumnWidths() const { return m_columnWidths; }
  // The format of every cell that has none of its own.
  void SetDefaultNumberFormat(const std::string& format) { m_defaultNumberFormat = format; }
  const std::string& DefaultNumberFormat() const { return m_defaultNumberFormat; }
  void SetLandscape(bool landscape) { m_landscape = landscape; }
  bool Landscape() const { return m_landscape; }
  // Printing scales the sheet to this many pages across (0: no scaling), as many down as it
  // needs.
  void SetFitToPagesWide(int pages) { m_fitToPagesWide = pages; }
  int FitToPagesWide() const { return m_fitToPagesWide; }
  // The creation time the saved file records; 0 for the time of saving. A fixed time makes
  // the same sheet save to the same bytes.
  void SetCreated(std::time_t created) { m_created = created; }
  std::time_t Created() const { return m_created; }
  const std::map<CellKey, Cell>& AllCells() const { return m_cells; }

 private:
  std::map<CellKey, Cell> m_cells;
  // As a spreadsheet program names the first sheet of a new workbook.
  std::string m_name = "Sheet1";
  std::map<int, double> m_columnWidths;
  double m_standardWidth = 8.43;
  std::string m_defaultNumberFormat;
  bool m_landscape = false;
  int m_fitToPagesWide = 0;
  std::time_t m_created = 0;
};

class Workbook {
 public:
  Worksheet& ActiveSheet();
  // Writes the whole model as an .xlsx file (replacing one of that name).
  void SaveAs(const std::filesystem::path& path);
  void Close() { m_closed = true; }
  bool Closed() const { return m_closed; }

 private:
  Worksheet m_sheet;
  bool m_closed = false;
};

class Workbooks {
 public:
  std::shared_ptr<Workbook> Add();
  // Reads the values of the active worksheet of an .xlsx file; a file that is not a readable
  // workbook, or one beyond the reader's bounds, raises AutomationError with the reason.
  // Only the cells of `columns` (1-based) are read and held, of all columns when it is empty:
  // what else the sheet holds then costs time, but neither memory nor a bound.
  std::shared_ptr<Workbook> Open(const std::filesystem::path& path,
                                 const std::set<int>& columns = {});
  void CloseAll();

 private:
  std::vector<std::shared_ptr<Workbook>> m_open;
};

class Application {
 public:
  Workbooks& GetWorkbooks() { return m_workbooks; }
  void Quit() { m_workbooks.CloseAll(); }

 private:
  Workbooks m_workbooks;
};

}  // namespace workbook
