// The written file as an independent reader (openpyxl) sees it.
#include <gtest/gtest.h>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "platform/workbook/CellNumbers.h"
#include "platform/workbook/Workbook.h"

using namespace workbook;

namespace {

// One line a cell: reference|type|value|bold|alignment|number format; then the sheet's set-up.
const char* kDumpScript = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.font.b:
            continue
        print(f"{c.coordinate}|{c.data_type}|{c.value!r}|{int(bool(c.font.b))}|{c.alignment.horizontal}|{c.number_format}")
b = ws.column_dimensions['B']
print("widths", ws.column_dimensions['A'].width, b.width, b.min, b.max)
print("orientation", ws.page_setup.orientation)
)";

}  // namespace

TEST(XlsxWrite, IndependentReaderSeesValuesFormatsAndLayout) {
  ScratchFolder folder;
  Application app;
  auto book = app.GetWorkbooks().Add();
  Worksheet& sheet = book->ActiveSheet();
  sheet.Cells(1, 1).PutValue("Report File: x");
  sheet.Cells(1, 1).SetBold();
  // PutValue turns a text that reads as a number into one. The script must see B2 as type n with
  // all four decimals, although the format shows only three.
  sheet.Cells(2, 2).PutValue("1234.5678");
  sheet.Cells(2, 2).SetNumberFormat("#,##0.000");
  sheet.Cells(3, 2).PutValue("12");
  sheet.Cells(3, 2).SetNumberFormat("#,##0");
  sheet.Cells(3, 3).PutValue("N/A ");
  sheet.Cells(3, 3).SetHorizontalAlignment(kAlignRight);
  // A text that looks like a formula stays a string: the reader must report type s and the text
  // itself, not a formula or the result 3.
  sheet.Cells(4, 1).PutValue("=1+2");
  sheet.Cells(5, 1).PutValue("T \xC2\xB0" "F \xC3\xBC");
  sheet.Cells(6, 2).SetBold();  // bold but empty
  // The exponent form counts as a number too: -0.5 times 1000 is read back as -500.
  sheet.Cells(7, 1).PutValue("-0.5e3");
  // A decimal comma makes no number, so this stays text, also when the tests run in a
  // decimal-comma locale.
  sheet.Cells(8, 1).PutValue("1,5");
  sheet.Cells(9, 1).PutText("goes on ");
  sheet.Cells(9, 1).SetNumberFormat("@");
  sheet.Cells(1, 1).SetColumnWidth(45.0);
  // Column A keeps the 45 set just before. The standard width covers the rest, which openpyxl
  // reports as one group under B, from column 2 to 16384.
  sheet.SetStandardWidth(12.0);
  sheet.SetLandscape(true);
  const auto path = folder.Path() / "out.xlsx";
  book->SaveAs(path);
  book->Close();
  app.Quit();

  EXPECT_EQ(RunPython(kDumpScript, {path.string()}),
            "A1|s|'Report File: x'|1|None|General\n"
            "B2|n|1234.5678|0|None|#,##0.000\n"
            "B3|n|12|0|None|#,##0\n"
            "C3|s|'N/A '|0|right|General\n"
            "A4|s|'=1+2'|0|None|General\n"
            "A5|s|'T °F ü'|0|None|General\n"
            "B6|n|None|1|None|General\n"
            "A7|n|-500|0|None|General\n"
            "A8|s|'1,5'|0|None|General\n"
            "A9|s|'goes on '|0|None|@\n"
            // A width of n characters is stored with the cell padding of the default font.
            "widths 45.7109375 12.7109375 2 16384\n"
            "orientation landscape\n");
}

TEST(XlsxWrite, RoundTripThroughOwnReaderKeepsValueTexts) {
  ScratchFolder folder;
  Application app;
  auto book = app.GetWorkbooks().Add();
  Worksheet& sheet = book->ActiveSheet();
  // Each pair is the text put in and the text expected back. Numbers lose their padding, so
  // "1234.500" comes back as "1234.5", while " 1" keeps its blank because it is held as text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"text", "text"}, {"0.0", "0"}, {"1234.500", "1234.5"}, {"=A1", "=A1"},
      {"", ""},         {"12", "12"}, {"inf", "inf"},          {" 1", " 1"}};
  for (std::size_t i = 0; i < cases.size(); ++i)
    sheet.Cells(static_cast<int>(i) + 1, 3).PutValue(cases[i].first);
  const auto path = folder.Path() / "round.xlsx";
  book->SaveAs(path);

  // The written book stays open beside the one read, so that the loop can compare the model in
  // memory with the file.
  auto read = app.GetWorkbooks().Open(path);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(read->ActiveSheet().Cells(static_cast<int>(i) + 1, 3).Value(), cases[i].second)
        << "written as \"" << cases[i].first << "\"";
    // The model answers as the file does.
    EXPECT_EQ(sheet.Cells(static_cast<int>(i) + 1, 3).Value(), cases[i].second);
  }
  // A cell that was never written reads as empty text instead of raising.
  EXPECT_EQ(read->ActiveSheet().Cells(100, 100).Value(), "");
  // The sheet keeps its name, a new one the name a spreadsheet program gives it.
  EXPECT_EQ(read->ActiveSheet().Name(), "Sheet1");
  sheet.SetName("Input form");
  // Saving again to the same path replaces the file, and the new name is then checked on a freshly
  // opened book, since the first one was read before the change.
  book->SaveAs(path);
  EXPECT_EQ(app.GetWorkbooks().Open(path)->ActiveSheet().Name(), "Input form");
}

