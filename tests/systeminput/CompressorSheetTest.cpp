// The Compressor wizard as a user meets it: the map files of the Maps folder listed by name,
// a damaged and a foreign file marked, a map chosen by click or Enter and shown in its grid,
// the multipliers, Back, Next, Finish, Cancel and "Edit Map".
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <map>
#include <array>
#include <cmath>
#include <cstdlib>

#include "CompressorFixture.h"
#include "core/CabinetTypes.h"
#include "core/MapFolderRead.h"
#include "mainwindow/commands/CycleDataCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

using Compressor = CompressorFixture;

constexpr int kFinish = ID_WIZFINISH;

using Row = std::array<double, 8>;

// The numeric map of a compressor holds what its grid shows, each cell's text read as a
// number apart from the program's own parser, and 0 where the grid is empty.
void ExpectNumbersOfTheGrid(const CGridCtrl& grid, const std::array<double, 6>& cond,
                            const Row& evap, const std::array<Row, 6>& capacity,
                            const std::array<Row, 6>& power) {
  const auto number = [&](int row, int column) {
    // from_chars reads '.' whatever the desktop's locale.
    const std::string text = grid.GetItemText(row, column);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  };
  for (std::size_t c = 0; c < 8; ++c) {
    const int column = static_cast<int>(c) + 1;
    EXPECT_DOUBLE_EQ(evap[c], number(0, column)) << "column " << c;
    for (std::size_t r = 0; r < 6; ++r) {
      const int row = static_cast<int>(r);
      EXPECT_DOUBLE_EQ(cond[r], number(row + 3, 0)) << "row " << r;
      EXPECT_DOUBLE_EQ(capacity[r][c], number(row + 3, column)) << r << ", " << c;
      EXPECT_DOUBLE_EQ(power[r][c], number(row + 11, column)) << r << ", " << c;
    }
  }
}

TEST_F(Compressor, ListsTheMapsByNameAndMarksTheFilesThatAreNoMaps) {
  const CompressorOutcome outcome = Run([this](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    EXPECT_EQ(sheet.GetWindowText(), "Compressor Map Files");
    EXPECT_EQ(Column(list, 0),
              (std::vector<std::string>{"Broken half", "notes", "Sample R134a 2.5cc",
                                        "Sample R134a 2cc", "Sample R134a 3cc English",
                                        "Sample R134a 4cc", "Sample R290 2cc",
                                        "Sample R290 freezer 9cc", "Sample R404A 1.5cc",
                                        "Sample R600a 4.5cc"}))
        << "the text file is not listed";
    EXPECT_EQ(list.m_list.GetItemText(0, 1), "(unreadable)");
    EXPECT_EQ(list.m_list.GetItemText(1, 1), "(unreadable)");
    EXPECT_EQ(list.m_list.GetItemText(5, 1), "Sample R134a 4cc");
    EXPECT_EQ(list.m_list.GetItemText(5, 4), "R134a");
    EXPECT_EQ(list.m_list.GetItemText(6, 4), "R290");
    EXPECT_FALSE(NextEnabled(sheet)) << "nothing chosen yet";
    EXPECT_FALSE(EditMapShown(sheet));

    ASSERT_TRUE(ClickRow(list, "notes"));
    EXPECT_FALSE(NextEnabled(sheet)) << "a file that is no map cannot be chosen";
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_NE(prompts.m_messages[0].text.find("notes.cmp cannot be used"), std::string::npos);

    ASSERT_TRUE(ClickRow(list, "Sample R134a 4cc"));
    EXPECT_TRUE(NextEnabled(sheet));
    EXPECT_EQ(list.GetDlgItemText(1349), "Sample R134a 4cc.cmp");
    EXPECT_EQ(App().m_mapFile, "Sample R134a 4cc.cmp");
    EXPECT_EQ(App().m_mapFileCurrent, "Sample R134a 4cc.cmp");
    EXPECT_EQ(App().m_mapListIndex, 6);
    EXPECT_EQ(App().m_mapChosen, 1);
    SaveScreenshot(sheet, "compressor-map-files");
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    sheet.PressButton(kFinish);
  });
  EXPECT_EQ(outcome.wizard.result, kFinish);
}

