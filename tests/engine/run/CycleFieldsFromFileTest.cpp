// The over / under sample saved with another cycle type (an older program's two-evaporator
// cycle, a single loop, a damaged value): File Open takes the dual loop its cabinet type runs and
// says so, and the run removes the heat of both compartments, as the sample itself does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/FileCommands.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kOverUnder = SampleFileOfType(CabinetType::overUnder);

// The sample's bytes with the cycle type (the third int after the description) replaced.
std::vector<char> WithCycleType(int cycleType) {
  std::ifstream in(kSourceDataFolder / "Samples" / kOverUnder, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Version int, then the description with a one-byte length (short in the sample).
  const auto descriptionLength = static_cast<unsigned char>(bytes.at(4));
  EXPECT_LT(descriptionLength, 255);
  const std::size_t at = 4 + 1 + descriptionLength + 2 * 4;
  const auto bits = static_cast<uint32_t>(cycleType);
  for (std::size_t i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<char>(bits >> (8 * i));
  return bytes;
}

struct Opened {
  FileCommandResult read;
  RunOutcome out;
};

class CycleFieldsFromFile : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("vemo-cyclefields-" + std::to_string(getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  // Opens the bytes as File Open does and runs the model.
  Opened OpenAndRun(const std::vector<char>& bytes) {
    // A program with its data folder, where the sample's maps lie.
    SampleRun run(CabinetType::overUnder);
    const fs::path file = m_folder / "Over under saved elsewhere.zeb";
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
    Opened o;
    o.read = ReadInputFileIntoModel(run.doc, App(), file, false);
    if (GetParam()) SampleRun::UseFluidLibrary();
    if (o.read.done) o.out = run.Run();
    return o;
  }

  fs::path m_folder;
};

TEST_P(CycleFieldsFromFile, OverUnderRunsBothLoopsWhateverCycleTypeTheFileHolds) {
  const Opened sample = OpenAndRun(WithCycleType(1));
  ASSERT_TRUE(sample.read.done);
  EXPECT_TRUE(sample.read.message.empty()) << sample.read.message;
  ASSERT_TRUE(sample.out.Succeeded());
  ASSERT_GT(sample.out.upperResult, 0);
  const double lower = sample.out.energy.Total();
  const double upper = sample.out.energyUpper.Total();

  for (const int held : {0, 2, 10001}) {
    SCOPED_TRACE(held);
    const Opened o = OpenAndRun(WithCycleType(held));
    ASSERT_TRUE(o.read.done) << o.read.message;
    EXPECT_NE(o.read.message.find("cycle type: the file holds " + std::to_string(held) +
                                  ", now 1."),
              std::string::npos)
        << o.read.message;
    EXPECT_EQ(App().m_cycleType, CycleType::dualLoop);
    ASSERT_TRUE(o.out.Succeeded());
    EXPECT_GT(o.out.upperResult, 0) << "the upper compartment has its loop";
    EXPECT_DOUBLE_EQ(o.out.energy.Total(), lower);
    EXPECT_DOUBLE_EQ(o.out.energyUpper.Total(), upper);
  }
}

INSTANTIATE_TEST_SUITE_P(Routines, CycleFieldsFromFile, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FluidLibrary" : "OwnEquation");
                         });

}  // namespace
