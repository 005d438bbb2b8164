/*
 * Drives the compressor map utility through its real windows and checks what a user would see,
 * what lands in the model and what bytes land on disk. Each test starts the application through
 * the driver fixture, types into controls or grids, and queues file names and message-box answers
 * in m_prompts before the command that would ask for them. The prompts record what was shown, so a
 * test can also prove that a question never came. Files are judged byte for byte against the model
 * or read back field by field. The map page can be used only while it is the current page, so
 * tests click Next before they reach for its grids.
 */
#include <chrono>
#include <functional>
#include <fstream>
#include <random>

#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>

#include "core/CompressorMapFile.h"
#include "core/MapFolderListing.h"
#include "mapper/MapEntryPage.h"
#include "mapper/MapIds.h"
#include "MapUtilityDriver.h"
#include "platform/base/Archive.h"
#include "platform/ui/HelpWindow.h"

namespace fs = std::filesystem;

namespace {

// The ids address controls on whichever page is showing. The two Next buttons have different ids:
// 1128 leaves the description page and 1119 leaves the map page, so a test has to use the one that
// belongs to the page it stands on.
constexpr int kManufacturer = 1123, kModel = 1124, kCapacity = 1126, kVoltage = 1000,
              kSpeed = 1001, kSI = 1122, kSuperheat = 1002, kSuctionValue = 1004,
              kLiquidTemp = 1006, kLiquidValue = 1007, kRefrigerant = 1118, kNextDescription = 1128;
constexpr int kBack = 1120, kNextMap = 1119, kClearData = 1146;

class MapUtilityTest : public MapUtilityDriver {
 protected:
  // The cast is to a reference, so it throws std::bad_cast when another page is showing. That is
  // why tests assert CurrentPage() first. The page is looked up at each call, so no reference is
  // held across a page change.
  CMapEntryPage& MapPage() { return dynamic_cast<CMapEntryPage&>(Page()); }
  // The temperature captions stand over the capacity grid, the condenser one over the grids'
  // first column, which holds the condenser temperatures, the evaporator one over the others,
  // whose first row holds the evaporator temperatures; only "Power (W)" stands between the grids.
  void ExpectCaptionsOverWhatTheyName(const std::string& temperatureUnit,
                                      const std::string& capacityUnit) {
    EXPECT_EQ(Page().GetDlgItemText(1138), "Condenser temp (" + temperatureUnit + ")");
    EXPECT_EQ(Page().GetDlgItemText(1136), "Evaporator tempertures (" + temperatureUnit + ")");
    EXPECT_EQ(Page().GetDlgItemText(1125), "Capacity (" + capacityUnit + ")");
    EXPECT_EQ(Page().GetDlgItemText(1137), "Power (W)");
    const CRect capacity = MapPage().CapacityGrid().GetWindowRect();
    const CRect power = MapPage().PowerGrid().GetWindowRect();
    auto* table = qobject_cast<QTableWidget*>(MapPage().CapacityGrid().Widget());
    // Left edge of the first capacity column in the same coordinates as the captions: the grid's
    // left edge, plus the row header, plus the offset of column 1 inside the viewport. With a grid
    // at 100, a header 0 wide and a column 0 of 60, it is 160. Column 0 holds the condenser
    // temperatures, so their caption has to start left of this edge and the evaporator caption at
    // or right of it.
    const int column1 = capacity.left + table->verticalHeader()->width() +
                        table->columnViewportPosition(1);
    const auto caption = [&](int id) { return Page().GetDlgItem(id)->GetWindowRect(); };
    for (int id : {1138, 1136, 1125}) EXPECT_LE(caption(id).bottom, capacity.top) << id;
    EXPECT_LT(caption(1138).left, column1);
    EXPECT_GE(caption(1136).left, column1);
    EXPECT_GE(caption(1137).top, capacity.bottom);
    EXPECT_LE(caption(1137).bottom, power.top);
  }
  // Gives the model's file image as a string, so that it compares directly with what Written()
  // reads and a mismatch is printed by the assertion.
  static std::string FileBytesOf(const CompressorMapModel& map) {
    const std::vector<char> bytes = MapFileBytes(map);
    return {bytes.begin(), bytes.end()};
  }
  // Binary mode keeps line-end bytes as they are on every platform. A file that cannot be opened
  // gives an empty string rather than an error, so a comparison proves something only when the
  // expected content is not empty.
  std::string Written(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// The time limit covers the whole of Start(), including the driver's own setup, so work added
// there counts against the 500 ms.
TEST_F(MapUtilityTest, StartsOnTheDescriptionPageOfANewMap) {
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Start());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
  EXPECT_EQ(Frame().GetWindowText(), "Compressor Model: Description");
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: not yet read");
  EXPECT_EQ(Page().GetDlgItemText(kManufacturer), "Manufacturer");
  EXPECT_EQ(Page().GetDlgItemText(kSpeed), "3450");
  EXPECT_EQ(Model().m_newMap, 1);
  // Only "File" and "Help"; Save As waits for the smoothed map; pages are not commands.
  EXPECT_EQ(Frame().GetMenu()->GetMenuItemCount(), 2);
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_MAP_SAVE_AS));
  // PostMessage only queues the request. Without the ProcessPostedMessages() call after it, the
  // page check would run before the message was handled and would pass whatever the frame did with
  // it.
  Frame().PostMessage(WM_SHOWPAGE, 32777);
  ProcessPostedMessages();
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
  Screenshot("vemomap-description");
  Command(ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 100);
  Click(kNextDescription);
  Command(ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 110);
  ExpectCaptionsOverWhatTheyName("F", "Btuh");
  Screenshot("vemomap-map");
}

