// Workbooks as other spreadsheet programs save them: several sheets with the input sheet
// active, parts under names of their own found through the relationships, formulas with and
// without their values; values the format does not allow; files that are no .xlsx workbook.
#include <gtest/gtest.h>

#include <fstream>

#include "PeakMemory.h"
#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "WorkbookRefusal.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxFiles.h"

using namespace workbook;

namespace {

// A workbook of raw parts: sheet1 "Notes" and sheet2 "Form" (active), its shared texts in
// xl/strings/texts.xml and the sheets under names of their own, as the relationships say.
// `cells` is the <sheetData> of the form sheet; `texts` the <si> items, or one text of
// `longText` characters; then the active tab, and the form's target and archive entry.
const char* kRawBookScript = R"(
import sys, zipfile
path, cells, texts, long_text, active, target, entry = sys.argv[1:8]
if int(long_text) > 0:  # one text of that many characters, too long for an argument
    texts = '<si><t>' + 'x' * int(long_text) + '</t></si>'
main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
pkg = 'http://schemas.openxmlformats.org/package/2006/relationships'
def sheet(data):
    return f'<worksheet xmlns="{main}"><sheetData>{data}</sheetData></worksheet>'
with zipfile.ZipFile(path, 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('[Content_Types].xml', '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    z.writestr('_rels/.rels', f'<Relationships xmlns="{pkg}"><Relationship Id="rId1" Type="{rel}/officeDocument" Target="book/main.xml"/></Relationships>')
    z.writestr('book/main.xml', f'<workbook xmlns="{main}" xmlns:r="{rel}"><bookViews><workbookView activeTab="{active}"/></bookViews>'
               '<sheets><sheet name="Notes" sheetId="1" r:id="rA"/><sheet name="Form" sheetId="2" r:id="rB"/></sheets></workbook>')
    z.writestr('book/_rels/main.xml.rels', f'<Relationships xmlns="{pkg}">'
               f'<Relationship Id="rA" Type="{rel}/worksheet" Target="pages/notes.xml"/>'
               f'<Relationship Id="rB" Type="{rel}/worksheet" Target="{target}"/>'
               f'<Relationship Id="rS" Type="{rel}/sharedStrings" Target="strings/texts.xml"/></Relationships>')
    z.writestr('book/pages/notes.xml', sheet('<row r="4"><c r="C4" t="inlineStr"><is><t>my notes</t></is></c></row>'))
    z.writestr(entry, sheet(cells))
    z.writestr('book/strings/texts.xml', f'<sst xmlns="{main}">{texts}</sst>')
)";

}  // namespace

struct RawPackage {
  std::string texts = "<si><t>R404A</t></si>";
  std::size_t longText = 0;
  std::string activeTab = "1";
  std::string formTarget = "/book/pages/form.xml";
  std::string formEntry = "book/pages/form.xml";
};

class OtherWriters : public ::testing::Test {
 protected:
  std::filesystem::path RawBook(const std::string& name, const std::string& cells,
                                const RawPackage& package = {}) {
    const auto path = folder.Path() / name;
    RunPython(kRawBookScript, {path.string(), cells, package.texts,
                               std::to_string(package.longText), package.activeTab,
                               package.formTarget, package.formEntry});
    return path;
  }
  ScratchFolder folder;
  Application app;
};

TEST_F(OtherWriters, ActiveSheetAndPartsAreFoundThroughTheRelationships) {
  const auto path = RawBook("parts.xlsx",
                            "<row r=\"4\"><c r=\"C4\"><v>4</v></c><c r=\"D4\" t=\"s\"><v>0</v></c></row>"
                            "<row r=\"18\"><c r=\"C18\"><f>SUM(C16:C17)</f><v>124.5</v></c></row>");
  Worksheet& sheet = app.GetWorkbooks().Open(path)->ActiveSheet();
  EXPECT_EQ(sheet.Name(), "Form");
  EXPECT_EQ(sheet.Cells(4, 3).Value(), "4");
  EXPECT_EQ(sheet.Cells(4, 4).Value(), "R404A");
  EXPECT_EQ(sheet.Cells(18, 3).Value(), "124.5");
  Worksheet& notes =
      app.GetWorkbooks().Open(RawBook("notes.xlsx", "", {.activeTab = "0"}))->ActiveSheet();
  EXPECT_EQ(notes.Name(), "Notes");
  EXPECT_EQ(notes.Cells(4, 3).Value(), "my notes");
}

// Excel Read asks for the form's labels and values (columns B and C): cells beside them are
// neither held nor judged, and the shared texts they name are not held either.
TEST_F(OtherWriters, OnlyTheColumnsAskedForAreReadAndHeld) {
  const RawPackage texts{.texts = "<si><t>R404A</t></si><si><t>Refrigerant</t></si>"
                                  "<si><t>beside</t></si>"};
  const auto path = RawBook("columns.xlsx",
                            "<row r=\"4\"><c r=\"A4\"><v>1</v></c><c r=\"B4\" t=\"s\"><v>1</v></c>"
                            "<c r=\"C4\" t=\"s\"><v>0</v></c><c r=\"D4\" t=\"s\"><v>2</v></c>"
                            "<c r=\"E4\"><v>nan</v></c><c r=\"F4\" t=\"s\"><v>7</v></c></row>"
                            "<row r=\"5\"><c><v>5</v></c><c><v>6</v></c><c><v>7</v></c></row>",
                            texts);
  Worksheet& sheet = app.GetWorkbooks().Open(path, {2, 3})->ActiveSheet();
  EXPECT_EQ(sheet.Cells(4, 2).Value(), "Refrigerant");
  EXPECT_EQ(sheet.Cells(4, 3).Value(), "R404A");
  // Cells without references take their column from the cells before them.
  EXPECT_EQ(sheet.Cells(5, 2).Value(), "6");
  EXPECT_EQ(sheet.Cells(5, 3).Value(), "7");
  for (const auto& [key, cell] : sheet.AllCells())
    EXPECT_TRUE(key.second == 2 || key.second == 3) << CellName(key.first, key.second);
  // All columns, as before: the cells beside the form are judged.
  EXPECT_NE(WorkbookRefusal(path).find("row 4: the cell E4 holds \"nan\", which is no number"),
            std::string::npos)
      << WorkbookRefusal(path);
}

// openpyxl saves formulas without their values, and a notes sheet in front of the form.
TEST_F(OtherWriters, OpenpyxlBookWithNotesSheetNumbersAndFormulas) {
  const auto path = folder.Path() / "openpyxl.xlsx";
  RunPython(R"(
import sys, openpyxl
wb = openpyxl.Workbook()
notes = wb.active
notes.title = 'Notes'
notes['C4'] = 'not the form'
form = wb.create_sheet('Form')
form['C4'] = 1
form['C16'] = 62.25
form['C17'] = 62.25
form['C18'] = '=SUM(C16:C17)'
form['B16'] = 'Höhe'
form['C7'] = 'goes on '
form['C7'].number_format = '@'
wb.active = 1
wb.save(sys.argv[1])
)",
            {path.string()});
  Worksheet& sheet = app.GetWorkbooks().Open(path)->ActiveSheet();
  EXPECT_EQ(sheet.Name(), "Form");
  EXPECT_EQ(sheet.Cells(4, 3).Value(), "1");
  EXPECT_EQ(sheet.Cells(16, 3).Value(), "62.25");
  EXPECT_EQ(sheet.Cells(16, 2).Value(), "H\xC3\xB6he");
  // The text format, built into the file format, is seen by its code.
  EXPECT_EQ(sheet.Find(7, 3)->numberFormat, "@");
  EXPECT_EQ(sheet.Find(16, 3)->numberFormat, "");
  // A formula whose value was never calculated is not taken as an empty cell.
  try {
    sheet.Cells(18, 3).Value();
    ADD_FAILURE() << "the formula without a value read as a value";
  } catch (const AutomationError& e) {
    EXPECT_NE(std::string(e.what()).find("save it there"), std::string::npos) << e.what();
  }
}

