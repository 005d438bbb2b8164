// Workbooks made by an independent writer (openpyxl, and raw parts through zipfile), and
// damaged or hostile files, which must be refused quickly and without exhausting memory.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <ctime>
#include <fstream>

#include "PeakMemory.h"
#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "platform/workbook/Workbook.h"
#include "platform/workbook/XlsxFiles.h"

using namespace workbook;

namespace {

// Makes book.xlsx with openpyxl (shared strings, numbers, booleans) and raw.xlsx with
// hand-written parts (inline and rich texts, cached formula values, an error value).
const char* kMakeScript = R"(
import sys, zipfile, openpyxl
folder = sys.argv[1]
wb = openpyxl.Workbook()
ws = wb.active
ws['A1'] = 'Refrigerant'
ws['B1'] = 3.25
ws['C1'] = True
ws['D1'] = False
ws['A2'] = 'Refrigerant'
ws['E7'] = 1e-7
ws['B3'] = 'Grüße'
wb.save(folder + '/book.xlsx')

ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
sheet = f'''<?xml version="1.0" encoding="UTF-8"?>
<worksheet {ns}><sheetData>
<row r="2"><c r="A2" t="inlineStr"><is><t>inline text</t></is></c>
<c r="B2"><f>1+2</f><v>3</v></c>
<c r="C2" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>
<c r="D2" t="s"><v>0</v></c>
<c r="E2" t="e"><v>#DIV/0!</v></c></row>
<row><c><v>7</v></c><c t="inlineStr"><is><t>next</t></is></c></row>
</sheetData></worksheet>'''
sst = f'<sst {ns}><si><r><t>rich </t></r><r><t>text</t></r></si></sst>'
with zipfile.ZipFile(folder + '/raw.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/worksheets/sheet1.xml', sheet)
    z.writestr('xl/sharedStrings.xml', sst)
with zipfile.ZipFile(folder + '/notxml.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/worksheets/sheet1.xml', 'this is <not xml')
# Entities may multiply a small part into a vast text.
with zipfile.ZipFile(folder + '/entities.xlsx', 'w') as z:
    z.writestr('xl/worksheets/sheet1.xml',
               f'<!DOCTYPE worksheet [<!ENTITY x "expanded">]><worksheet {ns}><sheetData><row>'
               '<c r="A1" t="inlineStr"><is><t>&x;</t></is></c></row></sheetData></worksheet>')
for name, ref in (('wide', 'XFE1'), ('deep', 'A1048577')):
    with zipfile.ZipFile(folder + '/' + name + '.xlsx', 'w') as z:
        z.writestr('xl/worksheets/sheet1.xml',
                   f'<worksheet {ns}><sheetData><row><c r="{ref}"><v>1</v></c></row></sheetData></worksheet>')
)";

// Reads a cell by row and column, both counted from 1 and row first, so E7 is (7, 5). Value() may
// throw AutomationError, which the test of error values relies on.
std::string Text(Worksheet& sheet, int row, int column) {
  return sheet.Cells(row, column).Value();
}

// Appends the low 16 bits of the value, low byte first, the byte order of every number in a zip
// header.
void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
// Low half first, so 0x04034b50 is written as the bytes 50 4B 03 04, the "PK" mark that starts a
// zip entry.
void Put32(std::string& s, unsigned long v) {
  Put16(s, static_cast<unsigned>(v & 0xFFFF));
  Put16(s, static_cast<unsigned>((v >> 16) & 0xFFFF));
}