// The analysis program refuses a map with a cell that is no number above 0 at its run; no path
// that writes a map lets one through, and none asks for a name first.
TEST_F(MapUtilityTest, NoSaveWritesAMapWithABadCell) {
  ASSERT_TRUE(Start());
  const fs::path file = m_dir / "Maps" / "new.cmp";
  // New: every cell of the 6 rows and 8 columns in use is empty.
  m_prompts.m_files.push_back(file);
  Command(ID_FILE_SAVE);
  EXPECT_FALSE(fs::exists(file));
  // The queued file name must stay unused: an empty request list proves that the cells were
  // checked before any file dialog opened.
  EXPECT_TRUE(m_prompts.m_fileRequests.empty());
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), UINT(MB_ICONERROR));
  EXPECT_NE(m_prompts.m_messages[0].text.find(
                "\nCondenser 90.0 F, evaporator -10.0 F: the capacity is empty; enter a number "
                "above 0 and up to 1e9.\n"),
            std::string::npos)
      << m_prompts.m_messages[0].text;
  // 6 rows by 8 columns are 48 cells in each of the two grids, 96 empty cells in all. With 84
  // summed up as "more", the message lists 12 of them by name.
  EXPECT_NE(m_prompts.m_messages[0].text.find("\n... and 84 more."), std::string::npos);

  // Typed on the map page: "nan" in one capacity cell, one power cell emptied, the others good.
  for (int k = 0; k < 48; ++k) {
    // The model is filled before the map page is shown, so the grids open with good values and
    // only the cells typed afterwards are bad. Cells lie 8 to a row, so indexes 0 to 47 cover all
    // 6 rows.
    Model().m_capacity[static_cast<std::size_t>(k)] = "3000.5";
    Model().m_power[static_cast<std::size_t>(k)] = "400.5";
  }
  Click(kNextDescription);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  // Row 0 and column 0 hold the temperatures, so cells count from 1. A new map runs from 90 F and
  // from -10 F in steps of 10: cell (3, 3) is condenser 90 + 20 = 110 and evaporator -10 + 20 =
  // 10, and cell (6, 8) is 140 and 60.
  TypeIntoCell(MapPage().CapacityGrid(), 3, 3, "nan");
  TypeIntoCell(MapPage().PowerGrid(), 6, 8, "");
  const std::string listed =
      "\nCondenser 110.0 F, evaporator 10.0 F: the capacity \"nan\" is not a number above 0 and "
      "up to 1e9.\nCondenser 140.0 F, evaporator 60.0 F: the power is empty; enter a number "
      "above 0 and up to 1e9.";
  // Both ways to save have to refuse alike. Save As is called on the application directly because
  // its menu command is disabled on this page.
  const auto saves = {std::function<void()>([&] { Command(ID_FILE_SAVE); }),
                      std::function<void()>([&] { m_app->SaveMapAs(); })};
  for (const auto& save : saves) {
    m_prompts.m_messages.clear();
    // A refused save takes no name from the queue, so assign() resets it to exactly one entry
    // where push_back() would pile up leftovers from earlier rounds.
    m_prompts.m_files.assign({file});
    save();
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(m_prompts.m_fileRequests.empty());
    ASSERT_EQ(m_prompts.m_messages.size(), 1u);
    // Matching the end of the text, not just a part of it, also proves that no third cell is
    // listed after these two and that capacities come before powers.
    EXPECT_TRUE(m_prompts.m_messages[0].text.ends_with(listed)) << m_prompts.m_messages[0].text;
  }
  // Next names the same cells.
  m_prompts.m_messages.clear();
  Click(kNextMap);
  EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_TRUE(m_prompts.m_messages[0].text.starts_with("The map is not analysed: "));
  EXPECT_TRUE(m_prompts.m_messages[0].text.ends_with(listed)) << m_prompts.m_messages[0].text;

  // Mended, the map is written.
  TypeIntoCell(MapPage().CapacityGrid(), 3, 3, "3000.5");
  TypeIntoCell(MapPage().PowerGrid(), 6, 8, "400.5");
  m_prompts.m_messages.clear();
  m_prompts.m_files.assign({file});
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_EQ(Written(file), FileBytesOf(Model()));
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: " + file.string());
}

