#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/CabinetTypes.h"
#include "engine/cycle/AbortPoller.h"
#include "engine/cycle/SolverResult.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

class EveryCabinetType : public ::testing::TestWithParam<int> {};

TEST_P(EveryCabinetType, SampleModelConverges) {
  SampleRun run(GetParam());
  ASSERT_TRUE(run.readOk);
  const RunOutcome out = run.Run();
  EXPECT_EQ(out.stopCode, 0);
  EXPECT_GT(out.lowerResult, 0) << (out.messages.empty() ? "" : out.messages.front());
  EXPECT_GT(out.lastResult, 0);
  EXPECT_GT(run.solver.m_dutyCycle, 0.0);
  EXPECT_LE(run.solver.m_dutyCycle, 1.0);
  EXPECT_GT(out.energy.Total(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Samples, EveryCabinetType,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                               CabinetType::overUnder + 1));

TEST(RunSequence, DefaultModelBalancesItsEnergyAndKeepsItsStatePointsOnTheRightSide) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  const RunOutcome out = run.Run();
  ASSERT_GT(out.lastResult, 0);
  const CCycleSolver& s = run.solver;

  // Refrigerant side, kJ/h: evaporator + compressor power - shell heat = condenser.
  const double condenser = s.m_massFlow * (s.m_h[SP_COND_INLET] - s.m_h[SP_COND_OUTLET]);
  const double evaporator = s.m_massFlow * (s.m_h[SP_EVAP_OUTLET] - s.m_h[SP_EVAP_INLET]);
  EXPECT_NEAR(evaporator + s.m_compressorPower - s.m_shellHeat, condenser, 0.001 * condenser);
  // The interchanger gives the suction gas what it takes from the liquid.
  EXPECT_NEAR(s.m_h[SP_SUCTION_AFTER_IHX] - s.m_h[SP_EVAP_OUTLET],
              s.m_h[SP_LIQUID_LINE] - s.m_h[SP_IHX_LIQUID_OUT], 1e-6);

  // Superheat at the evaporator exit and subcooling at the condenser exit as set.
  EXPECT_NEAR(s.m_T[SP_EVAP_OUTLET] - s.m_T[SP_EVAP_SAT_VAPOR], run.doc.m_uprightSuperheatK, 1e-9);
  EXPECT_NEAR(s.m_T[SP_COND_SAT_LIQUID] - s.m_T[SP_COND_OUTLET], run.doc.m_subcoolingK, 1e-6);
  EXPECT_GT(s.m_h[SP_EVAP_OUTLET], s.m_h[SP_EVAP_SAT_VAPOR]);
  EXPECT_LT(s.m_h[SP_COND_OUTLET], s.m_h[SP_COND_SAT_LIQUID]);
  EXPECT_GT(s.m_x[SP_EVAP_INLET], 0.0);
  EXPECT_LT(s.m_x[SP_EVAP_INLET], 1.0);
  // Pressures fall along the flow through both coils.
  EXPECT_GE(s.m_P[SP_COND_INLET], s.m_P[SP_COND_OUTLET]);
  EXPECT_GE(s.m_P[SP_EVAP_SAT_VAPOR], s.m_P[SP_EVAP_OUTLET]);
  EXPECT_EQ(s.m_P[SP_SUCTION], s.m_P[SP_SUCTION_AFTER_IHX]);

  // Daily energy: its parts add up, and the compressor's is duty x power x 24 h.
  const DailyEnergy& e = out.energy;
  EXPECT_DOUBLE_EQ(e.Total(), e.compressor + e.fans + e.heaters + e.accessories + e.defrost);
  EXPECT_NEAR(e.compressor,
              s.m_dutyCycle * s.m_compressorPower / 3.6 * 24.0 / 1000.0 / s.m_cyclingFactor, 1e-9);
}

