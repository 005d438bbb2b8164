// Opening a workbook with the desktop's program and deleting an output file, from the menu.
#include <QSettings>
#include <fstream>

#include "core/AnalysisApp.h"
#include "mainwindow/commands/ExcelFileCommands.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace fs = std::filesystem;

class ExcelFileCommands : public ProgramFixture {
 protected:
  fs::path ResultsFolder() {
    return View().m_profile->value("directory/path").toString().toStdString();
  }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id); }
};

TEST_F(ExcelFileCommands, ViewResultsOpensOnlyWorkbooksAndKeepsTheCurrentFolder) {
  Start();
  const fs::path before = fs::current_path();
  const fs::path book = ResultsFolder() / "Model1_20261214-1905.xlsx";
  const struct {
    std::optional<fs::path> chosen;
    bool opened;
  } cases[] = {{book, true},
               {ResultsFolder() / "old.xls", true},
               {ResultsFolder() / "upper.XLSX", false},
               {ResultsFolder() / "notes.txt", false},
               {std::nullopt, false}};
  for (const auto& c : cases) {
    m_prompts.m_openedDocuments.clear();
    m_prompts.m_files.push_back(c.chosen);
    Command(ID_VIEW_RESULTS);
    ASSERT_FALSE(m_prompts.m_fileRequests.empty());
    EXPECT_EQ(m_prompts.m_fileRequests.back().folder, ResultsFolder());
    EXPECT_EQ(m_prompts.m_fileRequests.back().filter,
              "Input files (*.xls; *.xlsx) | *.xls; *.xlsx |");
    EXPECT_EQ(m_prompts.m_openedDocuments.size(), c.opened ? 1u : 0u);
    if (c.opened) {
      EXPECT_EQ(m_prompts.m_openedDocuments[0], *c.chosen);
    }
  }
  EXPECT_EQ(fs::current_path(), before);

  m_prompts.m_files.push_back(std::nullopt);
  Command(ID_EXCEL_EDIT);
  EXPECT_EQ(m_prompts.m_fileRequests.back().folder, App().m_szProgramFolder / "Files");
}

// A workbook the user picked was not written by the program: the message says it could not be
// opened, wherever it was picked.
TEST_F(ExcelFileCommands, APickedWorkbookThatNoProgramOpensIsSaidNotToOpen) {
  Start();
  m_prompts.m_documentsOpen = false;
  const struct {
    UINT command;
    fs::path book;
  } cases[] = {{ID_EXCEL_EDIT, App().m_szProgramFolder / "Files" / "DataInputTemplate.xlsx"},
               {ID_VIEW_RESULTS, ResultsFolder() / "Model1_20261214-1905.xlsx"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    m_prompts.m_messages.clear();
    m_prompts.m_files.push_back(c.book);
    Command(c.command);
    ASSERT_EQ(m_prompts.m_messages.size(), 1u);
    const std::string& text = m_prompts.m_messages[0].text;
    EXPECT_NE(text.find(c.book.string() + "\n   could not be opened"), std::string::npos) << text;
    EXPECT_EQ(text.find("written"), std::string::npos) << text;
    EXPECT_EQ(m_prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONWARNING));
  }
}

TEST_F(ExcelFileCommands, DeleteRemovesTheChosenFileOnlyAfterYes) {
  Start();
  const fs::path file = ResultsFolder() / "Model1_20261214-1905.xlsx";
  const fs::path neighbour = ResultsFolder() / "Model2_20261214-1906.xlsx";
  std::ofstream(file) << "x";
  std::ofstream(neighbour) << "y";

  m_prompts.m_files.push_back(std::nullopt);  // cancelled: nothing asked
  Command(ID_DELETE_EXCEL_OUTPUT);
  EXPECT_TRUE(m_prompts.m_messages.empty());
  EXPECT_EQ(m_prompts.m_fileRequests.back().title, "Delete File");
  EXPECT_EQ(m_prompts.m_fileRequests.back().okText, "Delete");
  EXPECT_EQ(m_prompts.m_fileRequests.back().folder, ResultsFolder());

  for (const int answer : {IDNO, IDYES}) {
    m_prompts.m_files.push_back(file);
    m_prompts.m_answers.push_back(answer);
    Command(ID_DELETE_EXCEL_OUTPUT);
    ASSERT_FALSE(m_prompts.m_messages.empty());
    EXPECT_EQ(m_prompts.m_messages.back().text,
              "Do you really want to delete file Model1_20261214-1905.xlsx?");
    EXPECT_EQ(m_prompts.m_messages.back().Icon(), static_cast<UINT>(MB_ICONQUESTION));
    EXPECT_EQ(fs::exists(file), answer == IDNO);
  }
  EXPECT_TRUE(fs::exists(neighbour));
}
