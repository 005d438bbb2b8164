// The input workbook: the blank form, writing a model and reading it back through the file,
// a workbook edited by an independent writer (openpyxl) and workbooks that must be refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "core/CabinetTypes.h"
#include "core/InputFile.h"
#include "core/InputFileItems.h"
#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "engine/run/InputRangeChecks.h"
#include "excel/CalculatedCells.h"
#include "excel/InputWorkbook.h"
#include "excel/InputWorkbookBlank.h"
#include "platform/workbook/CellNumbers.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

using namespace inputbook;
// The workbook's rows, not the input table's.
using inputbook::InputRow;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string FieldText(const CAnalysisApp& app, const InputField& field) {
  if (const auto* text = std::get_if<std::string CAnalysisApp::*>(&field)) return app.**text;
  return std::to_string(app.*std::get<int CAnalysisApp::*>(field));
}

// Number cells give back the number, not the text typed: "0.500" may come back as "0.5".
bool SameValue(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  if (workbook::ParseDecimal(a, x) && workbook::ParseDecimal(b, y)) return x == y;
  return a == b;
}

// "item n: before -> after" for every input-file item whose value differs.
std::vector<std::string> Differences(const CAnalysisApp& before, const CAnalysisApp& after) {
  std::vector<std::string> out;
  const auto items = InputFileItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string a = FieldText(before, items[i].field);
    const std::string b = FieldText(after, items[i].field);
    if (!SameValue(a, b)) out.push_back("item " + std::to_string(i + 1) + ": \"" + a + "\" -> \"" + b + "\"");
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// Every field the workbook of this model carries, and the choices the reader derives, set to
// what no sample holds, so that a field the reader fails to restore shows.
void Scramble(CAnalysisApp& app) {
  const InputChoices layout = ChoicesOf(app);
  std::vector<const InputRow*> written;
  for (const InputRow& r : InputRows())
    if ((r.types & TypeBit(layout.type)) && r.form != Form::Code && RowCarries(r, layout, app))
      written.push_back(&r);
  for (const InputRow* r : written) {
    if (r->form == Form::Text) TextOf(app, *r->input) = "scrambled";
    else if (r->row != kRowCabinetType) WholeOf(app, *r->input) = 7;
    if (r->twin) TextOf(app, *r->twin) = "scrambled";
  }
  // The choices the reader derives from the codes of this model's rows.
  std::vector<Input> derived = {Input::refrigIndex, Input::antiSweatUseSource1,
                                Input::antiSweatUseSource2};
  const EvaporatorBlockInputs* block = EvaporatorBlockOf(layout.type);
  if (block && layout.evapKind != 0) {
    derived.push_back(block->userAirSide);
    if (layout.evapKind != 5) derived.push_back(block->finType);
  }
  if (layout.condKind != 0) {
    derived.insert(derived.end(), {Input::condConfig, Input::condUserAirSide});
    if (layout.condKind != 7) derived.push_back(Input::condFinType);
  }
  switch (layout.type) {
    case 1: case 2: case 3:
      derived.insert(derived.end(), {Input::doorLayout1, Input::doorLayoutBack1});
      break;
    case 4:
      derived.insert(derived.end(), {Input::doorLayout4, Input::doorLayoutBack4});
      break;
    case 5: derived.push_back(Input::doorLayout5); break;
    case 6: case 7: derived.push_back(Input::doorLayout6); break;
    case 8: derived.push_back(Input::doorLayoutBack8); break;
    case 9:
      derived.insert(derived.end(),
                     {Input::doorLayout9, Input::doorLayoutBack9,
                      Input::doorLayoutExtra1, Input::doorLayoutExtra2,
                      Input::refrigIndexFF, Input::evapUserAirSideFF,
                      Input::condConfigFF, Input::condUserAirSideFF});
      if (layout.evapKindUpper != 5) derived.push_back(Input::evapFinTypeFF);
      if (layout.condKindUpper != 7) derived.push_back(Input::condFinTypeFF);
      break;
    default: break;
  }
  for (const Input input : derived) WholeOf(app, input) = 7;
  TextOf(app, Input::strDescription) = "scrambled";
}

class InputWorkbook : public ::testing::Test {
 protected:
  Paths MakePaths() {
    const Paths paths = PathsFor(scratch.Path(), {});
    std::filesystem::create_directories(paths.blank.parent_path());
    WriteBlankForm(paths.blank);
    return paths;
  }
  // The sample's model written to the form, its condenser air the compressor location's, as
  // the Temperatures page stores it.
  Paths WriteSample(const SampleRun& run) {
    const Paths paths = MakePaths();
    App().m_tempCondenserAir = App().m_tempCompressorCompartment;
    WriteInputWorkbook(cells, App(), run.doc, paths, When());
    return paths;
  }
  // The form at `source` edited by openpyxl (python lines on `ws`) and read into the model; a
  // read that refuses the workbook must leave the model as it was.
  ReadOutcome ReadEdited(const std::filesystem::path& source, const std::string& edit,
                         CCycleDoc& doc) {
    const auto file = scratch.Path() / ("edited" + std::to_string(++m_edits) + ".xlsx");
    RunPython("import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\nws = wb.active\n" +
                  edit + "\nwb.save(sys.argv[2])\n",
              {source.string(), file.string()});
    const CAnalysisApp before = App();
    ReadOutcome read = ReadInputWorkbook(cells, file, App(), doc);
    if (!read.taken) {
      EXPECT_EQ(Joined(Differences(before, App())), "");
    }
    return read;
  }
  // The sample's workbook as written, open for edits in memory.
  std::shared_ptr<workbook::Workbook> OpenWritten(const SampleRun& run) {
    return m_books.Open(WriteSample(run).result);
  }
  // Reads an edited sheet that must either be refused, the model untouched, or change nothing;
  // the refusal, empty when the sheet was taken.
  std::string RefusalOf(workbook::Worksheet& sheet, CCycleDoc& doc) {
    const CAnalysisApp before = App();
    const ReadOutcome read = ReadInputSheet(cells, sheet, App(), doc);
    EXPECT_EQ(Joined(Differences(before, App())), "");
    App() = before;
    return read.taken ? std::string() : read.failure;
  }
  std::tm When() const {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 17, t.tm_hour = 9, t.tm_min = 5, t.tm_wday = 4;
    return t;
  }
  ScratchFolder scratch;
  CWorkbookCells cells;
  workbook::Workbooks m_books;
  int m_edits = 0;
};

TEST_F(InputWorkbook, BlankFormIsMadeTheSameEveryTimeAndShowsTheLayout) {
  WriteBlankForm(scratch.Path() / "a.xlsx");
  WriteBlankForm(scratch.Path() / "b.xlsx");
  const std::string made = Bytes(scratch.Path() / "a.xlsx");
  EXPECT_EQ(made, Bytes(scratch.Path() / "b.xlsx"));
  EXPECT_EQ(made, Bytes(std::filesystem::path(VEMO_PROGRAM_DIR) / "archive" / "blank.xlsx"))
      << "the program folder's blank form is not the one the table makes";

  const std::string seen = RunPython(R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for r in (1, 15, 16, 189, 314, 478):
    print(r, ws.cell(r, 1).value, '|', ws.cell(r, 2).value, '|', ws.cell(r, 3).value,
          ws.cell(r, 1).fill.fgColor.rgb, bool(ws.cell(r, 1).font.b))
)",
                                     {(scratch.Path() / "a.xlsx").string()});
  EXPECT_NE(seen.find("1 VEMO INPUT DATA | None | None FFBDD7EE True"), std::string::npos) << seen;
  EXPECT_NE(seen.find("15 CABINET DESIGN | None | None FFBDD7EE True"), std::string::npos) << seen;
  EXPECT_NE(seen.find("16 None | Height of insulated cabinet (in) | None"), std::string::npos)
      << seen;
  EXPECT_NE(seen.find("314 None | Compressor map file | None"), std::string::npos) << seen;
  EXPECT_NE(seen.find("478 None | Fraction of time fan pulsed (-) | None"), std::string::npos)
      << seen;
}

