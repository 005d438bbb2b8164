// Reading, saving and deleting input files without a window: a read replaces the model only when
// it succeeds, a save never leaves a half-written file, Save As names the file it writes.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/FileCommands.h"
#include "core/FileCommandsSafeWrite.h"
#include "core/InputDefaults.h"
#include "platform/base/Archive.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::vector<char>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class FileCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("vemo-filecommands-" + std::to_string(getpid()));
    fs::remove_all(m_folder);
    fs::create_directories(m_folder / "Files");
    app.m_szProgramFolder = m_folder;
    app.m_recentFiles.assign(CAnalysisApp::kRecentFileCount, std::string());
    OnFileNew(app, false);
    doc.m_strFilePath.clear();
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // A saved model that differs from the defaults in a text, an int and a door layout.
  fs::path SavedModel(const std::string& name) {
    app.m_strDescription = "walk-in, " + name;
    app.m_nCabinetType = CabinetType::bottleCooler;
    app.m_doorLayout5 = 0;
    app.m_doorLayout1 = 3;
    const fs::path file = m_folder / "Files" / (name + ".zeb");
    EXPECT_TRUE(SaveInputFileAs(doc, app, file).done);
    return file;
  }

  // The model as the document writes it.
  std::vector<char> Serialized() {
    CArchive ar;
    doc.m_nSerializeMode = SERIALIZE_WRITE_INPUT;
    doc.Serialize(ar);
    return ar.Bytes();
  }

  fs::path m_folder;
  CCycleDoc doc{VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt"};
  CAnalysisApp& app = App();
};

TEST(SaveAsTarget, CutsOnlyAnExtensionTypedTwiceAndAddsAMissingOne) {
  const struct {
    const char* chosen;
    const char* written;
  } cases[] = {
      {"/f/model", "/f/model.zeb"},
      {"/f/model.zeb", "/f/model.zeb"},
      {"/f/model.zeb.zeb", "/f/model.zeb"},
      {"/f/model.zeb.zeb.zeb", "/f/model.zeb"},
      {"/f/cab.v2.zeb", "/f/cab.v2.zeb"},
      {"/f/model.txt", "/f/model.txt"},
      {"/data.2024/cases.old/model", "/data.2024/cases.old/model.zeb"},
      {"/data.2024/cases.old/model.zeb", "/data.2024/cases.old/model.zeb"},
  };
  for (const auto& c : cases) EXPECT_EQ(SaveAsTarget(c.chosen), fs::path(c.written)) << c.chosen;
}

TEST_F(FileCommandsTest, SaveAsThenReadBackRestoresTheModelAndNamesIt) {
  const fs::path file = SavedModel("cooler");
  EXPECT_EQ(doc.m_strFilePath, file.string());
  EXPECT_EQ(app.m_strFileTitle, "cooler");
  EXPECT_FALSE(fs::exists(TemporaryFileFor(file)));

  OnFileNew(app, false);
  ASSERT_NE(app.m_strDescription, "walk-in, cooler");
  doc.m_strFilePath.clear();
  const FileCommandResult read = ReadInputFileIntoModel(doc, app, file, true);
  ASSERT_TRUE(read.done) << read.message;
  EXPECT_EQ(app.m_strDescription, "walk-in, cooler");
  EXPECT_EQ(app.m_strFileTitle, "cooler");
  EXPECT_EQ(app.m_nCabinetType, CabinetType::bottleCooler);
  // Only the door layouts of the cabinet's own type survive a read.
  EXPECT_EQ(app.m_doorLayout5, 0);
  EXPECT_EQ(app.m_doorLayout1, 0);
  EXPECT_EQ(app.m_bDataLoaded, 1);
  EXPECT_EQ(app.m_bNewRun, 0);
  EXPECT_EQ(doc.m_strFilePath, file.string());
  EXPECT_EQ(app.GetRecentFileName(0), file.string());
}

TEST_F(FileCommandsTest, SaveAsWritesTheSameBytesAsTheDocumentsSerialize) {
  const fs::path file = SavedModel("same");
  EXPECT_EQ(Bytes(file), Serialized());
}