// Six-digit capacities with a decimal stand whole in both grids; a longer value typed widens
// its column.
TEST_F(MapUtilityTest, SixDigitValuesAreShownWholeInTheMapGrids) {
  ASSERT_TRUE(StartWithSixDigitMap());
  Click(kNextDescription);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  TypeIntoCell(MapPage().CapacityGrid(), 2, 3, "1234567.8");
  // The typed value has nine characters against the eight of "120000.5", so the third capacity
  // column has to grow after the page was laid out. The loops visit the temperature row and column
  // too, and need an item in every cell.
  for (CGridWnd* grid : {&MapPage().CapacityGrid(), &MapPage().PowerGrid()}) {
    auto* table = qobject_cast<QTableWidget*>(grid->Widget());
    const QFontMetrics metrics(table->font());
    for (int r = 0; r < table->rowCount(); ++r) {
      for (int c = 0; c < table->columnCount(); ++c) {
        const QString text = table->item(r, c)->text();
        // The text and the cell's margins on either side.
        EXPECT_GE(table->columnWidth(c), metrics.horizontalAdvance(text) + 6)
            << r << "," << c << " " << text.toStdString();
      }
    }
  }
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(1, 1), "120000.5");
  Screenshot("vemomap-map-six-digits");
}

TEST_F(MapUtilityTest, TypedDescriptionAndFourBySixMapReadBackInTheAnalysisProgram) {
  ASSERT_TRUE(Start());
  Type(kManufacturer, "Acme");
  Type(kModel, "K-12");
  Type(kCapacity, "3450");
  Type(kVoltage, "230");
  Type(kSpeed, "2900");
  Click(kSI);
  // The position in the list is what the map stores: index 3 here comes back as refrigerant 3 from
  // the file.
  qobject_cast<QComboBox*>(Page().GetDlgItem(kRefrigerant)->Widget())->setCurrentIndex(3);
  Click(kSuperheat);
  Type(kSuctionValue, "10");
  Click(kLiquidTemp);
  Type(kLiquidValue, "40");
  EXPECT_EQ(Page().GetDlgItemText(1125), "Capacity (Kcalh)");
  Screenshot("vemomap-description-filled");
  Click(kNextDescription);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  ExpectCaptionsOverWhatTheyName("C", "Kcalh");
  // SI defaults: 5 rows, 8 columns; down to 4 by 6 with the arrows.
  EXPECT_EQ(Page().GetDlgItemText(1132), "5");
  MapPage().RowSpinner().ClickDown();
  MapPage().ColumnSpinner().ClickDown();
  MapPage().ColumnSpinner().ClickDown();
  EXPECT_EQ(Page().GetDlgItemText(1132), "4");
  EXPECT_EQ(Page().GetDlgItemText(1134), "6");
  // Row 5 and column 7 are the first ones outside a 4 by 6 map. One is tested in each grid, as the
  // spinners on the page govern both.
  EXPECT_FALSE(MapPage().CapacityGrid().IsItemEnabled(5, 1));
  EXPECT_FALSE(MapPage().PowerGrid().IsItemEnabled(1, 7));
  const char* cond[] = {"40", "45", "50", "55"};
  const char* evap[] = {"-25", "-20", "-15", "-10", "-5", "0"};
  for (int r = 0; r < 4; ++r) TypeIntoCell(MapPage().CapacityGrid(), r + 1, 0, cond[r]);
  for (int c = 0; c < 6; ++c) TypeIntoCell(MapPage().CapacityGrid(), 0, c + 1, evap[c]);
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 6; ++c) {
      // Each cell gets its own value, so a swapped row, column or grid would show on reading back.
      // Row index 2 and column index 3 give capacity 200 + 3 + 500 = 703 and power 20 + 3 + 90 =
      // 113, typed as "113.5".
      TypeIntoCell(MapPage().CapacityGrid(), r + 1, c + 1, std::to_string(100 * r + c + 500));
      TypeIntoCell(MapPage().PowerGrid(), r + 1, c + 1, std::to_string(10 * r + c + 90) + ".5");
    }
  }
  // The power table's condenser temperature follows the capacity table's as it is typed.
  EXPECT_EQ(MapPage().PowerGrid().GetItemText(3, 0), "50");
  Screenshot("vemomap-map-entry");
  m_prompts.m_files.push_back(m_dir / "Maps" / "acme.cmp");
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(m_prompts.m_messages.empty());

  CArchive ar(m_dir / "Maps" / "acme.cmp");
  CompressorMapStaging map;
  // The reader returns its error text, so an empty string means success. The fields are looked at
  // only after that.
  ASSERT_EQ(ReadCompressorMap(ar, map), "");
  EXPECT_EQ(map.manufacturer, "Acme");
  EXPECT_EQ(map.model, "K-12");
  EXPECT_EQ(map.capacityText, "3450");
  EXPECT_EQ(map.eer, "5.6");
  EXPECT_EQ(map.speed, "2900");
  EXPECT_EQ(map.voltage, "230");
  EXPECT_EQ(map.englishUnits, 0);
  EXPECT_EQ(map.siUnits, 1);
  EXPECT_EQ(map.refrigerant, 3);
  EXPECT_EQ(map.condRows, 4);
  EXPECT_EQ(map.evapColumns, 6);
  for (int r = 0; r < 4; ++r) {
    // The file holds each condenser temperature twice, in neighbouring slots: row index 1 fills
    // slots 2 and 3, both with "45".
    EXPECT_EQ(map.condTemp[static_cast<std::size_t>(2 * r)], cond[r]);
    EXPECT_EQ(map.condTemp[static_cast<std::size_t>(2 * r + 1)], cond[r]);
    for (int c = 0; c < 6; ++c) {
      // Rows stay 8 cells apart even when fewer columns are in use: row 1, column 0 is cell 8, and
      // cells 6 and 7 lie outside the 4 by 6 map. Power cells are stored under another numbering,
      // which StagingPowerIndex() works out from the capacity cell.
      const int cell = 8 * r + c;
      EXPECT_EQ(map.capacity[static_cast<std::size_t>(cell)], std::to_string(100 * r + c + 500));
      EXPECT_EQ(map.power[static_cast<std::size_t>(StagingPowerIndex(cell))],
                std::to_string(10 * r + c + 90) + ".5");
    }
  }
  for (int c = 0; c < 6; ++c) EXPECT_EQ(map.evapTemp[static_cast<std::size_t>(c)], evap[c]);
  EXPECT_EQ(map.suctionIsTemperature, 0);
  EXPECT_EQ(map.suctionValue, "10");
  EXPECT_EQ(map.liquidIsTemperature, 1);
  EXPECT_EQ(map.liquidValue, "40");
}