// Every shipped map shows the rated capacity and EER of its description: its own table at the
// rating point, -25 C evaporating and 55 C condensing (-10 F and 130 F for the English map),
// the capacity in Btu/h and the EER in Btu/h per W.
TEST_F(Compressor, EveryShippedMapShowsTheCapacityAndEERItIsRatedAt) {
  std::vector<std::array<std::string, 3>> shown;  // title, capacity, EER
  Run([&shown](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    const std::vector<std::string> titles = Column(list, 0);
    for (std::size_t i = 0; i < titles.size(); ++i) {
      if (titles[i].rfind("Sample", 0) != 0) continue;
      shown.push_back({titles[i], Column(list, 2)[i], Column(list, 3)[i]});
    }
    sheet.PressButton(IDCANCEL);
  });
  ASSERT_EQ(shown.size(), 8u);
  constexpr double kBtuPerKcal = 3.968321;  // international table calorie and Btu
  for (const auto& [title, capacityText, eerText] : shown) {
    SCOPED_TRACE(title);
    ASSERT_FALSE(capacityText.empty());
    ASSERT_FALSE(eerText.empty());
    ASSERT_TRUE(ReadCompressorMapFile(*m_doc, title + ".cmp"));
    const CAnalysisApp& app = App();
    const bool english = app.m_cmpEnglishUnits != 0;
    const double evap = english ? -10 : -25;
    const double cond = english ? 130 : 55;
    // Read in the C locale whatever the desktop's language.
    const auto value = [](const std::string& text) {
      double v = 0;
      std::from_chars(text.data(), text.data() + text.size(), v);
      return v;
    };
    std::size_t column = 8;
    for (std::size_t c = 0; c < 8; ++c) {
      if (value(app.m_mapEvapTemp[c]) == evap) column = c;
    }
    ASSERT_LT(column, 8u) << "the rating point's evaporating temperature is a column";
    // The rows about the condensing temperature, and the share of the way between them.
    std::size_t row = 0;
    while (row + 2 < 6 && value(app.m_mapCondTemp[row + 1]) < cond) ++row;
    const double low = value(app.m_mapCondTemp[row]);
    const double high = value(app.m_mapCondTemp[row + 1]);
    ASSERT_LE(low, cond);
    ASSERT_GE(high, cond);
    const double share = (cond - low) / (high - low);
    const auto at = [&](const std::array<std::string, 48>& table) {
      return (1 - share) * value(table[8 * row + column]) +
             share * value(table[8 * (row + 1) + column]);
    };
    const double capacity = at(app.m_mapCapacity) * (english ? 1 : kBtuPerKcal);
    const double power = at(app.m_mapPower);
    // Between two rows the straight line misses the curve by a little.
    const double tolerance = share == 1 ? 0.005 : 0.02;
    EXPECT_NEAR(value(capacityText), capacity, tolerance * capacity) << capacityText;
    if (share == 1 && english) {
      EXPECT_EQ(capacityText, app.m_mapCapacity[8 * (row + 1) + column]);
    }
    const double eer = capacity / power;
    EXPECT_NEAR(value(eerText), eer, tolerance * eer) << eerText;
  }
}

// One unit for every capacity, Btu/h, whose EER is per W of it: the SI maps rate theirs in kcal/h,
// converted here by hand (1 kcal/h = 3.96832 Btu/h); the English map's stands as written. The
// capacity and the EER show beside the names in the list's width.
TEST_F(Compressor, CapacitiesShowInOneUnitBesideTheNames) {
  const std::map<std::string, std::string> expected = {
      {"Sample R134a 2cc", "127.8"},        // 32.2 kcal/h x 3.96832 = 127.78
      {"Sample R134a 4cc", "256.0"},        // 64.5 x 3.96832 = 255.96
      {"Sample R290 freezer 9cc", "1215.5"},  // 306.3 x 3.96832 = 1215.50
      {"Sample R404A 1.5cc", "210.3"},      // 53.0 x 3.96832 = 210.32
      {"Sample R134a 3cc English", "225.6"},
  };
  Run([&expected](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    QTreeWidget* tree = Tree(list);
    EXPECT_EQ(tree->headerItem()->text(2).toStdString(), "Capacity\n(Btu/h)");
    EXPECT_EQ(tree->headerItem()->text(3).toStdString(), "EER\n(Btu/Wh)");
    const std::vector<std::string> titles = Column(list, 0);
    for (const auto& [title, capacity] : expected) {
      const auto row = std::find(titles.begin(), titles.end(), title);
      ASSERT_NE(row, titles.end()) << title;
      EXPECT_EQ(Column(list, 2)[static_cast<std::size_t>(row - titles.begin())], capacity)
          << title;
    }
    // The list's inside, less a vertical scroll bar it may need.
    const int inside = tree->width() - 2 * tree->frameWidth() -
                       tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_LE(tree->header()->sectionPosition(3) + tree->header()->sectionSize(3), inside)
        << "the capacity and the EER show beside the names without scrolling sideways";
    SaveScreenshot(sheet, "compressor-map-files-units");
    sheet.PressButton(IDCANCEL);
  });
}

