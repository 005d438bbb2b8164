/*
 * Checks the input summary as a list of rows, as a modal dialog and as a printout. The row tests
 * open a sample cabinet, change inputs in the shared application object and build the rows again
 * after each change. The dialog test queues its scripts in m_prompts before it sends the menu
 * command, because they run while that call is still in progress, and afterwards reads the outcome
 * from the run and the view. The print test derives its page count from the same row builder.
 */
#include <algorithm>

#include <QPrinter>
#include <QTreeWidget>

#include "core/CabinetTypes.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "mainwindow/summary/InputSummaryDlg.h"
#include "mainwindow/summary/InputSummaryPrint.h"
#include "mainwindow/summary/InputSummaryRows.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// Returns the first match, which matters for labels that occur twice: "Category" gives the
// cabinet's row, not the evaporator's further down. The pointer leads into the caller's vector, so
// that vector must outlive it; nullptr means that no row has the label.
const InputSummaryRow* FindRow(const std::vector<InputSummaryRow>& rows, const std::string& label) {
  for (const InputSummaryRow& row : rows) {
    if (row.label == label) return &row;
  }
  return nullptr;
}

}  // namespace

TEST_F(RunControlFixture, SummaryListsTheInputsAsTypedBySection) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  CAnalysisApp& app = App();
  app.m_cabinetHeight = "72.5";
  const auto rows = BuildInputSummaryRows(app, SummaryRefrigerantNames(), false);
  struct Expect {
    const char* label;
    std::string value;
    int section;
  };
  for (const Expect& e : std::vector<Expect>{
           {"Category", "Upright With Coil Housing", 1},
           {"Height of insulated cabinet  (in)", "72.5", 1},
           {"Number of door sections (-)", IntToString(app.m_doorSections), 1},
           {"COMPARTMENT TEMPERATURES", "", 4},
           {"Refrigerant", "R134a", 7},
           {"Compressor map", app.m_mapFile, 10},
           {"Loop tolerance (F)", app.m_tolLoopText, 12},
       }) {
    const InputSummaryRow* row = FindRow(rows, e.label);
    ASSERT_NE(row, nullptr) << e.label;
    EXPECT_EQ(row->value, e.value) << e.label;
    EXPECT_EQ(row->section, e.section) << e.label;
  }
  // Rows without a label are spacers and carry section 0, so they lead to no input section.
  for (const InputSummaryRow& row : rows) {
    if (row.label.empty()) {
      EXPECT_EQ(row.section, 0);
    }
  }
  // Nothing chosen yet: no door, evaporator or adjustment rows.
  app.m_nCabinetType = CabinetType::none;
  const auto empty = BuildInputSummaryRows(app, SummaryRefrigerantNames(), false);
  EXPECT_EQ(FindRow(empty, "Category")->value, "Unselected");
  EXPECT_EQ(FindRow(empty, "Front door type"), nullptr);
  EXPECT_EQ(FindRow(empty, "EVAPORATOR"), nullptr);
  EXPECT_EQ(FindRow(empty, "Evaporator UA multiplier"), nullptr);
}

// Building the rows also writes to the application: for these two cabinet types the builder sets
// the mullion flags back to 0. Both flags start at 1 here, so a 0 afterwards can only come from
// that call.
TEST_F(RunControlFixture, SummaryClearsTheMullionFlagsOfBottleAndMilkCoolers) {
  for (int type : {CabinetType::bottleCooler, CabinetType::milkCooler}) {
    ASSERT_TRUE(OpenSample(type));
    App().m_doorFlagB1 = App().m_doorFlagC2 = 1;
    const auto rows = BuildInputSummaryRows(App(), SummaryRefrigerantNames(), false);
    EXPECT_EQ(App().m_doorFlagB1, 0);
    EXPECT_EQ(App().m_doorFlagC2, 0);
    EXPECT_EQ(FindRow(rows, "DOOR MULLIONS"), nullptr);
  }
}

// The evaporator rows show the fin and air side that the model computes with, which the
// interior-coil and milk-cooler pages keep apart from the upright page's.
TEST_F(RunControlFixture, SummaryShowsTheFinOfTheCabinetsOwnEvaporatorPage) {
  // Pairs a cabinet type with the two inputs its evaporator rows must be read from. The fin input
  // differs in all three cases, while the milk cooler shares its air-side input with the upright.
  struct Case {
    int type;
    Input finType;
    Input airSide;
  };
  // The cabinet has a "Category" row too, so the search starts at the EVAPORATOR heading. Without
  // that heading the second search runs over an empty range and the result is an empty string.
  const auto evaporatorCategory = [](const std::vector<InputSummaryRow>& rows) {
    const auto heading = std::find_if(rows.begin(), rows.end(), [](const InputSummaryRow& row) {
      return row.label == "EVAPORATOR";
    });
    const auto category = std::find_if(heading, rows.end(), [](const InputSummaryRow& row) {
      return row.label == "Category";
    });
    return category == rows.end() ? std::string() : category->value;
  };
  for (const Case& c :
       {Case{CabinetType::uprightCoilHousing, Input::uprightFinType, Input::evapUserAirSide},
        Case{CabinetType::uprightInteriorCoil, Input::type2FinType, Input::type2UserAirSide},
        Case{CabinetType::milkCooler, Input::milkFinType, Input::evapUserAirSide}}) {
    ASSERT_TRUE(OpenSample(c.type));
    CAnalysisApp& app = App();
    // All five inputs go to 0 first. With only the cabinet's own fin input at 2, the herringbone
    // text cannot come from another page's value.
    for (Input id : {Input::uprightFinType, Input::type2FinType, Input::milkFinType,
                     Input::evapUserAirSide, Input::type2UserAirSide}) {
      WholeOf(app, id) = 0;
    }
    WholeOf(app, c.finType) = 2;
    auto rows = BuildInputSummaryRows(app, SummaryRefrigerantNames(), false);
    EXPECT_EQ(evaporatorCategory(rows), "Fan-forced, tube and herringbone fin") << c.type;
    EXPECT_NE(FindRow(rows, "One-half wave length, Xf (in)"), nullptr) << c.type;
    // The fin type is still 2 here, so the changed category shows that a user-specified air side
    // takes precedence over the fin.
    WholeOf(app, c.airSide) = 1;
    rows = BuildInputSummaryRows(app, SummaryRefrigerantNames(), false);
    EXPECT_EQ(evaporatorCategory(rows), "User specified area and heat transfer") << c.type;
    EXPECT_NE(FindRow(rows, "Air-side U-value (Btu/hr-ft2-F)"), nullptr) << c.type;
  }
}