// Rows that no line end follows carry the mark: where a line goes on in the next row, and where
// the description ends without a line end in a row that a row typed below could not continue.
TEST_F(InputWorkbook, DescriptionRowsFollowTheLineEnds) {
  using Rows = std::vector<DescriptionRow>;
  const std::string x85(85, 'x');
  const std::string words = std::string(80, 'a') + " bbbbbbbbbb cc";
  const struct {
    std::string description;
    Rows rows;
  } cases[] = {
      {"A\r\nB\r\n", {{"A", false}, {"B", false}}},
      {"A\r\nB", {{"A", false}, {"B", true}}},
      {"A\r\nB ", {{"A", false}, {"B ", false}}},
      {"", {}},
      {x85, {{x85, false}}},
      {std::string(120, 'x') + "\r\n", {{x85, true}, {std::string(35, 'x'), false}}},
      {words + "\r\nnext", {{std::string(80, 'a') + " ", true}, {"bbbbbbbbbb cc", false},
                            {"next", true}}},
      {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n",
       {{"1", false}, {"2", false}, {"3", false}, {"4", false}, {"5", false}}},
      // A line that goes on beyond the fifth row: what is shown goes on.
      {std::string(1000, 'x'), Rows(5, {x85, true})},
      {std::string(4 * 85, 'x') + "\r\nlast",
       {{x85, true}, {x85, true}, {x85, true}, {x85, false}, {"last", true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.description);
    const Rows rows = DescriptionRows(c.description);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].text, c.rows[i].text) << i;
      EXPECT_EQ(rows[i].joined, c.rows[i].joined) << i;
    }
  }
}

// The model's description read back whole from rows that hold what the writer put there,
// however long its lines; rows that another program wrote read as lines.
TEST_F(InputWorkbook, DescriptionComesBackWholeUnlessItsRowsWereEdited) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const std::string line = "This description of the cabinet is longer than one row of the form, "
                           "and it will be printed with the output report.";
  const struct {
    const char* name;
    std::string description;
  } cases[] = {{"long line", line + "\r\n"},
               {"no line end", "One line"},
               {"empty", ""},
               {"beyond the rows", std::string(600, 'y') + "\r\n" + line}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    App().m_strDescription = c.description;
    const Paths paths = WriteSample(run);
    App().m_strDescription = c.description;
    ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), run.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(App().m_strDescription, c.description);
  }
  // Rows as another program writes them: plain texts, a line each, blanks kept.
  App().m_strDescription = line + "\r\n";
  const Paths paths = WriteSample(run);
  const ReadOutcome read = ReadEdited(paths.result,
                                      "for r in range(7, 12):\n"
                                      "    ws.cell(r, 3).value = None\n"
                                      "    ws.cell(r, 3).number_format = 'General'\n"
                                      "ws['C7'] = 'The door is opened every ten '\n"
                                      "ws['C8'] = 'minutes.'\nws['C10'] = 'Third '",
                                      run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  EXPECT_EQ(App().m_strDescription,
            "The door is opened every ten \r\nminutes.\r\nThird \r\n");
}

// A row edited in a spreadsheet program, or one added below, changes only its own text: the
// rows the writer broke a line over stay one line, the mark surviving the other program's save.
TEST_F(InputWorkbook, EditingOneDescriptionRowChangesOnlyThatRow) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  std::string sentence;
  while (sentence.size() < 300)
    sentence += "The door is opened for twelve seconds every ten minutes during the test. ";
  sentence.resize(300);
  if (sentence.back() == ' ') sentence.back() = '.';
  const std::string path = "/" + std::string(110, 'p');
  const struct {
    const char* name;
    std::string description;
  } cases[] = {
      {"one line of 300 characters", sentence},
      {"one line of 300 characters and its line end", sentence + "\r\n"},
      {"two broken lines", sentence.substr(0, 150) + "\r\n" + sentence.substr(0, 120) + "\r\n"},
      {"a word longer than a row", path + " is the map of this cabinet.\r\n"},
      {"typed lines ending in blanks", "Tested at 24 C \r\nby the lab \r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    App().m_strDescription = c.description;
    const Paths paths = WriteSample(run);
    // Each row that holds text gets its first three characters replaced, each in a copy of
    // its own; one more copy gets a row added below the last one.
    const std::string shown = RunPython(R"(
import sys, openpyxl
rows = [openpyxl.load_workbook(sys.argv[1]).active.cell(r, 3).value for r in range(7, 12)]
used = [r for r in range(7, 12) if rows[r - 7]]
for r in used + [12]:
    wb = openpyxl.load_workbook(sys.argv[1])
    ws = wb.active
    if r == 12:
        if used[-1] < 11:
            ws.cell(used[-1] + 1, 3).value = 'Added by the user.'
    else:
        ws.cell(r, 3).value = 'XYZ' + rows[r - 7][3:]
    wb.save(sys.argv[2] + str(r) + '.xlsx')
    if r < 12 or used[-1] < 11:
        print(r, rows[r - 7] if r < 12 else '', sep='|')
)",
                                        {paths.result.string(), (scratch.Path() / "row").string()});
    std::istringstream lines(shown);
    std::string line;
    std::size_t from = 0;
    while (std::getline(lines, line)) {
      const int r = std::stoi(line.substr(0, line.find('|')));
      const std::string text = line.substr(line.find('|') + 1);
      const std::string edited = (scratch.Path() / ("row" + std::to_string(r) + ".xlsx")).string();
      SCOPED_TRACE("row " + std::to_string(r));
      std::string expected = c.description;
      if (r == 12) {
        expected += c.description.ends_with("\r\n") ? "" : "\r\n";
        expected += "Added by the user.\r\n";
      } else {
        const std::size_t at = c.description.find(text, from);
        ASSERT_NE(at, std::string::npos) << text;
        from = at + text.size();
        expected.replace(at, 3, "XYZ");
      }
      App().m_strDescription = "not the one written";
      const ReadOutcome read = ReadInputWorkbook(cells, edited, App(), run.doc);
      ASSERT_TRUE(read.taken) << read.failure;
      EXPECT_EQ(App().m_strDescription, expected);
    }
  }
  // The issue's own case, by hand: a row typed below a broken line becomes a line of its own.
  App().m_strDescription = sentence;
  const Paths paths = WriteSample(run);
  const ReadOutcome read = ReadEdited(paths.result, "ws['C11'] = 'Added by the user.'", run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  EXPECT_EQ(App().m_strDescription, sentence + "\r\nAdded by the user.\r\n");
  EXPECT_EQ(App().m_strDescription.find(" \r\n"), std::string::npos);
}