// A map whose extension another system wrote in capitals is listed, and the run is given the
// name it has in the folder.
TEST_F(Compressor, ListsAMapWhoseExtensionIsInCapitals) {
  std::filesystem::copy_file(MapsFolder() / "Sample R134a 2cc.cmp", MapsFolder() / "B.CMP");
  const CompressorOutcome outcome = Run([this](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    const std::vector<std::string> titles = Column(list, 0);
    ASSERT_NE(std::find(titles.begin(), titles.end(), "B"), titles.end());
    ASSERT_TRUE(ClickRow(list, "B"));
    EXPECT_TRUE(NextEnabled(sheet));
    EXPECT_EQ(list.m_list.GetItemText(0, 4), "R134a") << "the file was read";
    EXPECT_EQ(App().m_mapFile, "B.CMP");
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.wizard.result, IDCANCEL);
}

// A long file or model name shows whole: no column is narrower than its widest text.
TEST_F(Compressor, ColumnsShowTheLongestNamesWhole) {
  const std::string longName = "Sample R134a 3cc English with a long model name for the list";
  std::filesystem::copy_file(MapsFolder() / "Sample R134a 2cc.cmp", MapsFolder() / (longName + ".cmp"));
  const CompressorOutcome outcome = Run([&](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    const QFontMetrics metrics(list.m_list.Widget()->font());
    ASSERT_GT(list.m_list.GetItemCount(), 0);
    bool longListed = false;
    for (int c = 0; c < CMapListPage::kColumns; ++c) {
      for (int r = 0; r < list.m_list.GetItemCount(); ++r) {
        const std::string text = list.m_list.GetItemText(r, c);
        longListed = longListed || text == longName;
        EXPECT_GE(qobject_cast<QTreeWidget*>(list.m_list.Widget())->columnWidth(c),
                  metrics.horizontalAdvance(QString::fromLatin1(text.c_str())))
            << "column " << c << ": " << text;
      }
    }
    EXPECT_TRUE(longListed);
    SaveScreenshot(sheet, "compressor-map-files-long-name");
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.wizard.result, IDCANCEL);
}

// The cells of the grid against the file's own texts (read from its bytes by hand).
TEST_F(Compressor, MapPageShowsTheFileAsItStandsAndStoresTheMultipliers) {
  const CompressorOutcome outcome = Run([this](CCompressor& sheet) {
    ASSERT_TRUE(ClickRow(ListPage(sheet), "Sample R134a 4cc"));
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    CMapGridPage& page = GridPage(sheet);
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), "Map for Compressor Sample R134a 4cc.cmp");
    EXPECT_TRUE(EditMapShown(sheet));
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    const CGridCtrl& grid = page.m_grid;
    ASSERT_EQ(grid.GetRowCount(), 17);
    ASSERT_EQ(grid.GetColumnCount(), 9);
    const std::string unit = grid.GetItemText(0, 1).substr(grid.GetItemText(0, 1).size() - 2);
    EXPECT_EQ(grid.GetItemText(0, 0), "Evap");
    EXPECT_EQ(grid.GetItemText(0, 1), "-30.00" + unit);
    EXPECT_EQ(grid.GetItemText(0, 8), "5.00" + unit);
    EXPECT_EQ(grid.GetItemText(2, 0), "Cond");
    EXPECT_EQ(grid.GetItemText(2, 4), unit == " F" ? "Btu/hr" : "kCal/hr");
    EXPECT_EQ(grid.GetItemText(10, 4), "Watts");
    EXPECT_EQ(grid.GetItemText(3, 0), "20.00" + unit);
    EXPECT_EQ(grid.GetItemText(8, 0), "55.00" + unit);
    EXPECT_EQ(grid.GetItemText(11, 0), "20.00" + unit);
    EXPECT_EQ(grid.GetItemText(3, 1), "103.7");
    EXPECT_EQ(grid.GetItemText(3, 8), "549.6");
    EXPECT_EQ(grid.GetItemText(4, 1), "91.3");
    EXPECT_EQ(grid.GetItemText(1, 3), "");
    EXPECT_EQ(grid.GetItemText(9, 3), "");
    EXPECT_EQ(grid.GetItemBkColour(0, 5), CMapGridPage::kHeaderColour);
    EXPECT_EQ(grid.GetItemBkColour(7, 0), CMapGridPage::kHeaderColour);
    EXPECT_EQ(grid.GetItemBkColour(5, 5), RGB(255, 255, 255));
    EXPECT_FALSE(grid.IsCellEditable(5, 5));
    EXPECT_FALSE(grid.IsResizable());
    const CAnalysisApp& app = App();
    EXPECT_EQ(app.m_mapCapacityValue[0][7], 549.6);
    EXPECT_EQ(app.m_mapCondTempValue[5], 55.0);
    ExpectNumbersOfTheGrid(grid, app.m_mapCondTempValue, app.m_mapEvapTempValue,
                           app.m_mapCapacityValue, app.m_mapPowerValue);
    SaveScreenshot(sheet, "compressor-map-page");

    // A multiplier survives Back and Next; Back hides "Edit Map" on the first page.
    TypeInto(page, 1350, "0.95");
    sheet.PressButton(ID_WIZBACK);
    ProcessPostedMessages();
    EXPECT_FALSE(EditMapShown(sheet));
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_EQ(App().m_capacityMult, "0.95");
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    EXPECT_EQ(GridPage(sheet).GetDlgItemText(1350), "0.95");
    // A multiplier that the run would refuse keeps the page open.
    prompts.m_messages.clear();
    TypeInto(GridPage(sheet), 1352, "1.8");
    sheet.PressButton(kFinish);
    ProcessPostedMessages();
    EXPECT_FALSE(sheet.HasEnded());
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "   The compressor speed multiplier must be between 0.25 and 1.75.    ");
    TypeInto(GridPage(sheet), 1352, "1.0");
    TypeInto(GridPage(sheet), 1351, "1.1");
    sheet.PressButton(kFinish);
  });
  EXPECT_EQ(outcome.wizard.result, kFinish);
  EXPECT_EQ(outcome.wizard.modified, 1);
  EXPECT_EQ(App().m_capacityMult, "0.95");
  EXPECT_EQ(App().m_powerMult, "1.1");
  EXPECT_EQ(App().m_speedMult, "1.0");
}

