// The smoothed-map page as its user meets it: the map recomputed from the analysis, the
// multipliers, and the save.
#include <QApplication>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "mapper/MapIds.h"
#include "mapper/SmoothedMapPage.h"
#include "MapUtilityDriver.h"
#include "platform/ui/HelpWindow.h"

namespace fs = std::filesystem;

namespace {

// A number names a control only on the page now showing: 1119 is Next on the map page and Update
// on the smoothed-map page, and 1128 is Next on two pages. A click therefore means what its
// constant says only after the right page has been reached.
constexpr int kNextDescription = 1128, kNextMap = 1119, kNextPlots = 1128;
constexpr int kOriginalData = 1151, kQuadratic = 1149, kAllPoints = 1152;
constexpr int kCapacityMultiplier = 1000, kPowerMultiplier = 1001, kMethodText = 1002,
              kUpdate = 1119, kBack = 1120, kUnits = 1157, kNewRun = 1158, kRefrigerant = 1160,
              kSave = 1162;

class SmoothedMapPageTest : public MapFluidDriver {
 protected:
  // Through the description, map and analysis pages, choosing the smoothing on the way.
  void AnalyseAndShowSmoothedMap(int methodRadio, int scopeBox) {
    Click(kNextDescription);
    // Each page is asserted before the next click, because the ids repeat between pages and a
    // click on the wrong page could hit another control.
    ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
    Click(kNextMap);
    ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
    // The smoothing has to be chosen while the analysis page is up, since Next then leads to the
    // page that shows its result.
    Click(methodRadio);
    Click(scopeBox);
    Click(kNextPlots);
    ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_SMOOTHED_MAP);
  }

  // The cast to a reference throws std::bad_cast while another page is showing, so call this, and
  // Cell(), only once the smoothed-map page is reached.
  CSmoothedMapPage& SmoothedPage() { return dynamic_cast<CSmoothedMapPage&>(Page()); }
  // Grid coordinates with the headings counted: the first capacity is at (2, 1), the first power
  // at (10, 1).
  std::string Cell(int row, int column) { return SmoothedPage().Grid().GetItemText(row, column); }
};

}  // namespace

