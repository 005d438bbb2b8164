// A larger evaporator never turns a working cabinet into a failure: the evaporating temperature
// rises towards the cabinet air, and the loads stay what the evaporator removes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/CabinetTypes.h"
#include "engine/run/ResultFigures.h"
#include "tests/engine/SampleSweep.h"

namespace {

class EvaporatorSize : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// The upright with coil housing and the horizontal bottle cooler, the fan coils whose air left
// a hair below the refrigerant's inlet temperature at UA x 4 and more: the refrigerant cools
// along the coil through its pressure drop, to the dew point at the outlet.
TEST_P(EvaporatorSize, EveryUAMultiplierConvergesWithLoadsEqualToWhatIsRemoved) {
  const auto [type, fluidLibrary] = GetParam();
  double lastEvaporating = 0;
  for (int multiplier = 1; multiplier <= 10; ++multiplier) {
    SCOPED_TRACE(SampleFileOfType(type) + ", evaporator UA x " + std::to_string(multiplier));
    SampleRun run(type);
    ASSERT_TRUE(run.readOk);
    if (fluidLibrary) SampleRun::UseFluidLibrary();
    App().m_evapUAMult = FormatNumber(multiplier, 1);
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << (out.messages.empty() ? "" : out.messages.front());

    const CCycleSolver& v = run.solver;
    const SummaryColumn c = SummaryFigures(App(), run.doc, run.loads, v, 0);
    ASSERT_LT(c.duty, 1.0);
    EXPECT_NEAR(c.TotalLoad() / (c.capacity * c.duty), 1.0, 1e-3);
    // Air between the cabinet and the coldest refrigerant; the refrigerant below the air.
    const double coldest = std::min(v.m_T[SP_EVAP_INLET], v.m_T[SP_EVAP_SAT_VAPOR]);
    EXPECT_GE(v.m_evapAirOut, coldest);
    EXPECT_LT(v.m_evapAirOut, run.doc.m_tempLowCompartmentK);
    EXPECT_LT(v.m_tEvap, v.m_evapAirOut);
    // More coil for the same air raises the evaporating temperature, within the tolerance.
    if (multiplier > 1) {
      EXPECT_GT(v.m_tEvap, lastEvaporating - run.doc.m_tolLoop);
    }
    lastEvaporating = v.m_tEvap;
  }
}

INSTANTIATE_TEST_SUITE_P(UprightAndBottleCooler, EvaporatorSize,
                         ::testing::Combine(::testing::Values(CabinetType::uprightCoilHousing,
                                                              CabinetType::bottleCooler),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return "Type" + std::to_string(std::get<0>(info.param)) +
                                  (std::get<1>(info.param) ? "FluidLibrary" : "OwnEquation");
                         });

}  // namespace
