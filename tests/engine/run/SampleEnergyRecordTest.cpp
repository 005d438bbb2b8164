#include <gtest/gtest.h>

#include "core/CabinetTypes.h"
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
// Taken again when the over / under model's lower loop came to count the heat its defrost
// heater gives while the compressor stands: that section up 2.0 %, every other below 0.05 %.
// The bottle cooler's sliding lids are solid, as its door page stores them (they were glass,
// a value no page shows): its door load fell from 41.0 to 3.9 Btu/hr and its daily energy by
// 6.0 %. The back bar has two door sections, the fewest its design page takes (it had one),
// each door 7 in wide to fit beside the compressor compartment: its daily energy rose 10.5 %.
// The outer loop now stops on the evaporator's own residual, not on its relaxed step: the
// figures that moved did so by less than 0.02 %.
struct Recorded {
  int type;
  double ownEquation;    // kWh/day of the single or lower section
  double fluidLibrary;
  double upperOwnEquation;  // of the upper section, over / under model only
  double upperFluidLibrary;
};

constexpr Recorded kRecorded[] = {
    {CabinetType::uprightCoilHousing, 3.505389, 3.507454, 0, 0},
    {CabinetType::uprightInteriorCoil, 3.434374, 3.436368, 0, 0},
    {CabinetType::rollInCoilHousing, 3.505389, 3.507454, 0, 0},
    {CabinetType::backBar, 3.566312, 3.570430, 0, 0},
    {CabinetType::bottleCooler, 3.057274, 3.060872, 0, 0},
    {CabinetType::worktop, 3.064235, 3.065857, 0, 0},
    {CabinetType::baseModel, 3.109832, 3.111500, 0, 0},
    {CabinetType::milkCooler, 3.078268, 3.080146, 0, 0},
    {CabinetType::overUnder, 2.930253, 2.931946, 2.869727, 2.871034},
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
    if (r.type == CabinetType::overUnder) {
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