TEST_F(SmoothedMapPageTest, ShowsTheSmoothedMapAndSavesItWithTheMultipliersOfTheLastUpdate) {
  ASSERT_TRUE(Start({SampleMapFrom("Sample R134a 3cc English.cmp", 2)}));
  AnalyseAndShowSmoothedMap(kQuadratic, kAllPoints);
  EXPECT_EQ(Frame().GetWindowText(),
            "Compressor Model: Smoothed Map (Sample model Sample R134a 3cc English)");
  EXPECT_EQ(Page().GetDlgItemText(kMethodText),
            "Quadratic isentropic efficiency, smoothing for all temperatures");
  EXPECT_EQ(Page().GetDlgItemText(kRefrigerant), "Refrigerant: R134a");
  EXPECT_EQ(Page().GetDlgItemText(kUnits), "Units: Btu/hr and Watts");
  EXPECT_EQ(Page().GetDlgItemText(kCapacityMultiplier), "1");
  EXPECT_TRUE(Frame().IsCommandEnabled(ID_MAP_SAVE_AS));
  EXPECT_TRUE(m_prompts.m_messages.empty());

  // The layout: headings, then the map's 4 rows of 8 columns, capacity above power.
  const CGridCtrl& grid = SmoothedPage().Grid();
  // Two heading rows, 7 for capacity, one heading and 7 for power make 17. This map fills 4 of
  // each 7, so capacity stands in rows 2 to 5 and power in rows 10 to 13.
  EXPECT_EQ(grid.GetRowCount(), 17);
  EXPECT_EQ(grid.GetColumnCount(), 9);
  const std::pair<std::pair<int, int>, const char*> headings[] = {
      {{0, 0}, "Evap"},     {{0, 1}, "-30 F"},  {{0, 8}, "40 F"},   {{1, 0}, "Cond"},
      {{1, 4}, "Capacity"}, {{2, 0}, "100 F"},  {{5, 0}, "130 F"},  {{9, 0}, "Cond"},
      {{9, 4}, "Power"},    {{10, 0}, "100 F"}, {{13, 0}, "130 F"}, {{6, 0}, ""}};
  for (const auto& [cell, text] : headings)
    EXPECT_EQ(Cell(cell.first, cell.second), text) << cell.first << "," << cell.second;
  EXPECT_EQ(grid.GetItemBkColour(0, 3), RGB(208, 208, 208));
  EXPECT_EQ(grid.GetItemBkColour(12, 0), RGB(208, 208, 208));
  EXPECT_EQ(grid.GetItemBkColour(3, 3), RGB(255, 255, 255));
  // The values are those the analysis page smoothed and handed over, as "%.1f".
  const MapAnalysis& analysis = Model().m_analysis;
  // Map cells are numbered 8 * row + column. k = 12 is row 1, column 4, shown at (3, 5) for
  // capacity and (11, 5) for power; 31 is the last cell of the 4 by 8 map.
  for (int k : {0, 7, 12, 31}) {
    // Dividing first makes the tolerance relative, so one limit suits capacities and powers of
    // different size.
    EXPECT_NEAR(SmoothedPage().Map().capacity[k] / analysis.capacity[k], 1, 1e-12) << k;
    EXPECT_NEAR(SmoothedPage().Map().power[k] / analysis.power[k], 1, 1e-12) << k;
    EXPECT_EQ(Cell(k / 8 + 2, k % 8 + 1), FormatNumber(float(analysis.capacity[k]), -1)) << k;
    EXPECT_EQ(Cell(k / 8 + 10, k % 8 + 1), FormatNumber(float(analysis.power[k]), -1)) << k;
  }
  // The map's own values were smoothed.
  EXPECT_NE(Cell(2, 1), FormatNumber(float(ParseNumber(Model().m_capacity[0])), -1));
  // Row 6 is the first capacity row beyond the map's four condensing temperatures.
  EXPECT_EQ(Cell(6, 1), "");
  Screenshot("vemomap-smoothed-map");

  // Multipliers typed but not confirmed are not saved.
  Type(kCapacityMultiplier, "1.1");
  Type(kPowerMultiplier, "0.9");
  // The answer to the file prompt is queued before the click that asks for it.
  m_prompts.m_files.push_back(m_dir / "Maps" / "first.cmp");
  Click(kSave);
  CompressorMapModel saved;
  ASSERT_TRUE(ReadMapFile(saved, m_dir / "Maps" / "first.cmp").done);
  const double capacity0 = SmoothedPage().Map().capacity[0];
  EXPECT_EQ(saved.m_capacity[0], FormatNumber(float(capacity0), -1));
  EXPECT_EQ(saved.m_condTemp[0], "100");
  // The model holds two condenser entries per map row, at 2r and 2r + 1, so index 7 is the second
  // entry of row 3.
  EXPECT_EQ(saved.m_condTemp[7], "130");
  EXPECT_EQ(saved.m_evapTemp[0], "-30.00");
  EXPECT_EQ(saved.m_capacity[8 * 4], "");  // outside the map
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1),
            "Current file: " + (m_dir / "Maps" / "first.cmp").string());

  Click(kUpdate);
  // capacity0 was read before Update, so this shows the typed 1.1 taking effect only with the
  // click.
  EXPECT_EQ(Cell(2, 1), FormatNumber(float(capacity0 * 1.1), -1));
  // Map() is read after Update and still has to be multiplied by 0.9 to match the cell: the
  // multipliers scale what is shown and saved, while the smoothed map itself stays as it was.
  EXPECT_EQ(Cell(10, 1), FormatNumber(float(SmoothedPage().Map().power[0] * 0.9), -1));
  Screenshot("vemomap-smoothed-map-multiplied");
  m_prompts.m_files.push_back(m_dir / "Maps" / "second.cmp");
  // The menu command has to save the same values as the page's Save button.
  Command(ID_MAP_SAVE_AS);
  ASSERT_TRUE(ReadMapFile(saved, m_dir / "Maps" / "second.cmp").done);
  EXPECT_EQ(saved.m_capacity[0], FormatNumber(float(capacity0 * 1.1), -1));
  EXPECT_EQ(saved.m_power[0], FormatNumber(float(SmoothedPage().Map().power[0] * 0.9), -1));

  Command(ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 130);
  // The method text passes the focus on to Update.
  QApplication::setActiveWindow(Frame().Widget());
  Page().GetDlgItem(kMethodText)->SetFocus();
  // Gives pending events their turn before the focus is read.
  QApplication::processEvents();
  EXPECT_TRUE(Page().GetDlgItem(kUpdate)->HasFocus());
  Click(kNewRun);
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
  // Save As was enabled on the smoothed-map page; leaving for a new run has to disable it again.
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_MAP_SAVE_AS));
}

