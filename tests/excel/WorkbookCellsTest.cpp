// The cell operations: the model's Windows-1252 texts reach the file as UTF-8 and come back
// as they were; a text beginning with "=" stays a text.
#include <gtest/gtest.h>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "core/Windows1252Text.h"
#include "excel/WorkbookCells.h"

namespace {

const char* kReadScript = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            print(f"{c.coordinate}|{c.data_type}|{c.value}|{int(bool(c.font.b))}|{c.alignment.horizontal}")
)";

const char* kWriteScript = R"(
import sys, openpyxl
wb = openpyxl.Workbook()
wb.active['A1'] = '\u03c0 \u20ac'
wb.save(sys.argv[1])
)";

}  // namespace

TEST(WorkbookCells, ModelTextsRoundTripThroughTheFileAsUtf8) {
  ScratchFolder folder;
  CWorkbookCells cells;
  cells.m_pWorkbook = cells.m_pExcelApp->GetWorkbooks().Add();
  workbook::Worksheet& sheet = cells.m_pWorkbook->ActiveSheet();
  const std::string degrees = "Set Points (\xB0" "F) \x80 \x81";
  const std::string formula = "=SUM(A1:A9)";
  const std::string longText(300, 'x');
  cells.PutCellText(1, 1, degrees, sheet);
  cells.PutCellText(2, 1, formula, sheet);
  cells.PutCellText(3, 2, "12.500", sheet);
  cells.SetCellBold(1, 1, sheet);
  cells.SetCellRightAligned(3, 2, sheet);
  cells.PutCellText(4, 1, longText, sheet);
  const auto path = folder.Path() / "cells.xlsx";
  cells.m_pWorkbook->SaveAs(path);
  cells.m_pWorkbook->Close();
  cells.m_pExcelApp->Quit();

  EXPECT_EQ(RunPython(kReadScript, {path.string()}),
            "A1|s|Set Points (\xC2\xB0" "F) \xE2\x82\xAC \xC2\x81|1|None\n"
            "A2|s|=SUM(A1:A9)|0|None\n"
            "B3|n|12.5|0|right\n"
            "A4|s|" + longText + "|0|None\n");

  auto read = cells.m_pExcelApp->GetWorkbooks().Open(path);
  workbook::Worksheet& back = read->ActiveSheet();
  EXPECT_EQ(cells.GetCellText(1, 1, back), degrees);
  EXPECT_EQ(cells.GetCellText(2, 1, back), formula);
  EXPECT_EQ(cells.GetCellText(3, 2, back), "12.5");
  EXPECT_EQ(cells.GetCellText(4, 1, back), longText);
  EXPECT_EQ(cells.GetCellText(9, 9, back), "");
}

TEST(WorkbookCells, CharactersWindows1252LacksReadAsQuestionMarks) {
  ScratchFolder folder;
  const auto path = folder.Path() / "greek.xlsx";
  RunPython(kWriteScript, {path.string()});
  CWorkbookCells cells;
  auto book = cells.m_pExcelApp->GetWorkbooks().Open(path);
  EXPECT_EQ(cells.GetCellText(1, 1, book->ActiveSheet()), "? \x80");
}

TEST(Windows1252Text, EveryByteRoundTripsAndBrokenUtf8IsReplaced) {
  std::string all;
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
  const struct {
    const char* utf8;
    const char* bytes;
  } cases[] = {{"\xC3", "?"},           {"a\xE2\x82", "a??"}, {"\x80x", "?x"},
               {"\xE2\x84\xA2", "\x99"}, {"\xF0\x9F\x98\x80", "?"}};
  for (const auto& c : cases) EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.bytes) << c.utf8;
}

// What the conversion replaces is named before it happens: each character once, a "?" typed as
// such and every character of the code page (the euro sign, u umlaut) not among them.
TEST(Windows1252Text, CharactersTheCodePageLacksAreNamedOnce) {
  const struct {
    const char* utf8;
    std::u32string lacking;
    const char* named;
  } cases[] = {
      {"5 \xCE\xA9 \xE2\x89\xA5 4 \xCE\xA9 ? \xE2\x82\xAC \xC3\xBC", U"\u03A9\u2265",
       "\xCE\xA9 (U+03A9), \xE2\x89\xA5 (U+2265)"},
      {"plain? text \xE2\x84\xA2", U"", ""},
      {"a\xE2\x80\x8B" "b", U"\u200B", "\xE2\x80\x8B (U+200B)"},
      {"\xF0\x9F\x98\x80 and \xC3", U"\U0001F600\uFFFD",
       "\xF0\x9F\x98\x80 (U+1F600), \xEF\xBF\xBD (U+FFFD)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_TRUE(CharactersWindows1252Lacks(c.utf8) == c.lacking);
    EXPECT_EQ(CharacterList(CharactersWindows1252Lacks(c.utf8)), c.named);
    // Exactly these become "?".
    const std::string bytes = Utf8ToWindows1252(c.utf8);
    std::size_t replaced = 0;
    for (const char b : bytes) replaced += b == '?';
    std::size_t typed = 0;
    for (const char* p = c.utf8; *p; ++p) typed += *p == '?';
    EXPECT_EQ(replaced > typed, !c.lacking.empty());
  }
}

// File names are the system's UTF-8; a name from an older program may hold other bytes,
// which are then the model's bytes already.
TEST(Windows1252Text, FileNamesAndModelTextsMeetOnce) {
  EXPECT_EQ(TextOfFileName("K\xC3\xBChl"), "K\xFChl");
  EXPECT_EQ(TextOfFileName("K\xFChl"), "K\xFChl");
  EXPECT_EQ(FileNameOfText("K\xFChl").string(), "K\xC3\xBChl");
  EXPECT_EQ(Utf8OfFileName("/a/K\xC3\xBChl.zeb"), "/a/K\xC3\xBChl.zeb");
  EXPECT_EQ(Utf8OfFileName("/a/K\xFChl.zeb"), "/a/K\xC3\xBChl.zeb");
}
