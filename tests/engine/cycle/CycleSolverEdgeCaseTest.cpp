#include <gtest/gtest.h>

#include <cmath>

#include "core/CabinetTypes.h"
#include "properties/RefpropLib.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// Aborts at the given poll; counts the polls.
class AbortAt final : public AbortPoller {
 public:
  explicit AbortAt(int poll) : m_poll(poll) {}
  bool AbortRequested() override { return ++m_polls >= m_poll; }
  int m_polls = 0;

 private:
  int m_poll;
};

TEST(CycleSolverEdgeCases, PassLimitGivesNoSolution) {
  for (int limit : {0, 1, 2}) {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_maxIterations = limit;
    const RunOutcome out = run.Run();
    EXPECT_EQ(out.lowerResult, SOLVE_NO_SOLUTION) << limit;
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_NE(out.messages[0].find("Loop iterations:"), std::string::npos);
  }
}

TEST(CycleSolverEdgeCases, AbortPollerStopsTheRunWithItsCode) {
  SampleRun run(CabinetType::uprightCoilHousing);
  AbortAt poller(3);
  const RunOutcome out = run.Run(&poller);
  EXPECT_EQ(out.lowerResult, SOLVE_ABORTED);
  EXPECT_EQ(poller.m_polls, 3);
  EXPECT_EQ(run.solver.m_loopIterations, 1);
  EXPECT_EQ(run.solver.m_evapIterations, 2);  // the third pass never began
}

TEST(CycleSolverEdgeCases, AbortInTheUpperLoopStopsOnlyThatLoop) {
  SampleRun lowerOnly(CabinetType::overUnder);
  AbortAt never(1 << 30);
  const RunOutcome first = lowerOnly.Run(&never);
  ASSERT_GT(first.lowerResult, 0);
  const int polls = never.m_polls;

  SampleRun run(CabinetType::overUnder);
  // The lower loop polls `polls` minus the upper loop's; abort on the last poll of the run.
  AbortAt poller(polls);
  const RunOutcome out = run.Run(&poller);
  EXPECT_GT(out.lowerResult, 0);
  EXPECT_EQ(out.upperResult, SOLVE_ABORTED);
  EXPECT_EQ(out.lastResult, SOLVE_ABORTED);
}

TEST(CycleSolverEdgeCases, HotCondenserAirMakesTheUpperLoopTooHot) {
  SampleRun run(CabinetType::overUnder);
  // Condenser air at 347 K; both loops start condensing at 353 K.
  App().m_tempCondenserAir = "165.0";
  App().m_specifyInitialCondTemp = 1;
  App().m_initialCondenserTemp = "80.0";
  const RunOutcome out = run.Run();
  EXPECT_EQ(out.upperResult, SOLVE_COND_TOO_HOT)
      << (out.messages.empty() ? "" : out.messages.back());
  EXPECT_EQ(out.lastResult, SOLVE_COND_TOO_HOT);
  EXPECT_GT(run.solver.m_tCondUpper, 350.0);
  EXPECT_NE(out.messages.back().find("The condenser temperature is too high."), std::string::npos);
}

TEST(CycleSolverEdgeCases, CondensingFarAbove350KIsTooHotForTheSingleLoop) {
  SampleRun run(CabinetType::uprightCoilHousing);
  SampleRun::UseFluidLibrary();
  CAnalysisApp& app = App();
  // R600a stays below its critical point at 395 K; start there with condenser air at 370 K.
  app.m_refrigIndex = 5;
  app.m_mapFile = "Sample R600a 4.5cc.cmp";
  app.m_specifyInitialCondTemp = 1;
  app.m_initialCondenserTemp = "121.85";
  app.m_tempCondenserAir = "206.33";
  const RunOutcome out = run.Run();
  EXPECT_EQ(out.lowerResult, SOLVE_COND_TOO_HOT) << (out.messages.empty() ? "" : out.messages[0]);
  EXPECT_EQ(run.solver.m_loopIterations, 1);
}

// A drop so far above its limit that the pass's states cannot be computed (the condenser at
// x 100, the evaporator at x 1000) ends the run for that drop, as one above it at the answer.
TEST(CycleSolverEdgeCases, ExcessivePressureDropInEitherCoilEndsTheRun) {
  const struct {
    std::string CAnalysisApp::*multiplier;
    const char* value;
    int code;
  } cases[] = {
      {&CAnalysisApp::m_condDPMult, "100.0", SOLVE_COND_PRESSURE_DROP},
      {&CAnalysisApp::m_evapDPMult, "100.0", SOLVE_EVAP_PRESSURE_DROP},
      {&CAnalysisApp::m_evapDPMult, "1000.0", SOLVE_EVAP_PRESSURE_DROP},
  };
  for (const auto& c : cases) {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().*c.multiplier = c.value;
    const RunOutcome out = run.Run();
    EXPECT_EQ(out.lowerResult, c.code) << c.value;
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], SolverResultMessage(c.code));
    EXPECT_FALSE(out.Succeeded());
  }
}

// Escape is the user's answer: a drop over its limit in the same pass does not take its place.
TEST(CycleSolverEdgeCases, AbortDuringAPassWithTheDropOverItsLimitEndsWithTheAbort) {
  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_evapDPMult = "1000.0";
  AbortAt poller(1);
  const RunOutcome out = run.Run(&poller);
  EXPECT_EQ(out.lowerResult, SOLVE_ABORTED);
  EXPECT_EQ(run.solver.m_loopIterations, 1);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].rfind(SolverResultMessage(SOLVE_ABORTED), 0), 0u) << out.messages[0];
}

TEST(CycleSolverEdgeCases, MissingPropertyLibraryStopsTheRunWithItsReason) {
  SampleRun run(CabinetType::uprightCoilHousing);
  CRefpropLib::SetLibraryName("/no/such/folder/libvemofluid.so");
  App().m_useRefprop = 1;
  const RunOutcome out = run.Run();
  CRefpropLib::SetLibraryName("libvemofluid.so");
  EXPECT_EQ(out.stopCode, RUN_PROPERTY_SETUP);
  EXPECT_EQ(run.solver.m_loopIterations, 0);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_NE(out.messages[0].find(RunStopMessage(RUN_PROPERTY_SETUP)), std::string::npos);
  EXPECT_GT(out.messages[0].size(), RunStopMessage(RUN_PROPERTY_SETUP).size() + 10);
}

}  // namespace

namespace {

TEST(CycleSolverEdgeCases, CoarseCondenserToleranceStillRunsTheCondenser) {
  // 2 F is 1.1 K: the condenser's coil step still sets its states and the run ends as with the
  // usual tolerance, within the coarser tolerance's reach.
  SampleRun reference(CabinetType::uprightCoilHousing);
  const RunOutcome usual = reference.Run();
  ASSERT_TRUE(usual.Succeeded());

  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_tolCondenserText = "2.0";
  const RunOutcome out = run.Run();
  ASSERT_TRUE(out.Succeeded()) << (out.messages.empty() ? "" : out.messages.front());
  for (int point : {SP_COND_SAT_VAPOR, SP_COND_SAT_LIQUID, SP_COND_OUTLET}) {
    EXPECT_GT(run.solver.m_T[point], 273.15) << point;
    EXPECT_GT(run.solver.m_P[point], 0.0) << point;
  }
  EXPECT_GE(run.solver.m_condIterations, 1);
  EXPECT_NEAR(out.energy.Total() / usual.energy.Total(), 1.0, 0.01);
}

}  // namespace
