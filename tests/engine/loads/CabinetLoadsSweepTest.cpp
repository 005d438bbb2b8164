// Random but bounded inputs for every cabinet type: the model never crashes and never gives a
// NaN or an infinity, whatever zeros, negatives or odd codes the inputs hold.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "CabinetLoadsFixture.h"
#include "core/CabinetTypes.h"

using namespace cabinet_fixture;

namespace {

// Feeds the load model thousands of random cabinets per type and checks that the results stay
// finite, the door tables stay within their size and the lower section's total matches its lines.
// A seeded generator supplies the values, Randomise writes them over a default cabinet, and the
// test then derives the door geometry and computes, in that order. The cabinet type is left alone,
// since Compute picks its routine by it. Draws are independent, so contradictory combinations are
// part of the test.
class Randomiser {
 public:
  explicit Randomiser(unsigned seed) : m_engine(seed) {}

  // Mostly in [lo, hi], now and then exactly 0 or the bounds, where models tend to break.
  double Value(double lo, double hi) {
    // 20 equally likely picks: three give the special values and 17 a uniform draw. The 0 ignores
    // lo, so a temperature drawn from 230 to 330 can also come out as 0 K.
    const int pick = std::uniform_int_distribution<int>(0, 19)(m_engine);
    if (pick == 0) return 0.0;
    if (pick == 1) return lo;
    // The real distribution below excludes its upper bound, so hi needs a pick of its own.
    if (pick == 2) return hi;
    return std::uniform_real_distribution<double>(lo, hi)(m_engine);
  }
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }

 private:
  // Each draw advances this state, so adding, removing or reordering draws changes every later
  // cabinet of the same type.
  std::mt19937 m_engine;
};

void Randomise(CCabinetLoads& c, Randomiser& r) {
  for (double* length :
       {&c.m_depth, &c.m_height, &c.m_width, &c.m_overDoorHeight, &c.m_overDoorWidth,
        &c.m_compHeight, &c.m_compWidth, &c.m_separatorTopDistance, &c.m_milkPanelHeight}) {
    *length = r.Value(0.0, 3.0);
  }
  // Walls can be thicker than the cabinet allows: a width of 0.2 m with 0.3 m sides leaves 0.2 - 2
  // x 0.3 = -0.4 m inside.
  for (double* thickness :
       {&c.m_innerSkinThickness, &c.m_outerSkinThickness, &c.m_dividingWallThickness,
        &c.m_dividingWallThickness2, &c.m_housingThickness, &c.m_backThickness,
        &c.m_bottomThickness, &c.m_sideThickness, &c.m_topThickness, &c.m_upperBackThickness,
        &c.m_upperSideThickness, &c.m_upperTopThickness, &c.m_separatorThickness,
        &c.m_slidingDoorThickness, &c.m_slidingDoorFrameWidth, &c.m_slidingDoorSeparation,
        &c.m_milkPanelThickness}) {
    *thickness = r.Value(0.0, 0.3);
  }
  // The values go by position: resistivity, thickness, glass U, frame width, height, width. A
  // braced list is evaluated left to right, which keeps the draw order fixed.
  for (DoorGroupInputs* door :
       {&c.m_frontDoor, &c.m_backDoor, &c.m_upperFrontDoor, &c.m_upperBackDoor}) {
    *door = {r.Value(0.0, 60.0), r.Value(0.0, 0.2), r.Value(0.0, 10.0),
             r.Value(0.0, 0.1),  r.Value(0.0, 2.5), r.Value(0.0, 1.5)};
  }
  for (double* property :
       {&c.m_innerSkinConductivity, &c.m_outerSkinConductivity, &c.m_housingResistivity,
        &c.m_wallResistivity, &c.m_bottomResistivity, &c.m_upperResistivity,
        &c.m_separatorResistivity, &c.m_slidingDoorResistivity, &c.m_slidingDoorGlassU,
        &c.m_milkPanelResistivity, &c.m_thermalBreakLeak, &c.m_gasketLeak,
        &c.m_thermalBreakLeakUpper, &c.m_gasketLeakUpper}) {
    *property = r.Value(0.0, 60.0);
  }
  // The room may be colder than the cabinet, so loads can be negative.
  for (double* t :
       {&c.m_tRoom, &c.m_tCompressorSpace, &c.m_tCabinet[0], &c.m_tCabinet[1], &c.m_tBelowBottom}) {
    *t = r.Value(230.0, 330.0);
  }
  for (double* fraction :
       {&c.m_topCoveredFraction, &c.m_topInsulatedFraction, &c.m_bottomOverCompartmentFraction,
        &c.m_airExchangeFraction, &c.m_elecAsFrac, &c.m_elecAsFracUpper, &c.m_vaporAsFrac,
        &c.m_frontDoorAsFrac, &c.m_backDoorAsFrac}) {
    *fraction = r.Value(0.0, 1.0);
  }
  for (double* power :
       {&c.m_elecAsPower, &c.m_elecAsPowerUpper, &c.m_vaporAsPower, &c.m_frontDoorAsPower,
        &c.m_backDoorAsPower, &c.m_accessoryIn, &c.m_accessoryInUpper, &c.m_doorAccessoryIn,
        &c.m_defrostPower, &c.m_penetrationHeat, &c.m_upperPenetrationHeat}) {
    *power = r.Value(0.0, 500.0);
  }
  c.m_housingArea = r.Value(0.0, 2.0);
  c.m_storageVolume = r.Value(0.0, 3.0);
  c.m_storageVolumeUpper = r.Value(0.0, 3.0);
  // 0 is a likely draw here, and an average power per interval must survive it.
  c.m_defrostIntervalHours = r.Value(0.0, 24.0);
  c.m_defrostHeaterMinutes = r.Value(0.0, 60.0);
  // 200 openings of 60 s make 12000 s in an hour, so open times beyond the full hour are covered
  // too.
  c.m_openings = c.m_openingsUpper = r.Value(0.0, 200.0);
  c.m_timeOpen = c.m_timeOpenUpper = r.Value(0.0, 60.0);
  c.m_roomRHPercent = r.Value(0.0, 100.0);

  c.m_nDoorSections = r.Int(-1, 6);
  c.m_frontDoorType = r.Int(-1, 5);
  c.m_backDoorType = r.Int(-1, 5);
  c.m_upperFrontDoorType = r.Int(-1, 5);
  c.m_upperBackDoorType = r.Int(-1, 5);
  // Drawn apart from the layout codes, so the flag may claim back doors where the code has none.
  c.m_hasBackDoors = r.Int(0, 1);
  c.m_hasBackDoorsUpper = r.Int(0, 1);
  c.m_hasCompCompartment = r.Int(0, 1);
  c.m_hasTopStationaryMember = r.Int(0, 1);
  c.m_slidingDoorSolid = r.Int(0, 1);
  c.m_hasElectricAntiSweat = r.Int(0, 1);
  c.m_hasVaporAntiSweat = r.Int(0, 1);
  c.m_hasFrontDoorAntiSweat = r.Int(0, 1);
  c.m_hasBackDoorAntiSweat = r.Int(0, 1);
  c.m_antiSweatCycleWithCompressor = r.Int(0, 1);
  c.m_defrostType = r.Int(-1, 3);
}

