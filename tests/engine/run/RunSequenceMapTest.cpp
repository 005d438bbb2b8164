/*
 * Runs the upright coil-housing sample on compressor map files in a temporary program folder and
 * checks which map contents stop the run. Each test first writes its maps under that folder, then
 * points the shared App() at it and reads the stop code from the outcome. The folder lasts for one
 * test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "platform/base/Archive.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

namespace fs = std::filesystem;

// A program folder of its own whose Maps folder holds the maps a test writes.
class MapFolder : public ::testing::Test {
 protected:
  // One folder per test and process: tests of this fixture may run side by side.
  MapFolder()
      : folder(fs::temp_directory_path() /
               ("vemo-maps-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Process ids are reused, so a run that died could have left maps under this same name.
    fs::remove_all(folder);
    fs::create_directories(folder / "Maps");
  }
  ~MapFolder() override { fs::remove_all(folder); }

  std::vector<char> SampleMapBytes() const {
    std::ifstream in(kSourceDataFolder / "Maps" / "Sample R134a 2.5cc.cmp", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const char* name, const std::vector<char>& bytes) const {
    std::ofstream out(folder / "Maps" / name, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  RunOutcome RunWithMap(const char* name) {
    // Building SampleRun loads the sample's inputs into App(), so the map name must be set after
    // it and before Run().
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_szProgramFolder = folder;
    App().m_mapFile = name;
    return run.Run();
  }

  fs::path folder;
};

TEST_F(MapFolder, MapCutShortInItsTablesIsRefusedNotMixedWithTheMapBefore) {
  std::vector<char> bytes = SampleMapBytes();
  // Also ensures that the resize to 300 below cuts the file; on shorter data it would pad with
  // zeros.
  ASSERT_GT(bytes.size(), 400u);
  Write("whole.cmp", bytes);
  bytes.resize(300);  // ends inside the capacity table
  Write("short.cmp", bytes);
  // The complete map runs first so that values left over from it would be there to fill the gap in
  // the short one.
  EXPECT_GT(RunWithMap("whole.cmp").lastResult, 0);
  const RunOutcome out = RunWithMap("short.cmp");
  EXPECT_EQ(out.stopCode, RUN_MAP_DATA_FAULT);
  EXPECT_EQ(out.lowerResult, 0);
}

TEST_F(MapFolder, MapWithTooFewRowsOrUnorderedTemperaturesIsRefused) {
  // Header: six texts, then ints English, SI, refrigerant, rows, columns.
  const auto write = [&](const char* name, int rows, const char* secondColumn) {
    CArchive ar;
    for (int i = 0; i < 6; ++i) ar << std::string("x");
    ar << int32_t(0) << int32_t(1) << int32_t(0) << int32_t(rows) << int32_t(3);
    const char* cond[6] = {"30", "40", "50", "", "", ""};
    for (const char* t : cond) ar << std::string(t) << std::string(t);
    const char* evap[8] = {"-20", secondColumn, "0", "", "", "", "", ""};
    for (const char* t : evap) ar << std::string(t);
    // 96 is 2 x 6 x 8: the slots beyond the stated rows and columns are written too.
    for (int k = 0; k < 96; ++k) ar << std::string("100.0");
    ar << int32_t(1) << int32_t(1) << std::string("32.22") << std::string("32.22");
    ar.SaveTo(folder / "Maps" / name);
  };
  // The accepted map shows the layout itself is valid, so each refusal below comes from its one
  // change: a row count of 1, or columns running -20, -30, 0.
  write("good.cmp", 3, "-10");
  write("one row.cmp", 1, "-10");
  write("unordered.cmp", 3, "-30");
  EXPECT_EQ(RunWithMap("good.cmp").stopCode, 0);
  EXPECT_EQ(RunWithMap("one row.cmp").stopCode, RUN_MAP_DATA_FAULT);
  EXPECT_EQ(RunWithMap("unordered.cmp").stopCode, RUN_MAP_DATA_FAULT);
}

}  // namespace
