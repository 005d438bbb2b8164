// The upright-with-interior-coil sample with its fan coil exchanged for the cold-wall
// evaporator of its own input (no back doors, as the checks ask). The sample's walls carry
// about a tenth of the cabinet's load: the evaporating temperature falls to the foot of the
// map and the compressor's discharge beyond the refrigerant's equation on the fluid library.
#include <gtest/gtest.h>

#include <string>

#include "engine/InputChecks.h"
#include "engine/SolverResult.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

class ColdWallSample : public ::testing::TestWithParam<bool> {};

TEST_P(ColdWallSample, EndsWithFullDutyOrTheCoilMessageNeverAPropertyError) {
  SampleRun run(2);
  ASSERT_TRUE(run.readOk);
  if (GetParam()) SampleRun::UseFluidLibrary();
  App().m_evapArrangementType2 = 1;
  App().m_doorLayoutBack1 = 4;
  PrepareModel(run.doc, run.loads, 2);
  const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
  ASSERT_EQ(checks.code, 0) << InputCheckMessage(checks.code);

  const RunOutcome out = run.Run();
  const std::string message = out.messages.empty() ? "" : out.messages.front();
  EXPECT_EQ(out.stopCode, 0) << RunStopMessage(out.stopCode);
  if (out.Succeeded()) {
    // Walls too small for the load: the compressor runs all the time and the user is told.
    EXPECT_EQ(run.solver.m_dutyCycle, 1.0);
    EXPECT_TRUE(out.capacityWarning);
    EXPECT_GT(run.solver.m_coldWallHeatKJ, 0.0);
  } else {
    EXPECT_EQ(out.lowerResult, SOLVE_COIL_TOO_SMALL) << message;
    EXPECT_EQ(message.rfind(SolverResultMessage(SOLVE_COIL_TOO_SMALL), 0), 0u) << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Routines, ColdWallSample, ::testing::Bool(),
                         [](const auto& info) {
                           return std::string(info.param ? "FluidLibrary" : "OwnEquation");
                         });

}  // namespace
