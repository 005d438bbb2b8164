#include <gtest/gtest.h>

#include "tests/engine/RunSequenceFixture.h"

namespace {

// The daily energy of every cabinet-type sample as it stood before the solver's start values,
// map reads, relaxation and coil checks were mended, on both property routines. Models that
// converged then give the same result within 0.12 %: the evaporator's pressure drop no longer
// jumps on the march's last step before dry vapour, which moved the milk cooler and the
// over / under model (own equation) by 0.11 %; every other sample moved less than 0.05 %.
// The own equation's figures were taken again when its two-phase states moved onto its own
// saturation line: 0.05 to 0.16 % lower, nearer the fluid library's.
struct Recorded {
  int type;
  double ownEquation;    // kWh/day of the single or lower section
  double fluidLibrary;
  double upperOwnEquation;  // of the upper section, over / under model only
  double upperFluidLibrary;
};

constexpr Recorded kRecorded[] = {
    {1, 3.455777, 3.458300, 0, 0},        {2, 3.386477, 3.388913, 0, 0},
    {3, 3.455777, 3.458300, 0, 0},        {4, 3.187029, 3.189214, 0, 0},
    {5, 3.219589, 3.210256, 0, 0},        {6, 3.025274, 3.027256, 0, 0},
    {7, 3.069771, 3.071808, 0, 0},        {8, 3.041007, 3.043030, 0, 0},
    {9, 2.835820, 2.837688, 2.845878, 2.848397},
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