class CabinetLoadsSweep : public ::testing::TestWithParam<int> {};

TEST_P(CabinetLoadsSweep, RandomInputsGiveFiniteResults) {
  const int type = GetParam();
  // One seed per type gives each its own repeatable sequence. The generator lives outside the
  // loop, or all runs would get the same cabinet.
  Randomiser r(20261217u + static_cast<unsigned>(type));
  for (int run = 0; run < 3000; ++run) {
    CCabinetLoads c = DefaultCabinet(type);
    Randomise(c, r);
    // DefaultCabinet derived its entries from the default doors, so they are stale once the inputs
    // change.
    c.DeriveDoorGeometry();
    Compute(c);
    const std::vector<double> results = AllResults(c);
    for (size_t i = 0; i < results.size(); ++i) {
      // The index follows the order of AllResults: 0 to 30 are the single values, then 19 per
      // section, so 39 is m_qTotal[0].
      ASSERT_TRUE(std::isfinite(results[i]))
          << "type " << type << ", run " << run << ", result " << i;
    }
    ASSERT_LE(c.m_nDoorEntries, CCabinetLoads::kMaxDoorEntries);
    ASSERT_LE(c.m_nDoorEntriesUpper, CCabinetLoads::kMaxDoorEntries);
    if (c.m_inputError.empty()) {
      // The 1.0 keeps the tolerance from shrinking to nothing when the total is near 0.
      ASSERT_NEAR(c.m_qTotal[0], SumOfComponents(c, 0), 1e-9 * (1.0 + std::abs(c.m_qTotal[0])));
    }
  }
}

// Range leaves out its end, hence the + 1 to include overUnder.
INSTANTIATE_TEST_SUITE_P(Types1To9, CabinetLoadsSweep,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                               CabinetType::overUnder + 1));

}  // namespace
