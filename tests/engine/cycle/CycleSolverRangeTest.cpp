#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CabinetTypes.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

std::string FirstMessage(const RunOutcome& out) {
  return out.messages.empty() ? std::string() : out.messages.front();
}

// Hot-climate rooms: condenser air above the former fixed 40 C start of the condensing
// temperature. The condensing temperature starts above the air and the run converges.
TEST(CycleSolverRange, CondenserAirAboveFortyCelsiusConverges) {
  for (const char* air : {"104.0", "110.0"}) {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_tempRoomAir = App().m_tempCondenserAir = air;
    const RunOutcome out = run.Run();
    EXPECT_TRUE(out.Succeeded()) << air << FirstMessage(out);
    EXPECT_GT(run.solver.m_tCond, run.doc.m_tempCondenserAirK) << air;
  }
}

// A specified initial condensing temperature is taken as it stands, even below the air.
TEST(CycleSolverRange, SpecifiedInitialCondensingTemperatureStands) {
  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_specifyInitialCondTemp = 1;
  App().m_maxIterations = 0;  // stop before the first pass: the start value is left
  run.Run();
  EXPECT_NEAR(run.solver.m_tCond, run.doc.m_initialCondenserTempK, 1e-9);
}

// Below a map's 32.22 C rating liquid the condensing pressure cannot hold a liquid at that
// temperature: the rating liquid is saturated there, so the refrigerant flow passes smoothly
// through the rating temperature instead of jumping tenfold.
TEST(CycleSolverRange, RatingLiquidAboveTheCondensingTemperatureIsSaturated) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.Run().Succeeded());
  CCycleSolver& s = run.solver;
  s.m_dpCondenser = 0;
  s.m_mapLiquidIsTemp = 1;
  s.m_mapLiquidSpec = 32.22;
  double flowAt[2] = {};
  const double tConds[2] = {273.15 + 31.0, 273.15 + 33.5};
  for (int i = 0; i < 2; ++i) {
    s.m_tCond = tConds[i];
    s.SetUpState(0);
    flowAt[i] = s.m_massFlow;
  }
  EXPECT_NEAR(flowAt[0] / flowAt[1], 1.0, 0.1);
  EXPECT_GT(s.m_isentropicEff, 0.3);
}

// On the fluid library the outer loop of this model swung between two evaporating
// temperatures farther apart than its tolerance; the swing is damped until it settles.
TEST(CycleSolverRange, TwoPassSwingOfTheOuterLoopSettles) {
  SampleRun run(CabinetType::uprightCoilHousing);
  SampleRun::UseFluidLibrary();
  App().m_tempLowCompartment = "35.0";
  const RunOutcome out = run.Run();
  EXPECT_TRUE(out.Succeeded()) << FirstMessage(out);
  EXPECT_LE(run.solver.m_loopError, run.doc.m_tolLoop);
}

// A converged run's loop error bounds what is left between the evaporator's own answer of the
// last pass and the evaporating temperature the run reports: the relaxed step alone is a share
// of that residual and would let a run converge with up to tolerance / share left over.
TEST(CycleSolverRange, LoopErrorBoundsTheUndampedResidual) {
  struct Case {
    const char* file;
    const char* capacityMult;
    bool fluidLibrary;
  };
  const Case cases[] = {
      {"Reach-in freezer.zeb", "1.0", false},  {"Reach-in freezer.zeb", "1.75", false},
      {"Reach-in freezer.zeb", "1.0", true},   {"Reach-in freezer.zeb", "1.75", true},
      {"Upright with coil housing.zeb", "1.0", false},
      {"Horizontal bottle cooler.zeb", "1.0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " x" + c.capacityMult + (c.fluidLibrary ? " fluid" : ""));
    SampleRun run{std::string(c.file)};
    ASSERT_TRUE(run.readOk);
    if (c.fluidLibrary) SampleRun::UseFluidLibrary();
    App().m_capacityMult = c.capacityMult;
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << FirstMessage(out);
    const double left = std::fabs(run.solver.m_tEvapNew - run.solver.m_tEvap);
    EXPECT_LE(run.solver.m_loopError, run.doc.m_tolLoop);
    EXPECT_GE(run.solver.m_loopError, left);
  }
}

// A freezer temperature on a map that ends at -30 C evaporating: the run ends with the map's
// message naming the map, never with a result read from a map extrapolated to nothing.
TEST(CycleSolverRange, OperatingPointFarBelowTheMapFailsNamingTheMap) {
  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_tempLowCompartment = "-25.0";
  App().m_evapDPMult = "0.5";  // an evaporator whose pressure drop allows the freezer
  const RunOutcome out = run.Run();
  EXPECT_FALSE(out.Succeeded());
  EXPECT_EQ(out.lowerResult, SOLVE_MAP_RANGE) << FirstMessage(out);
  EXPECT_NE(FirstMessage(out).find("Sample R134a 2.5cc.cmp"), std::string::npos);
}

// Near-still condenser air: the condensing temperature runs into its limit and the coil cannot
// reject the refrigerant's heat. The run fails; it never reports such a cycle as a result.
TEST(CycleSolverRange, CondenserThatCannotRejectTheHeatFails) {
  for (const char* cfm : {"10.0", "5.0"}) {
    SampleRun run(CabinetType::uprightCoilHousing);
    App().m_condAirFlow = cfm;
    const RunOutcome out = run.Run();
    EXPECT_FALSE(out.Succeeded()) << cfm;
    EXPECT_TRUE(out.lowerResult == SOLVE_COND_TOO_HOT || out.lowerResult == SOLVE_COND_UNBALANCED)
        << cfm << " " << out.lowerResult;
    EXPECT_FALSE(FirstMessage(out).empty());
  }
}

// The upper section's compressor that cannot carry its load raises the capacity warning, as
// the lower one does.
TEST(CycleSolverRange, UpperLoopAtFullDutyRaisesTheCapacityWarning) {
  SampleRun run(CabinetType::overUnder);
  App().m_capacityMultFF = "0.4";
  const RunOutcome out = run.Run();
  ASSERT_TRUE(out.Succeeded()) << FirstMessage(out);
  EXPECT_LT(run.solver.m_dutyCycle, 1.0);
  EXPECT_EQ(run.solver.m_upperLoop.m_dutyCycle, 1.0);
  EXPECT_TRUE(out.capacityWarning);
}

// The coils' heats balance the refrigerant's on a converged run, also for a zeotropic blend,
// whose condensing temperature is a dew point on both sides.
TEST(CycleSolverRange, CondenserCoilBalancesTheRefrigerantOnABlend) {
  SampleRun run(CabinetType::uprightCoilHousing);
  SampleRun::UseFluidLibrary();
  App().m_refrigIndex = 3;  // R404A
  App().m_mapFile = "Sample R404A 1.5cc.cmp";
  const RunOutcome out = run.Run();
  ASSERT_TRUE(out.Succeeded()) << FirstMessage(out);
  const CCycleSolver& s = run.solver;
  const double refrigerant = s.m_massFlow * (s.m_h[SP_COND_INLET] - s.m_h[SP_COND_OUTLET]);
  EXPECT_NEAR(s.m_condHeat / refrigerant, 1.0, 0.002);
  EXPECT_NEAR(s.m_evapCoilHeat / s.m_capacity, 1.0, 0.002);
}

}  // namespace