TEST_F(RunControlFixture, RunModeSummaryStopsOrOpensTheSectionClicked) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  std::filesystem::create_directories(kScreenshotDir);
  std::string caption;
  m_prompts.m_answers.push_back(IDOK);
  m_prompts.m_modalScripts.push_back([&caption](CDialog& dialog) {
    caption = dialog.GetWindowText();
    dialog.Widget()->resize(700, 560);
    // A heading runs across the value column, so that no heading is cut at the first column.
    auto& summary = dynamic_cast<CInputSummaryDlg&>(dialog);
    auto* tree = qobject_cast<QTreeWidget*>(summary.m_list.Widget());
    ASSERT_NE(tree, nullptr);
    // Guards against a loop that matches no row and so checks nothing.
    bool sawHeading = false;
    for (int row = 0; row < summary.m_list.GetItemCount(); ++row) {
      const std::string label = summary.m_list.GetItemText(row, 0);
      if (label != "CYCLE-DEPENDENT ACCESSORIES ENERGY USE") continue;
      sawHeading = true;
      EXPECT_TRUE(tree->isFirstColumnSpanned(row, QModelIndex()));
      // The heading may use the width of both columns together, since its row is spanned; the
      // first column alone need not hold it.
      EXPECT_LT(tree->fontMetrics().horizontalAdvance(QString::fromStdString(label)),
                tree->columnWidth(0) + tree->columnWidth(1));
    }
    EXPECT_TRUE(sawHeading);
    dialog.Widget()->grab().save(
        QString::fromStdString((kScreenshotDir / "input-summary.png").string()));
    dialog.PressButton(IDCANCEL);
  });
  m_prompts.m_messages.clear();
  // The call returns after the modal script has run, so the caption is already filled in on the
  // next line.
  Frame()->SendMessage(WM_COMMAND, 32786);
  EXPECT_EQ(caption, "Review Input Data, Press Continue Button to Run Simulation");
  EXPECT_TRUE(Run().m_lastOutcome.noSolution);
  EXPECT_EQ(View()->m_bResultsValid, 0);
  // Stop ends the run without a further message.
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);

  // A double-click on the row of the door sections names Cabinet Design.
  CInputSummaryDlg* seen = nullptr;
  m_prompts.m_modalScripts.push_back([&seen](CDialog& dialog) {
    auto& summary = dynamic_cast<CInputSummaryDlg&>(dialog);
    seen = &summary;
    for (int row = 0; row < summary.m_list.GetItemCount(); ++row) {
      if (summary.m_list.GetItemText(row, 0) == "Number of door sections (-)") {
        summary.OnRowDoubleClicked(row);
        break;
      }
    }
  });
  Frame()->SendMessage(WM_COMMAND, 32785);
  ASSERT_NE(seen, nullptr);
  // Section 1 is the section that the row builder gives to the door sections row, carried from the
  // clicked row to the view.
  EXPECT_EQ(View()->m_nSummarySection, 1);
  EXPECT_EQ(View()->m_bSummaryContinued, 1);
}

TEST_F(RunControlFixture, SummaryPrintoutPagesAndLabels) {
  ASSERT_TRUE(OpenSample(CabinetType::overUnder));
  App().m_strDescription.clear();
  // PDF output lets the test read the printed text back from a file.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string pdf = m_dir.filePath("summary.pdf").toStdString();
  printer.setOutputFileName(QString::fromStdString(pdf));
  ASSERT_TRUE(PrintInputSummaryTo(printer, App(), SummaryRefrigerantNames()));
  const std::string text = PdfText(pdf);
  const std::size_t rows = BuildInputSummaryRows(App(), SummaryRefrigerantNames(), true).size();
  // Rounds up at 45 rows a page: 45 rows give 89 / 45 = 1 page, 46 rows give 90 / 45 = 2.
  const std::size_t pages = (rows + 44) / 45;
  for (const std::string& label : {std::string("Input Data Summary"), std::string("Data File:"),
                                   std::string("LOWER SECTION CABINET CONDENSER"),
                                   std::string("Page ") + IntToString(static_cast<int>(pages))}) {
    EXPECT_NE(text.find(label), std::string::npos) << label;
  }
  // With the last page number found above and the next one absent here, the page count is fixed
  // from both sides.
  EXPECT_EQ(text.find("Page " + IntToString(static_cast<int>(pages) + 1)), std::string::npos);
  EXPECT_NE(text.find("Input Data Summary, Continued"), std::string::npos);
}
