// Passes on the way to the answer are trials: the upright sample on R600a, whose first pass
// rates its coils at a flow the answer does not have, and starts the user gives above the
// cabinet air.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "engine/run/ResultFigures.h"
#include "tests/engine/SampleSweep.h"

namespace {

// Records the evaporating temperatures of both sections every evaporator pass starts from.
class EvaporatingWatch final : public AbortPoller {
 public:
  explicit EvaporatingWatch(const CCycleSolver& solver) : m_solver(solver) {}
  bool AbortRequested() override {
    m_tEvap.push_back(m_solver.m_tEvap);
    m_tEvapUpper.push_back(m_solver.m_tEvapUpper);
    return false;
  }
  std::vector<double> m_tEvap;
  std::vector<double> m_tEvapUpper;

 private:
  const CCycleSolver& m_solver;
};

// The upright with coil housing on R600a and its map, at room and condenser air airF.
void UseR600a(double airF) {
  CAnalysisApp& app = App();
  app.m_refrigIndex = 5;
  app.m_mapFile = "Sample R600a 4.5cc.cmp";
  app.m_tempRoomAir = app.m_tempCondenserAir = FormatNumber(airF, 1);
}

std::string FirstMessage(const RunOutcome& out) {
  return out.messages.empty() ? "" : out.messages.front();
}

// A run from a start given in C ends where the run from the usual start did, and no
// evaporator pass starts less than 0.1 K below its section's air: the over / under model's
// upper section below the medium compartment's.
void ExpectGivenStartEndsAsUsual(SampleRun& run, const std::string& start,
                                 const RunOutcome& usual) {
  App().m_specifyInitialEvapTemp = 1;
  App().m_initialEvaporatorTemp = start;
  EvaporatingWatch watch(run.solver);
  const RunOutcome out = run.Run(&watch);
  const double cabinet = run.doc.m_tempLowCompartmentK;
  for (double t : watch.m_tEvap) ASSERT_LE(t, cabinet - 0.1);
  if (run.doc.m_nCabinetType == CabinetType::overUnder) {
    const double medium = run.doc.m_tempMediumCompartmentK;
    for (double t : watch.m_tEvapUpper) ASSERT_LE(t, medium - 0.1);
  }
  ASSERT_TRUE(out.Succeeded()) << FirstMessage(out);
  EXPECT_NEAR(out.energy.Total() / usual.energy.Total(), 1.0, 1e-3);
}

class TrialPasses : public ::testing::TestWithParam<bool> {};

// From 70 to 90 F the first pass, at the usual start, found the evaporator's pressure drop
// above a quarter of the suction pressure and ended the run; at the answer it is well below.
TEST_P(TrialPasses, R600aUprightConvergesAtEveryRoomTemperature) {
  for (double air = 70; air <= 100; air += 5) {
    SCOPED_TRACE("air " + FormatNumber(air, 0) + " F");
    SampleRun run(CabinetType::uprightCoilHousing);
    ASSERT_TRUE(run.readOk);
    if (GetParam()) SampleRun::UseFluidLibrary();
    UseR600a(air);
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << FirstMessage(out);
    const CCycleSolver& v = run.solver;
    EXPECT_LE(v.m_evaporator.m_rating.dpTotal, 0.25 * v.m_pSuction);
    EXPECT_LT(v.m_tEvap, v.m_evapAirOut);
    const SummaryColumn c = SummaryFigures(App(), run.doc, run.loads, v, 0);
    ASSERT_LT(c.duty, 1.0);
    EXPECT_NEAR(c.TotalLoad() / (c.capacity * c.duty), 1.0, 1e-3);
  }
}

// A start at or above the cabinet air walked away from it (to 35 C and more) and ended with
// a property failure; one just below it rated the condenser at a flow whose pressure drop
// ended the run on the first pass. Each now ends where the usual start does, and no pass
// starts at or above the cabinet air.
TEST_P(TrialPasses, GivenStartsEndWhereTheUsualStartDoes) {
  for (double air : {70.0, 90.0, 100.0}) {
    SampleRun usualRun(CabinetType::uprightCoilHousing);
    if (GetParam()) SampleRun::UseFluidLibrary();
    UseR600a(air);
    const RunOutcome usual = usualRun.Run();
    ASSERT_TRUE(usual.Succeeded()) << FirstMessage(usual);

    for (const char* start : {"2.0", "3.0", "10.0", "16.0"}) {
      SCOPED_TRACE("air " + FormatNumber(air, 0) + " F, start " + start + " C");
      SampleRun run(CabinetType::uprightCoilHousing);
      if (GetParam()) SampleRun::UseFluidLibrary();
      UseR600a(air);
      ExpectGivenStartEndsAsUsual(run, start, usual);
    }
  }
}

// Every sample, fan coils and cold walls, from a start given above its cabinet air and from
// starts 0.05 K below the air of each section, too close to it for a coil to take heat.
TEST_P(TrialPasses, EverySampleFromAStartAboveItsCabinetEndsWhereTheUsualStartDoes) {
  for (const SweepSample& sample : SweepSamples()) {
    SCOPED_TRACE(sample.file);
    SampleRun usualRun{std::string(sample.file)};
    if (GetParam()) SampleRun::UseFluidLibrary();
    const RunOutcome usual = usualRun.Run();
    ASSERT_TRUE(usual.Succeeded()) << FirstMessage(usual);

    std::vector<std::string> starts = {"16.0"};
    std::vector<double> airs = {usualRun.doc.m_tempLowCompartmentK};
    if (usualRun.doc.m_nCabinetType == CabinetType::overUnder)
      airs.push_back(usualRun.doc.m_tempMediumCompartmentK);
    for (double airK : airs) starts.push_back(FormatNumber(airK - 273.15 - 0.05, 4));
    for (const std::string& start : starts) {
      SCOPED_TRACE("start " + start + " C");
      SampleRun run{std::string(sample.file)};
      if (GetParam()) SampleRun::UseFluidLibrary();
      ExpectGivenStartEndsAsUsual(run, start, usual);
    }
  }
}

// Where the drop is above its limit at the answer, the run says so there, not on the way.
TEST_P(TrialPasses, DropAboveItsLimitAtTheAnswerIsReportedThere) {
  SampleRun run(CabinetType::uprightCoilHousing);
  if (GetParam()) SampleRun::UseFluidLibrary();
  App().m_evapDPMult = "5.0";
  const RunOutcome out = run.Run();
  EXPECT_EQ(out.lowerResult, SOLVE_EVAP_PRESSURE_DROP) << FirstMessage(out);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], SolverResultMessage(SOLVE_EVAP_PRESSURE_DROP));
  const CCycleSolver& v = run.solver;
  EXPECT_GE(v.m_loopIterations, 3);
  EXPECT_LE(v.m_loopError, run.doc.m_tolLoop);
  EXPECT_GT(v.m_evaporator.m_rating.dpTotal, 0.25 * v.m_pSuction);
}

INSTANTIATE_TEST_SUITE_P(Routines, TrialPasses, ::testing::Bool(), [](const auto& info) {
  return info.param ? "FluidLibrary" : "OwnEquation";
});

}  // namespace
