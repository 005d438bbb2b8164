/*
 * Checks a single-section run from BeginSimulation to the printed page, and what happens when the
 * run is refused. A successful run leaves its figures in Run().m_lastOutcome and Run().m_solver
 * and opens the reports, which are printed to PDF and compared with those figures. Bad input must
 * stop the run with its own message and keep the reports closed, even if an earlier run had opened
 * them. Other tests compare the two property routines and check unit conversions by hand. Inputs
 * are changed after OpenSample and before BeginSimulation.
 */
#include <QImage>
#include <QPrinter>
#include <algorithm>

#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// Removes the leading blanks, so that the figure can be searched for and read without its padding.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

// Prints the report kind that is currently selected. An empty path means that PrintReport refused,
// so callers check it before reading the PDF.
std::filesystem::path PrintToPdf(CRunControl& run, const std::filesystem::path& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file.string()));
  return run.PrintReport(printer) ? file : std::filesystem::path();
}

}  // namespace

TEST_F(RunControlFixture, MenuRunShowsSummaryWithTheEngineFigures) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  const RunOutcome& outcome = Run().m_lastOutcome;
  ASSERT_TRUE(outcome.Succeeded()) << (outcome.messages.empty() ? "" : outcome.messages[0]);
  EXPECT_EQ(View()->m_bResultsValid, 1);
  EXPECT_EQ(View()->m_nDesktopMode, kReportsDesktop);
  // The run itself selects the summary, so the print below needs no menu command first.
  EXPECT_EQ(View()->m_nReportKind, 1);
  EXPECT_EQ(View()->m_bRunning, 0);
  EXPECT_TRUE(Frame()->IsCommandEnabled(32786));
  EXPECT_TRUE(Frame()->IsCommandEnabled(32801));

  const std::filesystem::path pdf = PrintToPdf(Run(), m_dir.path().toStdString() + "/summary.pdf");
  ASSERT_FALSE(pdf.empty());
  const std::string text = PdfText(pdf);
  for (const char* label : {"Summary Data", "Upright with coil housing", "THERMAL LOADS (Btu/hr)",
                            "REFRIGERATION CYCLE", "Total (kWh/day)", "Report File:"}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
  // Energies as the engine gives them, with three decimals.
  for (double figure : {outcome.energy.compressor, outcome.energy.fans, outcome.energy.Total()}) {
    // Searches for the rounded text, not the number: 1.23456 would have to appear as 1.235.
    EXPECT_NE(text.find(Trimmed(FormatNumber(figure, 3))), std::string::npos) << figure;
  }
  // The capacity line: kJ/h to Btu/hr by 1 kJ = 0.947817 Btu.
  const double capacityBtu = Run().m_solver.m_capacity * 0.947817;
  // Takes the report's way through watts: 0.27778 is 1/3.6, so 1000 kJ/h is 277.78 W and then
  // about 947.8 Btu/hr. The expected value above goes there directly, so an error in either factor
  // shows.
  const std::string shown = Trimmed(
      FormatNumber(ToEnglishUnits(UNIT_POWER, Run().m_solver.m_capacity * 0.2777777777777778), 3));
  // The relative tolerance of 1e-4 leaves room for the rounded factors and the three decimals.
  EXPECT_NEAR(std::stod(shown), capacityBtu, capacityBtu * 1e-4);
  EXPECT_NE(text.find(shown), std::string::npos);
  // The same report in the work area of the window.
  std::filesystem::create_directories(kScreenshotDir);
  // The size must be set before the grab, which paints the widget as it then stands.
  View()->Widget()->resize(1200, 1400);
  const QImage window = View()->Widget()->grab().toImage();
  EXPECT_TRUE(window.save(QString::fromStdString((kScreenshotDir / "view-summary.png").string())));
  // Read after grab(), since that call makes the widget paint itself.
  EXPECT_EQ(View()->m_bReportShown, 1);

  // The total of the day is the sum of its parts.
  const DailyEnergy& e = outcome.energy;
  // Defrost, heaters and accessories count too, not just the compressor and fans checked above.
  // The tolerance covers rounding in the addition only.
  EXPECT_NEAR(e.Total(), e.compressor + e.fans + e.heaters + e.accessories + e.defrost, 1e-12);
}

