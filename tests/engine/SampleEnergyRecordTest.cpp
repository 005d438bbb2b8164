#include <gtest/gtest.h>

#include "tests/engine/RunSequenceFixture.h"

namespace {

// The daily energy of every cabinet-type sample as it stood before the solver's start values,
// map reads, relaxation and coil checks were mended, on both property routines. Models that
// converged then give the same result within 0.12 %: the evaporator's pressure drop no longer
// jumps on the march's last step before dry vapour, which moved the milk cooler and the
// over / under model (own equation) by 0.11 %; every other sample moved less than 0.05 %.
struct Recorded {
  int type;
  double ownEquation;    // kWh/day of the single or lower section
  double fluidLibrary;
  double upperOwnEquation;  // of the upper section, over / under model only
  double upperFluidLibrary;
};

constexpr Recorded kRecorded[] = {
    {1, 3.458192, 3.458300, 0, 0},        {2, 3.388809, 3.388913, 0, 0},
    {3, 3.458192, 3.458300, 0, 0},        {4, 3.189121, 3.189214, 0, 0},
    {5, 3.221713, 3.210256, 0, 0},        {6, 3.027172, 3.027256, 0, 0},
    {7, 3.071722, 3.071808, 0, 0},        {8, 3.045765, 3.043030, 0, 0},
    {9, 2.840169, 2.837688, 2.847838, 2.848397},
};

constexpr double kTolerance = 0.0012;

class SampleEnergyRecord : public ::testing::TestWithParam<bool> {};

TEST_P(SampleEnergyRecord, ConvergedModelsKeepTheirDailyEnergy) {
  const bool fluidLibrary = GetParam();
  for (const Recorded& r : kRecorded) {
    SampleRun run(r.type);
    ASSERT_TRUE(run.readOk) << r.type;
    if (fluidLibrary) SampleRun::UseFluidLibrary();
    const RunOutcome out = run.Run();
    ASSERT_TRUE(out.Succeeded()) << r.type;
    const double lower = fluidLibrary ? r.fluidLibrary : r.ownEquation;
    EXPECT_NEAR(out.energy.Total() / lower, 1.0, kTolerance) << "type " << r.type;
    if (r.type == 9) {
      const double upper = fluidLibrary ? r.upperFluidLibrary : r.upperOwnEquation;
      EXPECT_NEAR(out.energyUpper.Total() / upper, 1.0, kTolerance);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Routines, SampleEnergyRecord, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "FluidLibrary" : "OwnEquation";
                         });

}  // namespace
