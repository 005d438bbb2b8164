// Workbooks that carry far more than the input form: numbers beside the form, a log sheet of
// long texts. Read for the form's columns they open quickly in little memory; read whole they
// are refused with what to do.
#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

#include "PeakMemory.h"
#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "WorkbookRefusal.h"
#include "platform/workbook/Workbook.h"

using namespace workbook;

namespace {

// beside.xlsx (openpyxl): the form's labels and values in B and C of rows 1-500 of the
// active sheet "Input", 100,000 rows of 10 numbers in E to N beside it (a sheet part of
// about 40 MB), and a separate sheet of numbers.
// texts.xlsx (raw parts, as spreadsheet programs write shared texts): the same form whose
// labels are shared texts spread through 250,500 of them, 250,000 of which a log sheet names
// (shared texts of about 50 MB).
const char* kMakeScript = R"(
import sys, zipfile, openpyxl
folder = sys.argv[1]
wb = openpyxl.Workbook(write_only=True)
form = wb.create_sheet('Input')
for r in range(1, 100001):
    label, value = ('Label %d' % r, r * 0.5) if r <= 500 else (None, None)
    form.append([None, label, value, None] + [r * 10 + k + 0.25 for k in range(10)])
data = wb.create_sheet('Data')
for r in range(1, 10001):
    data.append([r, r + 0.5])
wb.save(folder + '/beside.xlsx')

main = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'
rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
pkg = 'http://schemas.openxmlformats.org/package/2006/relationships'
items, form_rows, log_rows = [], [], []
for k in range(500):
    r = k + 1
    form_rows.append(f'<row r="{r}"><c r="B{r}" t="s"><v>{len(items)}</v></c><c r="C{r}"><v>{r * 0.5}</v></c></row>')
    items.append(f'<si><t>Label {r}</t></si>')
    for j in range(500):
        log_rows.append(f'<row r="{len(log_rows) + 1}"><c r="A{len(log_rows) + 1}" t="s"><v>{len(items)}</v></c></row>')
        items.append(f'<si><t>log entry {k * 500 + j:06d} ' + 'x' * 180 + '</t></si>')
def sheet(rows):
    return f'<worksheet xmlns="{main}"><sheetData>' + ''.join(rows) + '</sheetData></worksheet>'
with zipfile.ZipFile(folder + '/texts.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('_rels/.rels', f'<Relationships xmlns="{pkg}"><Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', f'<workbook xmlns="{main}" xmlns:r="{rel}"><sheets>'
               '<sheet name="Input" sheetId="1" r:id="rA"/><sheet name="Log" sheetId="2" r:id="rB"/></sheets></workbook>')
    z.writestr('xl/_rels/workbook.xml.rels', f'<Relationships xmlns="{pkg}">'
               f'<Relationship Id="rA" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
               f'<Relationship Id="rB" Type="{rel}/worksheet" Target="worksheets/sheet2.xml"/>'
               f'<Relationship Id="rS" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/></Relationships>')
    z.writestr('xl/worksheets/sheet1.xml', sheet(form_rows))
    z.writestr('xl/worksheets/sheet2.xml', sheet(log_rows))
    z.writestr('xl/sharedStrings.xml', f'<sst xmlns="{main}" count="{len(items)}" uniqueCount="{len(items)}">' + ''.join(items) + '</sst>')
for name in ('beside', 'texts'):
    with zipfile.ZipFile(folder + '/' + name + '.xlsx') as z:
        print(name, max(i.file_size for i in z.infolist()))
)";

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + t.tv_nsec * 1e-9;
}

}  // namespace

// The books, made once for all tests (they take the independent writer some seconds), and
// the size of the largest part of each.
struct Books {
  ScratchFolder folder;
  std::string partSizes = RunPython(kMakeScript, {folder.Path().string()});
};

const Books& MadeBooks() {
  static const Books books;
  return books;
}

TEST(BigWorkbook, TheFormsColumnsReadQuicklyInLittleMemory) {
  // The largest part of each, far larger than a part the reader could once hold.
  const Books& books = MadeBooks();
  std::istringstream sizes(books.partSizes);
  std::string part;
  std::size_t largest = 0;
  while (sizes >> part >> largest) EXPECT_GT(largest, 32u << 20) << part;
  for (const char* book : {"beside.xlsx", "texts.xlsx"}) {
    const std::string name = book;
    Application app;
    const long peakBefore = PeakResidentKiB();
    const double start = CpuSeconds();
    Worksheet& sheet = app.GetWorkbooks().Open(books.folder.Path() / name, {2, 3})->ActiveSheet();
    EXPECT_LT(CpuSeconds() - start, 3.0 * kSanitizerScale) << name;
    EXPECT_LT(PeakResidentKiB() - peakBefore, 32 * 1024 * kSanitizerScale) << name;
    EXPECT_EQ(sheet.Name(), "Input");
    for (const auto& [row, value] : {std::pair{1, "0.5"}, {250, "125"}, {500, "250"}}) {
      EXPECT_EQ(sheet.Cells(row, 2).Value(), "Label " + std::to_string(row)) << name;
      EXPECT_EQ(sheet.Cells(row, 3).Value(), value) << name;
    }
    EXPECT_EQ(sheet.AllCells().size(), 1000u) << name;
  }
}

TEST(BigWorkbook, ReadWholeItIsRefusedWithWhatToDo) {
  const Books& books = MadeBooks();
  const std::string refusal = WorkbookRefusal(books.folder.Path() / "beside.xlsx");
  EXPECT_NE(refusal.find("its sheet holds more than 500000 cells in the columns read. Move what "
                         "does not belong to the input form (cells beside it, other sheets) to a "
                         "workbook of its own, or delete it, then read again."),
            std::string::npos)
      << refusal;
  // The log's texts are never held: only the form's are.
  EXPECT_EQ(WorkbookRefusal(books.folder.Path() / "texts.xlsx"), "opened");
}