// Characters that the model's texts cannot hold are named with their cells before the read
// takes the workbook; declined, the model stays as it was.
TEST_F(InputWorkbook, CharactersAnInputFileCannotKeepAreAskedAbout) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  App().m_strDescription = "A sample\r\nwith the output report.";
  const Paths paths = WriteSample(run);
  const auto file = scratch.Path() / "symbols.xlsx";
  RunPython("import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\nws = wb.active\n"
            "ws['C3'] = 'Model \\u03a9'\n"
            "ws['C7'] = 'R = 5 \\u03a9, T \\u2265 4 \\u00b0C, \\u03a9 again?'\n"
            "wb.save(sys.argv[2])\n",
            {paths.result.string(), file.string()});
  std::vector<UnkeptCharacters> asked;
  const auto answer = [&asked](bool take) {
    return [&asked, take](const std::vector<UnkeptCharacters>& unkept) {
      asked = unkept;
      return take;
    };
  };
  const CAnalysisApp before = App();
  ReadOutcome read = ReadInputWorkbook(cells, file, App(), run.doc, answer(false));
  EXPECT_FALSE(read.taken);
  EXPECT_TRUE(read.declined);
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(Joined(Differences(before, App())), "");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].row, 3);
  EXPECT_TRUE(asked[0].characters == U"\u03A9");
  EXPECT_EQ(asked[1].row, 7);
  EXPECT_TRUE(asked[1].characters == U"\u03A9\u2265");

  read = ReadInputWorkbook(cells, file, App(), run.doc, answer(true));
  ASSERT_TRUE(read.taken) << read.failure;
  EXPECT_EQ(App().m_strFileTitle, "Model ?");
  // The description went on in C8, which the edit left.
  EXPECT_EQ(App().m_strDescription,
            "R = 5 ?, T ? 4 \xB0" "C, ? again?\r\nwith the output report.");

  // Nothing to ask about: the workbook as written.
  asked.clear();
  read = ReadInputWorkbook(cells, paths.result, App(), run.doc, answer(false));
  EXPECT_TRUE(read.taken);
  EXPECT_TRUE(asked.empty());
}

// Every sample written and read back, untouched and after an independent program saved the
// workbook, leaves its input file byte for byte as it was: descriptions, number texts as typed.
TEST_F(InputWorkbook, RoundTripLeavesEverySampleFileByteForByte) {
  const auto fileBytes = [] {
    CArchive ar;
    WriteInputFile(ar, App());
    return ar.Bytes();
  };
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
    if (entry.path().extension() != ".zeb") continue;
    const std::string name = entry.path().filename().string();
    for (const bool resaved : {false, true}) {
      SCOPED_TRACE(name + (resaved ? ", saved again by another program" : ""));
      SampleRun run(name);
      ASSERT_TRUE(run.readOk);
      const std::vector<char> before = fileBytes();
      const Paths paths = MakePaths();
      WriteInputWorkbook(cells, App(), run.doc, paths, When());
      if (resaved)
        RunPython("import sys, openpyxl\nopenpyxl.load_workbook(sys.argv[1]).save(sys.argv[1])\n",
                  {paths.result.string()});
      const CAnalysisApp written = App();
      const ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), run.doc);
      ASSERT_TRUE(read.taken) << read.failure;
      EXPECT_EQ(Joined(Differences(written, App())), "");
      EXPECT_TRUE(fileBytes() == before);
      EXPECT_EQ(App().m_strDescription, written.m_strDescription);
    }
  }
}

// One rule for every row: a number row takes a number (or nothing), a count, code or flag a
// whole number in its range, as the pages do; anything else, a truth value among them, is
// refused naming the row and the cell, and the model stays as it was.
TEST_F(InputWorkbook, EveryRowTakesWhatItsPageTakes) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const Paths paths = WriteSample(run);
  const struct {
    const char* edit;
    const char* refusal;  // empty: taken
  } cases[] = {
      {"ws['C16'] = 'nan'", "Row 16: the cell C16 holds \"nan\", but \"Height of insulated cabinet (in)\" takes a number."},
      {"ws['C16'] = '1e999'", "Row 16: the cell C16 holds \"1e999\""},
      {"ws['C18'] = True", "Row 18: the cell C18 holds the truth value TRUE"},
      {"ws['C19'] = 1e12", "Row 19: the cell C19 holds \"1000000000000\", but \"Number of door / drawer sections (-)\" takes a whole number from 1 to 3."},
      {"ws['C19'] = 2.5", "Row 19: the cell C19 holds \"2.5\""},
      {"ws['C19'] = -3", "Row 19: the cell C19 holds \"-3\""},
      {"ws['C19'] = 3000000000", "Row 19: the cell C19 holds \"3000000000\""},
      {"ws['C19'] = None", "Row 19: the cell C19 holds nothing"},
      {"ws['C4'] = 0.00002", "Row 4: the cell C4 holds \"2e-05\", but \"Cabinet type (1-9)\" takes a whole number from 1 to 9."},
      {"ws['C4'] = 3e20", "Row 4: the cell C4 holds \"3e+20\""},
      {"ws['C65'] = 'yes'", "Row 65: the cell C65 holds \"yes\""},
      {"ws['C207'] = '2.5'", "Row 207: the cell C207 holds \"2.5\""},
      {"ws['C345'] = 40", "Row 345: the cell C345 holds \"40\", but \"Maximum allowed iterations (-)\" takes a whole number from 1 to 30."},
      {"ws['C17'] = '#DIV/0!'", "Row 17: the cell C17: The cell holds the error value #DIV/0!"},
      {"ws['C3'] = 'x' * 300", "Row 3: the cell C3 holds a text of 300 characters, but \"Cabinet model number\" takes at most 255."},
      // Typed numbers are quoted as typed and judged by their value.
      {"ws['C16'] = 1e200", "Row 16: the cell C16 holds \"1e+200\".   The cabinet height"},
      {"ws['C16'] = '1e200'", "Row 16: the cell C16 holds \"1e200\".   The cabinet height"},
      {"ws['C16'] = 1.7e308", "Row 16: the cell C16 holds \"1.7e+308\".   The cabinet height"},
      // Two sections: their separation is read now, and refused empty.
      {"ws['C16'] = '62,5'; ws['C19'] = '2'; ws['C65'] = 1.0", "Row 69: the cell C69 holds nothing, but \"Front door section separation (in)\" takes a number."},
      {"ws['C16'] = '62,5'; ws['C19'] = '2'; ws['C69'] = 1.5; ws['C65'] = 1.0; ws['C73'] = 0.5; ws['C74'] = 2; ws['C82'] = 1.5; ws['C114'] = 2; ws['C115'] = 10; ws['C118'] = 10; ws['C3'] = 'x' * 255", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    const CAnalysisApp before = App();
    const ReadOutcome read = ReadEdited(paths.result, c.edit, run.doc);
    if (*c.refusal) {
      EXPECT_FALSE(read.taken);
      EXPECT_NE(read.failure.find(c.refusal), std::string::npos) << read.failure;
      continue;
    }
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(App().m_cabinetHeight, "62.5");
    EXPECT_EQ(App().m_doorSections, 2);
    EXPECT_EQ(App().m_strFileTitle, std::string(255, 'x'));
    App() = before;
  }
}

// Every sample file of the data folder, each cabinet type's and the others.
std::vector<std::string> SampleFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples"))
    if (entry.path().extension() == ".zeb") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The sheet as a spreadsheet program leaves it after deleting row `at` (shift -1) or inserting
// an empty row there (shift +1).
workbook::Worksheet Shifted(const workbook::Worksheet& sheet, int at, int shift) {
  workbook::Worksheet moved;
  for (const auto& [key, cell] : sheet.AllCells()) {
    const auto [row, column] = key;
    if (shift < 0 && row == at) continue;
    moved.At(row >= at ? row + shift : row, column) = cell;
  }
  return moved;
}

