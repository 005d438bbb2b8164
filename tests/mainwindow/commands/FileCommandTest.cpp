// The File menu as the user meets it: the file dialogs answered through the seam, the model
// read and written, the messages of a failed read or save, and the view redrawn after a read.
#include <QTest>
#include <fstream>
#include <iterator>

#include "core/CabinetTypes.h"
#include "core/CycleCodes.h"
#include "core/CycleDoc.h"
#include "core/FileCommandsSafeWrite.h"
#include "core/InputFileFixups.h"
#include "mainwindow/commands/FileCommandActionDialog.h"
#include "mainwindow/commands/FileCommandHandlers.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileCommand : public ProgramFixture {
 protected:
  fs::path FilesFolder() { return m_root / "program" / "Files"; }

  // The command as the menu gives it, with the next file dialog answered by the file.
  void Run(UINT id, std::optional<fs::path> answer = std::nullopt) {
    m_prompts.m_files.push_back(std::move(answer));
    Command(id);
  }
  void Command(UINT id) { Frame().SendMessage(WM_COMMAND, id); }

  // A cabinet model saved through Save As under the name, as a read leaves it.
  fs::path SaveModelAs(const std::string& name) {
    App().m_nCabinetType = CabinetType::bottleCooler;
    const CycleCodes codes = CycleCodesOf(5);  // as the cabinet design command sets them
    App().m_refrigCategory = codes.category;
    App().m_cycleType = codes.cycleType;
    DeriveFromCabinetType(App());
    App().m_strDescription = "bottle cooler " + name;
    Run(ID_FILE_SAVE_AS, fs::path(name));
    return FilesFolder() / (name + ".zeb");
  }

  std::string StatusText() { return Frame().m_wndStatusBar.GetPaneText(1); }
};

TEST_F(FileCommand, SaveAsOpenAndSaveGoThroughTheDialogsAndWriteTheSameBytes) {
  Start();
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_FILE_SAVE));
  const fs::path file = SaveModelAs("cooler");
  ASSERT_TRUE(fs::exists(file));
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 1u);
  const FileDialogRequest& saveAs = m_prompts.m_fileRequests[0];
  EXPECT_FALSE(saveAs.open);
  EXPECT_EQ(saveAs.folder, FilesFolder());
  EXPECT_EQ(saveAs.defaultExtension, "zeb");
  EXPECT_EQ(saveAs.fileName, "*.zeb");
  EXPECT_EQ(StatusText(), "Current file: " + file.string());
  EXPECT_EQ(App().m_strFileTitle, "cooler");
  EXPECT_TRUE(Frame().IsCommandEnabled(ID_FILE_SAVE));

  // A new model, then the saved one read back.
  Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
  ASSERT_NE(App().m_nCabinetType, CabinetType::bottleCooler);
  View().m_bInputsChanged = 1;
  m_prompts.m_answers.push_back(IDNO);  // the new model's changes are not kept
  Run(ID_FILE_OPEN, file);
  EXPECT_EQ(m_prompts.m_fileRequests.back().filter, "Input files (*.zeb) | *.zeb |");
  EXPECT_TRUE(m_prompts.m_fileRequests.back().open);
  EXPECT_EQ(App().m_bDataLoaded, 1);
  EXPECT_EQ(App().m_strDescription, "bottle cooler cooler");
  EXPECT_EQ(View().m_strTitle, "VEMO Cabinet Loads and Cycle Analysis: Horizontal bottle cooler");
  EXPECT_EQ(Frame().GetWindowText(), View().m_strTitle);
  EXPECT_EQ(View().m_nPicture, 8);
  EXPECT_EQ(View().m_bInputsChanged, 0);
  EXPECT_EQ(App().GetRecentFileName(0), file.string());

  // Save writes exactly the file that was read.
  const std::vector<char> read = Bytes(file);
  fs::remove(file);
  View().m_bInputsChanged = 1;
  Command(ID_FILE_SAVE);
  EXPECT_EQ(Bytes(file), read);
  EXPECT_EQ(View().m_bInputsChanged, 0);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u) << "only the question before the Open";
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONQUESTION);
}

TEST_F(FileCommand, AFailedSaveSaysSoAndKeepsTheOldFileAndTheChangedFlag) {
  Start();
  const fs::path file = SaveModelAs("kept");
  const std::vector<char> old = Bytes(file);
  // The temporary file's name is taken by a folder: the new file cannot be made, for root too.
  fs::create_directory(TemporaryFileFor(file));
  App().m_strDescription = "not saved";
  View().m_bInputsChanged = 1;
  Command(ID_FILE_SAVE);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find("could not be saved"), std::string::npos);
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONERROR);
  EXPECT_EQ(Bytes(file), old);
  EXPECT_EQ(View().m_bInputsChanged, 1);
}

TEST_F(FileCommand, SaveAsWhereNoFileCanBeMadeKeepsTheCurrentFile) {
  Start();
  const fs::path file = SaveModelAs("first");
  // A "folder" that is a regular file refuses the new file whoever runs the test.
  std::ofstream(m_root / "plain") << "x";
  Run(ID_FILE_SAVE_AS, m_root / "plain" / "second.zeb");
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find("second.zeb"), std::string::npos);
  EXPECT_EQ(View().m_pDoc->m_strFilePath, file.string());
  EXPECT_EQ(StatusText(), "Current file: " + file.string());
}