TEST_F(RunControlFixture, EveryReportPrintsItsLabelsAndLeavesAScreenshot) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  std::filesystem::create_directories(kScreenshotDir);
  struct Case {
    int kind;
    const char* name;
    std::vector<const char*> labels;
  };
  // Each kind is known by labels of its own. The name also forms the PDF and screenshot file
  // names, and the check after the loop relies on "details".
  const std::vector<Case> cases = {
      {1, "summary", {"Summary Data", "Duty Cycle"}},
      {2, "cabinet-loads", {"Cabinet Loads*", "Total Constant Load", "Open Door Sensible"}},
      {3, "cycle-data", {"Cycle Data", "Comp In", "Compressor Isentropic Efficiency:", "R134a"}},
      {4,
       "details",
       {"Simulation Details", "NUMBER OF ITERATIONS", "Room to Cold Wall", "Overall NTU (-):"}},
  };
  for (const Case& c : cases) {
    // Kinds 1 to 4 map to commands 32796 to 32799. The view must take over the kind before
    // PrintReport is called.
    Frame()->SendMessage(WM_COMMAND, 32795 + static_cast<UINT>(c.kind));
    EXPECT_EQ(View()->m_nReportKind, c.kind);
    const std::filesystem::path pdf =
        PrintToPdf(Run(), m_dir.path().toStdString() + "/" + c.name + ".pdf");
    ASSERT_FALSE(pdf.empty()) << c.name;
    const std::string text = PdfText(pdf);
    for (const char* label : c.labels) EXPECT_NE(text.find(label), std::string::npos) << label;
    const QImage image = ReportImage(c.kind, 1100, 1500);
    EXPECT_TRUE(image.save(QString::fromStdString(
        (kScreenshotDir / (std::string("report-") + c.name + ".png")).string())));
  }
  // The iteration count is an integer.
  const std::string details = PdfText(m_dir.path().toStdString() + "/details.pdf");
  // Reads the PDF that the last pass of the loop wrote. A count printed with decimals or digit
  // grouping might not match this plain integer text.
  EXPECT_NE(details.find(IntToString(Run().m_solver.m_loopIterations)), std::string::npos);
}

TEST_F(RunControlFixture, StopsWithItsMessageBeforeSolving) {
  struct Case {
    const char* what;
    // Run after the sample is opened, because opening loads the inputs again and would undo the
    // change.
    std::function<void()> spoil;
    std::string message;
  };
  // Each case breaks one input of a sample that otherwise runs: 1.01 lies just above the
  // effectiveness limit of 1.0, and 95 above the humidity limit of 90.
  const std::vector<Case> cases = {
      {"no map", [] { App().m_mapChosen = 0; },
       "   A compressor map must be selected to make a simulation   \r\n"
       "   Choose it in the Cycle Data menu, Compressor: click a map on the page \"Compressor Map "
       "Files\", then Next and Finish.   "},
      {"missing map file", [] { App().m_mapFile = "No such map.cmp"; },
       "   Unable to find the compressor file.  Select file manually from compressor dialog.   "},
      {"interchanger", [] { App().m_ihxEffectiveness = "1.01"; },
       "   Interchanger effectiveness > 1.0   "},
      {"humidity", [] { App().m_roomHumidity = "95"; },
       "   Specified room relative humidity > 90%    "},
  };
  for (const Case& c : cases) {
    // Opened anew in each pass, so that the input spoiled by the case before does not stop this
    // run.
    ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
    View()->m_bResultsValid = 0;
    c.spoil();
    // Without this, a message left from an earlier pass or from opening the file could satisfy the
    // check.
    m_prompts.m_messages.clear();
    BeginSimulation();
    EXPECT_TRUE(Shown(c.message)) << c.what;
    EXPECT_EQ(View()->m_bResultsValid, 0) << c.what;
    // The running flag must be cleared on the refused path too, and the command below must stay
    // enabled, so that the user can correct the input and start again.
    EXPECT_EQ(View()->m_bRunning, 0) << c.what;
    EXPECT_TRUE(Frame()->IsCommandEnabled(32786)) << c.what;
    EXPECT_FALSE(Frame()->IsCommandEnabled(32801)) << c.what;
  }
}