int LastFormRow() {
  int last = 0;
  for (const InputRow& r : InputRows()) last = std::max(last, r.row);
  return last;
}

// A row deleted or inserted anywhere in a sample's workbook moves every value below it into
// another input's row: each read is refused naming the moved row, the model as it was, or,
// where nothing the form holds moved, changes nothing.
TEST_F(InputWorkbook, RowsDeletedOrInsertedAnywhereAreRefusedBeforeAnyValueIsTaken) {
  for (const std::string& name : SampleFiles()) {
    SCOPED_TRACE(name);
    SampleRun run(name);
    ASSERT_TRUE(run.readOk);
    const auto book = OpenWritten(run);
    int refused = 0;
    for (int at = 1; at <= LastFormRow() + 1; ++at) {
      for (const int shift : {-1, +1}) {
        SCOPED_TRACE("row " + std::to_string(at) + (shift < 0 ? " deleted" : " inserted"));
        workbook::Worksheet sheet = Shifted(book->ActiveSheet(), at, shift);
        const std::string refusal = RefusalOf(sheet, run.doc);
        if (refusal.empty()) continue;
        ++refused;
        EXPECT_EQ(refusal.rfind("Row ", 0), 0u) << refusal;
        EXPECT_NE(refusal.find(" should be \""), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("undo that and read again."), std::string::npos) << refusal;
      }
    }
    // Every row up to the form's last one holds a value or a label below it.
    EXPECT_GE(refused, 2 * (LastFormRow() - 10));
  }
}

// As a spreadsheet program saves them: the empty row above the upper interchanger deleted, a
// row inserted at the top. Notes beside the form stay allowed.
TEST_F(InputWorkbook, MovedRowsAreNamedWithWhereTheirLabelNowStands) {
  SampleRun run(CabinetType::overUnder);
  ASSERT_TRUE(run.readOk);
  const Paths paths = WriteSample(run);
  const std::string upper = BlankLabel(457);
  ASSERT_FALSE(upper.empty());
  const struct {
    const char* edit;
    std::string refusal;  // empty: taken
  } cases[] = {
      {"ws.delete_rows(455)",
       "Row 457 should be \"" + upper +
           "\", which now stands in row 456: rows were deleted or inserted above it; undo that "
           "and read again."},
      {"ws.insert_rows(1)",
       "Row 4 should be \"Cabinet type (1-9)\", which now stands in row 5: rows were deleted or "
       "inserted above it; undo that and read again."},
      {"ws['B320'] = None",
       "Row 320 should be \"" + BlankLabel(320) +
           "\", but the cell B320 holds nothing: the form's rows or labels were changed; undo "
           "that and read again."},
      {"ws['B320'] = ws['B342'].value",
       "Row 320 should be \"" + BlankLabel(320) + "\", but the cell B320 holds \"" +
           BlankLabel(342) + "\": the form's rows or labels were changed; undo that and read again."},
      // Notes beside the form, a hidden row, a label re-spaced or reworded: nothing moved.
      {"ws['D16'] = 'measured twice'; ws['E457'] = 0.8; ws['B16'] = '  HEIGHT of insulated  "
       "cabinet (in) '; ws['B320'] = 'my own words'; ws.row_dimensions[455].hidden = True",
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    const CAnalysisApp before = App();
    const ReadOutcome read = ReadEdited(paths.result, c.edit, run.doc);
    if (!c.refusal.empty()) {
      EXPECT_FALSE(read.taken);
      EXPECT_EQ(read.failure, c.refusal);
      continue;
    }
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(Joined(Differences(before, App())), "");
    App() = before;
  }
}

// A number cell the user clears is refused naming its row, as a page refuses an empty box;
// a row the model's choices leave unread may be cleared and changes nothing.
TEST_F(InputWorkbook, ClearedNumberCellsAreRefusedWhereTheRunReadsThem) {
  for (const std::string& name : SampleFiles()) {
    SCOPED_TRACE(name);
    SampleRun run(name);
    ASSERT_TRUE(run.readOk);
    const auto book = OpenWritten(run);
    const InputChoices layout = ChoicesOf(App());
    std::set<int> numberRows;
    for (const InputRow& r : InputRows())
      if ((r.types & TypeBit(layout.type)) && r.form != Form::Code &&
          r.domain.kind != Domain::Name && !r.domain.optional)
        numberRows.insert(r.row);
    int refused = 0;
    for (const int row : numberRows) {
      if (!book->ActiveSheet().Find(row, kValueColumn)) continue;
      SCOPED_TRACE("C" + std::to_string(row) + " cleared");
      workbook::Worksheet sheet = book->ActiveSheet();
      sheet.At(row, kValueColumn) = workbook::Cell{};
      const std::string refusal = RefusalOf(sheet, run.doc);
      if (refusal.empty()) continue;
      ++refused;
      const std::string cell = std::to_string(row);
      EXPECT_EQ(refusal.rfind("Row " + cell + ": the cell C" + cell + " holds nothing, but ", 0), 0u)
          << refusal;
    }
    EXPECT_GT(refused, 40);
  }
}

// Every code and count row, one below and one above what it takes: refused naming the row, or,
// where the model's choices leave the row unread, nothing changes.
TEST_F(InputWorkbook, CodesJustOutsideTheirRowsAreRefused) {
  for (const int type : {CabinetType::uprightInteriorCoil, CabinetType::milkCooler,
                         CabinetType::overUnder}) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    SampleRun run(type);
    ASSERT_TRUE(run.readOk);
    const auto book = OpenWritten(run);
    for (const InputRow& r : InputRows()) {
      if (!(r.types & TypeBit(type)) || r.domain.kind != Domain::Whole) continue;
      for (const int value : {r.domain.min - 1, r.domain.max + 1}) {
        SCOPED_TRACE("C" + std::to_string(r.row) + " = " + std::to_string(value));
        workbook::Worksheet sheet = book->ActiveSheet();
        sheet.Cells(r.row, kValueColumn).PutValue(std::to_string(value));
        const std::string refusal = RefusalOf(sheet, run.doc);
        if (refusal.empty()) continue;
        const std::string cell = std::to_string(r.row);
        EXPECT_EQ(refusal.rfind("Row " + cell + ": the cell C" + cell + " holds \"" +
                                    std::to_string(value) + "\"",
                                0),
                  0u)
            << refusal;
      }
    }
  }
}

// The user's locale for the time of a test: numbers read and printed must not follow it.
class DecimalCommaLocale {
 public:
  DecimalCommaLocale() : m_previous(std::setlocale(LC_ALL, nullptr)) {
    m_set = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
  }
  ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
  bool Set() const { return m_set; }

 private:
  std::string m_previous;
  bool m_set = false;
};

