// Typed inputs are never lost: New, Open, a recent file and Exit ask first when the inputs
// changed since the last save or read; and the program ends with its main window, help or not.
#include <QApplication>
#include <QTextBrowser>
#include <fstream>

#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/FileCommands.h"
#include "mainwindow/commands/FileCommandHandlers.h"
#include "platform/ui/HelpWindow.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

const char* const kQuestion = "The data have been changed.  Do you wish to save the changes?";

class UnsavedInputs : public ProgramFixture {
 protected:
  fs::path FilesFolder() { return m_root / "program" / "Files"; }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id); }

  // A model of one's own, saved once, then edited: tolerance changed, not saved.
  fs::path SavedThenEdited() {
    App().m_strDescription = "saved";
    m_prompts.m_files.push_back(fs::path("mine"));
    Command(ID_FILE_SAVE_AS);
    App().m_strDescription = "typed after the save";
    View().m_bInputsChanged = 1;
    m_prompts.m_messages.clear();
    return FilesFolder() / "mine.zeb";
  }
  // A second file to open; it becomes the document's file.
  fs::path OtherFile() {
    const fs::path file = FilesFolder() / "other.zeb";
    App().m_strDescription = "the other file";
    EXPECT_TRUE(SaveInputFileAs(*m_program->Document(), App(), file).done);
    return file;
  }
  std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  bool Asked() const {
    for (const MessageBoxRecord& box : m_prompts.m_messages) {
      if (box.text.find(kQuestion) != std::string::npos) return true;
    }
    return false;
  }
  bool FrameOpen() { return m_program->Frame() && Frame().Widget() && Frame().Widget()->isVisible(); }
};

struct ReplaceCase {
  const char* name;
  // Runs the command that replaces the model.
  void (*command)(UnsavedInputs& test, const fs::path& other);
  // What the model holds once the command went on.
  const char* descriptionAfter;
};

class ReplacingCommand : public UnsavedInputs, public ::testing::WithParamInterface<ReplaceCase> {
 public:
  void Run(UINT id) { Command(id); }
  void Queue(const fs::path& file) { m_prompts.m_files.push_back(file); }
};