// What the format does not allow is refused with the row and the cell named.
TEST_F(OtherWriters, ValuesTheFormatDoesNotAllowAreRefusedWithTheRow) {
  const struct {
    const char* cell;
    const char* expected;
  } cases[] = {
      {"<c r=\"C12\"><v>nan</v></c>", "row 12: the cell C12 holds \"nan\", which is no number"},
      {"<c r=\"C12\"><v>1e999</v></c>", "\"1e999\", which is no number"},
      {"<c r=\"C12\"><v> 5</v></c>", "\" 5\", which is no number"},
      {"<c r=\"C12\"><v>0x1A</v></c>", "\"0x1A\", which is no number"},
      {"<c r=\"C12\"><v>1,5</v></c>", "\"1,5\", which is no number"},
      {"<c r=\"C12\"><v></v></c>", "\"\", which is no number"},
      {"<c r=\"C12\" t=\"s\"><v>0junk</v></c>", "\"0junk\", which is no text of the workbook"},
      {"<c r=\"C12\" t=\"s\"><v>0.9</v></c>", "\"0.9\", which is no text of the workbook"},
      {"<c r=\"C12\" t=\"s\"><v>-0</v></c>", "\"-0\", which is no text of the workbook"},
      {"<c r=\"C12\" t=\"s\"><v>1</v></c>", "\"1\", which is no text of the workbook"},
      {"<c r=\"C12\" t=\"b\"><v>2</v></c>", "\"2\", which is no truth value"},
      {"<c r=\"C12\" t=\"d\"><v>2026-01-01</v></c>", "row 12: the cell C12 is of the kind \"d\""},
  };
  int n = 0;
  for (const auto& c : cases) {
    const auto path = RawBook("strict" + std::to_string(++n) + ".xlsx",
                              std::string("<row r=\"12\">") + c.cell + "</row>");
    const std::string refusal = WorkbookRefusal(path);
    EXPECT_NE(refusal.find(c.expected), std::string::npos) << c.cell << ": " << refusal;
  }
  // Row numbers are digits too.
  EXPECT_NE(WorkbookRefusal(RawBook("row.xlsx", "<row r=\"12junk\"><c><v>1</v></c></row>"))
                .find("the row number \"12junk\""),
            std::string::npos);
  // The forms the format does allow.
  const auto path = RawBook("allowed.xlsx",
                            "<row r=\"12\"><c r=\"A12\"><v>-1.5E+2</v></c><c r=\"B12\"><v>.5</v></c>"
                            "<c r=\"C12\" t=\"b\"><v>true</v></c><c r=\"D12\" t=\"n\"><v>7</v></c></row>");
  Worksheet& sheet = app.GetWorkbooks().Open(path)->ActiveSheet();
  EXPECT_EQ(sheet.Cells(12, 1).Value(), "-150");
  EXPECT_EQ(sheet.Cells(12, 2).Value(), "0.5");
  EXPECT_EQ(sheet.Cells(12, 3).Value(), "TRUE");
  EXPECT_EQ(sheet.Cells(12, 4).Value(), "7");
}