// A sheet part of `head` and then `mebibytes` MiB of `pattern` repeated, deflated to about a
// thousandth of that; its headers declare `declaredSize` (the true size, or a lie).
void WriteZipBomb(const std::filesystem::path& path, unsigned long mebibytes,
                  unsigned long declaredSize, const std::string& pattern = std::string(1, '\0'),
                  std::string head = {}) {
  // One MiB of the pattern, cut to length if the pattern does not divide it evenly. The pattern
  // must not be empty, or the loop would never end.
  std::string block;
  while (block.size() < (1u << 20)) block += pattern;
  block.resize(1u << 20);
  z_stream z{};
  // Negative window bits give a raw deflate stream without zlib's header and trailer, which is the
  // form zip entries hold.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string out(1u << 16, '\0');
  // Feeds one input through the shared stream and returns the bytes that came out. A completely
  // filled output buffer may mean that more is waiting, so deflate runs again until it leaves
  // room. The stream's state carries over from pass to pass, so the passes must run in the order
  // in which their bytes are joined.
  const auto pass = [&](int flush, std::string& input) {
    std::string chunk;
    z.next_in = reinterpret_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    do {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      chunk.append(out.data(), out.size() - z.avail_out);
    } while (z.avail_out == 0);
    return chunk;
  };
  std::string none;
  // After a full flush nothing refers back, so the same MiB deflates to the same bytes.
  const std::string start = pass(Z_FULL_FLUSH, head);
  const std::string again = pass(Z_FULL_FLUSH, block);
  // Without input, this only writes the end of the stream, so it fits after any number of repeated
  // blocks.
  const std::string tail = pass(Z_FINISH, none);
  deflateEnd(&z);
  std::string data = start;
  // Only the deflated MiB is repeated: the full 2047 MiB never exist in memory or on disk.
  for (unsigned long i = 0; i < mebibytes; ++i) data += again;
  data += tail;
  const uLong blockCrc = crc32(0, reinterpret_cast<const Bytef*>(block.data()),
                               static_cast<uInt>(block.size()));
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(head.data()), static_cast<uInt>(head.size()));
  // Derives the checksum of the whole part from that of one block, without running over gigabytes.
  // The last argument is the length of the block appended. The checksum is true even where the
  // declared size is not.
  for (unsigned long i = 0; i < mebibytes; ++i) crc = crc32_combine(crc, blockCrc, 1 << 20);

  const std::string name = "xl/worksheets/sheet1.xml";
  // The local header and the central directory entry share most fields in the same order. The
  // central one adds the version of its maker in front and, at its end, comment length, disk,
  // attributes and the offset of the local header, which is 0 because the file starts with it.
  const auto header = [&](bool central) {
    std::string h;
    Put32(h, central ? 0x02014b50 : 0x04034b50);
    if (central) Put16(h, 20);
    Put16(h, 20);
    Put16(h, 0);
    Put16(h, 8);
    Put16(h, 0);
    Put16(h, 0x21);
    Put32(h, crc);
    // The compressed size is always the true one, so the entry can be located; only the inflated
    // size after it may be a lie.
    Put32(h, data.size());
    Put32(h, declaredSize);
    Put16(h, static_cast<unsigned>(name.size()));
    Put16(h, 0);
    if (central) {
      Put16(h, 0);
      Put16(h, 0);
      Put16(h, 0);
      Put32(h, 0);
      Put32(h, 0);
    }
    return h + name;
  };
  const std::string local = header(false);
  const std::string central = header(true);
  // The end record: one entry, then the size of the central directory and its offset, which is
  // just past the local header and the data.
  std::string end;
  Put32(end, 0x06054b50);
  Put16(end, 0);
  Put16(end, 0);
  Put16(end, 1);
  Put16(end, 1);
  Put32(end, central.size());
  Put32(end, local.size() + data.size());
  Put16(end, 0);
  std::ofstream file(path, std::ios::binary);
  file << local << data << central << end;
}

}  // namespace

// SetUp runs the script before each test, so every test has fresh files in a folder of its own and
// may add to them.
class XlsxRead : public ::testing::Test {
 protected:
  void SetUp() override { RunPython(kMakeScript, {folder.Path().string()}); }
  ScratchFolder folder;
  Application app;
};

TEST_F(XlsxRead, OpensWhatTheIndependentWriterMade) {
  Worksheet& sheet = app.GetWorkbooks().Open(folder.Path() / "book.xlsx")->ActiveSheet();
  EXPECT_EQ(Text(sheet, 1, 1), "Refrigerant");
  EXPECT_EQ(Text(sheet, 2, 1), "Refrigerant");
  EXPECT_EQ(Text(sheet, 1, 2), "3.25");
  EXPECT_EQ(Text(sheet, 1, 3), "TRUE");
  EXPECT_EQ(Text(sheet, 1, 4), "FALSE");
  EXPECT_EQ(Text(sheet, 7, 5), "1e-07");
  // The literal is split because a hex escape takes every hex digit that follows: the "e" would
  // otherwise become part of \x9F.
  EXPECT_EQ(Text(sheet, 3, 2), "Gr\xC3\xBC\xC3\x9F" "e");
  // D4 was never written: it reads as an empty text and does not throw.
  EXPECT_EQ(Text(sheet, 4, 4), "");
}

TEST_F(XlsxRead, InlineTextsCachedFormulaValuesAndErrorValues) {
  // raw.xlsx has a sheet and shared texts but no workbook part or relationships, so this also
  // shows that such a package opens.
  Worksheet& sheet = app.GetWorkbooks().Open(folder.Path() / "raw.xlsx")->ActiveSheet();
  EXPECT_EQ(Text(sheet, 2, 1), "inline text");
  // The formula is not calculated; the value stored beside it is what is read.
  EXPECT_EQ(Text(sheet, 2, 2), "3");
  EXPECT_EQ(Text(sheet, 2, 3), "ab");
  EXPECT_EQ(Text(sheet, 2, 4), "rich text");
  // The error value does not stop the workbook from opening. It throws only when its own cell is
  // read.
  EXPECT_THROW(Text(sheet, 2, 5), AutomationError);
  // Rows and cells without references follow the ones before them.
  EXPECT_EQ(Text(sheet, 3, 1), "7");
  EXPECT_EQ(Text(sheet, 3, 2), "next");
}