TEST_F(MapUtilityTest, NextKeepsTypedTemperaturesAndBackKeepsTheMap) {
  ASSERT_TRUE(Start());
  Click(kNextDescription);
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(6, 0), "140.0");
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(0, 8), "60.0");
  TypeIntoCell(MapPage().CapacityGrid(), 0, 1, "-15.0");
  TypeIntoCell(MapPage().CapacityGrid(), 2, 3, "1234");
  Click(kBack);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_DESCRIPTION);
  // On an untouched new map the switch to SI brings the SI defaults with 5 rows. Here a
  // temperature was already typed, so the temperatures, the cells and the 6 rows all have to
  // survive the switch.
  Click(kSI);
  Click(kNextDescription);
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(0, 1), "-15.0");
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(2, 3), "1234");
  EXPECT_EQ(Page().GetDlgItemText(1132), "6");
  // Clear Data empties the cells and keeps the temperatures.
  Click(kClearData);
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(2, 3), "");
  EXPECT_EQ(MapPage().CapacityGrid().GetItemText(0, 1), "-15.0");
  // Clearing does change the size: the rows drop from 6 to the SI default of 5, so row 6 is greyed
  // while column 8 stays in use.
  EXPECT_EQ(Page().GetDlgItemText(1132), "5");
  EXPECT_FALSE(MapPage().CapacityGrid().IsItemEnabled(6, 1));
  EXPECT_TRUE(MapPage().CapacityGrid().IsItemEnabled(5, 8));
}

