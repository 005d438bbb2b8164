#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "core/CabinetTypes.h"
#include "core/RefrigerantList.h"
#include "engine/run/InputChecks.h"
#include "tests/engine/SampleSweep.h"

namespace {

// Every sample file is one of the listed samples, and every cabinet type has its sample.
TEST(SampleModels, EveryCabinetTypeHasASampleAndEveryFileIsListed) {
  std::set<std::string> listed;
  for (const SweepSample& s : SweepSamples()) listed.insert(s.file);
  std::set<int> types;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
    if (entry.path().extension() != ".zeb") continue;
    EXPECT_TRUE(listed.count(entry.path().filename().string())) << entry.path();
    CArchive ar(entry.path());
    ASSERT_TRUE(ReadInputFile(ar, App()).Succeeded()) << entry.path();
    types.insert(App().m_nCabinetType);
  }
  EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    SampleRun run(type);
    ASSERT_TRUE(run.readOk) << type;
    EXPECT_EQ(App().m_nCabinetType, type);
  }
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The description that the reports and the input summary print says which cabinet the sample
// is, as its inputs hold it: its type, its three sizes and its refrigerant, and that it is a
// sample; not File New's request for a description.
TEST(SampleModels, DescriptionSaysWhichCabinetItIs) {
  for (const SweepSample& s : SweepSamples()) {
    SampleRun run{std::string(s.file)};
    ASSERT_TRUE(run.readOk) << s.file;
    const CAnalysisApp& app = App();
    const std::string text = Lowered(app.m_strDescription);
    EXPECT_EQ(text.find("enter a description"), std::string::npos) << s.file;
    EXPECT_NE(text.find("sample"), std::string::npos) << s.file;
    EXPECT_NE(text.find(Lowered(CabinetTypeName(app.m_nCabinetType, CabinetNameStyle::sentence))),
              std::string::npos)
        << s.file << ": " << app.m_strDescription;
    for (const std::string& size : {app.m_cabinetWidth + " in wide", app.m_cabinetDepth +
                                    " in deep", app.m_cabinetHeight + " in high"}) {
      EXPECT_NE(text.find(size), std::string::npos) << s.file << ": " << size;
    }
    for (const int refrigerant : {app.m_refrigIndex, app.m_nCabinetType == CabinetType::overUnder
                                                         ? app.m_refrigIndexFF
                                                         : app.m_refrigIndex}) {
      const std::string name =
          BuiltInRefrigerants().at(static_cast<std::size_t>(refrigerant)).m_name;
      EXPECT_NE(text.find(" " + Lowered(name)), std::string::npos) << s.file << ": " << name;
    }
  }
}

// A user opens a sample and begins the simulation: the checks before the run let it through
// and every loop converges, on either property routine, with the compressor running part of
// the time.
class OpenAndRun : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(OpenAndRun, PassesTheChecksAndConverges) {
  const auto [index, fluidLibrary] = GetParam();
  SampleRun run{std::string(SweepSamples()[index].file)};
  ASSERT_TRUE(run.readOk);
  if (fluidLibrary) SampleRun::UseFluidLibrary();
  const int type = App().m_nCabinetType;

  PrepareModel(run.doc, run.loads, type);
  const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
  EXPECT_FALSE(checks.Failed()) << checks.code << InputCheckMessage(checks.code);
  EXPECT_EQ(checks.code, 0);

  const RunOutcome out = run.Run();
  const std::string message = out.messages.empty() ? "" : out.messages.front();
  EXPECT_EQ(out.stopCode, 0) << RunStopMessage(out.stopCode);
  EXPECT_GT(out.lowerResult, 0) << message;
  if (type == CabinetType::overUnder) {
    EXPECT_GT(out.upperResult, 0) << message;
  } else {
    EXPECT_EQ(out.upperResult, 0);
  }
  EXPECT_GT(run.solver.m_dutyCycle, 0.3);
  EXPECT_LT(run.solver.m_dutyCycle, 0.9);
}

INSTANTIATE_TEST_SUITE_P(Samples, OpenAndRun,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(
                                                                    SweepSamples().size())),
                                            ::testing::Bool()),
                         [](const auto& info) { return SampleRoutineName(info); });

}  // namespace