// CPU time of this thread: a wall clock fails the limit whenever CI's other jobs load the machine.
std::chrono::duration<double> ThreadCpuTime() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::duration<double>(t.tv_sec + t.tv_nsec * 1e-9);
}

TEST_F(XlsxRead, DamagedAndHostileFilesAreRefusedQuicklyWithAReason) {
  // A whole workbook of our own, cut in half.
  auto book = app.GetWorkbooks().Add();
  for (int r = 1; r <= 200; ++r) book->ActiveSheet().Cells(r, 1).PutValue("row " + std::to_string(r));
  book->SaveAs(folder.Path() / "whole.xlsx");
  const auto size = std::filesystem::file_size(folder.Path() / "whole.xlsx");
  std::filesystem::copy_file(folder.Path() / "whole.xlsx", folder.Path() / "cut.xlsx");
  // A zip archive keeps its directory at the end, so the first half has lost it.
  std::filesystem::resize_file(folder.Path() / "cut.xlsx", size / 2);
  // Declares its true size, far over the limit, so the header alone is enough to refuse it.
  WriteZipBomb(folder.Path() / "bomb.xlsx", 2047, 2047ul << 20);
  // Well-formed as far as it goes, so that only the bound on inflated bytes stops it.
  const std::string sheetStart =
      "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
  WriteZipBomb(folder.Path() / "liar.xlsx", 2047, 1000, " ", sheetStart);
  // At 200 MiB it stays below the 256 MB limit, so the depth of its unclosed elements must be what
  // stops it. That limit is passed early in the first MiB.
  WriteZipBomb(folder.Path() / "nested.xlsx", 200, 200ul << 20, "<ab>", sheetStart);

  // absent.xlsx is never written: a missing file gives the same reason as a cut one.
  const struct {
    const char* file;
    const char* reason;
    double cpuSeconds = 1.0;
  } cases[] = {
      {"cut.xlsx", "not a complete workbook archive"},
      {"notxml.xlsx", "not valid XML"},
      {"wide.xlsx", "\"XFE1\" lies outside the worksheet"},
      {"deep.xlsx", "\"A1048577\" lies outside the worksheet"},
      {"bomb.xlsx", "larger than this program reads (256 MB). Move what does not belong"},
      // Inflated up to the bound, which spends time: about a second of a busy machine.
      {"liar.xlsx", "larger than this program reads", 3.0},
      {"nested.xlsx", "elements nested more than 256 deep"},
      {"entities.xlsx", "a document type declaration"},
      {"absent.xlsx", "not a complete workbook archive"},
  };
  // Taken after the archives are built, so that the memory used to make them does not count
  // against the reader.
  const long peakBefore = PeakResidentKiB();
  for (const auto& c : cases) {
    const auto start = ThreadCpuTime();
    try {
      app.GetWorkbooks().Open(folder.Path() / c.file);
      ADD_FAILURE() << c.file << " was opened";
    } catch (const AutomationError& e) {
      // The message must give the reason and, checked next, the name of the file.
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.file << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
    EXPECT_LT((ThreadCpuTime() - start).count(), c.cpuSeconds * kSanitizerScale) << c.file;
  }
  // In KiB, so 100 MiB for all cases together. That is less than liar.xlsx inflates to before it
  // is stopped, so a reader that held the whole part would fail here.
  EXPECT_LT(PeakResidentKiB() - peakBefore, 100 * 1024);
}

// XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column, and XFE is one past it. AB is 26 + 2 =
// 28. The row of eleven digits would overflow an int and must be refused, not wrapped into a valid
// row.
TEST(CellReference, ReadsTheSheetsLimitsAndNothingBeyond) {
  const struct {
    const char* text;
    bool ok;
    int row, column;
  } cases[] = {{"A1", true, 1, 1},          {"XFD1048576", true, 1048576, 16384},
               {"AB12", true, 12, 28},      {"XFE1", false, 0, 0},
               {"A0", false, 0, 0},         {"A1048577", false, 0, 0},
               {"a1", false, 0, 0},         {"A", false, 0, 0},
               {"1", false, 0, 0},          {"AAAA1", false, 0, 0},
               {"A99999999999", false, 0, 0}, {"A1 ", false, 0, 0}};
  for (const auto& c : cases) {
    int row = 0, column = 0;
    EXPECT_EQ(ParseCellReference(c.text, row, column), c.ok) << c.text;
    // What a refused reference leaves in row and column is not checked.
    if (c.ok) {
      EXPECT_EQ(std::make_pair(row, column), std::make_pair(c.row, c.column)) << c.text;
    }
  }
}