TEST_F(MapUtilityTest, SpinnersStopAtTheirLimits) {
  ASSERT_TRUE(Start());
  Click(kNextDescription);
  // The clicks outnumber the steps on purpose. From 6 rows to 1 takes 5 and from 8 columns to 2
  // takes 6, so the rest of the 8 clicks push against the limit. The 9 clicks up do the same at 6
  // and 8.
  for (int i = 0; i < 8; ++i) MapPage().RowSpinner().ClickDown();
  for (int i = 0; i < 8; ++i) MapPage().ColumnSpinner().ClickDown();
  EXPECT_EQ(Page().GetDlgItemText(1132), "1");
  EXPECT_EQ(Page().GetDlgItemText(1134), "2");
  for (int i = 0; i < 9; ++i) MapPage().RowSpinner().ClickUp();
  for (int i = 0; i < 9; ++i) MapPage().ColumnSpinner().ClickUp();
  EXPECT_EQ(Page().GetDlgItemText(1132), "6");
  EXPECT_EQ(Page().GetDlgItemText(1134), "8");
}

TEST_F(MapUtilityTest, NextChecksTheTemperaturesAndTheCells) {
  struct Case {
    const char* name;
    // Picks the grid typed into; row and column then count as in the grid, with 0 for the
    // temperature row or column.
    bool power;
    int row, column;
    const char* text;
    std::string message;  // empty: accepted
  };
  const std::string kWanted = " is not a number above 0 and up to 1e9.";
  const std::string kCells =
      "The map is not analysed: every temperature in use needs a number, and every capacity and "
      "power in use a number above 0.\n";
  // The cases sit on the edges of the rules. A first condenser temperature equal to the 90.0 F
  // liquid temperature passes, while 89.9 does not. Evaporator column 3 normally holds 10.0, so
  // typing 0.0 makes it equal to column 2 and shows that ascending means strictly ascending. A
  // capacity of 0 is refused because the lower bound is not included.
  const Case cases[] = {
      {"first condenser at the liquid temperature", false, 1, 0, "90.0", ""},
      {"first condenser below the liquid temperature", false, 1, 0, "89.9",
       "Minimum allowed condenser temperature is 90.0"},
      {"equal evaporator temperatures", false, 0, 3, "0.0",
       "   Condenser and evaporator temperatures must be in ascending order   "},
      {"falling condenser temperatures", false, 3, 0, "95.0",
       "   Condenser and evaporator temperatures must be in ascending order   "},
      {"capacity not a number", false, 2, 3, "nan",
       kCells + "Condenser 100.0 F, evaporator 10.0 F: the capacity \"nan\"" + kWanted},
      {"capacity beyond any compressor", false, 1, 1, "1e308",
       kCells + "Condenser 90.0 F, evaporator -10.0 F: the capacity \"1e308\"" + kWanted},
      {"no capacity", false, 6, 8, "0",
       kCells + "Condenser 140.0 F, evaporator 60.0 F: the capacity \"0\"" + kWanted},
      {"negative power", true, 1, 2, "-500",
       kCells + "Condenser 90.0 F, evaporator 0.0 F: the power \"-500\"" + kWanted},
      {"capacity with a decimal comma", false, 1, 1, "1234,5", ""},
  };
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The map of the case before is not kept.
    m_prompts.m_answers.assign({IDNO});
    Command(ID_FILE_NEW);
    // New asks its question only when there is something to lose, so an answer may be left over.
    // Clearing the queue keeps it from answering a later question.
    m_prompts.m_answers.clear();
    // Every cell holds a value, as a map file another program wrote may.
    for (int k = 0; k < kModelCells; ++k) {
      Model().m_capacity[static_cast<std::size_t>(k)] = "3000";
      Model().m_power[static_cast<std::size_t>(k)] = "400";
    }
    Click(kNextDescription);
    ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
    // Drops the question New may have asked, so that the count below covers only what Next
    // reports.
    m_prompts.m_messages.clear();
    TypeIntoCell(c.power ? MapPage().PowerGrid() : MapPage().CapacityGrid(), c.row, c.column,
                 c.text);
    Click(kNextMap);
    if (c.message.empty()) {
      // On to the analysis, which may say what it could not analyse, but refuses nothing.
      for (const MessageBoxRecord& m : m_prompts.m_messages) EXPECT_NE(m.Icon(), MB_ICONERROR);
      EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_PLOTS);
    } else {
      ASSERT_EQ(m_prompts.m_messages.size(), 1u);
      EXPECT_EQ(m_prompts.m_messages[0].text, c.message);
      EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONERROR);
      EXPECT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
    }
  }
}

