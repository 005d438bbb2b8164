#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/InputChecks.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// Every sample file is one cabinet type, so the runs by type below cover every file.
TEST(SampleModels, EachFileIsAnotherCabinetType) {
  std::set<int> types;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
    if (entry.path().extension() != ".zeb") continue;
    ++files;
    CArchive ar(entry.path());
    ASSERT_TRUE(ReadInputFile(ar, App()).Succeeded()) << entry.path();
    EXPECT_TRUE(types.insert(App().m_nCabinetType).second) << entry.path();
  }
  EXPECT_EQ(static_cast<int>(types.size()), files);
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A user opens a sample and begins the simulation: the checks before the run let it through
// and every loop converges, on either property routine.
class OpenAndRun : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(OpenAndRun, PassesTheChecksAndConverges) {
  const auto [type, fluidLibrary] = GetParam();
  SampleRun run(type);
  ASSERT_TRUE(run.readOk);
  if (fluidLibrary) SampleRun::UseFluidLibrary();

  PrepareModel(run.doc, run.loads, type);
  const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
  EXPECT_FALSE(checks.Failed()) << checks.code << InputCheckMessage(checks.code);
  EXPECT_EQ(checks.code, 0);

  const RunOutcome out = run.Run();
  const std::string message = out.messages.empty() ? "" : out.messages.front();
  EXPECT_EQ(out.stopCode, 0) << RunStopMessage(out.stopCode);
  EXPECT_GT(out.lowerResult, 0) << message;
  if (type == 9) {
    EXPECT_GT(out.upperResult, 0) << message;
  } else {
    EXPECT_EQ(out.upperResult, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, OpenAndRun,
                         ::testing::Combine(::testing::Range(1, 10), ::testing::Bool()),
                         [](const auto& info) {
                           return "Type" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "FluidLibrary" : "OwnEquation");
                         });

}  // namespace
