#include <gtest/gtest.h>

#include "tests/engine/RunSequenceFixture.h"

namespace {

// The daily energy of every cabinet-type sample on both property routines, as the coil models
// give it since their evaporator rates one circuit's share of the coil, lets the air cool along
// the coil, takes the superheat zone's inlet temperatures and holds the fin correlations within
// their data: up 0.8 to 1.5 % from before. Models that converge keep it within 0.12 %.
// The own equation's figures were taken again when its two-phase states moved onto its own
// saturation line: lower by up to 0.2 %, nearer the fluid library's.
struct Recorded {
  int type;
  double ownEquation;    // kWh/day of the single or lower section
  double fluidLibrary;
  double upperOwnEquation;  // of the upper section, over / under model only
  double upperFluidLibrary;
};

constexpr Recorded kRecorded[] = {
    {1, 3.507603, 3.506967, 0, 0},        {2, 3.436512, 3.435898, 0, 0},
    {3, 3.507603, 3.506967, 0, 0},        {4, 3.231909, 3.231359, 0, 0},
    {5, 3.257240, 3.256116, 0, 0},        {6, 3.065974, 3.065475, 0, 0},
    {7, 3.111620, 3.111107, 0, 0},        {8, 3.080482, 3.080383, 0, 0},
    {9, 2.871913, 2.871842, 2.871488, 2.871077},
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
