#include <gtest/gtest.h>

#include "tests/engine/RunSequenceFixture.h"

namespace {

// The daily energy of every cabinet-type sample on both property routines, as the coil models
// give it since their evaporator rates one circuit's share of the coil, lets the air cool along
// the coil, takes the superheat zone's inlet temperatures and holds the fin correlations within
// their data: up 0.8 to 1.5 % from before. Models that converge keep it within 0.12 %.
// The own equation's figures were taken again when its two-phase states moved onto its own
// saturation line: lower by up to 0.2 %, nearer the fluid library's.
// The sample maps then took their liquid as a subcooling of 0 in place of a 32.22 C (90 F)
// liquid temperature: the same refrigerant flow at every map point, so only the interpolation
// between rows moved, every sample by less than 0.02 %, and the figures with it.
struct Recorded {
  int type;
  double ownEquation;    // kWh/day of the single or lower section
  double fluidLibrary;
  double upperOwnEquation;  // of the upper section, over / under model only
  double upperFluidLibrary;
};

constexpr Recorded kRecorded[] = {
    {1, 3.507470, 3.506838, 0, 0},        {2, 3.436383, 3.435773, 0, 0},
    {3, 3.507470, 3.506838, 0, 0},        {4, 3.231794, 3.231247, 0, 0},
    {5, 3.256630, 3.255623, 0, 0},        {6, 3.065869, 3.065373, 0, 0},
    {7, 3.111512, 3.111003, 0, 0},        {8, 3.080434, 3.080328, 0, 0},
    {9, 2.871869, 2.871793, 2.871030, 2.870614},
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
