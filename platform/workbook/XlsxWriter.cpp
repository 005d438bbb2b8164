// Writes the cell model through libxlsxwriter.
#include <locale.h>
#include <xlsxwriter.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/workbook/XlsxFiles.h"

namespace workbook {

namespace {

// Closing is also what frees the workbook in libxlsxwriter, so a handle abandoned by an exception
// must still go through workbook_close.
struct BookCloser {
  void operator()(lxw_workbook* book) const {
    if (book) workbook_close(book);
  }
};
using BookHandle = std::unique_ptr<lxw_workbook, BookCloser>;

// Why the file cannot be made, in the system's words, when the writer knows no better.
std::string CreationFault(const std::filesystem::path& path) {
  // Append mode creates a missing file but leaves an existing one's contents alone, so the probe
  // can run on a file the user already has. Whether it existed is asked first, because afterwards
  // a file made by the probe looks like any other. An empty result means the open succeeded and
  // there is nothing to add.
  std::error_code ignored;
  const bool existed = std::filesystem::exists(path, ignored);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) return std::strerror(errno);
  std::fclose(file);
  if (!existed) std::filesystem::remove(path, ignored);
  return {};
}

void Check(lxw_error error, const std::filesystem::path& path) {
  if (error == LXW_NO_ERROR) return;
  std::string reason = lxw_strerror(error);
  // The library's text for this error is general, so the system's reason, such as a denied
  // permission, replaces it when the probe finds one.
  if (error == LXW_ERROR_CREATING_XLSX_FILE)
    if (const std::string fault = CreationFault(path); !fault.empty()) reason = fault;
  throw AutomationError("The workbook \"" + path.string() + "\" cannot be saved: " + reason + ".");
}

// libxlsxwriter prints numbers (values, widths, margins) with the C library's formatting,
// which follows the locale: a decimal comma would make the file invalid. This thread writes
// in the C locale while the guard lives, whatever the process has set.
class CNumbersOnThisThread {
 public:
  CNumbersOnThisThread() : m_c(newlocale(LC_ALL_MASK, "C", locale_t{})) {
    if (!m_c) throw AutomationError("The C locale cannot be made for writing a workbook.");
    // uselocale changes the calling thread alone and returns what was in force, which the
    // destructor puts back before freeing the C locale; a locale still in use must not be freed.
    m_previous = uselocale(m_c);
  }
  ~CNumbersOnThisThread() {
    uselocale(m_previous);
    freelocale(m_c);
  }
  CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
  CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

 private:
  locale_t m_c;
  locale_t m_previous{};
};

// One format object per distinct look, as the file format wants.
class FormatCache {
 public:
  FormatCache(lxw_workbook* book, const std::string& defaultNumberFormat)
      : m_book(book), m_default(defaultNumberFormat) {}
  lxw_format* For(const Cell& cell) {
    // A cell without a number format of its own takes the sheet's default, so the key holds the
    // format in effect and both spellings share one object.
    const std::string& numberFormat = cell.numberFormat.empty() ? m_default : cell.numberFormat;
    // Null means no formatting at all. A fill of 0 counts as no fill, and with a non-empty default
    // number format even a plain cell gets a format.
    if (!cell.bold && !cell.rightAligned && numberFormat.empty() && cell.fill == 0) return nullptr;
    const auto key = std::make_tuple(cell.bold, cell.rightAligned, numberFormat, cell.fill);
    auto it = m_formats.find(key);
    if (it != m_formats.end()) return it->second;
    lxw_format* format = workbook_add_format(m_book);
    if (!format) throw AutomationError("Out of memory for a cell format.");
    if (cell.bold) format_set_bold(format);
    if (cell.rightAligned) format_set_align(format, LXW_ALIGN_RIGHT);
    if (!numberFormat.empty()) format_set_num_format(format, numberFormat.c_str());
    if (cell.fill != 0) {
      format_set_pattern(format, LXW_PATTERN_SOLID);
      format_set_bg_color(format, static_cast<lxw_color_t>(cell.fill));
    }
    m_formats.emplace(key, format);
    return format;
  }