TEST_F(FileCommandsTest, ADamagedOrMissingFileLeavesModelPathAndRecentListAsTheyWere) {
  const fs::path good = SavedModel("good");
  std::vector<char> cut = Bytes(good);
  cut.resize(cut.size() / 2);
  const fs::path damaged = m_folder / "Files" / "damaged.zeb";
  Write(damaged, cut);

  app.m_strDescription = "in memory";
  app.m_nCabinetType = CabinetType::uprightInteriorCoil;
  app.m_bDataLoaded = 1;
  const auto recent = app.m_recentFiles;
  const FileCommandResult bad = ReadInputFileIntoModel(doc, app, damaged, true);
  EXPECT_FALSE(bad.done);
  EXPECT_NE(bad.message.find("damaged.zeb"), std::string::npos) << bad.message;
  EXPECT_EQ(app.m_strDescription, "in memory");
  EXPECT_EQ(app.m_nCabinetType, CabinetType::uprightInteriorCoil);
  EXPECT_EQ(app.m_bDataLoaded, 0);
  EXPECT_EQ(doc.m_strFilePath, good.string());
  EXPECT_EQ(app.m_recentFiles, recent);

  const FileCommandResult missing =
      ReadInputFileIntoModel(doc, app, m_folder / "Files" / "gone.zeb", true);
  EXPECT_FALSE(missing.done);
  EXPECT_NE(missing.message.find("gone.zeb\" could not be opened"), std::string::npos)
      << missing.message;
  EXPECT_EQ(app.m_strDescription, "in memory");
  EXPECT_EQ(doc.m_strFilePath, good.string());
}

TEST_F(FileCommandsTest, AFileWithACodeOutOfRangeOpensAndSaysWhatWasReplaced) {
  app.m_condConfig = 7;
  app.m_chestFinType = -4;
  const fs::path file = SavedModel("odd codes");
  OnFileNew(app, false);
  const FileCommandResult read = ReadInputFileIntoModel(doc, app, file, true);
  ASSERT_TRUE(read.done);
  EXPECT_NE(read.message.find("odd codes.zeb"), std::string::npos) << read.message;
  EXPECT_NE(read.message.find("condenser configuration: the file holds 7, now 1"),
            std::string::npos)
      << read.message;
  EXPECT_NE(read.message.find("holds -4"), std::string::npos) << read.message;
  EXPECT_EQ(app.m_condConfig, 1);
  EXPECT_EQ(app.m_chestFinType, 0);
  EXPECT_EQ(app.m_strDescription, "walk-in, odd codes");
  EXPECT_EQ(app.m_bDataLoaded, 1);
  EXPECT_EQ(doc.m_strFilePath, file.string());
  EXPECT_EQ(app.m_recentFiles.front(), file.string());
}

TEST_F(FileCommandsTest, SaveReplacesALongerOldFileWholeWithNoTailLeft) {
  const fs::path file = SavedModel("long");
  const std::vector<char> written = Bytes(file);
  Write(file, std::vector<char>(written.size() * 3, 'x'));
  app.m_strDescription = "shorter";
  doc.m_bDataChanged = 1;
  ASSERT_TRUE(SaveInputFile(doc, app).done);
  EXPECT_EQ(doc.m_bDataChanged, 0);
  const std::vector<char> saved = Bytes(file);
  EXPECT_LT(saved.size(), written.size() * 3);
  EXPECT_EQ(saved, Serialized());
}

TEST_F(FileCommandsTest, OpenASaveAsBThenSaveWritesBAndLeavesA) {
  const fs::path a = SavedModel("a");
  const std::vector<char> aBytes = Bytes(a);
  ASSERT_TRUE(ReadInputFileIntoModel(doc, app, a, true).done);
  const fs::path b = m_folder / "Files" / "b.zeb";
  ASSERT_TRUE(SaveInputFileAs(doc, app, "b").done);  // relative to the Files folder
  EXPECT_EQ(doc.m_strFilePath, b.string());
  app.m_strDescription = "changed after Save As";
  ASSERT_TRUE(SaveInputFile(doc, app).done);
  EXPECT_EQ(Bytes(a), aBytes);
  ASSERT_TRUE(ReadInputFileIntoModel(doc, app, b, false).done);
  EXPECT_EQ(app.m_strDescription, "changed after Save As");
  EXPECT_EQ(app.m_strFileTitle, "b");
}