// A number outside its input's physical range is refused naming the row, the cell and the
// input's range in the words of the check before a run; the range's bounds themselves pass.
// A bound that an older check before a run owns (an effectiveness above 1) is judged here all the
// same, and a row that the model's choices leave unread is not judged. Read in a decimal-comma
// locale.
TEST_F(InputWorkbook, NumbersOutsideTheirInputsRangeAreRefusedInTheRunChecksWords) {
  // The upright with coil housing, interchanger effectiveness given.
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  ASSERT_EQ(App().m_ihxSpecifyInlet, 0);
  const Paths paths = WriteSample(run);
  const struct {
    const char* edit;
    const char* refusal;  // empty: taken
  } cases[] = {
      {"ws['C68'] = '481'",
       "Row 68: the cell C68 holds \"481\".   The front door width must be greater than 0 in "
       "and at most 480 in.    "},
      {"ws['C68'] = '480,5'", "Row 68: the cell C68 holds \"480,5\".   The front door width"},
      {"ws['C68'] = 0", "Row 68: the cell C68 holds \"0\".   The front door width"},
      {"ws['C201'] = -1",
       "Row 201: the cell C201 holds \"-1\".   The evaporator fan power must be between 0 W "
       "and 500 W.    "},
      {"ws['C202'] = '0.04'",
       "Row 202: the cell C202 holds \"0.04\".   The evaporator fan motor efficiency must be "
       "between 0.05 and 1.    "},
      {"ws['C320'] = '-0.1'",
       "Row 320: the cell C320 holds \"-0.1\".   The interchanger effectiveness must be between "
       "0 and 1.    "},
      {"ws['C320'] = '1.01'",
       "Row 320: the cell C320 holds \"1.01\".   The interchanger effectiveness must be between "
       "0 and 1.    "},
      {"ws['C68'] = 480; ws['C201'] = '0'; ws['C202'] = '0.05'; ws['C320'] = '1'", ""},
      // A fan that draws no power needs no efficiency; the condenser's is read the same way.
      {"ws['C201'] = '0'; ws['C202'] = '0'; ws['C252'] = '0'; ws['C253'] = '0'", ""},
      {"ws['C252'] = '2'; ws['C253'] = '0'",
       "Row 253: the cell C253 holds \"0\".   The condenser fan motor efficiency must be between "
       "0.05 and 1.    "},
      // Shell inlet temperature given: the effectiveness row is not read.
      {"ws['C322'] = 1; ws['C323'] = 90; ws['C320'] = '-5'", ""},
      // The upper section's fan power belongs to the over / under model only.
      {"ws['C356'] = '-1'", ""},
  };
  DecimalCommaLocale locale;
  ASSERT_TRUE(locale.Set()) << "the locale de_DE.UTF-8 is missing; scripts/setup makes it";
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edit);
    ++n;
    const CAnalysisApp before = App();
    const ReadOutcome read = ReadEdited(paths.result, c.edit, run.doc);
    if (*c.refusal) {
      EXPECT_FALSE(read.taken);
      EXPECT_EQ(read.failure.substr(0, std::string(c.refusal).size()), c.refusal);
      continue;
    }
    ASSERT_TRUE(read.taken) << read.failure;
    if (n == 8) {
      EXPECT_EQ(App().m_frontDoorWidth, "480");
      EXPECT_EQ(App().m_uprightFanPower, "0");
      EXPECT_EQ(App().m_uprightFanEfficiency, "0.05");
      EXPECT_EQ(App().m_ihxEffectiveness, "1");
    } else if (n == 9) {
      EXPECT_EQ(App().m_uprightFanEfficiency, "0");
      EXPECT_EQ(App().m_condFanEfficiency, "0");
    } else {
      EXPECT_EQ(App().m_ihxEffectiveness, before.m_ihxEffectiveness);
      EXPECT_EQ(App().m_evapFanPowerFF, before.m_evapFanPowerFF);
    }
    App() = before;
  }
}

// The reader words a range as the check before a run does, byte for byte: every input that
// the workbook judges names itself and its range with one of that check's messages. Inputs whose
// bounds only older checks own (the air temperatures) keep those checks' own words before a run.
TEST(InputRangeWords, AreThoseOfTheCheckBeforeARun) {
  std::set<std::string> runMessages;
  for (int code = kFirstRangeCheckCode;; ++code) {
    std::string message = InputRangeCheckMessage(code);
    if (message.empty()) break;
    runMessages.insert(std::move(message));
  }
  int judged = 0;
  for (const InputRow& r : InputRows()) {
    if (r.form != Form::Text || !RowOf(*r.input).quantity.name) continue;
    if (RowOf(*r.input).quantity.checkCode == 0) continue;
    ++judged;
    EXPECT_EQ(runMessages.count(InputRangeMessage(RowOf(*r.input))), 1u)
        << "row " << r.row << ": " << InputRangeMessage(RowOf(*r.input));
  }
  EXPECT_GT(judged, 0);
}

// Every sample (each cabinet type, the over / under model with its dual loop) written to a
// file and read back into a scrambled model gives back every input field.
TEST_F(InputWorkbook, EverySampleComesBackFieldForField) {
  const Paths paths = MakePaths();
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    SampleRun run(type);
    ASSERT_TRUE(run.readOk);
    CAnalysisApp& app = App();
    // A description read back ends every line, the last one too; the condenser's air is the
    // compressor location's, as the Temperatures page stores it.
    app.m_strDescription = "Sample of type " + std::to_string(type) + "\r\nSecond line\r\n";
    app.m_tempCondenserAir = app.m_tempCompressorCompartment;
    const CAnalysisApp before = app;
    WriteInputWorkbook(cells, app, run.doc, paths, When());

    Scramble(app);
    const ReadOutcome read = ReadInputWorkbook(cells, paths.result, app, run.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_FALSE(read.refrigerantInvalid);
    EXPECT_EQ(Joined(Differences(before, app)), "");
  }
}

// Models that take the rows the samples leave out: each kind of evaporator and condenser, the
// door layouts, the flags and their gated rows. Each is written, read back into a scrambled
// model and must give back every field; `cells` are then checked in the written workbook.
struct Variant {
  const char* name;
  int type;
  void (*change)(CAnalysisApp&);
  std::vector<std::pair<int, std::string>> cells;
};

