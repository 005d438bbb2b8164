/*
 * Checks the compressor map model without any window: making a new map, writing and reading its
 * file, choosing the name to save under, deleting, and the lists and defaults offered. The fixture
 * points the program folder at a temporary directory, so file tests find their Maps folder and
 * refrigerant list there. Most file checks go through WriteMapFile and ReadMapFile, whose result
 * carries a done flag and a message for the user. A read that fails must leave the model as it
 * was, which the bad-file test checks case by case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/CompressorMapFile.h"
#include "mapper/model/CompressorMapModel.h"
#include "platform/base/Archive.h"
#include "platform/base/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

class MapModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps the tests' folders apart. The folder is emptied before use, since an
    // interrupted run may have left files in it.
    m_dir = fs::temp_directory_path() /
            ("vemomap-model-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir / "Maps");
    SetProgramFolderForTests(m_dir);
  }
  void TearDown() override {
    // The program folder is process-wide state, so it is reset before the directory it names is
    // removed.
    SetProgramFolderForTests({});
    fs::remove_all(m_dir);
  }
  // The stream is a temporary that closes at the end of the statement, so the bytes are on disk
  // when the caller goes on to read them.
  void WriteBytes(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::path m_dir;
};

TEST_F(MapModelTest, NewMapSavedUnchangedIs285Bytes) {
  CompressorMapModel model;
  NewMap(model);
  EXPECT_EQ(model.m_condRows, 6);
  EXPECT_EQ(model.m_evapColumns, 8);
  const fs::path file = m_dir / "Maps" / "new.cmp";
  ASSERT_TRUE(WriteMapFile(model, file).done);
  EXPECT_EQ(fs::file_size(file), 285u);
  // The analysis program's reader takes a new map as it stands.
  CArchive ar(file);
  CompressorMapStaging read;
  EXPECT_EQ(ReadCompressorMap(ar, read), "");
  EXPECT_EQ(read.speed, "3450");
  // Condensing temperatures take two entries a row, so index 11 = 2 * 5 + 1 is the second one of
  // the sixth and last row.
  EXPECT_EQ(read.condTemp[11], "140.0");
}

TEST_F(MapModelTest, SavedMapReadsBackAndKeepsTheSeventhRow) {
  CompressorMapModel model;
  NewMap(model);
  for (int i = 0; i < kModelCells; ++i) {
    model.m_capacity[static_cast<std::size_t>(i)] = "c" + std::to_string(i);
    model.m_power[static_cast<std::size_t>(i)] = "p" + std::to_string(i);
  }
  model.m_suctionIsTemperature = 0;
  model.m_suctionValue = "20";
  const fs::path file = m_dir / "Maps" / "marked.cmp";
  ASSERT_TRUE(WriteMapFile(model, file).done);

  CompressorMapModel back;
  NewMap(back);
  // Cell 50 = 6 * 8 + 2 lies in a seventh row, past the cells a file carries. Reading must leave
  // this text in place, so the loop over kMapCells below stops short of it.
  back.m_capacity[50] = "seventh";
  ASSERT_TRUE(ReadMapFile(back, file).done);
  EXPECT_EQ(back.m_newMap, 0);
  for (int i = 0; i < kMapCells; ++i) {
    EXPECT_EQ(back.m_capacity[static_cast<std::size_t>(i)], "c" + std::to_string(i));
    EXPECT_EQ(back.m_power[static_cast<std::size_t>(i)], "p" + std::to_string(i));
  }
  EXPECT_EQ(back.m_capacity[50], "seventh");
  EXPECT_EQ(back.m_suctionIsTemperature, 0);
  EXPECT_EQ(back.m_suctionValue, "20");
}

TEST_F(MapModelTest, BadFilesGiveAMessageAndLeaveTheModel) {
  CompressorMapModel model;
  NewMap(model);
  model.m_manufacturer = "kept";
  const std::vector<char> whole = MapFileBytes(model);

  std::vector<char> tooManyRows = whole;
  // Rows stand after the six texts and three ints.
  const std::size_t rowsAt = 5 + 6 + 9 + 4 + 5 + 4 + 12;
  tooManyRows[rowsAt] = 7;
  std::vector<char> random(300);
  // A fixed seed gives the same bytes on every run.
  std::mt19937 generator(7);
  for (char& b : random) b = static_cast<char>(generator());
  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  const std::vector<Case> cases = {{"cut", std::vector<char>(whole.begin(), whole.begin() + 100)},
                                   {"rows", tooManyRows},
                                   {"random", random},
                                   {"empty", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = m_dir / "Maps" / (std::string(c.name) + ".cmp");
    WriteBytes(file, c.bytes);
    CompressorMapModel read = model;
    // Differs from the "kept" inside the cut and seven-row files, so a reader that stored fields
    // before finding the fault would show here.
    read.m_manufacturer = "before";
    const MapCommandResult result = ReadMapFile(read, file);
    EXPECT_FALSE(result.done);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(read.m_manufacturer, "before");
    EXPECT_EQ(read.m_newMap, 1);
  }
  EXPECT_NE(ReadMapFile(model, m_dir / "Maps" / "rows.cmp").message.find("7 condenser"),
            std::string::npos);
  CompressorMapModel read;
  EXPECT_FALSE(ReadMapFile(read, m_dir / "Maps" / "missing.cmp").message.empty());
}

// The cases all fit one rule: set a final .cmp aside, keep at most the first two dot-separated
// parts of the file name, then put the .cmp back if there was one. So a.b.c.cmp becomes a.b.cmp,
// while unit.2.cmp.bak, which does not end in .cmp, becomes unit.2. Dots in folder names do not
// count.
TEST_F(MapModelTest, SaveAsCutsOnlyTheFileName) {
  struct Case {
    const char* chosen;
    const char* target;
  };
  for (const Case& c : {Case{"/data/Maps/unit.cmp", "/data/Maps/unit.cmp"},
                        Case{"/data/Maps/unit.2.cmp", "/data/Maps/unit.2.cmp"},
                        Case{"/data/Maps/Test_x0.05.cmp", "/data/Maps/Test_x0.05.cmp"},
                        Case{"/data/Maps/a.b.c.cmp", "/data/Maps/a.b.cmp"},
                        Case{"/data/Maps/unit.2.txt", "/data/Maps/unit.2"},
                        Case{"/data/Maps/unit.2.cmp.bak", "/data/Maps/unit.2"},
                        Case{"/data/v1.0/Maps/unit.cmp", "/data/v1.0/Maps/unit.cmp"},
                        Case{"/data/Maps/unit", "/data/Maps/unit"}}) {
    EXPECT_EQ(MapSaveAsTarget(c.chosen), fs::path(c.target)) << c.chosen;
  }
  EXPECT_EQ(MapsFolder(), m_dir / "Maps");
}

TEST_F(MapModelTest, DeleteAsksByNameAndRemovesTheFile) {
  const fs::path file = m_dir / "Maps" / "old.cmp";
  WriteBytes(file, {1});
  EXPECT_EQ(MapDeleteQuestion(file), "Do you really want to delete file old.cmp?");
  EXPECT_TRUE(DeleteMapFile(file).done);
  EXPECT_FALSE(fs::exists(file));
  // The file is already gone, and deleting it again has to give a message.
  EXPECT_FALSE(DeleteMapFile(file).message.empty());
}

TEST_F(MapModelTest, RefrigerantNamesComeFromTheListFileElseBuiltIn) {
  CompressorMapModel model;
  std::vector<std::string> names = MapRefrigerantNames(model);
  // The flag tells where the names came from: 0 for the built-in list, 1 once Refrigerants.txt was
  // read.
  EXPECT_EQ(model.m_refrigFileRead, 0);
  EXPECT_EQ(names, (std::vector<std::string>{"R134a", "R152a", "R290", "R404A", "R507A", "R600a"}));
  std::ofstream(m_dir / "Refrigerants.txt")
      << "0\nR134a\n1\n1.0\nR134a.fld\n102.03\n4059.3\n374.21\n169.85\n\n"
      << "1\nMyBlend\n2\n0.5\n0.5\nR32.fld\nR125.fld\n1\n2\n3\n4\n\n-\n";
  names = MapRefrigerantNames(model);
  EXPECT_EQ(model.m_refrigFileRead, 1);
  ASSERT_EQ(names.size(), 2u);
  // Only the start is compared, so the entry may carry more text after the name.
  EXPECT_EQ(names[1].substr(0, 7), "MyBlend");
}

}  // namespace

namespace {

TEST(MapDefaults, UnitsChooseTheDefaultsAndTypedTemperaturesAreNoDefaults) {
  CompressorMapModel model;
  NewMap(model);
  EXPECT_TRUE(HasDefaultTemperatures(model));
  SetDefaultTemperatures(model, false, true);
  EXPECT_EQ(model.m_condRows, 5);
  EXPECT_EQ(model.m_condTemp[0], "45.0");
  EXPECT_EQ(model.m_condTemp[9], "65.0");
  EXPECT_EQ(model.m_evapTemp[0], "-20.0");
  EXPECT_EQ(model.m_evapTemp[7], "15");
  EXPECT_TRUE(HasDefaultTemperatures(model));
  // Eight columns from -20 to 15 are 5 apart, so column 3 holds -20 + 3 * 5 = -5 by default. One
  // changed cell is enough to make the temperatures the user's own, and putting -5.0 back would
  // make them defaults again; the row count alone then decides the last check.
  model.m_evapTemp[3] = "-4.0";
  EXPECT_FALSE(HasDefaultTemperatures(model));
  model.m_evapTemp[3] = "-5.0";
  model.m_condRows = 4;
  EXPECT_FALSE(HasDefaultTemperatures(model));
}

}  // namespace