// The file name is the system's UTF-8; the model's title is Windows-1252, like every text of
// the model, so that the workbooks and the screen show it once converted.
TEST_F(FileCommandsTest, SaveAsAnAccentedNameGivesTheTitleInTheModelsEncoding) {
  ASSERT_TRUE(SaveInputFileAs(doc, app, m_folder / "K\xC3\xBChl.zeb").done);
  EXPECT_EQ(app.m_strFileTitle, "K\xFChl");
}

TEST_F(FileCommandsTest, SaveAfterTheFileWasDeletedWritesItAgain) {
  const fs::path file = SavedModel("deleted");
  fs::remove(file);
  ASSERT_TRUE(SaveInputFile(doc, app).done);
  EXPECT_TRUE(fs::exists(file));
}

// The temporary name is taken by a folder: creating the new file fails, for root as well.
TEST_F(FileCommandsTest, AFailedSaveSaysSoAndKeepsTheOldFileWhole) {
  const fs::path file = SavedModel("kept");
  const std::vector<char> old = Bytes(file);
  fs::create_directory(TemporaryFileFor(file));
  app.m_strDescription = "not saved";
  doc.m_bDataChanged = 1;
  const FileCommandResult result = SaveInputFile(doc, app);
  EXPECT_FALSE(result.done);
  EXPECT_NE(result.message.find("could not be saved"), std::string::npos) << result.message;
  EXPECT_EQ(doc.m_bDataChanged, 1);
  EXPECT_EQ(Bytes(file), old);
  // The folder in the way is not ours to remove.
  EXPECT_TRUE(fs::is_directory(TemporaryFileFor(file)));
}

// A file-size limit makes the write itself fail half way, as a full disk does, for root as well.
TEST_F(FileCommandsTest, AWriteThatFailsHalfWayKeepsTheOldFileAndLeavesNoPiece) {
  const fs::path file = SavedModel("full");
  const std::vector<char> old = Bytes(file);
  app.m_strDescription = std::string(4096, 'd');

  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const FileCommandResult result = SaveInputFile(doc, app);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(result.done);
  EXPECT_FALSE(result.message.empty());
  EXPECT_EQ(Bytes(file), old);
  EXPECT_FALSE(fs::exists(TemporaryFileFor(file)));
}

// A folder that is a regular file cannot hold the new file, whoever runs the test.
TEST_F(FileCommandsTest, AFailedSaveAsChangesNeitherPathNorTitle) {
  const fs::path file = SavedModel("first");
  Write(m_folder / "plain", {'x'});
  const FileCommandResult result = SaveInputFileAs(doc, app, m_folder / "plain" / "second.zeb");
  EXPECT_FALSE(result.done);
  EXPECT_NE(result.message.find("second.zeb"), std::string::npos) << result.message;
  EXPECT_EQ(doc.m_strFilePath, file.string());
  EXPECT_EQ(app.m_strFileTitle, "first");
}

TEST_F(FileCommandsTest, DeleteRemovesTheFileAndKeepsTheDocumentsPath) {
  const fs::path file = SavedModel("old");
  EXPECT_EQ(DeleteQuestion(file), "Do you really want to delete file old.zeb?");
  EXPECT_TRUE(DeleteInputFile(file).done);
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(doc.m_strFilePath, file.string());
  EXPECT_FALSE(DeleteInputFile(file).done);
}

TEST(InputFileExtension, OnlyZebExactly) {
  EXPECT_TRUE(HasInputFileExtension("/a.b/model.zeb"));
  EXPECT_FALSE(HasInputFileExtension("/a/model.txt"));
  EXPECT_FALSE(HasInputFileExtension("/a/model.ZEB"));
  EXPECT_FALSE(HasInputFileExtension("/a.zeb/model"));
}

}  // namespace
