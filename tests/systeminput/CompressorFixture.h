// A program folder of its own for the compressor wizard: the sample maps and, beside them, a
// damaged map, a file that is no map at all and a text file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"
#include "systeminput/CompressorSheet.h"
#include "tests/engine/RunSequenceFixture.h"

class CompressorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    m_program = std::filesystem::temp_directory_path() /
                ("vemo-compressor-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(MapsFolder());
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Maps")) {
      std::filesystem::copy_file(entry.path(), MapsFolder() / entry.path().filename());
    }
    // The first half of a real map: it stops in the capacity table.
    std::ifstream sample(MapsFolder() / "Sample R290 2cc.cmp", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(sample)), {});
    Write("Broken half.cmp", bytes.substr(0, bytes.size() / 2));
    Write("notes.cmp", "This is a note, not a compressor map.\n");
    Write("list.txt", "not a map file\n");
    m_doc = std::make_unique<CCycleDoc>(kSourceDataFolder / "Refrigerants.txt");
    OnFileNew(App(), true);
    App().m_szProgramFolder = m_program;
    App().m_pDoc = m_doc.get();
    App().m_cycleType = CycleType::singleEvaporator;
  }
  void TearDown() override {
    App().m_pDoc = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(m_program, ignored);
  }

  std::filesystem::path MapsFolder() const { return m_program / "Maps"; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(MapsFolder() / name, std::ios::binary) << bytes;
  }

  // Runs the wizard with a script that drives it.
  CompressorOutcome Run(const std::function<void(CCompressor&)>& script) {
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CCompressor&>(dialog));
      ProcessPostedMessages();
    });
    const CompressorOutcome outcome = RunCompressorSheet(&windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

 public:
  // Also for the tests that open the wizard through the main view.
  static CMapListPage& ListPage(CCompressor& sheet) {
    return dynamic_cast<CMapListPage&>(*sheet.GetActivePage());
  }
  static CMapGridPage& GridPage(CCompressor& sheet) {
    return dynamic_cast<CMapGridPage&>(*sheet.GetActivePage());
  }
  static QTreeWidget* Tree(CMapListPage& page) {
    return qobject_cast<QTreeWidget*>(page.m_list.Widget());
  }
  // Clicks the row that shows a file title, as a user does; false when no row shows it.
  static bool ClickRow(CMapListPage& page, const std::string& title) {
    QTreeWidget* tree = Tree(page);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QTreeWidgetItem* item = tree->topLevelItem(i);
      if (item->text(0).toStdString() != title) continue;
      tree->scrollToItem(item);
      QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                        tree->visualItemRect(item).center());
      ProcessPostedMessages();
      return true;
    }
    return false;
  }
  // What the heading reports when it is clicked.
  static void ClickHeading(CMapListPage& page, int column) {
    emit Tree(page)->header()->sectionClicked(column);
  }
  static std::vector<std::string> Column(CMapListPage& page, int column) {
    std::vector<std::string> texts;
    for (int i = 0; i < page.m_list.GetItemCount(); ++i) {
      texts.push_back(page.m_list.GetItemText(i, column));
    }
    return texts;
  }
  static bool NextEnabled(CCompressor& sheet) {
    return sheet.GetDlgItem(ID_WIZNEXT)->IsWindowEnabled();
  }
  static bool EditMapShown(CCompressor& sheet) {
    return sheet.m_editMapButton.Widget()->isVisibleTo(sheet.Widget());
  }

 protected:
  std::filesystem::path m_program;
  std::unique_ptr<CCycleDoc> m_doc;
  ScriptedPrompts prompts;
  WizardTestWindows windows;
};
