// The results workbook of sample runs, as an independent reader (openpyxl) sees it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "PythonRunner.h"
#include "ScratchFolder.h"
#include "core/CabinetTypes.h"
#include "core/UnitConversion.h"
#include "engine/run/ResultFigures.h"
#include "core/TextLimits.h"
#include "excel/ResultsWorkbook.h"
#include "platform/workbook/CellNumbers.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// Every cell that holds a value or is bold: row|column|type|value|bold|alignment|format,
// then the sheet's column widths and orientation.
const char* kDumpScript = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
for row in ws.iter_rows():
    for c in row:
        if c.value is None and not c.font.b:
            continue
        v = '' if c.value is None else c.value
        print(f"{c.row}|{c.column}|{c.data_type}|{v}|{int(bool(c.font.b))}|{c.alignment.horizontal}|{c.number_format}")
fit = f"{ws.sheet_properties.pageSetUpPr.fitToPage} {1 if ws.page_setup.fitToWidth is None else ws.page_setup.fitToWidth} {ws.page_setup.fitToHeight}"
print(f"sheet|{ws.column_dimensions['A'].width}|{ws.column_dimensions['B'].width}|{ws.page_setup.orientation}|{fit}")
)";

struct DumpedCell {
  std::string type, value, alignment, format;
  bool bold = false;
  // Read in the C locale whatever locale the test runs in.
  double Number() const {
    double number = 0;
    EXPECT_TRUE(workbook::ParseDecimal(value, number)) << value;
    return number;
  }
};

struct DumpedSheet {
  std::map<std::pair<int, int>, DumpedCell> cells;
  std::string widthA, widthB, orientation, fit;
  const DumpedCell& At(int row, int column) const {
    static const DumpedCell empty;
    const auto it = cells.find({row, column});
    return it == cells.end() ? empty : it->second;
  }
  std::string Text(int row, int column) const { return At(row, column).value; }
  // The row whose column A reads `label`, from `from` on; 0 when there is none.
  int Find(const std::string& label, int from = 1) const {
    for (const auto& [key, cell] : cells)
      if (key.second == 1 && key.first >= from && cell.value == label) return key.first;
    return 0;
  }
  int LastRow() const { return cells.empty() ? 0 : cells.rbegin()->first.first; }
};

DumpedSheet ReadBack(const std::filesystem::path& path) {
  DumpedSheet sheet;
  std::istringstream lines(RunPython(kDumpScript, {path.string()}));
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> f;
    std::stringstream parts(line);
    std::string part;
    while (std::getline(parts, part, '|')) f.push_back(part);
    if (f.size() == 5 && f[0] == "sheet") {
      sheet.widthA = f[1];
      sheet.widthB = f[2];
      sheet.orientation = f[3];
      sheet.fit = f[4];
    } else if (f.size() == 7) {
      sheet.cells[{std::stoi(f[0]), std::stoi(f[1])}] = {f[2], f[3], f[5], f[6], f[4] == "1"};
    } else if (f.size() == 6) {  // an empty value
      sheet.cells[{std::stoi(f[0]), std::stoi(f[1])}] = {f[2], "", f[4], f[5], f[3] == "1"};
    }
  }
  return sheet;
}

std::tm RunTime() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = 14;
  t.tm_hour = 19;
  t.tm_min = 5;
  t.tm_wday = 1;
  return t;
}

class ResultsWorkbook : public ::testing::Test {
 protected:
  // Runs the sample of a cabinet type and writes its workbook into the scratch folder.
  DumpedSheet WriteSample(int cabinetType, void (*change)(CAnalysisApp&) = nullptr) {
    run = std::make_unique<SampleRun>(cabinetType);
    EXPECT_TRUE(run->readOk);
    if (change) change(App());
    outcome = run->Run();
    EXPECT_TRUE(outcome.Succeeded());
    App().m_strFileTitle = "Model1";
    App().m_bXlsxFormat = 1;
    App().m_strDescription = "Cabinet at 35 \xB0" "F\r\n=not a formula";
    path = WriteExcelReport(cells, Inputs(), folder.Path(), RunTime());
    EXPECT_EQ(path, folder.Path() / "Model1_20261214-1905.xlsx");
    return ReadBack(path);
  }
  ResultsWorkbookInputs Inputs() { return {App(), run->doc, run->loads, run->solver}; }

  ScratchFolder folder;
  std::unique_ptr<SampleRun> run;
  RunOutcome outcome;
  CWorkbookCells cells;
  std::filesystem::path path;
};