// A run that stops once it has recomputed the loads must not leave the last run's reports open:
// they would show the new loads beside the old cycle.
TEST_F(RunControlFixture, AStoppedRunClosesTheLastRunsReports) {
  struct Case {
    const char* what;
    std::function<void()> spoil;
  };
  const std::vector<Case> cases = {
      {"missing map file", [] { App().m_mapFile = "No such map.cmp"; }},
      {"interchanger", [] { App().m_ihxEffectiveness = "1.01"; }},
      {"humidity", [] { App().m_roomHumidity = "95"; }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
    // This first run must succeed: only then are there open reports for the second run to close.
    BeginSimulation();
    ASSERT_TRUE(Run().m_lastOutcome.Succeeded()) << c.what;
    ASSERT_TRUE(Frame()->IsCommandEnabled(ID_REPORT_SUMMARY)) << c.what;
    // The file is not opened again here, so the second run starts with the valid results of the
    // first still in place.
    c.spoil();
    BeginSimulation();
    EXPECT_EQ(View()->m_bResultsValid, 0) << c.what;
    // View Reports, the four reports and Print Report.
    for (UINT id : {32795u, ID_REPORT_SUMMARY, ID_REPORT_CABINET_LOADS, ID_REPORT_CYCLE_DATA,
                    ID_REPORT_DETAILS, 32801u}) {
      EXPECT_FALSE(Frame()->IsCommandEnabled(id)) << c.what << " " << id;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_dir.filePath("stale.pdf"));
    // Disabled commands are not enough: PrintReport must refuse by itself when called directly.
    EXPECT_FALSE(Run().PrintReport(printer)) << c.what;
  }
}

// No run has taken place in this test, so the commands must be disabled and a direct PrintReport
// must return false.
TEST_F(RunControlFixture, ReportsAndPrintingWaitForARun) {
  for (UINT id : {32795u, 32796u, 32800u, 32801u, 57607u, 57608u}) {
    EXPECT_FALSE(Frame()->IsCommandEnabled(id)) << id;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(m_dir.filePath("none.pdf"));
  EXPECT_FALSE(Run().PrintReport(printer));
}

TEST_F(RunControlFixture, MenuRunOnTheLibraryAgreesWithTheOwnEquationOfState) {
  // The start-up routine is the fluid library; the menu run uses it.
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  ASSERT_EQ(App().m_useRefprop, 1);
  BeginSimulation();
  // A copy, not a reference as in the other tests, because the second run replaces m_lastOutcome.
  // The capacity is saved for the same reason.
  const RunOutcome library = Run().m_lastOutcome;
  ASSERT_TRUE(library.Succeeded()) << (library.messages.empty() ? "" : library.messages[0]);
  const double libraryCapacity = Run().m_solver.m_capacity;
  // The same model on the program's own equation of state: two independent property routines.
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  // Switched after the sample is opened, so that both runs start from the same inputs and differ
  // only in the property routine.
  App().m_useRefprop = 0;
  BeginSimulation();
  const RunOutcome own = Run().m_lastOutcome;
  ASSERT_TRUE(own.Succeeded());
  // The two routines are independent, so they are expected to agree within one percent, not
  // exactly.
  EXPECT_NEAR(library.energy.Total(), own.energy.Total(), 0.01 * own.energy.Total());
  EXPECT_NEAR(libraryCapacity, Run().m_solver.m_capacity, 0.01 * Run().m_solver.m_capacity);
}

TEST_F(RunControlFixture, RoomToColdWallIsPrintedInBtuPerHourAndFahrenheit) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  // A cold wall of 12.5 W/K in the results, so that the factor shows in the figure.
  Run().m_solver.m_coldWallUA = 12.5;
  // The details report, kind 4. It is chosen after the solver's value has been replaced, and no
  // new run may follow, as that would compute the value again.
  Frame()->SendMessage(WM_COMMAND, 32799);
  const std::filesystem::path pdf = PrintToPdf(Run(), m_dir.path().toStdString() + "/cold.pdf");
  ASSERT_FALSE(pdf.empty());
  const std::string text = PdfText(pdf);
  const std::string label = "Room to Cold Wall (Btu/hr-F):";
  // The figure is read from just behind the label: std::stod skips blanks and stops where the
  // number ends. The unrounded result is 23.6954, so the tolerance of 0.0006 admits the three
  // printed decimals but not a wrong factor.
  const auto at = text.find(label);
  ASSERT_NE(at, std::string::npos);
  // By hand: 1 W = 3.412142 Btu/hr and a difference of 1 K is one of 1.8 F, so
  // 12.5 W/K = 12.5 x 3.412142 / 1.8 = 23.695 Btu/hr-F.
  EXPECT_NEAR(std::stod(text.substr(at + label.size())), 23.695, 0.0006);
}
