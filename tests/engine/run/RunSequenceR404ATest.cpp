#include <gtest/gtest.h>

#include "core/CabinetTypes.h"
#include "engine/coils/CoilStepStatePoint.h"
#include "properties/RefrigStateKind.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// The default model on R404A through the fluid library: every two-phase state of the blend
// (bubble liquid by pressure and density included) must serve the whole run.
TEST(RunSequenceR404A, DefaultModelRunsOnTheBlendAndBalancesItsEnergy) {
  SampleRun run(CabinetType::uprightCoilHousing);
  ASSERT_TRUE(run.readOk);
  SampleRun::UseFluidLibrary();
  App().m_refrigIndex = 3;  // R404A
  App().m_mapFile = "Sample R404A 1.5cc.cmp";
  const RunOutcome out = run.Run();
  ASSERT_GT(out.lastResult, 0) << (out.messages.empty() ? "" : out.messages.front());
  EXPECT_EQ(out.stopCode, 0);
  const CCycleSolver& s = run.solver;

  // Refrigerant side, kJ/h: evaporator + compressor power - shell heat = condenser.
  const double condenser = s.m_massFlow * (s.m_h[SP_COND_INLET] - s.m_h[SP_COND_OUTLET]);
  const double evaporator = s.m_massFlow * (s.m_h[SP_EVAP_OUTLET] - s.m_h[SP_EVAP_INLET]);
  EXPECT_NEAR(evaporator + s.m_compressorPower - s.m_shellHeat, condenser, 0.001 * condenser);
  // A zeotropic blend: at the evaporator inlet's pressure its dew point lies above the inlet
  // temperature (the coil's pressure drop may take the outlet's dew point below it), and the
  // evaporator inlet is two-phase.
  CoilStatePoint dew;
  dew.P = s.m_P[SP_EVAP_INLET];
  ASSERT_TRUE(ComputeCoilState(STATE_SAT_VAPOR_P, dew));
  EXPECT_GT(dew.T, s.m_T[SP_EVAP_INLET]);
  EXPECT_GT(s.m_x[SP_EVAP_INLET], 0.0);
  EXPECT_LT(s.m_x[SP_EVAP_INLET], 1.0);
  EXPECT_GT(s.m_dutyCycle, 0.0);
  EXPECT_LE(s.m_dutyCycle, 1.0);
  EXPECT_GT(out.energy.Total(), 0.0);
}

}  // namespace