// Sums of a column over rows, from the texts as the reader sees them.
double ColumnSum(const DumpedSheet& s, int column, int first, int last) {
  double sum = 0;
  for (int r = first; r <= last; ++r)
    if (s.At(r, column).type == "n") sum += s.At(r, column).Number();
  return sum;
}

}  // namespace

TEST_F(ResultsWorkbook, SingleLoopSampleHasItsBlocksFormatsAndConsistentSums) {
  const DumpedSheet s = WriteSample(CabinetType::uprightCoilHousing);
  EXPECT_EQ(s.Text(1, 1), "Report File: " + App().m_strCurrentFile);
  EXPECT_EQ(s.Text(2, 1), "VEMO Cabinet Loads and Cycle Analysis");
  EXPECT_EQ(s.Text(3, 1), "Monday, December, 14, 2026 at 07:05 PM");
  EXPECT_TRUE(s.At(6, 1).bold);
  EXPECT_EQ(s.Text(7, 1), "Cabinet at 35 \xC2\xB0" "F");
  EXPECT_EQ(s.At(8, 1).type, "s");
  EXPECT_EQ(s.Text(8, 1), "=not a formula");
  const int y = 10;
  EXPECT_EQ(s.Text(y, 1), "SUMMARY DATA");
  EXPECT_TRUE(s.At(y, 1).bold);
  EXPECT_EQ(s.Text(y + 1, 1), "Upright with coil housing");
  EXPECT_EQ(s.Text(y + 2, 1), "Cabinet model: Model1");
  EXPECT_EQ(s.Text(y + 3, 1), "Single Evaporator Cycle");
  const int t = y + 5;
  EXPECT_EQ(s.Text(t, 1), "Thermal Loads (Btu/hr)");
  EXPECT_TRUE(s.At(t, 2).bold);
  EXPECT_EQ(s.At(t, 2).alignment, "right");
  EXPECT_DOUBLE_EQ(s.At(t + 1, 2).Number(), std::stod(App().m_tempLowCompartment));

  // Totals are the sums of their rows (each row rounded to three decimals).
  EXPECT_EQ(s.Text(t + 16, 1), "Total Thermal Loads");
  EXPECT_NEAR(s.At(t + 16, 2).Number(), ColumnSum(s, 2, t + 3, t + 14), 0.012);
  EXPECT_EQ(s.Text(t + 31, 1), "Total (kWh/day)");
  EXPECT_NEAR(s.At(t + 31, 2).Number(), ColumnSum(s, 2, t + 25, t + 29), 0.005);
  EXPECT_NEAR(s.At(t + 31, 2).Number(), outcome.energy.Total(), 0.0005);
  EXPECT_NEAR(s.At(t + 23, 2).Number(), run->solver.m_dutyCycle, 0.0005);

  const int h = t + 34;
  EXPECT_EQ(s.Text(h, 1), "CABINET DATA*");
  const int total = s.Find("Total Constant Load", h);
  ASSERT_GT(total, h);
  EXPECT_NEAR(s.At(total, 2).Number(), ToEnglishUnits(UNIT_POWER, run->loads.m_qTotal[0]), 0.0005);
  // The constant loads add up to their total.
  EXPECT_NEAR(ColumnSum(s, 2, h + 1, total - 1), s.At(total, 2).Number(), 0.02);
  EXPECT_EQ(s.Text(total + 2, 1), "* Btu/hr, not including cycle-dependent loads");

  const int c = total + 5;
  EXPECT_EQ(s.Text(c, 1), "CYCLE DATA");
  EXPECT_TRUE(s.At(c, 1).bold);
  EXPECT_EQ(s.Text(c + 5, 1), " 1 Comp In");
  // Compressor inlet temperature in F by hand from the solver's kelvin.
  EXPECT_NEAR(s.At(c + 5, 2).Number(), (run->solver.m_T[0] - 273.15) * 1.8 + 32, 0.0005);
  EXPECT_EQ(s.Text(c + 16, 1), "15 Int Out");
  EXPECT_EQ(s.Text(c + 37, 1), "Compressor Isentropic Efficiency (-):");

  const int d = c + 40;
  EXPECT_EQ(s.Text(d, 1), "SIMULATION DETAILS");
  EXPECT_TRUE(s.At(d, 2).bold);  // bold though empty
  EXPECT_EQ(s.Text(d, 2), "");
  EXPECT_EQ(s.Text(d + 3, 1), "Overall Solution Loop:");
  EXPECT_EQ(s.At(d + 3, 2).type, "n");
  EXPECT_EQ(s.At(d + 3, 2).format, "#,##0");
  EXPECT_EQ(s.Text(d + 3, 2), std::to_string(run->solver.m_loopIterations));
  EXPECT_EQ(s.Text(d + 8, 1), "Overall Solution Loop (F):");
  EXPECT_EQ(s.At(d + 13, 2).format, "#,##0.000");
  EXPECT_EQ(s.Text(d + 24, 2), "Evap");
  EXPECT_EQ(s.At(d + 24, 4).alignment, "right");
  EXPECT_EQ(s.Text(d + 50, 1), "Overall NTU(-):");
  EXPECT_EQ(s.LastRow(), d + 50);
  EXPECT_EQ(cells.m_nReportRow, d + 50);

  EXPECT_EQ(s.widthA, "45.7109375");  // 45 characters with the cell padding
  EXPECT_EQ(s.widthB, "12.7109375");
  EXPECT_EQ(s.orientation, "landscape");
  EXPECT_EQ(s.fit, "True 1 0");  // one page wide
}