TEST(XlsxWrite, CellsOutsideTheSheetAndUnwritableFilesRaise) {
  ScratchFolder folder;
  Application app;
  auto book = app.GetWorkbooks().Add();
  // Rows and columns count from 1, so 0 is already outside.
  EXPECT_THROW(book->ActiveSheet().Cells(0, 1), AutomationError);
  EXPECT_THROW(book->ActiveSheet().Cells(1, kMaxColumns + 1), AutomationError);
  // SaveAs does not create the folder "missing", so the file cannot be written and the call has to
  // raise.
  EXPECT_THROW(book->SaveAs(folder.Path() / "missing" / "x.xlsx"), AutomationError);
  book->Close();
  // The book object can still be called after Close, but it no longer hands out a sheet.
  EXPECT_THROW(book->ActiveSheet(), AutomationError);
}

// Number texts become numbers that show their digits, so that formulas count them and the
// sheet shows what was typed; what reads back is the same number.
TEST(XlsxWrite, NumberTextsBecomeNumbersThatShowTheirDigits) {
  ScratchFolder folder;
  Application app;
  auto book = app.GetWorkbooks().Add();
  Worksheet& sheet = book->ActiveSheet();
  // The decimals typed choose the format: "0.500" gives 0.000 and "12" gives 0. With an exponent
  // the number keeps General. The empty text in row 6 leaves no value, hence no C6 line below.
  const std::vector<std::string> texts = {"0.500", "12", "-3.25", "1e-5", "K\xC3\xBChl", "",
                                          "0.1", "1234567.125", " 5"};
  for (std::size_t i = 0; i < texts.size(); ++i)
    sheet.Cells(static_cast<int>(i) + 1, 3).PutNumberText(texts[i]);
  // One page wide with the height left open: the reader sees a height of 0. A width missing from
  // the file counts as 1 in the script, which is the default of the format.
  sheet.SetFitToPagesWide(1);
  const auto path = folder.Path() / "numbers.xlsx";
  book->SaveAs(path);

  EXPECT_EQ(RunPython(R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            print(f"{c.coordinate}|{c.data_type}|{c.value!r}|{c.number_format}")
print("fit", ws.sheet_properties.pageSetUpPr.fitToPage, (1 if ws.page_setup.fitToWidth is None else ws.page_setup.fitToWidth), ws.page_setup.fitToHeight)
)",
                      {path.string()}),
            "C1|n|0.5|0.000\n"
            "C2|n|12|0\n"
            "C3|n|-3.25|0.00\n"
            "C4|n|1e-05|General\n"
            "C5|s|'Kühl'|General\n"
            "C7|n|0.1|0.0\n"
            "C8|n|1234567.125|0.000\n"
            "C9|s|' 5'|General\n"
            "fit True 1 0\n");

  Worksheet& read = app.GetWorkbooks().Open(path)->ActiveSheet();
  // Value gives the number without the typed zeros; those live only in the number format, checked
  // below.
  EXPECT_EQ(read.Cells(1, 3).Value(), "0.5");
  EXPECT_EQ(read.Cells(7, 3).Value(), "0.1");
  // The number and the format that shows its digits as typed come back too.
  const struct {
    // Rows are the index in texts plus 1. Row 4 is left out, as its General format does not repeat
    // the typed digits.
    int row;
    double number;
    const char* format;
  } typed[] = {{1, 0.5, "0.000"}, {2, 12, "0"}, {3, -3.25, "0.00"}, {7, 0.1, "0.0"},
               {8, 1234567.125, "0.000"}};
  for (const auto& t : typed) {
    // Find can return null, so the loop must stop there before it reads the cell.
    const Cell* cell = read.Find(t.row, 3);
    ASSERT_NE(cell, nullptr);
    // The comparison is exact on purpose: 0.1 must come back as the very same double.
    EXPECT_EQ(cell->number, t.number) << t.row;
    EXPECT_EQ(cell->numberFormat, t.format) << t.row;
  }
  EXPECT_EQ(read.Cells(8, 3).Value(), "1234567.125");
  EXPECT_EQ(read.FitToPagesWide(), 1);
}

// The text of a number reads back as the same double: fifteen digits where they do, all
// seventeen where they do not.
TEST(CellNumberText, ReadsBackAsTheSameNumber) {
  const struct {
    double value;
    // 0.1 + 0.2 in fifteen digits would read 0.3, another double, so it needs seventeen; 115.779
    // comes back exactly from fifteen and keeps its short text. Negative zero keeps its sign.
    const char* text;
  } cases[] = {{0.1 + 0.2, "0.30000000000000004"}, {115.779, "115.779"}, {1e-7, "1e-07"},
               {100000, "100000"}, {-0.0, "-0"}, {1.0 / 3.0, "0.33333333333333331"}};
  for (const auto& c : cases) {
    Cell cell;
    cell.kind = Cell::Kind::Number;
    cell.number = c.value;
    EXPECT_EQ(CellValueText(cell), c.text);
  }
}