TEST_F(SmoothedMapPageTest, OriginalDataOfAnSIMapShowTheMapsOwnValues) {
  ASSERT_TRUE(Start({SampleMapFrom("Sample R134a 2.5cc.cmp", 2)}));
  AnalyseAndShowSmoothedMap(kOriginalData, kAllPoints);
  EXPECT_EQ(Page().GetDlgItemText(kMethodText), "Original map data");
  EXPECT_EQ(Page().GetDlgItemText(kUnits), "Units: Kcal/hr and Watts");
  EXPECT_EQ(Cell(0, 1), "-30 C");
  EXPECT_EQ(Cell(2, 0), "34 C");
  EXPECT_EQ(Cell(2, 1), FormatNumber(float(ParseNumber(Model().m_capacity[0])), -1));
  // Cell 31 is row 3, column 7, which the grid shows at 3 + 10 and 7 + 1.
  EXPECT_EQ(Cell(13, 8), FormatNumber(float(ParseNumber(Model().m_power[31])), -1));
  Screenshot("vemomap-smoothed-map-si");
  // A multiplier that is no number is refused; the map is shown with the ones kept.
  Type(kPowerMultiplier, "2");
  Type(kCapacityMultiplier, "x");
  Click(kUpdate);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text, "Please enter a number.");
  // The capacity multiplier kept is still the initial 1, so the cell equals the map's own value.
  EXPECT_EQ(Cell(2, 1), FormatNumber(float(ParseNumber(Model().m_capacity[0])), -1));
  Click(kBack);
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
}

// A map the analysis program would refuse, with cells saved empty, is not saved at all.
TEST_F(SmoothedMapPageTest, AMapWithCellsThatWouldBeSavedEmptyIsNotSaved) {
  ASSERT_TRUE(Start({SampleMapFrom("Sample R134a 2.5cc.cmp", 2)}));
  AnalyseAndShowSmoothedMap(kOriginalData, kAllPoints);
  // Zero is a number, so Update accepts it without a message; it turns all 32 powers into 0.0,
  // which a map file must not hold.
  Type(kPowerMultiplier, "0");
  Click(kUpdate);
  const std::string power0 = Model().m_power[0];
  // With a file name waiting, the missing file checked below is due to the refusal and not to an
  // unanswered prompt.
  m_prompts.m_files.push_back(m_dir / "Maps" / "empty.cmp");
  Click(kSave);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONERROR);
  const std::string& text = m_prompts.m_messages[0].text;
  // rfind with position 0 matches only at the very start of the text.
  EXPECT_EQ(text.rfind("The map is not saved", 0), 0u) << text;
  EXPECT_NE(text.find("\nCondenser 34.0 C, evaporator -30.0 C: power 0.0\n"), std::string::npos)
      << text;
  // Of the 32 bad power cells 12 are listed by name, which leaves 20 to be counted.
  EXPECT_NE(text.find("... and 20 more."), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(m_dir / "Maps" / "empty.cmp"));
  // A refused save must leave the model's own power as it was, not the multiplied one.
  EXPECT_EQ(Model().m_power[0], power0);
}