TEST_F(Compressor, ClickingAHeadingSortsAsTextAndTurnsTheDirection) {
  Run([](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    ASSERT_TRUE(ClickRow(list, "Sample R290 2cc"));
    ClickHeading(list, 0);  // ascending: as listed
    ClickHeading(list, 0);  // descending
    std::vector<std::string> titles = Column(list, 0);
    EXPECT_EQ(titles.front(), "Sample R600a 4.5cc");
    EXPECT_EQ(titles.back(), "Broken half");
    EXPECT_EQ(list.m_list.GetItemText(list.m_list.GetSelectionMark(), 0), "Sample R290 2cc")
        << "the selection moves with its row";
    ClickHeading(list, 1);  // "Model" starts ascending
    const std::vector<std::string> models = Column(list, 1);
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end(), [](const auto& a, const auto& b) {
      return CompareListTexts(a, b) < 0;
    })) << ::testing::PrintToString(models);
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(Compressor, EnterChoosesTheSelectedRowAsAClickDoes) {
  Run([](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    list.m_list.SetSelectionMark(3);
    PressKey(list, 1143, Qt::Key_Return);
    EXPECT_EQ(list.GetDlgItemText(1349), "Sample R134a 2cc.cmp");
    EXPECT_EQ(App().m_mapFileCurrent, "Sample R134a 2cc.cmp");
    EXPECT_TRUE(NextEnabled(sheet));
    sheet.PressButton(IDCANCEL);
  });
}

// On the sheet as the user sees it, Enter in the list also presses Next, as in an edit field.
TEST_F(Compressor, EnterInTheListChoosesTheRowAndGoesOnToItsMap) {
  Run([](CCompressor& sheet) {
    sheet.Widget()->show();
    CMapListPage& list = ListPage(sheet);
    list.m_list.SetSelectionMark(3);
    PressKey(list, 1143, Qt::Key_Return);
    ProcessPostedMessages();
    EXPECT_EQ(App().m_mapFileCurrent, "Sample R134a 2cc.cmp");
    EXPECT_NE(dynamic_cast<CMapGridPage*>(sheet.GetActivePage()), nullptr) << "Enter pressed Next";
    sheet.PressButton(IDCANCEL);
  });
}

// A map confirmed before stays chosen when a later visit is cancelled.
TEST_F(Compressor, CancelKeepsTheMapConfirmedBefore) {
  App().m_mapFile = "Sample R290 2cc.cmp";
  App().m_mapChosen = 1;
  App().m_mapListIndex = 7;
  const CompressorOutcome outcome = Run([](CCompressor& sheet) {
    CMapListPage& list = ListPage(sheet);
    EXPECT_TRUE(NextEnabled(sheet)) << "the earlier choice is selected again";
    EXPECT_EQ(list.GetDlgItemText(1349), "Sample R290 2cc.cmp");
    ASSERT_TRUE(ClickRow(list, "Sample R404A 1.5cc"));
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    TypeInto(GridPage(sheet), 1350, "0.8");
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.wizard.result, IDCANCEL);
  EXPECT_EQ(App().m_mapFile, "Sample R290 2cc.cmp");
  EXPECT_EQ(App().m_mapChosen, 1);
  EXPECT_EQ(App().m_mapListIndex, 7);
  EXPECT_EQ(App().m_capacityMult, "1.0");
}

TEST_F(Compressor, AChosenMapThatIsGoneIsDroppedAtStart) {
  App().m_mapFile = "Gone.cmp";
  App().m_mapChosen = 1;
  Run([](CCompressor& sheet) {
    EXPECT_FALSE(NextEnabled(sheet));
    EXPECT_EQ(App().m_mapChosen, 0);
    EXPECT_EQ(ListPage(sheet).GetDlgItemText(1349), "");
    sheet.PressButton(IDCANCEL);
  });
}

// The file went between the choice and the map page: the page says so and shows no stale map.
TEST_F(Compressor, AMapGoneBeforeItsPageLeavesTheGridEmpty) {
  Run([this](CCompressor& sheet) {
    ASSERT_TRUE(ClickRow(ListPage(sheet), "Sample R134a 4cc"));
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZBACK);
    ASSERT_TRUE(ClickRow(ListPage(sheet), "Sample R290 2cc"));
    std::filesystem::remove(MapsFolder() / "Sample R290 2cc.cmp");
    PressAndSettle(sheet, ID_WIZNEXT);
    const CGridCtrl& grid = GridPage(sheet).m_grid;
    EXPECT_EQ(grid.GetItemText(0, 1), "");
    EXPECT_EQ(grid.GetItemText(3, 1), "");
    sheet.PressButton(IDCANCEL);
  });
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_EQ(prompts.m_messages[0].text,
            "   The map file Sample R290 2cc.cmp cannot be read.  Please choose another map.   ");
}

struct FolderCase {
  const char* name;
  bool makeFolder;
  const char* message;
};

class CompressorFolder : public CompressorFixture,
                         public ::testing::WithParamInterface<FolderCase> {};

TEST_P(CompressorFolder, SaysWhyTheListIsEmpty) {
  std::filesystem::remove_all(MapsFolder());
  if (GetParam().makeFolder) std::filesystem::create_directories(MapsFolder());
  Run([](CCompressor& sheet) {
    EXPECT_EQ(ListPage(sheet).m_list.GetItemCount(), 0);
    EXPECT_FALSE(NextEnabled(sheet));
    sheet.PressButton(IDCANCEL);
  });
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_NE(prompts.m_messages[0].text.find(GetParam().message), std::string::npos);
  EXPECT_NE(prompts.m_messages[0].text.find(MapsFolder().string()), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CompressorFolder,
    ::testing::Values(FolderCase{"Missing", false, "folder of the compressor map files is missing"},
                      FolderCase{"Empty", true, "no compressor map file"}),
    [](const auto& info) { return std::string(info.param.name); });

// The instructions shown on a list page: each label that tells how to choose.
std::vector<std::string> Instructions(CMapListPage& page) {
  std::vector<std::string> texts;
  for (const QLabel* label : page.Widget()->findChildren<QLabel*>()) {
    if (label->isVisibleTo(page.Widget()) && label->text().startsWith("Select the map")) {
      texts.push_back(label->text().toStdString());
    }
  }
  return texts;
}

// Two compressors: the upper list and map come after the lower map, each page titled with the
// section whose compressor it is for; "Edit Map" names the map chosen last.
TEST_F(Compressor, DualLoopWalksBothCompressorsAndEditMapTakesTheLastChoice) {
  App().m_cycleType = CycleType::dualLoop;
  const CompressorOutcome outcome = Run([](CCompressor& sheet) {
    const std::vector<std::string> oneInstruction = {
        "Select the map by clicking on the list below.  Then click Next to view the map."};
    ASSERT_TRUE(dynamic_cast<CDualFiles*>(sheet.GetActivePage()));
    EXPECT_EQ(sheet.GetWindowText(), "Lower Section Compressor Map Files");
    EXPECT_EQ(Instructions(ListPage(sheet)), oneInstruction);
    EXPECT_EQ(ListPage(sheet).m_list.GetItemCount(), 10);
    SaveScreenshot(sheet, "compressor-lower-map-files");
    ASSERT_TRUE(ClickRow(ListPage(sheet), "Sample R134a 2cc"));
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(1),
              "Lower Section Map for Compressor Sample R134a 2cc.cmp");
    EXPECT_EQ(sheet.GetWindowText(), "Lower Section Map for Compressor Sample R134a 2cc.cmp");
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    SaveScreenshot(sheet, "compressor-lower-map-page");
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    ASSERT_TRUE(dynamic_cast<CMapFilesFF*>(sheet.GetActivePage()));
    EXPECT_EQ(sheet.GetWindowText(), "Upper Section Compressor Map Files");
    EXPECT_FALSE(EditMapShown(sheet));
    EXPECT_EQ(Instructions(ListPage(sheet)), oneInstruction);
    SaveScreenshot(sheet, "compressor-upper-map-files");
    ASSERT_TRUE(ClickRow(ListPage(sheet), "Sample R600a 4.5cc"));
    EXPECT_EQ(App().m_mapFileFF, "Sample R600a 4.5cc.cmp");
    EXPECT_EQ(App().m_mapChosenFF, 1);
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(3),
              "Upper Section Map for Compressor Sample R600a 4.5cc.cmp");
    EXPECT_EQ(sheet.GetWindowText(), "Upper Section Map for Compressor Sample R600a 4.5cc.cmp");
    SaveScreenshot(sheet, "compressor-upper-map-page");
    // Each map page fills its own compressor's numbers.
    const CAnalysisApp& app = App();
    ExpectNumbersOfTheGrid(GridPage(sheet).m_grid, app.m_mapCondTempValueFF,
                           app.m_mapEvapTempValueFF, app.m_mapCapacityValueFF,
                           app.m_mapPowerValueFF);
    EXPECT_NE(app.m_mapPowerValueFF, app.m_mapPowerValue) << "the lower map is kept apart";
    sheet.PressButton(ID_WIZBACK);
    ProcessPostedMessages();
    EXPECT_EQ(sheet.GetWindowText(), "Upper Section Compressor Map Files");
    sheet.PressButton(ID_WIZBACK);
    ProcessPostedMessages();
    EXPECT_EQ(sheet.GetWindowText(), "Lower Section Map for Compressor Sample R134a 2cc.cmp");
    EXPECT_EQ(GridPage(sheet).GetDlgItemText(1350), "1.0");
    ExpectNumbersOfTheGrid(GridPage(sheet).m_grid, app.m_mapCondTempValue,
                           app.m_mapEvapTempValue, app.m_mapCapacityValue, app.m_mapPowerValue);
    EXPECT_TRUE(EditMapShown(sheet));
    QTest::mouseClick(sheet.m_editMapButton.Widget(), Qt::LeftButton);
  });
  EXPECT_EQ(outcome.wizard.result, IDCANCEL);
  EXPECT_EQ(outcome.editMap, 1);
  EXPECT_EQ(App().m_mapFileCurrent, "Sample R600a 4.5cc.cmp");
  EXPECT_EQ(App().m_mapFile, "") << "Edit Map cancels the wizard";
}