TEST(RunSequence, FluidLibraryAndOwnEquationAgreeOnTheDefaultModel) {
  SampleRun own(CabinetType::uprightCoilHousing);
  const RunOutcome byOwnEquation = own.Run();
  ASSERT_GT(byOwnEquation.lastResult, 0);
  SampleRun library(CabinetType::uprightCoilHousing);
  SampleRun::UseFluidLibrary();
  const RunOutcome byLibrary = library.Run();
  ASSERT_GT(byLibrary.lastResult, 0) << (byLibrary.messages.empty() ? "" : byLibrary.messages[0]);
  EXPECT_NEAR(byLibrary.energy.Total() / byOwnEquation.energy.Total(), 1.0, 0.02);
}

TEST(RunSequence, OverUnderModelKeepsTheTwoLoopsApart) {
  SampleRun run(CabinetType::overUnder);
  ASSERT_TRUE(run.readOk);
  const RunOutcome out = run.Run();
  ASSERT_GT(out.lowerResult, 0);
  ASSERT_GT(out.upperResult, 0);
  const CCycleSolver& s = run.solver;
  const CycleLoopState& u = s.m_upperLoop;
  // The lower loop evaporates below the lower compartment, the upper below the upper one.
  EXPECT_LT(s.m_T[SP_EVAP_SAT_VAPOR], run.doc.m_tempLowCompartmentK);
  EXPECT_LT(u.m_T[SP_EVAP_SAT_VAPOR], run.doc.m_tempMediumCompartmentK);
  EXPECT_NE(s.m_massFlow, u.m_massFlow);
  const double condenserFF = u.m_massFlow * (u.m_h[SP_COND_INLET] - u.m_h[SP_COND_OUTLET]);
  const double evaporatorFF = u.m_massFlow * (u.m_h[SP_EVAP_OUTLET] - u.m_h[SP_EVAP_INLET]);
  EXPECT_NEAR(evaporatorFF + u.m_compressorPower - u.m_shellHeat, condenserFF, 0.001 * condenserFF);
  EXPECT_GT(out.energyUpper.Total(), 0.0);
}

TEST(RunSequence, MissingOrForeignMapStopsBeforeAnyLoop) {
  {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_mapFile = "No such map.cmp";
    const RunOutcome out = run.Run();
    EXPECT_EQ(out.stopCode, RUN_MAP_UNREADABLE);
    EXPECT_EQ(run.solver.m_loopIterations, 0);
    ASSERT_EQ(out.messages.size(), 1u);
  }
  {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_mapFile = "../Samples/Base model.zeb";  // only plain names of the Maps folder
    EXPECT_EQ(run.Run().stopCode, RUN_MAP_UNREADABLE);
  }
  {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_mapFile = "Sample R290 2cc.cmp";
    const RunOutcome out = run.Run();
    EXPECT_EQ(out.stopCode, RUN_MAP_REFRIGERANT);
    EXPECT_FALSE(out.Succeeded());
  }
}

TEST(RunSequence, AnAccessoryLargerThanTheCoilGivesTheCapacityWarningAndFullDuty) {
  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_accessoryInsideLower2 = "5000.0";  // W inside the cabinet, more than the coil removes
  const RunOutcome out = run.Run();
  EXPECT_GT(out.lastResult, 0);
  EXPECT_TRUE(out.capacityWarning);
  EXPECT_EQ(run.solver.m_dutyCycle, 1.0);
  EXPECT_TRUE(std::isfinite(out.energy.Total()));
}

// The upper loop still runs, but a run whose lower loop failed has no valid result.
TEST(RunSequence, UpperLoopRunsAfterAFailedLowerLoopButTheRunFails) {
  SampleRun run(CabinetType::overUnder);
  App().m_condDPMult = "100.0";  // the lower condenser only
  const RunOutcome out = run.Run();
  EXPECT_EQ(out.lowerResult, SOLVE_COND_PRESSURE_DROP);
  EXPECT_GT(out.upperResult, 0);
  EXPECT_EQ(out.lastResult, SOLVE_COND_PRESSURE_DROP);
  EXPECT_FALSE(out.Succeeded());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], SolverResultMessage(SOLVE_COND_PRESSURE_DROP));
  EXPECT_TRUE(out.noSolution);
}