const Variant kVariants[] = {
    {"over / under: upper microchannel, lower slit fin",
     CabinetType::overUnder,
     [](CAnalysisApp& a) {
       a.m_condConfigFF = 3;  // the upper kind follows the upper configuration
       a.m_condFinTypeFF = 1;
       a.m_condConfig = 1, a.m_condFinType = 2;
       a.m_microChannelsFF = 11, a.m_louverAngleFF = "27.0";
       a.m_condSlitsPerRow = 6, a.m_condSlitHeight = "0.04";
     },
     {{385, "2"}, {386, "0"}, {248, "1"}, {249, "0"}, {266, "4"}, {435, "11"}, {275, "6"}}},
    {"over / under: upper glass half doors, upper air side given, glass-door heat",
     CabinetType::overUnder,
     [](CAnalysisApp& a) {
       a.m_doorLayoutExtra1 = 3, a.m_doorLayoutExtra2 = 2;
       a.m_doorLayout9 = 2, a.m_doorLayoutBack9 = 1;
       // As the door pages store them: glass and half choices of each column.
       a.m_doorFlagA1 = 1, a.m_doorFlagA3 = 0, a.m_doorFlagB1 = 0, a.m_doorFlagB3 = 1;
       a.m_hasVerticalMullion = 1;
       a.m_doorFlagA2 = 1, a.m_doorFlagA4 = 1, a.m_doorFlagC1 = 1, a.m_doorFlagC2 = 0;
       a.m_hasHorizontalMullion = 1;
       a.m_evapUserAirSideFF = 1, a.m_evapUserAreaFF = "4.5";
       a.m_antiSweatUseSource4 = 1, a.m_antiSweatUseSource3 = 1;
       a.m_antiSweatUpperFrontRate = "12.0", a.m_antiSweatFrontRate = "9.0";
       a.m_evapFanOffWithCompressorFF = 1, a.m_evapFanPulsedFractionFF = "0.3";
     },
     {{89, "1"}, {90, "1"}, {100, "1"}, {101, "0"}, {353, "1"}, {379, "4.5"}, {178, "12.0"},
      {481, "0.3"}, {126, "  Lower cabinet thermal break heat leak"}}},
    {"upright: glass half front, glass back, air side given, every option flag",
     CabinetType::uprightCoilHousing,
     [](CAnalysisApp& a) {
       a.m_doorLayout1 = 3, a.m_doorLayoutBack1 = 2, a.m_doorSections = 2;
       a.m_doorFlagA1 = 1, a.m_doorFlagA3 = 1, a.m_doorFlagB1 = 1, a.m_doorFlagB3 = 0;
       a.m_hasVerticalMullion = 1, a.m_doorFlagB2 = a.m_doorFlagB4 = 1;
       a.m_evapUserAirSide = 1, a.m_evapUserArea = "6.0", a.m_evapUserUValue = "1.5";
       a.m_condConfig = 1, a.m_condUserAirSide = 1, a.m_condUserArea = "20.0";
       a.m_cyclingLoss = 1, a.m_cyclesPerHour = "3.0";
       a.m_ihxSpecifyInlet = 1, a.m_ihxShellInletTemp = "65.0";
       a.m_overrideEvapDP = 1, a.m_evapDP = "0.5", a.m_overrideCondDP = 1, a.m_condDP = "1.5";
       // The coil models still scale the drop they hold against its limit.
       a.m_evapDPMult = "1.25", a.m_condDPMult = "0.75";
       a.m_antiSweatUseSource1 = 1, a.m_antiSweatUseSource2 = 0;
       a.m_antiSweatCycleWithCompressor = 1, a.m_antiSweatLowerRate = "15.0";
       a.m_manualDefrost = 1, a.m_defrostInterval = "8.0";
       a.m_uprightFanOffWithCompressor = 1, a.m_evapFanPulsedFraction = "0.25";
     },
     {{65, "1"}, {66, "1"}, {77, "1"}, {78, "1"}, {197, "1"}, {198, ""}, {216, ""}, {224, "6.0"},
      {249, "1"}, {191, "1"}, {322, "1"}, {320, ""}, {331, "1"}, {329, "1.25"}, {336, "0.75"},
      {173, "1"},
      {150, "1"}, {478, "0.25"}}},
    {"milk cooler: cold wall, no back doors, housing area calculated",
     CabinetType::milkCooler,
     [](CAnalysisApp& a) {
       a.m_evapArrangementMilk = 1, a.m_milkSideTubes = 9, a.m_milkFrontArea = "3.5";
       a.m_doorLayoutBack8 = 1, a.m_milkWallSide = 1;
       a.m_coldWallCabinet = 1, a.m_compartmentLocation = 0;
     },
     {{197, "1"}, {201, ""}, {234, "9"}, {237, "3.5"}, {77, "0"}, {27, ""}, {28, "Calculated"},
      {232, "Side and Rear Walls"}, {236, "Front Wall"}}},
    {"interior coil: cold wall",
     CabinetType::uprightInteriorCoil,
     [](CAnalysisApp& a) {
       a.m_evapArrangementType2 = 1, a.m_type2TopTubes = 5, a.m_type2BackArea = "2.25";
     },
     {{197, "1"}, {242, "5"}, {237, "2.25"}, {207, ""}}},
    {"bottle cooler: solid lids in three sections, vapor anti-sweat",
     CabinetType::bottleCooler,
     [](CAnalysisApp& a) {
       a.m_doorLayout5 = 1, a.m_doorSections = 3, a.m_bottleDoorSeparation = "1.5";
       a.m_antiSweatUseSource1 = 0, a.m_antiSweatUseSource2 = 1;
       a.m_antiSweatLowerCycleRate = "7.5";
     },
     {{65, "0"}, {69, "1.5"}, {73, ""}, {168, "2"}, {169, "7.5"}, {173, ""}}},
    {"cycle defrost keeps the timer, on-time and power of the electric one",
     CabinetType::uprightCoilHousing,
     [](CAnalysisApp& a) {
       a.m_manualDefrost = 2;
       a.m_defrostInterval = "10.0", a.m_defrostHeaterOnTime = "10.0";
       a.m_defrostHeaterPower = "450.0";
     },
     {{150, "2"}, {152, "10"}, {153, "10"}, {154, "450"}}},
    {"back bar: glass back doors, herringbone evaporator, plain-fin condenser",
     CabinetType::backBar,
     [](CAnalysisApp& a) {
       a.m_doorLayoutBack4 = 1, a.m_doorFlagA3 = 1;
       a.m_uprightFinType = 2, a.m_evapUserAirSide = 0;
       a.m_evapBoneHalfWave = "0.1", a.m_condConfig = 1, a.m_condFinType = 3;
       a.m_condUserAirSide = 0;
     },
     {{77, "1"}, {78, "1"}, {216, "2"}, {222, "0.1"}, {266, "1"}, {271, ""}}},
};

TEST_F(InputWorkbook, EveryKindOfRowComesBack) {
  const Paths paths = MakePaths();
  for (const Variant& v : kVariants) {
    SCOPED_TRACE(v.name);
    SampleRun run(v.type);
    ASSERT_TRUE(run.readOk);
    CAnalysisApp& app = App();
    v.change(app);
    app.m_strDescription = "A\r\nB\r\n";
    app.m_tempCondenserAir = app.m_tempCompressorCompartment;
    const CAnalysisApp before = app;
    WriteInputWorkbook(cells, app, run.doc, paths, When());

    workbook::Application server;
    auto book = server.GetWorkbooks().Open(paths.result);
    for (const auto& [row, text] : v.cells) {
      // Labels begin with a letter or two blanks; so does the marker of row 28, a value.
      const bool label = !text.empty() && row != kRowHousingArea &&
                         (text[0] == ' ' || std::isalpha(static_cast<unsigned char>(text[0])));
      const int column = label ? kLabelColumn : kValueColumn;
      const std::string value = book->ActiveSheet().Cells(row, column).Value();
      EXPECT_TRUE(SameValue(value, text)) << "row " << row << ": " << value;
    }

    Scramble(app);
    const ReadOutcome read = ReadInputWorkbook(cells, paths.result, app, run.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(Joined(Differences(before, app)), "");
  }
}

// A model that reads electric and vapor anti-sweat heat both has one row for their rates: the
// workbook keeps the electric one, as its source row says.
TEST_F(InputWorkbook, BothAntiSweatSourcesKeepTheElectricRates) {
  const Paths paths = MakePaths();
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  CAnalysisApp& app = App();
  app.m_antiSweatUseSource1 = app.m_antiSweatUseSource2 = 1;
  app.m_antiSweatLowerRate = "15.0", app.m_antiSweatLowerCycleRate = "7.5";
  app.m_antiSweatLowerFraction = "0.5", app.m_antiSweatLowerCycleFraction = "0.25";
  WriteInputWorkbook(cells, app, run.doc, paths, When());
  workbook::Application server;
  auto book = server.GetWorkbooks().Open(paths.result);
  const auto value = [&](int row) { return book->ActiveSheet().Cells(row, kValueColumn).Value(); };
  EXPECT_TRUE(SameValue(value(kRowAntiSweatSource), "1"));
  EXPECT_TRUE(SameValue(value(169), "15.0")) << value(169);
  EXPECT_TRUE(SameValue(value(170), "0.5")) << value(170);
}

// The workbook has the compressor location only; read back into the model it came from, the
// condenser air that the model stores apart (95.0 beside 100.0) stays, and the file with it.
TEST_F(InputWorkbook, ReadBackIntoItsModelKeepsTheCondenserAir) {
  const Paths paths = MakePaths();
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  ASSERT_EQ(App().m_tempCondenserAir, "95.0");
  ASSERT_EQ(App().m_tempCompressorCompartment, "100.0");
  WriteInputWorkbook(cells, App(), run.doc, paths, When());
  const ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  EXPECT_EQ(App().m_tempCondenserAir, "95.0");
  // A new compressor location carries the condenser air with it.
  App().m_tempCompressorCompartment = "90.0";
  ASSERT_TRUE(ReadInputWorkbook(cells, paths.result, App(), run.doc).taken);
  EXPECT_EQ(ParseNumber(App().m_tempCompressorCompartment), 100.0);
  EXPECT_EQ(App().m_tempCondenserAir, App().m_tempCompressorCompartment);
}

// The model read back runs to the same daily energy as the model written.
TEST_F(InputWorkbook, ModelReadBackRunsToTheSameDailyEnergy) {
  const Paths paths = MakePaths();
  for (const int type : {CabinetType::uprightInteriorCoil, CabinetType::overUnder}) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    SampleRun original(type);
    ASSERT_TRUE(original.readOk);
    const RunOutcome first = original.Run();
    ASSERT_TRUE(first.Succeeded());
    WriteInputWorkbook(cells, App(), original.doc, paths, When());

    SampleRun other(type == CabinetType::overUnder ? CabinetType::uprightCoilHousing
                                                   : CabinetType::overUnder);
    const ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), other.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(CheckReadReferences(App(), other.doc, read.refrigerantInvalid), "");
    const RunOutcome again = other.Run();
    ASSERT_TRUE(again.Succeeded());
    EXPECT_EQ(again.energy.Total(), first.energy.Total());
    EXPECT_EQ(again.energyUpper.Total(), first.energyUpper.Total());
  }
}