// The program only ever fills the lists' choice box; reading it back (strictly, in the tests)
// still finds every bound control of each list page and gives the file that the box shows.
TEST_F(Compressor, EachMapListPageReadsItsChoiceBack) {
  const auto readBack = [](CCompressor& sheet, const std::string& title) {
    CMapListPage& list = ListPage(sheet);
    ASSERT_TRUE(ClickRow(list, title));
    list.m_selectedFileText.clear();
    EXPECT_TRUE(list.UpdateData(true));
    EXPECT_EQ(list.m_selectedFileText, title + ".cmp");
  };
  Run([&](CCompressor& sheet) {
    ASSERT_TRUE(dynamic_cast<CMapFiles*>(sheet.GetActivePage()));
    readBack(sheet, "Sample R290 2cc");
  });
  App().m_cycleType = CycleType::dualLoop;
  Run([&](CCompressor& sheet) {
    ASSERT_TRUE(dynamic_cast<CDualFiles*>(sheet.GetActivePage()));
    readBack(sheet, "Sample R134a 2cc");
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    sheet.PressButton(ID_WIZNEXT);
    ProcessPostedMessages();
    ASSERT_TRUE(dynamic_cast<CMapFilesFF*>(sheet.GetActivePage()));
    readBack(sheet, "Sample R600a 4.5cc");
  });
}

}  // namespace