// The workbook says "No Solution" when the run it is given says so, in place of the summary,
// cabinet and cycle blocks.
TEST_F(ResultsWorkbook, ARunWithoutASolutionSaysSoInPlaceOfItsBlocks) {
  const DumpedSheet solved = WriteSample(CabinetType::uprightCoilHousing);
  EXPECT_EQ(solved.Find("No Solution"), 0);
  ResultsWorkbookInputs in = Inputs();
  in.noSolution = true;
  const DumpedSheet s = ReadBack(WriteExcelReport(cells, in, folder.Path(), RunTime()));
  EXPECT_EQ(s.Find("No Solution"), s.Find("SUMMARY DATA") + 5);
  EXPECT_EQ(s.Find("Thermal Loads (Btu/hr)"), 0);
  EXPECT_EQ(s.Find("CYCLE DATA"), 0);
}

TEST_F(ResultsWorkbook, DualLoopSampleHasBothSectionsAndTotalsOfTheTwo) {
  const DumpedSheet s = WriteSample(CabinetType::overUnder);
  const int t = s.Find("Thermal Loads (Btu/hr)");
  ASSERT_GT(t, 0);
  EXPECT_EQ(s.Text(t - 2, 1), "Dual Loop Cycle");
  EXPECT_EQ(s.Text(t, 2), "Lower Cab");
  EXPECT_EQ(s.Text(t, 4), "Total");
  for (int r : {t + 3, t + 4, t + 5, t + 16, t + 25, t + 31}) {
    EXPECT_NEAR(s.At(r, 4).Number(), s.At(r, 2).Number() + s.At(r, 3).Number(), 0.0015)
        << s.Text(r, 1);
  }
  // Numbers are numbers in the file, shown with three decimals by the sheet's format.
  for (int col : {2, 3, 4}) {
    EXPECT_EQ(s.Text(t + 14, col), "0");
    EXPECT_EQ(s.At(t + 14, col).format, "#,##0.000");
  }
  EXPECT_NEAR(s.At(t + 31, 4).Number(), outcome.energy.Total() + outcome.energyUpper.Total(),
              0.001);
  const int h = s.Find("CABINET LOADS*");
  EXPECT_EQ(h, t + 34);
  EXPECT_EQ(s.Text(h + 2, 1), "Top");
  const int c = s.Find("CYCLE DATA");
  EXPECT_EQ(s.Text(c, 2), "Lower Section");
  EXPECT_EQ(s.Text(c + 40, 2), "Upper Section");
  EXPECT_EQ(s.Text(c + 69, 1), "Compressor Shell Rejection (Btu/hr):");
  const int lower = s.Find("SIMULATION DETAILS");
  EXPECT_EQ(lower, c + 80);
  EXPECT_EQ(s.Text(lower, 2), "Lower Section");
  const int upper = s.Find("SIMULATION DETAILS", lower + 1);
  EXPECT_EQ(upper, lower + 53);
  EXPECT_EQ(s.Text(upper, 2), "Upper Section");
  EXPECT_EQ(s.Text(upper + 22, 2), "0");  // "0.0" as a number
  EXPECT_EQ(s.LastRow(), upper + 50);
}