TEST(RunSequence, FailedUpperLoopKeepsTheUpperResultsOfTheRunBefore) {
  SampleRun run(CabinetType::overUnder);
  ASSERT_TRUE(run.Run().Succeeded());
  const double flowBefore = run.solver.m_upperLoop.m_massFlow;
  const double dutyBefore = run.solver.m_upperLoop.m_dutyCycle;
  ASSERT_GT(flowBefore, 0.0);

  App().m_condDPMultFF = "100.0";  // the upper condenser only
  const RunOutcome out = run.Run();
  EXPECT_GT(out.lowerResult, 0);
  EXPECT_EQ(out.upperResult, SOLVE_COND_PRESSURE_DROP);
  EXPECT_FALSE(out.Succeeded());
  EXPECT_EQ(run.solver.m_upperLoop.m_massFlow, flowBefore);
  EXPECT_EQ(run.solver.m_upperLoop.m_dutyCycle, dutyBefore);
}

// The dual-loop sample with R290 in its upper loop, on a map for R290.
std::unique_ptr<SampleRun> DualLoopOfTwoRefrigerants() {
  auto run = std::make_unique<SampleRun>(9);
  App().m_refrigIndexFF = 2;
  App().m_mapFileFF = "Sample R290 2cc.cmp";
  return run;
}

// Answers the solver's polls by what the test says once the upper loop has made a pass.
class UpperLoopPoller : public AbortPoller {
 public:
  UpperLoopPoller(const CCycleSolver& solver, std::function<bool()> answer)
      : m_solver(solver), m_answer(std::move(answer)) {}
  bool AbortRequested() override { return m_solver.m_loopIterationsFF > 0 && m_answer(); }

 private:
  const CCycleSolver& m_solver;
  std::function<bool()> m_answer;
};

// However a dual-loop run ends, the model holds what its inputs and the run's own steps make:
// the document of an aborted or broken-off run equals that of a run to the end.
TEST(RunSequence, ADualLoopRunLeavesTheModelAsARunToTheEndDoes) {
  const auto whole = DualLoopOfTwoRefrigerants();
  const RunOutcome done = whole->Run();
  ASSERT_TRUE(done.Succeeded()) << (done.messages.empty() ? "" : done.messages[0]);
  ASSERT_NE(whole->doc.m_refrigIndex, whole->doc.m_refrigIndexFF);

  struct Ending {
    const char* what;
    std::function<bool()> answer;
    bool throws;
  };
  const Ending endings[] = {
      {"Escape in the upper loop", [] { return true; }, false},
      {"an exception in the upper loop", []() -> bool { throw std::runtime_error("broken off"); },
       true},
  };
  for (const Ending& e : endings) {
    const auto run = DualLoopOfTwoRefrigerants();
    UpperLoopPoller poller(run->solver, e.answer);
    bool threw = false;
    try {
      const RunOutcome out = run->Run(&poller);
      EXPECT_EQ(out.upperResult, SOLVE_ABORTED) << e.what;
      EXPECT_TRUE(out.noSolution) << e.what;
    } catch (const std::runtime_error&) {
      threw = true;
    }
    EXPECT_EQ(threw, e.throws) << e.what;
    EXPECT_GT(run->solver.m_loopIterationsFF, 0) << e.what;
    EXPECT_EQ(run->doc.m_refrigIndex, App().m_refrigIndex) << e.what;
    EXPECT_TRUE(run->doc == whole->doc) << e.what;
  }
}

// What a run records is its own: a failed run's "no solution" does not carry into the next.
TEST(RunSequence, ARunAfterAFailedRunDoesNotCarryItsNoSolution) {
  SampleRun run(CabinetType::uprightCoilHousing);
  const std::string multiplier = App().m_condDPMult;
  const std::string map = App().m_mapFile;
  App().m_condDPMult = "100.0";
  ASSERT_TRUE(run.Run().noSolution);

  App().m_condDPMult = multiplier;
  App().m_mapFile = "No such map.cmp";
  const RunOutcome stopped = run.Run();
  EXPECT_EQ(stopped.stopCode, RUN_MAP_UNREADABLE);
  EXPECT_FALSE(stopped.noSolution);

  App().m_mapFile = map;
  const RunOutcome solved = run.Run();
  EXPECT_TRUE(solved.Succeeded());
  EXPECT_FALSE(solved.noSolution);
}

}  // namespace