TEST_F(MapUtilityTest, BadMapFilesGiveAMessageAndLeaveTheMap) {
  ASSERT_TRUE(Start());
  Type(kManufacturer, "Mine");
  CompressorMapModel whole;
  NewMap(whole);
  std::vector<char> bytes = MapFileBytes(whole);
  std::vector<char> cut(bytes.begin(), bytes.begin() + 120);
  std::vector<char> rows = bytes;
  // The terms add up to offset 53. Only this byte differs from a good file and the length stays
  // whole, so this file has to be refused for a value it holds, not for being short.
  rows[13 + 6 + 9 + 4 + 5 + 4 + 12] = 9;
  std::vector<char> random(285);
  // The standard fixes the output of mt19937 for a given seed, so the "random" file has the same
  // bytes on every run and platform.
  std::mt19937 generator(11);
  for (char& b : random) b = static_cast<char>(generator());
  // The first pair is spelled out because a bare braced list gives the loop no type to deduce; the
  // other two then convert to it.
  for (const auto& [name, content] : {std::pair{"cut", cut}, {"rows", rows}, {"random", random}}) {
    SCOPED_TRACE(name);
    const fs::path file = m_dir / "Maps" / (std::string(name) + ".cmp");
    // The stream is a temporary that closes at the end of this statement, so the content is on
    // disk before Open reads it.
    std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    m_prompts.m_messages.clear();
    m_prompts.m_files.push_back(file);
    // The typed name is not saved first.
    m_prompts.m_answers.assign({IDNO});
    Command(ID_FILE_OPEN);
    // The first message is the question about the unsaved name, the second the refusal of the
    // file. As a failed open leaves "Mine" in place and unsaved, the question returns in every
    // round.
    ASSERT_EQ(m_prompts.m_messages.size(), 2u);
    EXPECT_NE(m_prompts.m_messages[1].text.find(file.filename().string()), std::string::npos);
    EXPECT_EQ(Page().GetDlgItemText(kManufacturer), "Mine");
    EXPECT_EQ(Model().m_newMap, 1);
    EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: not yet read");
  }
}