// The heat-exchanger table of both loops of the dual-loop sample, row by row, against the
// figures the screen's Simulation Details show, with UA scaling factors that differ from 1:
// the total air-side area is the coil's, the effective one the scaled area the run used, in
// the lower block as in the upper.
TEST_F(ResultsWorkbook, SimulationDetailsOfBothLoopsMatchTheScreen) {
  const DumpedSheet s = WriteSample(CabinetType::overUnder, [](CAnalysisApp& a) {
    a.m_evapUAMult = "2.0", a.m_condUAMult = "1.5";
    a.m_evapUAMultFF = "1.25", a.m_condUAMultFF = "0.8";
  });
  const auto area = [](double m2) { return ToEnglishUnits(UNIT_AREA, m2); };
  const auto film = [](double w) { return ToEnglishUnits(UNIT_FILM_COEFF, w); };
  int R = s.Find("SIMULATION DETAILS") - 3;
  for (const bool upper : {false, true}) {
    SCOPED_TRACE(upper ? "upper block" : "lower block");
    const DetailsLoop l = DetailsLoopFigures(App(), run->doc, run->solver, upper);
    EXPECT_EQ(l.fe, upper ? 1.25 : 2.0);
    EXPECT_EQ(l.fc, upper ? 0.8 : 1.5);
    const struct {
      int row;
      double evap, cond;
    } rows[] = {
        {28, l.fe, l.fc},
        {29, area(l.evapAreaModel), area(l.condAreaModel)},
        {30, l.evap->finEfficiency, l.cond->finEfficiency},
        {31, area(l.fe * l.evapArea), area(l.fc * l.condArea)},
        {32, area(l.evap->insideArea), area(l.cond->insideArea)},
        {33, ToEnglishUnits(UNIT_M_TO_FT, l.evapLength), ToEnglishUnits(UNIT_M_TO_FT, l.condLength)},
        {34, ToEnglishUnits(UNIT_AIRFLOW, l.evapAirflow), ToEnglishUnits(UNIT_AIRFLOW, l.condAirflow)},
        {39, l.evapFracSuperheat, l.condFracDesuperheat},
        {40, l.evapFracTwoPhase, l.condFracTwoPhase},
        {44, film(l.evap->hSuperheat), film(l.cond->hVapour)},
        {47, film(l.evap->hAir), film(l.cond->hAir)},
        {49, film(l.evap->uSuperheat / l.fe), film(l.cond->uVapour / l.fc)},
        {50, film(l.evap->uTwoPhase / l.fe), film(l.cond->uTwoPhase / l.fc)},
        {53, l.EvaporatorNtu(), l.CondenserNtu()},
    };
    for (const auto& r : rows) {
      SCOPED_TRACE(s.Text(R + r.row, 1));
      for (const auto& [column, value] : {std::pair{2, r.evap}, std::pair{4, r.cond}}) {
        if (s.At(R + r.row, column).type != "n") {
          EXPECT_TRUE(s.Text(R + r.row, column) == "Natural" || s.Text(R + r.row, column) == "N/A")
              << s.Text(R + r.row, column);
          continue;
        }
        EXPECT_NEAR(s.At(R + r.row, column).Number(), value, 0.0005 + 1e-9 * std::fabs(value));
      }
    }
    // The scaled effective area over the factor is the area the coil model reports.
    EXPECT_NEAR(s.At(R + 31, 2).Number() / s.At(R + 28, 2).Number(), area(l.evapArea), 0.001);
    R += 53;
  }
}

// A title with accents (the model's Windows-1252) names the file in UTF-8 and shows once
// converted in the sheet; the current file, a file name, is not converted again.
TEST_F(ResultsWorkbook, AccentedTitleAndFileNameAreConvertedOnce) {
  run = std::make_unique<SampleRun>(1);
  ASSERT_TRUE(run->readOk);
  outcome = run->Run();
  App().m_strFileTitle = "K\xFChl";
  App().m_strCurrentFile = "/home/user/K\xC3\xBChl.zeb";
  App().m_bXlsxFormat = 1;
  path = WriteExcelReport(cells, Inputs(), folder.Path(), RunTime());
  EXPECT_EQ(path.filename().string(), "K\xC3\xBChl_20261214-1905.xlsx");
  EXPECT_TRUE(std::filesystem::exists(path));
  const DumpedSheet s = ReadBack(path);
  EXPECT_EQ(s.Text(1, 1), "Report File: /home/user/K\xC3\xBChl.zeb");
  EXPECT_EQ(s.Text(s.Find("SUMMARY DATA") + 2, 1), "Cabinet model: K\xC3\xBChl");
}