TEST_F(InputWorkbook, ThreeCellsChangedByAnotherWriterChangeExactlyThoseInputs) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const Paths paths = WriteSample(run);
  const CAnalysisApp before = App();
  RunPython(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
ws['C16'] = 70.25
ws['C143'] = '77.5'
ws['C345'] = 25
wb.save(sys.argv[1])
)",
            {paths.result.string()});

  const ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  std::vector<std::string> changed = Differences(before, App());
  // The description gains the line end of its last line.
  std::erase_if(changed, [](const std::string& d) { return d.rfind("item 1:", 0) == 0; });
  ASSERT_EQ(changed.size(), 3u) << Joined(changed);
  EXPECT_EQ(App().m_cabinetHeight, "70.25");
  EXPECT_EQ(App().m_tempRoomAir, "77.5");
  EXPECT_EQ(App().m_maxIterations, 25);
}

// Cells the user fills with the marker or with names: "Calculated" gets the closed form's
// gasket heat leak; a refrigerant differing in case only and a missing map give the messages.
TEST_F(InputWorkbook, MarkersAndNamesInEditedCells) {
  const Paths paths = MakePaths();
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  WriteInputWorkbook(cells, App(), run.doc, paths, When());
  RunPython(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
ws['C135'] = 'Calculated'
ws['C189'] = ws['C189'].value.lower()
ws['C314'] = 'no such map.cmp'
wb.save(sys.argv[1])
)",
            {paths.result.string()});
  const ReadOutcome read = ReadInputWorkbook(cells, paths.result, App(), run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  const GasketHeatLeakText gasket = ComputeGasketHeatLeak(App());
  ASSERT_FALSE(gasket.text.empty()) << gasket.message;
  EXPECT_EQ(App().m_gasketHeatLower, gasket.text);
  EXPECT_TRUE(read.refrigerantInvalid);
  EXPECT_EQ(App().m_refrigIndex, 0);
  EXPECT_EQ(CheckReadReferences(App(), run.doc, read.refrigerantInvalid),
            "    Specified refrigerant name is invalid    \n    Compressor file not found    ");
  EXPECT_EQ(App().m_mapFile, "no such map.cmp");
}

// Damaged workbooks are refused with the row at fault named, and the model stays as it was.
TEST_F(InputWorkbook, DamagedWorkbooksLeaveTheModelAsItWas) {
  const Paths paths = MakePaths();
  SampleRun run(CabinetType::rollInCoilHousing);
  ASSERT_TRUE(run.readOk);
  WriteInputWorkbook(cells, App(), run.doc, paths, When());
  const std::filesystem::path source = paths.result;

  struct Case {
    const char* name;
    const char* edit;  // python lines on ws, or "garbage"
    const char* expected;
  };
  const Case cases[] = {
      {"error value", "ws['C84'] = '#DIV/0!'", "Row 84: "},
      {"cabinet type", "ws['C4'] = 'seven'", "Row 4: the cell C4 holds \"seven\""},
      {"not a workbook", "garbage", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = scratch.Path() / (std::string(c.name) + ".xlsx");
    if (std::string(c.edit) == "garbage") {
      std::ofstream(file, std::ios::binary) << "PK\x03\x04 this is no workbook";
    } else {
      RunPython(std::string("import sys, openpyxl\nwb = openpyxl.load_workbook(sys.argv[1])\n"
                            "ws = wb.active\nws['C16'] = '99'\n") +
                    c.edit + "\nwb.save(sys.argv[2])\n",
                {source.string(), file.string()});
    }
    const CAnalysisApp before = App();
    const ReadOutcome read = ReadInputWorkbook(cells, file, App(), run.doc);
    EXPECT_FALSE(read.taken);
    EXPECT_NE(read.failure.find(c.expected), std::string::npos) << read.failure;
    EXPECT_EQ(Joined(Differences(before, App())), "");
  }
}

// Values are number cells that show the digits of the model's text, so that a formula of the
// user counts them; names stay texts whatever they read as. Printing fits one page wide.
TEST_F(InputWorkbook, NumbersAreNumberCellsThatShowTheirDigits) {
  const Paths paths = MakePaths();
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  App().m_strFileTitle = "0042";  // a model number that reads as a number
  App().m_cabinetHeight = "62.250";
  App().m_cabinetWidth = "62.25";
  WriteInputWorkbook(cells, App(), run.doc, paths, When());
  std::istringstream lines(RunPython(R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for r in range(1, 483):
    c = ws.cell(r, 3)
    if c.value is not None:
        print(r, c.data_type, c.number_format, repr(c.value))
print('sum', sum(c.value for c in (ws['C16'], ws['C17']) if isinstance(c.value, (int, float))))
print('fit', ws.sheet_properties.pageSetUpPr.fitToPage, (1 if ws.page_setup.fitToWidth is None else ws.page_setup.fitToWidth), ws.page_setup.fitToHeight)
)",
                                     {paths.result.string()}));
  std::map<int, std::pair<std::string, std::string>> seen;  // row: type, format
  std::string line, sum, fit;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "sum") std::getline(words, sum);
    else if (first == "fit") std::getline(words, fit);
    else words >> seen[std::stoi(first)].first >> seen[std::stoi(first)].second;
  }
  EXPECT_EQ(sum, " 124.5");  // as =SUM over the two cells gives
  EXPECT_EQ(fit, " True 1 0");
  EXPECT_EQ(seen[kRowModelName].first, "s");
  EXPECT_EQ(seen[kRowMapFile].first, "s");
  EXPECT_EQ(seen[kRowRefrigerant].first, "s");
  EXPECT_EQ(seen[16], std::make_pair(std::string("n"), std::string("0.000")));
  int numbers = 0;
  for (const InputRow& r : InputRows()) {
    if (!(r.types & TypeBit(1)) || r.form != Form::Text || r.row == kRowModelName ||
        r.row == kRowMapFile)
      continue;
    const std::string& text = TextOf(App(), *r.input);
    double value = 0;
    if (!workbook::ParseDecimal(text, value) || !seen.count(r.row)) continue;
    ++numbers;
    EXPECT_EQ(seen[r.row].first, "n") << "row " << r.row << " \"" << text << "\"";
    EXPECT_EQ(seen[r.row].second, workbook::DigitsFormat(text)) << "row " << r.row;
  }
  EXPECT_GT(numbers, 50);
}