// A relative name is taken from the folder the utility is started in, not from the program
// folder; a missing one ends the start with a message that names the whole path tried.
TEST_F(MapUtilityTest, CommandLineMapIsShownAndAMissingOneEndsTheStart) {
  CompressorMapModel map;
  NewMap(map);
  map.m_manufacturer = "From file";
  ASSERT_TRUE(WriteMapFile(map, m_dir / "Maps" / "given.cmp").done);
  const fs::path shell = m_dir / "shell";
  fs::create_directories(shell / "Maps");
  // The two files differ in the manufacturer, which is how the checks below tell which folder a
  // name was looked up in.
  map.m_manufacturer = "From the shell's folder";
  ASSERT_TRUE(WriteMapFile(map, shell / "Maps" / "here.cmp").done);
  const CurrentFolder inShell(shell);

  ASSERT_TRUE(Start({"Maps/here.cmp"}));
  EXPECT_EQ(Page().GetDlgItemText(kManufacturer), "From the shell's folder");
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: Maps/here.cmp");
  EXPECT_EQ(Model().m_newMap, 0);
  // Each successful start leaves a frame behind, which is destroyed before the application is
  // started again.
  Frame().DestroyWindow();

  // From the Maps folder itself, by its name alone.
  {
    // The folder change lasts for this block. The last start in the test relies on being back in
    // the shell's folder, since its message is expected to name a path under it.
    const CurrentFolder inMaps(shell / "Maps");
    ASSERT_TRUE(Start({"here.cmp"}));
    EXPECT_EQ(Page().GetDlgItemText(kManufacturer), "From the shell's folder");
    Frame().DestroyWindow();
  }

  // The whole path, as the analysis program passes it.
  ASSERT_TRUE(Start({(m_dir / "Maps" / "given.cmp").string()}));
  EXPECT_EQ(Page().GetDlgItemText(kManufacturer), "From file");
  Frame().DestroyWindow();

  // The program folder's Maps holds given.cmp, the shell's folder does not.
  m_prompts.m_messages.clear();
  EXPECT_FALSE(Start({"Maps/given.cmp"}));
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find((shell / "Maps" / "given.cmp").string()),
            std::string::npos)
      << m_prompts.m_messages[0].text;
}

TEST_F(MapUtilityTest, SampleMapOpenedAndSavedIsTheGeneratorsFileByteForByte) {
  const fs::path sample = fs::path(VEMO_PROGRAM_DIR) / "Maps" / "Sample R134a 3cc English.cmp";
  // Without this check a missing sample would read as an empty string, and a copy that was never
  // written would compare equal to it.
  ASSERT_TRUE(fs::exists(sample));
  ASSERT_TRUE(Start());
  m_prompts.m_files.push_back(sample);
  Command(ID_FILE_OPEN);
  // Going to the map page and back sends the values through the controls of both pages before
  // saving, so any reformatting of a number on the way would change the bytes.
  Click(kNextDescription);
  ASSERT_EQ(Frame().CurrentPage(), ID_PAGE_MAP);
  Click(kBack);
  const fs::path copy = m_dir / "Maps" / "copy.cmp";
  m_prompts.m_files.push_back(copy);
  m_app->SaveMapAs();
  EXPECT_EQ(Written(copy), Written(sample));
}