namespace {

// The view's Compressor command with the real wizard: a finished choice marks the section,
// "Edit Map" drops the choice and has the frame start the map utility on the map.
class CompressorCommandTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    std::filesystem::create_directories(m_root / "program" / "Maps");
    std::filesystem::copy_file(kSourceDataFolder / "Maps" / "Sample R290 2cc.cmp",
                               m_root / "program" / "Maps" / "Sample R290 2cc.cmp");
    Start();
    View().SetSectionSheet(10, CompressorCommand(&View()));
    App().m_nCabinetType = CabinetType::uprightCoilHousing;
    App().m_cycleType = CycleType::singleEvaporator;
    View().m_bCycleChecked[0] = 1;
  }
};

TEST_F(CompressorCommandTest, FinishMarksTheSectionAndEditMapStartsTheUtility) {
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& sheet = dynamic_cast<CCompressor&>(dialog);
    EXPECT_EQ(App().m_nHelpContext, CMapListPage::kHelpTopic);
    ASSERT_TRUE(CompressorFixture::ClickRow(CompressorFixture::ListPage(sheet), "Sample R290 2cc"));
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_mapFile, "Sample R290 2cc.cmp");
  EXPECT_EQ(App().m_mapChosen, 1);
  EXPECT_EQ(View().m_bCycleChecked[3], 1);
  EXPECT_TRUE(m_runs.empty());

  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& sheet = dynamic_cast<CCompressor&>(dialog);
    PressAndSettle(sheet, ID_WIZNEXT);
    QTest::mouseClick(sheet.m_editMapButton.Widget(), Qt::LeftButton);
  });
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_mapChosen, 0) << "the map must be chosen again after editing";
  EXPECT_EQ(View().m_bCycleChecked[3], 0);
  ASSERT_EQ(m_runs.size(), 1u);
  EXPECT_EQ(m_runs[0].program.filename(), "vemomap");
  const auto map = m_root / "program" / "Maps" / "Sample R290 2cc.cmp";
  EXPECT_EQ(m_runs[0].arguments, (std::vector<std::string>{map.string()}));
}

}  // namespace
