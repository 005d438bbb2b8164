// The upright-with-interior-coil and milk-cooler samples with their fan coil exchanged for a
// cold-wall evaporator (the interior coil without back doors, the milk cooler as a cold-wall
// cabinet, as the checks ask). A wall that can carry the load converges on either property
// routine: no pass on the way to the answer may end the run.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputFileFixups.h"
#include "core/NumberText.h"
#include "engine/cycle/SolverResult.h"
#include "engine/run/InputChecks.h"
#include "engine/run/ResultFigures.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

using A = CAnalysisApp;

struct TextSetting {
  std::string A::*field;
  const char* text;
};
struct CountSetting {
  int A::*field;
  int value;
};

struct ColdWallCase {
  const char* name;
  int type;
  std::vector<TextSetting> texts;
  std::vector<CountSetting> counts;
};

// The interior coil without back doors, the milk cooler as a cold-wall cabinet.
const std::vector<CountSetting> kInterior = {{&A::m_evapArrangementType2, 1},
                                             {&A::m_doorLayoutBack1, 4}};
const std::vector<CountSetting> kMilk = {{&A::m_evapArrangementMilk, 1},
                                         {&A::m_coldWallCabinet, 1}};

std::vector<CountSetting> With(std::vector<CountSetting> base,
                               std::initializer_list<CountSetting> more) {
  base.insert(base.end(), more);
  return base;
}

const ColdWallCase kCases[] = {
    {"interior coil, its sample's walls", CabinetType::uprightInteriorCoil, {}, kInterior},
    {"milk cooler, its sample's walls", CabinetType::milkCooler, {}, kMilk},
    // A back wall of 5 ft2 with 13 tube legs over 1 m, the other walls tiny.
    {"interior coil, back wall of 5 ft2", CabinetType::uprightInteriorCoil,
     {{&A::m_type2TubeOD, "0.3125"}, {&A::m_type2BackArea, "5.0"},
      {&A::m_type2BackDimension, "39.37"}, {&A::m_type2TopArea, "0.35"},
      {&A::m_type2TopDepth, "4.1"}, {&A::m_type2SideArea, "0.25"},
      {&A::m_type2SideDimension, "10.0"}},
     With(kInterior, {{&A::m_type2BackTubes, 13}, {&A::m_type2TopTubes, 9},
                      {&A::m_type2SideTubes, 25}})},
    // Side walls of 4 ft2 with 7 legs over 23 in, a front wall of next to nothing.
    {"milk cooler, side walls of 4 ft2", CabinetType::milkCooler,
     {{&A::m_milkTubeOD, "0.3125"}, {&A::m_milkSideArea, "4.0"},
      {&A::m_milkSideHeight, "23.0"}, {&A::m_milkFrontArea, "0.03"},
      {&A::m_milkFrontDimension, "100.0"}},
     With(kMilk, {{&A::m_milkSideTubes, 7}, {&A::m_milkFrontTubes, 3}})},
};

class ColdWallSample : public ::testing::TestWithParam<bool> {};

TEST_P(ColdWallSample, WallsThatCanCarryTheLoadConverge) {
  for (const ColdWallCase& c : kCases) {
    SCOPED_TRACE(c.name);
    SampleRun run(c.type);
    ASSERT_TRUE(run.readOk);
    if (GetParam()) SampleRun::UseFluidLibrary();
    for (const TextSetting& t : c.texts) App().*t.field = t.text;
    for (const CountSetting& n : c.counts) App().*n.field = n.value;
    PrepareModel(run.doc, run.loads, c.type);
    const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
    ASSERT_EQ(checks.code, 0) << InputCheckMessage(checks.code);

    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << (out.messages.empty() ? "" : out.messages.front());
    EXPECT_GT(run.solver.m_coldWallHeatKJ, 0.0);
    EXPECT_EQ(out.capacityWarning, run.solver.m_dutyCycle >= 1.0);
    // A cabinet of this size uses one to a few kWh a day.
    EXPECT_GT(out.energy.Total(), 0.5);
    EXPECT_LT(out.energy.Total(), 6.0);
  }
}

// A cold wall has no fan, whatever its cabinet type's "Cycle off with compressor" says: with the
// flag set, no pulsed fan runs while the compressor stands, the fans' energy is the condenser
// fan's alone and the day costs what it costs without the flag.
TEST_P(ColdWallSample, FanFlagsChargeNoFanTheWallLacks) {
  struct FlagCase {
    const char* name;
    int type;
    std::vector<CountSetting> counts;
    int A::*fanOffWithCompressor;
  };
  const FlagCase cases[] = {
      {"interior coil", CabinetType::uprightInteriorCoil, kInterior,
       &A::m_type2FanOffWithCompressor},
      {"milk cooler", CabinetType::milkCooler, kMilk, &A::m_milkFanOffWithCompressor},
  };
  for (const FlagCase& c : cases) {
    double total[2] = {};
    for (const int flag : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.name << ", fan flag " << flag);
      SampleRun run(c.type);
      ASSERT_TRUE(run.readOk);
      if (GetParam()) SampleRun::UseFluidLibrary();
      for (const CountSetting& n : c.counts) App().*n.field = n.value;
      App().*c.fanOffWithCompressor = flag;
      ApplyPostLoadFixup(App());  // the current evaporator's flag, as a file read sets it
      ASSERT_GT(ParseNumber(App().m_evapFanPulsedPower), 0.0);
      ASSERT_GT(ParseNumber(App().m_evapFanPulsedFraction), 0.0);
      PrepareModel(run.doc, run.loads, c.type);
      const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
      ASSERT_EQ(checks.code, 0) << InputCheckMessage(checks.code);

      const RunOutcome out = run.Run();
      ASSERT_TRUE(out.Succeeded()) << (out.messages.empty() ? "" : out.messages.front());
      const CCycleSolver& v = run.solver;
      EXPECT_EQ(v.m_evapFanHeat, 0.0);
      EXPECT_EQ(v.m_offCycleHeat[0], 0.0);
      const SummaryColumn summary = SummaryFigures(App(), run.doc, run.loads, v, 0);
      EXPECT_EQ(summary.loads[6], 0.0) << kSummaryLoadLabels[6];
      // kWh/day: the condenser fan's watts over its running share of the day.
      EXPECT_NEAR(out.energy.fans, v.m_condFanHeat * v.m_dutyCycle * 0.024, 1e-12);
      total[flag] = out.energy.Total();
    }
    EXPECT_DOUBLE_EQ(total[1], total[0]) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Routines, ColdWallSample, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FluidLibrary" : "OwnEquation");
                         });

}  // namespace