TEST_P(ReplacingCommand, AsksAndYesSavesNoDiscardsCancelStays) {
  Start();
  // Saving the other file makes it the document's file, so it comes first.
  const fs::path other = OtherFile();
  const fs::path mine = SavedThenEdited();
  App().AddToRecentFileList(other.string());

  // Cancel: nothing happens, the typed text stays, nothing written.
  m_prompts.m_answers = {IDCANCEL};
  GetParam().command(*this, other);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(App().m_strDescription, "typed after the save");
  EXPECT_EQ(View().m_bInputsChanged, 1);
  EXPECT_EQ(FileText(mine).find("typed after the save"), std::string::npos);

  // Yes: the model's own file is saved, then the command goes on.
  m_prompts.m_messages.clear();
  m_prompts.m_answers = {IDYES};
  GetParam().command(*this, other);
  EXPECT_TRUE(Asked());
  EXPECT_NE(FileText(mine).find("typed after the save"), std::string::npos);
  EXPECT_EQ(App().m_strDescription, GetParam().descriptionAfter);

  // No: the edit is dropped without a save.
  App().m_strDescription = "typed again";
  View().m_bInputsChanged = 1;
  m_prompts.m_messages.clear();
  m_prompts.m_answers = {IDNO};
  GetParam().command(*this, other);
  EXPECT_TRUE(Asked());
  EXPECT_EQ(FileText(mine).find("typed again"), std::string::npos);
  EXPECT_EQ(App().m_strDescription, GetParam().descriptionAfter);

  // Nothing typed since: no question at all.
  m_prompts.m_messages.clear();
  GetParam().command(*this, other);
  EXPECT_FALSE(Asked());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ReplacingCommand,
    ::testing::Values(
        ReplaceCase{"New",
                    [](UnsavedInputs& t, const fs::path&) {
                      static_cast<ReplacingCommand&>(t).Run(ID_FILE_NEW);
                    },
                    "New run.  Enter a description of the analysis here.  The description will "
                    "be printed with the output report."},
        ReplaceCase{"Open",
                    [](UnsavedInputs& t, const fs::path& other) {
                      static_cast<ReplacingCommand&>(t).Queue(other);
                      static_cast<ReplacingCommand&>(t).Run(ID_FILE_OPEN);
                    },
                    "the other file"},
        ReplaceCase{"RecentFile",
                    [](UnsavedInputs& t, const fs::path&) {
                      static_cast<ReplacingCommand&>(t).Run(ID_FILE_MRU_FILE1);
                    },
                    "the other file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedInputs, YesOnAModelWithoutAFileOffersSaveAsAndACancelledSaveAsStays) {
  Start();
  App().m_strDescription = "never saved";
  View().m_bInputsChanged = 1;

  m_prompts.m_answers = {IDYES};
  m_prompts.m_files.push_back(std::nullopt);  // Save As cancelled
  Command(ID_FILE_NEW);
  EXPECT_TRUE(Asked());
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 1u);
  EXPECT_FALSE(m_prompts.m_fileRequests[0].open);
  EXPECT_EQ(App().m_strDescription, "never saved") << "a cancelled save keeps the inputs";

  m_prompts.m_answers = {IDYES};
  m_prompts.m_files.push_back(fs::path("kept"));
  Command(ID_FILE_NEW);
  EXPECT_NE(FileText(FilesFolder() / "kept.zeb").find("never saved"), std::string::npos);
  EXPECT_NE(App().m_strDescription, "never saved");
}

TEST_F(UnsavedInputs, ExitAsksAndCancelKeepsTheProgramRunning) {
  Start();
  const fs::path mine = SavedThenEdited();

  m_prompts.m_answers = {IDCANCEL};
  Command(ID_APP_EXIT);
  EXPECT_TRUE(Asked());
  EXPECT_TRUE(FrameOpen());

  m_prompts.m_answers = {IDYES};
  Command(ID_APP_EXIT);
  EXPECT_FALSE(FrameOpen());
  EXPECT_NE(FileText(mine).find("typed after the save"), std::string::npos);
}

TEST_F(UnsavedInputs, TheCloseBoxAsksToo) {
  Start();
  SavedThenEdited();
  m_prompts.m_answers = {IDCANCEL};
  EXPECT_FALSE(Frame().Widget()->close());
  EXPECT_TRUE(Asked());
  m_prompts.m_answers = {IDNO};
  EXPECT_TRUE(Frame().Widget()->close());
}

TEST_F(UnsavedInputs, ExitWithHelpOpenClosesHelpAndEndsTheProgram) {
  Start();
  ShowHelpTopic(70);
  // What keeps the toolkit's loop running once the frame is closed.
  const auto windowsKeepingTheProgram = [] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->isVisible() && w->testAttribute(Qt::WA_QuitOnClose)) ++open;
    }
    return open;
  };
  const auto helpWindows = [] {
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (qobject_cast<QTextBrowser*>(w) && w->isVisible()) ++open;
    }
    return open;
  };
  ASSERT_EQ(helpWindows(), 1);
  Command(ID_APP_EXIT);
  EXPECT_FALSE(FrameOpen());
  EXPECT_EQ(helpWindows(), 0);
  EXPECT_EQ(windowsKeepingTheProgram(), 0) << "no window is left to keep the program running";
}

TEST_F(UnsavedInputs, AFileNamedOnTheCommandLineOpensAsFileOpenWould) {
  const fs::path file = m_root / "named on the command line.zeb";
  {
    Start();
    App().m_nCabinetType = CabinetType::bottleCooler;
    App().m_strDescription = "from the command line";
    ASSERT_TRUE(SaveInputFileAs(*m_program->Document(), App(), file).done);
    m_program.reset();
  }
  m_options.fileToOpen = file;
  Start();
  EXPECT_EQ(App().m_bDataLoaded, 1);
  EXPECT_EQ(App().m_strDescription, "from the command line");
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "Current file: " + file.string());
  EXPECT_EQ(View().m_strTitle, "VEMO Cabinet Loads and Cycle Analysis: Horizontal bottle cooler");
  EXPECT_EQ(App().GetRecentFileName(0), file.string());

  // A file that cannot be read: the same message as File Open, and a new model.
  m_program.reset();
  m_prompts.m_messages.clear();
  m_options.fileToOpen = m_root / "missing.zeb";
  Start();
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find("missing.zeb"), std::string::npos);
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
}

}  // namespace