// A value's text is all of its pieces, however the writer split it; XML that is not well
// formed, a cell written twice and a cell with two values are refused, never half read.
TEST_F(OtherWriters, ValuesAreReadWholeAndAmbiguousCellsRefused) {
  const RawPackage split{.texts = "<si><t>AB<![CDATA[CD]]></t></si><si><t xml:space=\"preserve\"> </t></si>"};
  const auto path = RawBook("split.xlsx",
                            "<row r=\"12\"><c r=\"A12\"><v>3<![CDATA[2]]></v></c>"
                            "<c r=\"B12\"><v>3<!-- a note -->2</v></c>"
                            "<c r=\"C12\" t=\"s\"><v>0</v></c><c r=\"D12\" t=\"s\"><v>1</v></c>"
                            "<c r=\"E12\" t=\"inlineStr\"><is><r><t>E<![CDATA[F]]></t></r></is></c></row>",
                            split);
  Worksheet& sheet = app.GetWorkbooks().Open(path)->ActiveSheet();
  EXPECT_EQ(sheet.Cells(12, 1).Value(), "32");
  EXPECT_EQ(sheet.Cells(12, 2).Value(), "32");
  EXPECT_EQ(sheet.Cells(12, 3).Value(), "ABCD");
  EXPECT_EQ(sheet.Cells(12, 4).Value(), " ");
  EXPECT_EQ(sheet.Cells(12, 5).Value(), "EF");

  const struct {
    const char* cells;
    const char* expected;
  } refused[] = {
      {"<row r=\"12\"><c r=\"C12\"><v>3&#0;2</v></c></row>",
       "is not valid XML (reference to invalid character number at line 1"},
      {"<row r=\"12\"><c r=\"C12\"><v>3&#x1F;2</v></c></row>", "is not valid XML"},
      {"<row r=\"12\"><c r=\"C12\"><v>3\x01</v></c></row>", "is not valid XML (not well-formed (invalid token)"},
      {"<row r=\"12\"><c r=\"C12\"><v>1</v></c><c r=\"C12\"><v>2</v></c></row>",
       "row 12: the cell C12 stands twice"},
      {"<row r=\"12\"><c r=\"C12\"><v>1</v></c></row><row r=\"12\"><c r=\"C12\"><v>2</v></c></row>",
       "row 12: the cell C12 stands twice"},
      {"<row r=\"12\"><c r=\"C12\"><v>1</v><v>2</v></c></row>", "row 12: the cell C12 holds two values"},
  };
  int n = 0;
  for (const auto& c : refused) {
    const std::string refusal = WorkbookRefusal(RawBook("bad" + std::to_string(++n) + ".xlsx", c.cells));
    EXPECT_NE(refusal.find(c.expected), std::string::npos) << c.cells << ": " << refusal;
  }
  // A comment or a CDATA section may hold what a reference may not.
  const auto quoted = RawBook("quoted.xlsx",
                              "<row r=\"12\"><c r=\"C12\" t=\"str\"><v><![CDATA[&#0;]]></v></c></row><!-- &#0; -->");
  EXPECT_EQ(app.GetWorkbooks().Open(quoted)->ActiveSheet().Cells(12, 3).Value(), "&#0;");
}