// A workbook as another program saves it after the user worked in it: a notes sheet in front
// of the form, a number typed, a formula over it with its value. Only the edited fields
// change. Without the formula's value the row is named and the model stays as it was.
TEST_F(InputWorkbook, WorkbookEditedInAnotherProgramReadsWithFormulasAndNotes) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const Paths paths = WriteSample(run);
  const CAnalysisApp before = App();
  const char* edit = R"(
import sys, re, zipfile, openpyxl
source, target, calculated = sys.argv[1], sys.argv[2], sys.argv[3] == '1'
wb = openpyxl.load_workbook(source)
form = wb.active
notes = wb.create_sheet('Notes', 0)
notes['C4'] = 'my notes'
notes['C16'] = 'not the height'
form['C17'] = 35.5
form['C16'] = '=C17*2'
wb.active = 1
wb.save(target)
if calculated:  # as a program that calculates its formulas saves them
    with zipfile.ZipFile(target) as z:
        parts = {n: z.read(n) for n in z.namelist()}
    for name, data in parts.items():
        if name.startswith('xl/worksheets/'):
            text = data.decode('utf-8')
            text = re.sub(r'(<c r="C16"[^>]*>)<f>([^<]*)</f>(<v\s*/>|<v>\s*</v>)?',
                          r'\1<f>\2</f><v>71</v>', text)
            parts[name] = text.encode('utf-8')
    with zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as z:
        for name, data in parts.items():
            z.writestr(name, data)
)";
  const auto calculated = scratch.Path() / "calculated.xlsx";
  const auto uncalculated = scratch.Path() / "uncalculated.xlsx";
  RunPython(edit, {paths.result.string(), calculated.string(), "1"});
  RunPython(edit, {paths.result.string(), uncalculated.string(), "0"});

  const ReadOutcome refused = ReadInputWorkbook(cells, uncalculated, App(), run.doc);
  EXPECT_FALSE(refused.taken);
  EXPECT_NE(refused.failure.find("Row 16: "), std::string::npos) << refused.failure;
  EXPECT_NE(refused.failure.find("save it there"), std::string::npos) << refused.failure;
  EXPECT_EQ(Joined(Differences(before, App())), "");

  const ReadOutcome read = ReadInputWorkbook(cells, calculated, App(), run.doc);
  ASSERT_TRUE(read.taken) << read.failure;
  std::vector<std::string> changed = Differences(before, App());
  std::erase_if(changed, [](const std::string& d) { return d.rfind("item 1:", 0) == 0; });
  EXPECT_EQ(changed.size(), 2u) << Joined(changed);
  // Changed numbers arrive as the shortest text of their value, as a page would store them.
  EXPECT_EQ(App().m_cabinetHeight, "71");
  EXPECT_EQ(App().m_cabinetWidth, "35.5");
}

// A small file whose cells all name one long text is refused with a message; the read ends
// without ending the program and the model stays as it was.
TEST_F(InputWorkbook, WorkbookBeyondTheReadersBoundsLeavesTheModelAsItWas) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const auto file = scratch.Path() / "long.xlsx";
  RunPython(R"(
import sys, zipfile
ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
rows = ''.join(f'<row r="{r}"><c r="C{r}" t="s"><v>0</v></c></row>' for r in range(2, 1002))
with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('xl/worksheets/sheet1.xml', f'<worksheet {ns}><sheetData>{rows}</sheetData></worksheet>')
    z.writestr('xl/sharedStrings.xml', f'<sst {ns}><si><t>' + 'x' * (8 << 20) + '</t></si></sst>')
)",
            {file.string()});
  const CAnalysisApp before = App();
  const ReadOutcome read = ReadInputWorkbook(cells, file, App(), run.doc);
  EXPECT_FALSE(read.taken);
  EXPECT_NE(read.failure.find("more text than a workbook of this program can"), std::string::npos)
      << read.failure;
  EXPECT_EQ(Joined(Differences(before, App())), "");
}

// Numbers typed as number cells or as texts, in either decimal convention, arrive as the
// shortest text of their value, as a page would store them; a cell that still holds the
// model's number keeps the model's text.
TEST_F(InputWorkbook, TypedNumbersArriveInTheModelsNumberForm) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const Paths paths = WriteSample(run);
  const struct {
    const char* cell;
    const char* typed;  // python value
    Input input;
    const char* stored;
  } cases[] = {
      {"C320", "'0,5'", Input::ihxEffectiveness, "0.5"},
      {"C320", "' 0,5'", Input::ihxEffectiveness, "0.5"},
      {"C320", "'+0.5'", Input::ihxEffectiveness, "0.5"},
      {"C320", "'.5'", Input::ihxEffectiveness, "0.5"},
      {"C342", "1e250", Input::tolCondenserText, "1e+250"},
      {"C16", "70.25", Input::cabinetHeight, "70.25"},
  };
  DecimalCommaLocale locale;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.cell) + " = " + c.typed);
    const CAnalysisApp before = App();
    const ReadOutcome read =
        ReadEdited(paths.result, std::string("ws['") + c.cell + "'] = " + c.typed, run.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(TextOf(App(), c.input), c.stored);
    App() = before;
  }
  // The cell as written holds the model's own text, digits and all.
  const std::string height = App().m_cabinetHeight;
  ASSERT_TRUE(ReadInputWorkbook(cells, paths.result, App(), run.doc).taken);
  EXPECT_EQ(App().m_cabinetHeight, height);
}

// The model's text stays only while the run reads the cell's number from it: the run reads
// " -3.5" as 3.5 (a minus counts only as the first character), so a cell of -3.5 arrives as
// "-3.5", and one of 3.5 leaves the text as it was.
TEST_F(InputWorkbook, AModelTextStaysOnlyForTheNumberTheRunReadsFromIt) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  App().m_tempLowCompartment = " -3.5";
  const Paths paths = WriteSample(run);
  for (const auto& [typed, stored] : {std::pair{"-3.5", "-3.5"}, std::pair{"3.5", " -3.5"}}) {
    App().m_tempLowCompartment = " -3.5";
    const ReadOutcome read =
        ReadEdited(paths.result, std::string("ws['C146'] = ") + typed, run.doc);
    ASSERT_TRUE(read.taken) << read.failure;
    EXPECT_EQ(App().m_tempLowCompartment, stored) << "cell " << typed;
    EXPECT_DOUBLE_EQ(NumberOf(App(), Input::tempLowCompartment), ParseNumber(typed));
  }
}

}  // namespace