TEST_F(MapUtilityTest, SaveAsKeepsDottedFoldersAndDeleteAsksFirst) {
  ASSERT_TRUE(StartWithSixDigitMap());
  const std::size_t size = MapFileBytes(Model()).size();
  fs::create_directories(m_dir / "Maps" / "v1.0");
  const fs::path chosen = m_dir / "Maps" / "v1.0" / "unit.cmp";
  m_prompts.m_files.push_back(chosen);
  m_app->SaveMapAs();
  // file_size() throws when the file is missing, so a name cut at the dot of the folder "v1.0"
  // would fail here.
  EXPECT_EQ(fs::file_size(chosen), size);
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: " + chosen.string());
  EXPECT_EQ(m_prompts.m_fileRequests.back().folder, m_dir / "Maps");

  // A name with a dot of its own keeps its ending, so the analysis program lists it.
  m_prompts.m_files.push_back(m_dir / "Maps" / "Test_x0.05.cmp");
  m_app->SaveMapAs();
  EXPECT_EQ(fs::file_size(m_dir / "Maps" / "Test_x0.05.cmp"), size);
  // The name is cut at its second dot, and in "Test_x0.05.cmp" that is the dot before the ending,
  // so nothing is lost. The list holds titles without the ending and leaves out unit.cmp, which
  // lies in a subfolder.
  EXPECT_EQ(ListMapFileTitles(m_dir / "Maps", 100),
            (std::vector<std::string>{"six digits", "Test_x0.05"}));

  m_prompts.m_files.push_back(chosen);
  m_prompts.m_answers.push_back(IDNO);
  Command(ID_MAP_DELETE);
  EXPECT_TRUE(fs::exists(chosen));
  m_prompts.m_files.push_back(chosen);
  m_prompts.m_answers.push_back(IDYES);
  Command(ID_MAP_DELETE);
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_EQ(m_prompts.m_messages.back().text, "Do you really want to delete file unit.cmp?");
  EXPECT_EQ(m_prompts.m_fileRequests.back().okText, "Delete");
}

// Save As writes "a.b.c.cmp" as "a.b.cmp"; the dialog asked about the name chosen, so an
// existing file under the name written is replaced only after a question that names it.
TEST_F(MapUtilityTest, SaveAsAsksBeforeReplacingTheFileUnderTheCutName) {
  ASSERT_TRUE(StartWithSixDigitMap());
  const fs::path chosen = m_dir / "Maps" / "a.b.c.cmp";
  const fs::path written = m_dir / "Maps" / "a.b.cmp";
  // Not there yet: written without a question.
  m_prompts.m_files.push_back(chosen);
  // In "a.b.c.cmp" the second dot stands after the b, so "a.b" is kept and the ending is put back.
  m_app->SaveMapAs();
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_FALSE(fs::exists(chosen));
  ASSERT_TRUE(fs::exists(written));

  // Replaces the saved map with text no map file would hold, so the checks below show at once
  // whether the file was overwritten.
  std::ofstream(written, std::ios::binary) << "the user's own";
  m_prompts.m_files.push_back(chosen);
  m_prompts.m_answers.push_back(IDNO);
  m_app->SaveMapAs();
  EXPECT_EQ(Written(written), "the user's own");
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text,
            "A map file's name ends at its second dot, so the map is saved as a.b.cmp in " +
                (m_dir / "Maps").string() + ", which already exists.\nDo you want to replace it?");
  EXPECT_EQ(m_prompts.m_messages[0].Buttons(), UINT(MB_YESNO));
  // The name shown is left from the first save; declining the replacement does not change it.
  EXPECT_EQ(Frame().StatusBar().GetPaneText(1), "Current file: " + written.string());

  m_prompts.m_files.push_back(chosen);
  m_prompts.m_answers.push_back(IDYES);
  m_app->SaveMapAs();
  // The messages were not cleared in between, so two means one question for each of the last two
  // saves and no further message after Yes.
  EXPECT_EQ(m_prompts.m_messages.size(), 2u);
  EXPECT_EQ(Written(written), FileBytesOf(Model()));
}

}  // namespace
