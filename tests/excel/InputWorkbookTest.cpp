// The input workbook: the blank form, writing a model and reading it back through the file,
// a workbook edited by an independent writer (openpyxl) and workbooks that must be refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "core/InputFileItems.h"
#include "excel/InputWorkbook.h"
#include "excel/InputWorkbookBlank.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

using namespace inputbook;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string FieldText(const CAnalysisApp& app, const InputField& field) {
  if (const auto* text = std::get_if<std::string CAnalysisApp::*>(&field)) return app.**text;
  return std::to_string(app.*std::get<int CAnalysisApp::*>(field));
}

// "item n: before -> after" for every input-file item whose value differs.
std::vector<std::string> Differences(const CAnalysisApp& before, const CAnalysisApp& after) {
  std::vector<std::string> out;
  const auto items = InputFileItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string a = FieldText(before, items[i].field);
    const std::string b = FieldText(after, items[i].field);
    if (a != b) out.push_back("item " + std::to_string(i + 1) + ": \"" + a + "\" -> \"" + b + "\"");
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
  const Layout layout = LayoutOfModel(app);
  std::vector<const InputRow*> written;
  for (const InputRow& r : InputRows())
    if ((r.types & TypeBit(layout.type)) && r.form != Form::Code && GateHolds(r, layout, app))
      written.push_back(&r);
  for (const InputRow* r : written) {
    if (r->text) app.*r->text = "scrambled";
    if (r->number && r->row != kRowCabinetType) app.*r->number = 7;
    if (r->twin) app.*r->twin = "scrambled";
  }
  // The choices the reader derives from the codes of this model's rows.
  std::vector<int CAnalysisApp::*> derived = {
      &CAnalysisApp::m_refrigIndex, &CAnalysisApp::m_antiSweatUseSource1,
      &CAnalysisApp::m_antiSweatUseSource2};
  if (const inputbook::EvaporatorBlock* block = EvaporatorBlockOf(layout.type)) {
    derived.push_back(block->userAirSide);
    if (layout.evapKind != 5) derived.push_back(block->finType);
  }
  if (layout.condKind != 0) {
    derived.insert(derived.end(), {&CAnalysisApp::m_condConfig, &CAnalysisApp::m_condUserAirSide});
    if (layout.condKind != 7) derived.push_back(&CAnalysisApp::m_condFinType);
  }
  switch (layout.type) {
    case 1: case 2: case 3:
      derived.insert(derived.end(), {&CAnalysisApp::m_doorLayout1, &CAnalysisApp::m_doorLayoutBack1});
      break;
    case 4:
      derived.insert(derived.end(), {&CAnalysisApp::m_doorLayout4, &CAnalysisApp::m_doorLayoutBack4});
      break;
    case 5: derived.push_back(&CAnalysisApp::m_doorLayout5); break;
    case 6: case 7: derived.push_back(&CAnalysisApp::m_doorLayout6); break;
    case 8: derived.push_back(&CAnalysisApp::m_doorLayoutBack8); break;
    case 9:
      derived.insert(derived.end(),
                     {&CAnalysisApp::m_doorLayout9, &CAnalysisApp::m_doorLayoutBack9,
                      &CAnalysisApp::m_doorLayoutExtra1, &CAnalysisApp::m_doorLayoutExtra2,
                      &CAnalysisApp::m_refrigIndexFF, &CAnalysisApp::m_evapUserAirSideFF,
                      &CAnalysisApp::m_condConfigFF, &CAnalysisApp::m_condUserAirSideFF});
      if (layout.evapKindUpper != 5) derived.push_back(&CAnalysisApp::m_evapFinTypeFF);
      if (layout.condKindUpper != 7) derived.push_back(&CAnalysisApp::m_condFinTypeFF);
      break;
    default: break;
  }
  for (int CAnalysisApp::*field : derived) app.*field = 7;
  app.m_strDescription = "scrambled";
}

class InputWorkbook : public ::testing::Test {
 protected:
  Paths MakePaths() {
    const Paths paths = PathsFor(scratch.Path(), {});
    std::filesystem::create_directories(paths.blank.parent_path());
    WriteBlankForm(paths.blank);
    return paths;
  }
  std::tm When() const {
    std::tm t{};
    t.tm_year = 126, t.tm_mon = 11, t.tm_mday = 17, t.tm_hour = 9, t.tm_min = 5, t.tm_wday = 4;
    return t;
  }
  ScratchFolder scratch;
  CWorkbookCells cells;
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

TEST_F(InputWorkbook, DescriptionLinesFollowTheLineEnds) {
  EXPECT_EQ(DescriptionLines("A\r\nB\r\n"), (std::vector<std::string>{"A", "B"}));
  // The last line without a line end is written too.
  EXPECT_EQ(DescriptionLines("A\r\nB"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(DescriptionLines("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n").size(), 5u);
  EXPECT_EQ(DescriptionLines(std::string(85, 'x'))[0].size(), 85u);
  EXPECT_EQ(DescriptionLines(std::string(120, 'x') + "\r\n")[0].size(), 85u);
}

// Every sample (each cabinet type, the over / under model with its dual loop) written to a
// file and read back into a scrambled model gives back every input field.
TEST_F(InputWorkbook, EverySampleComesBackFieldForField) {
  const Paths paths = MakePaths();
  for (int type = 1; type <= 9; ++type) {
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

// The model read back runs to the same daily energy as the model written.
TEST_F(InputWorkbook, ModelReadBackRunsToTheSameDailyEnergy) {
  const Paths paths = MakePaths();
  for (const int type : {2, 9}) {
    SCOPED_TRACE("cabinet type " + std::to_string(type));
    SampleRun original(type);
    ASSERT_TRUE(original.readOk);
    App().m_tempCondenserAir = App().m_tempCompressorCompartment;
    const RunOutcome first = original.Run();
    ASSERT_TRUE(first.Succeeded());
    WriteInputWorkbook(cells, App(), original.doc, paths, When());

    SampleRun other(type == 9 ? 1 : 9);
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
  const Paths paths = MakePaths();
  SampleRun run(1);
  ASSERT_TRUE(run.readOk);
  App().m_tempCondenserAir = App().m_tempCompressorCompartment;
  WriteInputWorkbook(cells, App(), run.doc, paths, When());
  const CAnalysisApp before = App();
  RunPython(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.active
ws['C16'] = 70.25
ws['C143'] = '77.5'
ws['C345'] = 40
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
  EXPECT_EQ(App().m_maxIterations, 40);
}

// Damaged workbooks are refused with the row at fault named, and the model stays as it was.
TEST_F(InputWorkbook, DamagedWorkbooksLeaveTheModelAsItWas) {
  const Paths paths = MakePaths();
  SampleRun run(3);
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
      {"cabinet type", "ws['C4'] = 'seven'", "Row 4: "},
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

}  // namespace