 private:
  lxw_workbook* m_book;
  std::string m_default;
  // The pointers belong to the workbook, which frees them on closing; the cache must not be used
  // after that.
  std::map<std::tuple<bool, bool, std::string, unsigned>, lxw_format*> m_formats;
};

// Columns with their own width keep it; every other column gets the standard width.
void WriteColumnWidths(lxw_worksheet* ws, const Worksheet& sheet,
                       const std::filesystem::path& path) {
  // The first column, counted from 1, that has no width yet. With own widths at 3 and 5, the
  // standard width goes to 1-2, then 4, then 6 to kMaxColumns; neighbours such as 3 and 4 leave no
  // gap and the call between them is skipped. This relies on the widths coming in ascending column
  // order.
  int next = 1;
  const auto standard = [&](int last) {
    if (last >= next)
      Check(worksheet_set_column(ws, static_cast<lxw_col_t>(next - 1),
                                 static_cast<lxw_col_t>(last - 1), sheet.StandardWidth(), nullptr),
            path);
  };
  for (const auto& [column, width] : sheet.ColumnWidths()) {
    standard(column - 1);
    Check(worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1),
                               static_cast<lxw_col_t>(column - 1), width, nullptr),
          path);
    next = column + 1;
  }
  standard(kMaxColumns);
}

}  // namespace

void WriteXlsx(const Worksheet& sheet, const std::filesystem::path& path) {
  // Declared before the book so that it is destroyed after it: closing writes the XML, and must
  // still do so in the C locale, even when an exception unwinds.
  const CNumbersOnThisThread cLocale;
  const std::string name = path.string();
  BookHandle book(workbook_new(name.c_str()));
  if (!book) throw AutomationError("The workbook \"" + name + "\" cannot be created.");
  lxw_worksheet* ws = workbook_add_worksheet(book.get(), sheet.Name().c_str());
  if (!ws) throw AutomationError("The workbook \"" + name + "\" cannot be created.");
  // Zero means no creation time is known, and the properties are then left to the library.
  if (sheet.Created() != 0) {
    lxw_doc_properties properties{};
    properties.created = sheet.Created();
    Check(workbook_set_properties(book.get(), &properties), path);
  }
  FormatCache formats(book.get(), sheet.DefaultNumberFormat());

  for (const auto& [key, cell] : sheet.AllCells()) {
    // The model counts rows and columns from 1 and the library from 0, so key (1, 1) is written at
    // (0, 0).
    const auto row = static_cast<lxw_row_t>(key.first - 1);
    const auto column = static_cast<lxw_col_t>(key.second - 1);
    lxw_format* format = formats.For(cell);
    switch (cell.kind) {
      case Cell::Kind::Empty:
      case Cell::Kind::Uncalculated:  // its value is unknown
        // A blank record exists just to carry a look; without a format there is nothing to store.
        if (format) Check(worksheet_write_blank(ws, row, column, format), path);
        break;
      case Cell::Kind::Number:
        Check(worksheet_write_number(ws, row, column, cell.number, format), path);
        break;
      case Cell::Kind::Boolean:
        Check(worksheet_write_boolean(ws, row, column, cell.number != 0, format), path);
        break;
      case Cell::Kind::Text:
      case Cell::Kind::Error:
        // Always a string record: a text beginning with "=" is never a formula.
        Check(worksheet_write_string(ws, row, column, cell.text.c_str(), format), path);
        break;
    }
  }
  WriteColumnWidths(ws, sheet, path);
  if (sheet.Landscape()) worksheet_set_landscape(ws);
  else worksheet_set_portrait(ws);
  // The 0 for height leaves the number of pages down unlimited, so just the width is constrained.
  if (sheet.FitToPagesWide() > 0)
    worksheet_fit_to_pages(ws, static_cast<uint16_t>(sheet.FitToPagesWide()), 0);

  // The file is written here, so failures to create it surface now. The handle lets go first
  // because workbook_close frees the book even when it fails, and a second close would touch freed
  // memory.
  const lxw_error error = workbook_close(book.release());
  Check(error, path);
}

}  // namespace workbook