TEST(ResultsWorkbookName, TitleAndTimeNameAFileInsideTheFolder) {
  const std::filesystem::path folder = "/data/VEMO Data";
  const struct {
    const char* title;
    const char* name;
  } cases[] = {{"Model1", "Model1_20261214-1905.xlsx"},
               {"../x", ".._x_20261214-1905.xlsx"},
               {"..", "Untitled_20261214-1905.xlsx"},
               {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j_20261214-1905.xlsx"},
               {"tab\there", "tab_here_20261214-1905.xlsx"},
               // The model number of a new model, of the document before any, and none.
               {"???", "Untitled_20261214-1905.xlsx"},
               {"*", "Untitled_20261214-1905.xlsx"},
               {" . ", "Untitled_20261214-1905.xlsx"},
               {"", "Untitled_20261214-1905.xlsx"},
               {"Model 1?", "Model 1__20261214-1905.xlsx"},
               {"___", "____20261214-1905.xlsx"}};
  for (const auto& c : cases) {
    const auto path = ResultsWorkbookPath(folder, c.title, RunTime(), true);
    EXPECT_EQ(path.parent_path(), folder) << c.title;
    EXPECT_EQ(path.filename().string(), c.name) << c.title;
  }
  EXPECT_EQ(ResultsWorkbookPath(folder, "M", RunTime(), false).filename(), "M_20261214-1905.xls");
}

// The longest model number the pages take, in accented letters that need two bytes of a file
// name each, still names a workbook that is saved: the title is cut, the stamp stays whole.
TEST_F(ResultsWorkbook, LongestModelNumberStillNamesAWorkbookThatIsSaved) {
  run = std::make_unique<SampleRun>(1);
  ASSERT_TRUE(run->readOk);
  App().m_bXlsxFormat = 1;
  for (const char letter : {'x', '\xFC'}) {
    App().m_strFileTitle = std::string(kMaxModelNumberLength, letter);
    path = WriteExcelReport(cells, Inputs(), folder.Path(), RunTime());
    EXPECT_TRUE(std::filesystem::exists(path));
    const std::string name = path.filename().string();
    EXPECT_LE(name.size(), 255u);
    EXPECT_EQ(name.substr(name.size() - 19), "_20261214-1905.xlsx");
    EXPECT_EQ(name.substr(0, 2), letter == 'x' ? "xx" : "\xC3\xBC");
  }
}

TEST_F(ResultsWorkbook, DescriptionLinesBreakAtTheFirstBlankFromThe81stCharacter) {
  run = std::make_unique<SampleRun>(1);
  const std::string word200(200, 'w');
  const std::string spaced = std::string(80, 'a') + " b c";
  const struct {
    std::string description;
    std::vector<std::string> rows;
  } cases[] = {{"", {""}},
               {word200, {word200}},
               {spaced, {std::string(80, 'a'), "b c"}},
               {"one\r\ntwo", {"one", "two"}}};
  for (const auto& c : cases) {
    App().m_strDescription = c.description;
    workbook::Application app;
    auto book = app.GetWorkbooks().Add();
    workbook::Worksheet& sheet = book->ActiveSheet();
    FillResultsSheet(cells, sheet, Inputs(), RunTime());
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      EXPECT_EQ(sheet.Cells(7 + static_cast<int>(i), 1).Value(), c.rows[i]);
    EXPECT_EQ(sheet.Cells(7 + static_cast<int>(c.rows.size()) + 1, 1).Value(), "SUMMARY DATA");
  }
}

TEST_F(ResultsWorkbook, SameMinuteReplacesTheFileAndAMissingFolderRaisesAfterClosing) {
  run = std::make_unique<SampleRun>(1);
  App().m_strFileTitle = "../x";
  App().m_bXlsxFormat = 1;
  const auto first = WriteExcelReport(cells, Inputs(), folder.Path(), RunTime());
  EXPECT_EQ(first.parent_path(), folder.Path());
  const auto second = WriteExcelReport(cells, Inputs(), folder.Path(), RunTime());
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
  try {
    WriteExcelReport(cells, Inputs(), folder.Path() / "missing", RunTime());
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const workbook::AutomationError& e) {
    // The system's own words for the cause (written in the C locale), not a guess at
    // permissions.
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos)
        << e.what();
  }
  EXPECT_TRUE(cells.m_pWorkbook->Closed());
  EXPECT_THROW(WriteExcelReport(cells, Inputs(), "", RunTime()), workbook::AutomationError);
}