TEST_F(FileCommand, OpenRefusesOtherFilesSilentlyAndDamagedOnesWithAMessage) {
  Start();
  const fs::path good = SaveModelAs("good");
  App().m_nCabinetType = CabinetType::uprightInteriorCoil;
  App().m_strDescription = "unsaved work";
  const std::string title = View().m_strTitle;

  std::ofstream(FilesFolder() / "model.txt") << "text";
  Run(ID_FILE_OPEN, FilesFolder() / "model.txt");
  EXPECT_EQ(App().m_bDataLoaded, 0);
  EXPECT_TRUE(m_prompts.m_messages.empty());

  std::vector<char> cut = Bytes(good);
  cut.resize(cut.size() - 7);
  std::ofstream(FilesFolder() / "cut.zeb", std::ios::binary)
      .write(cut.data(), static_cast<std::streamsize>(cut.size()));
  Run(ID_FILE_OPEN, FilesFolder() / "cut.zeb");
  EXPECT_EQ(App().m_bDataLoaded, 0);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find("cut.zeb"), std::string::npos);
  EXPECT_EQ(App().m_nCabinetType, CabinetType::uprightInteriorCoil);
  EXPECT_EQ(App().m_strDescription, "unsaved work");
  EXPECT_EQ(View().m_pDoc->m_strFilePath, good.string());
  EXPECT_EQ(StatusText(), "Current file: " + good.string());

  // Cancelled: nothing at all.
  Run(ID_FILE_OPEN);
  EXPECT_EQ(App().m_strDescription, "unsaved work");
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);
}

TEST_F(FileCommand, RecentFilesOpenInPlaceAndAGoneOneStaysListed) {
  Start();
  const fs::path a = SaveModelAs("a");
  const fs::path b = SaveModelAs("b");
  App().m_recentFiles = {b.string(), a.string(), "", ""};
  App().m_strDescription = "changed";
  // Through the frame, as the menu sends them.
  const auto recent = [this](UINT id) { Frame().SendMessage(WM_COMMAND, id); };
  recent(ID_FILE_MRU_FILE1 + 1);
  EXPECT_EQ(App().m_bDataLoaded, 1);
  EXPECT_EQ(App().m_strDescription, "bottle cooler a");
  EXPECT_EQ(View().m_pDoc->m_strFilePath, a.string());
  EXPECT_EQ(App().m_recentFiles, (std::vector<std::string>{b.string(), a.string(), "", ""}));

  fs::remove(b);
  recent(ID_FILE_MRU_FILE1);
  EXPECT_EQ(App().m_bDataLoaded, 0);
  EXPECT_EQ(View().m_pDoc->m_strFilePath, a.string());
  EXPECT_EQ(App().GetRecentFileName(0), b.string());
  // The user learns why nothing opened.
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find(b.string()), std::string::npos);
}

TEST_F(FileCommand, DeleteAsksFirstAndDeletesOnlyOnYes) {
  Start();
  const fs::path file = SaveModelAs("old");
  m_prompts.m_answers.push_back(IDNO);
  Run(ID_DELETE_INPUT_FILE, file);
  EXPECT_TRUE(fs::exists(file));
  const FileDialogRequest& request = m_prompts.m_fileRequests.back();
  EXPECT_EQ(request.title, "Delete File");
  EXPECT_EQ(request.okText, "Delete");
  EXPECT_EQ(request.filter, "VEMO files (*.zeb)|*.zeb||");
  EXPECT_TRUE(request.fileName.empty());
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text, "Do you really want to delete file old.zeb?");
  EXPECT_EQ(m_prompts.m_messages[0].Buttons(), MB_YESNO);
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), MB_ICONQUESTION);

  m_prompts.m_answers.push_back(IDYES);
  Run(ID_DELETE_INPUT_FILE, file);
  EXPECT_FALSE(fs::exists(file));
  // The document keeps its path; the next Save writes the file again.
  EXPECT_EQ(View().m_pDoc->m_strFilePath, file.string());
}

TEST(ActionFileDialog, KindsNameTheirPurpose) {
  const struct {
    int kind;
    const char* title;
    const char* ok;
  } cases[] = {{1, "Export File", "Export"},
               {2, "Delete File", "Delete"},
               {3, "Save File", "Save"},
               {4, "Open File", "Open"},
               {0, "", ""},
               {5, "", ""}};
  for (const auto& c : cases) {
    CActionFileDialog dialog(true, c.kind, "zeb", "", "", "/f");
    EXPECT_EQ(dialog.m_request.title, c.title) << c.kind;
    EXPECT_EQ(dialog.m_request.okText, c.ok) << c.kind;
  }
}

}  // namespace

namespace {

TEST_F(FileCommand, SaveAsKeepsAskingWhileTheNameIsAPatternOrEmpty) {
  Start();
  View().m_bInputsChanged = 1;
  // Enter on the initial "*.zeb", then names that are empty once cut, then cancel.
  for (const char* name : {"*.zeb", "?odel.zeb", ".zeb", " .zeb.zeb"}) {
    m_prompts.m_files.push_back(fs::path(name));
  }
  Run(ID_FILE_SAVE_AS, std::nullopt);
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 5u);
  EXPECT_TRUE(fs::is_empty(FilesFolder()));
  EXPECT_TRUE(View().m_pDoc->m_strFilePath.empty());
  EXPECT_EQ(View().m_bInputsChanged, 1);

  // A pattern first, then a name: the name is written, under the model's new title.
  m_prompts.m_fileRequests.clear();
  m_prompts.m_files.push_back(fs::path("*.zeb"));
  Run(ID_FILE_SAVE_AS, fs::path("cabinet"));
  EXPECT_EQ(m_prompts.m_fileRequests.size(), 2u);
  EXPECT_TRUE(fs::exists(FilesFolder() / "cabinet.zeb"));
  EXPECT_EQ(App().m_strFileTitle, "cabinet");
  EXPECT_EQ(std::distance(fs::directory_iterator(FilesFolder()), fs::directory_iterator()), 1);
}

}  // namespace
