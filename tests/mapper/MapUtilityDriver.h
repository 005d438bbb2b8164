// Drives the map utility as its user does: typing into the pages' fields and grid cells,
// clicking buttons and arrows, and the menu's commands; pictures of the pages for a person.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/NumberText.h"
#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapPage.h"
#include "platform/base/ProgramFolder.h"
#include "platform/ui/GridWnd.h"
#include "platform/ui/Prompts.h"
#include "properties/RefpropLib.h"

// The process's current folder for a while, as a shell started in that folder gives it.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& folder)
      : m_before(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  ~CurrentFolder() {
    std::error_code error;
    std::filesystem::current_path(m_before, error);
  }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path m_before;
};

class MapUtilityDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = std::filesystem::temp_directory_path() /
            ("vemomap-ui-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir / "Maps");
    SetProgramFolderForTests(m_dir);
  }
  void TearDown() override {
    if (m_app && m_app->Frame()) m_app->Frame()->DestroyWindow();
    m_app.reset();
    SetProgramFolderForTests({});
    std::filesystem::remove_all(m_dir);
  }

  bool Start(const std::vector<std::string>& arguments = {}) {
    m_app = std::make_unique<CMapApp>();
    const bool started = m_app->InitInstance(arguments);
    ProcessPostedMessages();
    return started;
  }
  CMapFrame& Frame() { return *m_app->Frame(); }
  CMapPage& Page() { return *Frame().Page(); }
  CompressorMapModel& Model() { return m_app->m_model; }

  void Command(UINT id) {
    Frame().SendMessage(WM_COMMAND, id);
    ProcessPostedMessages();
  }
  void Click(int id) {
    Page().PressButton(id);
    ProcessPostedMessages();
  }
  void Type(int id, const std::string& text) {
    QWidget* edit = Page().GetDlgItem(id)->Widget();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
  }
  // Opens the cell's editor, types over its text and commits it with Enter.
  static void TypeIntoCell(CGridWnd& grid, int row, int column, const std::string& text) {
    auto* table = qobject_cast<QTableWidget*>(grid.Widget());
    ASSERT_TRUE(table);
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    QLineEdit* editor = nullptr;
    for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>()) {
      if (open->isVisible()) editor = open;
    }
    ASSERT_TRUE(editor) << row << "," << column;
    editor->selectAll();
    if (text.empty()) QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, QString::fromStdString(text));
    QTest::keyClick(editor, Qt::Key_Return);
    // The grid takes the text once the editor had the key.
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.GetItemText(row, column), text) << row << "," << column;
  }
  // Starts with a large compressor's map on the command line: the English rows 90 to 140 F and
  // columns -10 to 60 F of a new map, every capacity and power of six digits and a decimal.
  bool StartWithSixDigitMap() {
    CompressorMapModel map;
    NewMap(map);
    map.m_manufacturer = "Big";
    map.m_model = "B-1";
    for (int r = 0; r < 6; ++r) {
      for (int c = 0; c < kMapEvapColumns; ++c) {
        const auto k = static_cast<std::size_t>(kMapEvapColumns * r + c);
        map.m_capacity[k] = FormatNumber(120000.5 + 9000 * c - 2500 * r, -1);
        map.m_power[k] = FormatNumber(100000.5 + 1500 * c + 2000 * r, -1);
      }
    }
    EXPECT_TRUE(WriteMapFile(map, m_dir / "Maps" / "six digits.cmp").done);
    return Start({(m_dir / "Maps" / "six digits.cmp").string()});
  }
  // A sample map with its rows from `firstRow` on only, so that none lies below its rating
  // liquid temperature, in the Maps folder; its whole path, as the analysis program passes it.
  std::string SampleMapFrom(const char* sample, int firstRow) {
    const auto sourceMaps =
        std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data" / "Maps";
    CompressorMapModel map;
    EXPECT_TRUE(ReadMapFile(map, sourceMaps / sample).done);
    for (int r = 0; r + firstRow < 6; ++r) {
      map.m_condTemp[2 * r] = map.m_condTemp[2 * r + 1] = map.m_condTemp[2 * (r + firstRow)];
      for (int c = 0; c < 8; ++c) {
        map.m_capacity[8 * r + c] = map.m_capacity[8 * (r + firstRow) + c];
        map.m_power[8 * r + c] = map.m_power[8 * (r + firstRow) + c];
      }
    }
    map.m_condRows = 6 - firstRow;
    const std::filesystem::path file = m_dir / "Maps" / sample;
    EXPECT_TRUE(WriteMapFile(map, file).done);
    return file.string();
  }
  void Screenshot(const std::string& name) {
    const auto folder = std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const QString file = QString::fromStdString((folder / (name + ".png")).string());
    EXPECT_TRUE(Frame().Widget()->grab().save(file)) << name;
  }

  std::filesystem::path m_dir;
  ScriptedPrompts m_prompts;
  std::unique_ptr<CMapApp> m_app;
};

// The same, with the program tree's fluid library (its fluids beside it), which the analysis
// pages reduce the map with.
class MapFluidDriver : public MapUtilityDriver {
 protected:
  void SetUp() override {
    MapUtilityDriver::SetUp();
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  }
  void TearDown() override {
    MapUtilityDriver::TearDown();
    CRefpropLib::SetLibraryName("libvemofluid.so");
  }
};