// Part names as the package format allows them: percent-encoded, in any case. An active tab
// that names no sheet, and a part name cut short by an encoded NUL, are refused, not taken as
// the first sheet or the name before the NUL.
TEST_F(OtherWriters, PartNamesDecodedAndActiveTabChecked) {
  const std::string cells = "<row r=\"4\"><c r=\"C4\"><v>7</v></c></row>";
  const RawPackage encoded{.formTarget = "pages/form%20sheet.xml",
                           .formEntry = "book/pages/form sheet.xml"};
  const RawPackage otherCase{.formTarget = "PAGES/Form.XML", .formEntry = "book/pages/form.xml"};
  for (const RawPackage& package : {encoded, otherCase}) {
    const auto path = RawBook("named.xlsx", cells, package);
    EXPECT_EQ(app.GetWorkbooks().Open(path)->ActiveSheet().Cells(4, 3).Value(), "7")
        << package.formTarget << ": " << WorkbookRefusal(path);
  }
  const struct {
    RawPackage package;
    const char* expected;
  } refused[] = {
      {{.activeTab = "5"}, "it marks sheet 6 as the active one, but holds 2 sheets"},
      {{.activeTab = "-1"}, "it marks \"-1\" as the active sheet, which is no sheet number, and "
                            "holds 2 sheets. Make the input sheet the active one"},
      {{.activeTab = "99999999999999999999999"},
       "it marks \"99999999999999999999999\" as the active sheet, which is no sheet number"},
      {{.formTarget = "pages/form.xml%00junk", .formEntry = "book/pages/form.xml"},
       "the part name \"book/pages/form.xml%00junk\" holds an encoded NUL character"},
  };
  for (const auto& c : refused) {
    const std::string refusal = WorkbookRefusal(RawBook("refused.xlsx", cells, c.package));
    EXPECT_NE(refusal.find(c.expected), std::string::npos) << refusal;
  }
}

// A small file whose cells all name one long shared text is refused before the text is
// copied into every cell.
TEST_F(OtherWriters, OneLongTextNamedByEveryCellIsRefusedWithinBounds) {
  std::string cells;
  for (int r = 1; r <= 1000; ++r)
    cells += "<row r=\"" + std::to_string(r) + "\"><c r=\"C" + std::to_string(r) +
             "\" t=\"s\"><v>0</v></c></row>";
  const auto path = RawBook("long.xlsx", cells, {.longText = 8u << 20});
  EXPECT_LT(std::filesystem::file_size(path), 100u * 1024);
  const long before = PeakResidentKiB();
  EXPECT_NE(WorkbookRefusal(path).find("more text than a workbook of this program can"), std::string::npos);
  EXPECT_LT(PeakResidentKiB() - before, 200 * 1024);
}

// Files the open dialog may offer that are no .xlsx workbook: the message names what was
// found and what to do.
TEST_F(OtherWriters, OtherKindsOfFileAreNamed) {
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder.Path() / name, std::ios::binary) << bytes;
    return folder.Path() / name;
  };
  const std::string compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  std::string streamName;
  for (const char c : std::string("EncryptedPackage")) streamName += std::string{c, '\0'};
  const auto xls = write("old.xls", compound + std::string(4096, '\0') + "Workbook");
  const auto encrypted = write("locked.xlsx", compound + std::string(1024, '\0') + streamName);
  const auto csv = write("values.csv", "Height,70.25\nWidth,30\n");
  const auto empty = write("empty.xlsx", "");
  const auto ods = folder.Path() / "sheet.xlsx";
  RunPython(R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet')
    z.writestr('content.xml', '<office:document-content/>')
)",
            {ods.string()});
  const struct {
    std::filesystem::path file;
    const char* expected;
  } cases[] = {
      {xls, "it is an Excel 97-2003 workbook (.xls)"},
      {encrypted, "protected by a password"},
      {csv, "it is a text file"},
      {empty, "the file is empty"},
      {ods, "it is an OpenDocument spreadsheet (.ods)"},
  };
  for (const auto& c : cases) {
    const std::string refusal = WorkbookRefusal(c.file);
    EXPECT_NE(refusal.find(c.expected), std::string::npos) << refusal;
    if (c.file != empty) {
      EXPECT_NE(refusal.find("save it as an .xlsx workbook"), std::string::npos) << refusal;
    }
  }
}
