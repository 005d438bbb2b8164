/*
 * Implements the in-memory cell model and the objects that reach into it. A Range holds only a
 * sheet pointer and a position: its cell writes go through Worksheet::At, which creates the cell
 * when absent, and its reads through Find, which does not. Workbooks shares ownership of the books
 * it hands out until CloseAll; from then on their ActiveSheet throws, and so does SaveAs, which
 * goes through it.
 */
#include "platform/workbook/Workbook.h"

#include "platform/workbook/CellNumbers.h"
#include "platform/workbook/XlsxFiles.h"

namespace workbook {

namespace {

void CheckPosition(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
    throw AutomationError("Cell (" + std::to_string(row) + ", " + std::to_string(column) +
                          ") is outside the worksheet.");
}

}  // namespace

std::string CellValueText(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Empty:
      return {};
    case Cell::Kind::Text:
      return cell.text;
    case Cell::Kind::Boolean:
      return cell.number != 0 ? "TRUE" : "FALSE";
    case Cell::Kind::Error:
      throw AutomationError("The cell holds the error value " + cell.text + ".");
    case Cell::Kind::Uncalculated:
      throw AutomationError(
          "The cell holds a formula whose value the file does not hold; open the workbook in a "
          "spreadsheet program and save it there, so that its formulas are calculated.");
    case Cell::Kind::Number:
      break;
  }
  return DecimalText(cell.number);
}

Cell& Range::Target() { return m_sheet->At(m_row, m_column); }

// Changes only the value, so bold, fill and number format stay. An emptied cell remains in the
// sheet with its look, and its old number no longer counts because the kind decides.
void Range::PutValue(const std::string& text) {
  Cell& cell = Target();
  double number = 0;
  if (text.empty()) {
    cell.kind = Cell::Kind::Empty;
    cell.text.clear();
  } else if (ParseDecimal(text, number)) {
    cell.kind = Cell::Kind::Number;
    cell.number = number;
    cell.text.clear();
  } else {
    cell.kind = Cell::Kind::Text;
    cell.text = text;
  }
}

void Range::PutNumberText(const std::string& text) {
  PutValue(text);
  Cell& cell = Target();
  // "0.500" is stored as 0.5 with the format "0.000". A number with an exponent, such as "1e3",
  // clears a format set earlier, so a format of the caller's own must be set after this call.
  if (cell.kind == Cell::Kind::Number) cell.numberFormat = DigitsFormat(text);
}

void Range::PutText(const std::string& text) {
  Cell& cell = Target();
  cell.kind = text.empty() ? Cell::Kind::Empty : Cell::Kind::Text;
  cell.text = text;
}

std::string Range::Value() const {
  const Cell* cell = m_sheet->Find(m_row, m_column);
  return cell ? CellValueText(*cell) : std::string();
}

void Range::SetBold(bool bold) { Target().bold = bold; }

void Range::SetHorizontalAlignment(int alignment) {
  Target().rightAligned = alignment == kAlignRight;
}

void Range::SetNumberFormat(const std::string& format) { Target().numberFormat = format; }

void Range::SetFill(unsigned rgb) { Target().fill = rgb & 0xFFFFFFu; }

void Range::SetColumnWidth(double width) { m_sheet->SetColumnWidth(m_column, width); }

// The range points back at this sheet and must not outlive it.
Range Worksheet::Cells(int row, int column) {
  CheckPosition(row, column);
  return Range(*this, row, column);
}

const Cell* Worksheet::Find(int row, int column) const {
  const auto it = m_cells.find({row, column});
  return it == m_cells.end() ? nullptr : &it->second;
}

Cell& Worksheet::At(int row, int column) {
  CheckPosition(row, column);
  // The map adds a default cell when there is none. References to its cells stay valid as others
  // are added.
  return m_cells[{row, column}];
}

void Worksheet::SetColumnWidth(int column, double width) {
  CheckPosition(1, column);
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (!(width >= 0 && width <= 255))
    throw AutomationError("A column width must lie between 0 and 255 characters.");
  m_columnWidths[column] = width;
}

Worksheet& Workbook::ActiveSheet() {
  if (m_closed) throw AutomationError("The workbook is closed.");
  return m_sheet;
}

void Workbook::SaveAs(const std::filesystem::path& path) { WriteXlsx(ActiveSheet(), path); }

std::shared_ptr<Workbook> Workbooks::Add() {
  auto book = std::make_shared<Workbook>();
  m_open.push_back(book);
  return book;
}

std::shared_ptr<Workbook> Workbooks::Open(const std::filesystem::path& path,
                                          const std::set<int>& columns) {
  auto book = std::make_shared<Workbook>();
  // Reading comes before the book is listed, so a refused file leaves no half-filled book among
  // the open ones.
  ReadXlsx(path, book->ActiveSheet(), columns);
  m_open.push_back(book);
  return book;
}

void Workbooks::CloseAll() {
  // Callers may still hold a book after the list lets go of it, so each is marked closed first.
  for (const auto& book : m_open) book->Close();
  m_open.clear();
}

}  // namespace workbook
