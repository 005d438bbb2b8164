// Over / under model, horizontal bottle cooler and milk cooler.
#include <gtest/gtest.h>

#include <cmath>

#include "CabinetLoadsFixture.h"
#include "core/CabinetTypes.h"

using namespace cabinet_fixture;

namespace {

TEST(CabinetLoadsDualTemp, SeparatorMovesHeatFromOneSectionToTheOther) {
  CCabinetLoads c = DefaultCabinet(CabinetType::overUnder);
  c.m_tCabinet[0] = Kelvin(0.0);
  c.ComputeDualTemp();
  // Upper at 41 F loses through the separator what the lower at 0 F gains: 41 F = 22.78 K over
  // 3 in of 3.6 resistivity and two inside films, on the upper compartment's floor (full depth,
  // the upper section having back doors).
  const double du = 32.0 * kInch, wu = (26.0 - 6.0) * kInch;
  const double expected = -41.0 * 5.0 / 9.0 * du * wu / (3.6 * 6.93 * 3.0 * kInch + 2 * 0.176228);
  EXPECT_NEAR(c.m_qSeparator[1], expected, 1e-9);
  EXPECT_EQ(c.m_qSeparator[0], -c.m_qSeparator[1]);
  EXPECT_EQ(c.m_qTop[0], 0.0);
  EXPECT_EQ(c.m_qBottom[1], 0.0);
  EXPECT_EQ(c.m_solverAreaTop, 0.0);
  EXPECT_EQ(c.m_solverAreaSides, 0.0);
}

TEST(CabinetLoadsDualTemp, UpperBackDoorsOnlyAffectTheUpperSection) {
  CCabinetLoads c = DefaultCabinet(CabinetType::overUnder);
  c.m_backDoorType = DOOR_NONE;
  c.m_hasBackDoors = 0;
  c.DeriveDoorGeometry();
  c.ComputeDualTemp();
  EXPECT_EQ(c.m_qBack[1], 0.0);
  EXPECT_GT(c.m_qBack[0], 0.0);
  EXPECT_GT(c.m_qBackDoors[1], 0.0);
  EXPECT_EQ(c.m_qBackDoors[0], 0.0);

  CCabinetLoads noUpperBack = DefaultCabinet(CabinetType::overUnder);
  noUpperBack.m_upperBackDoorType = DOOR_NONE;
  noUpperBack.m_hasBackDoorsUpper = 0;
  noUpperBack.DeriveDoorGeometry();
  noUpperBack.ComputeDualTemp();
  EXPECT_GT(noUpperBack.m_qBack[1], 0.0);
  EXPECT_EQ(noUpperBack.m_qBackDoors[1], 0.0);
}

TEST(CabinetLoadsDualTemp, EachSectionHasItsOwnOpenFraction) {
  // One front and one back door per section.
  CCabinetLoads c = DefaultCabinet(CabinetType::overUnder);
  c.m_openings = 20.0;
  c.m_openingsUpper = 10.0;
  c.m_doorAccessoryInUpper = 6.0;
  c.ComputeDualTemp();
  EXPECT_DOUBLE_EQ(c.m_doorOpenFraction, 2 * 20.0 * 5.0 / 3600.0);
  EXPECT_DOUBLE_EQ(c.m_doorOpenFractionUpper, 2 * 10.0 * 5.0 / 3600.0);
  EXPECT_DOUBLE_EQ(c.m_qDoorAccessories[1], c.m_doorOpenFractionUpper * 6.0);
  EXPECT_GT(c.m_qDoorSensible[1], 0.0);
}

TEST(CabinetLoadsBottleCooler, InsulatedTopThatLeavesNoOpeningLeavesNoDoor) {
  // From a fraction of about 0.95 on the 32 in deep cabinet with a 1.5 in frame the insulated
  // top covers the whole opening: no door area, no frame, no door or frame load (the pre-run
  // checks refuse such a top).
  for (const double f : {0.96, 1.0}) {
    CCabinetLoads c = DefaultCabinet(CabinetType::bottleCooler, 2);
    c.m_topInsulatedFraction = f;
    c.DeriveDoorGeometry();
    c.ComputeBottleCooler();
    EXPECT_EQ(c.m_frontDoorArea, 0.0) << f;
    EXPECT_EQ(c.m_slidingDoorFrameLength, 0.0) << f;
    EXPECT_EQ(c.m_qFrontDoors[0], 0.0) << f;
    EXPECT_EQ(c.m_qThermalBreak[0], 0.0) << f;
  }
}

TEST(CabinetLoadsBottleCooler, LidDoorsAndOpenTime) {
  CCabinetLoads c = DefaultCabinet(CabinetType::bottleCooler, 2);
  // Opening under two doors: (0.6 x 32 - 1.5) x ((26 - 3) - 2) in, half of it per door.
  const double openDepth = (0.6 * 32.0 - 1.5) * kInch, openWidth = 21.0 * kInch;
  EXPECT_NEAR(c.m_frontDoorArea, openDepth * openWidth, 1e-12);
  ASSERT_EQ(c.m_nDoorEntries, 2);
  EXPECT_NEAR(c.m_entryUA[0], openDepth * openWidth / 2.0 * 0.50 / 0.176228, 1e-12);
  EXPECT_NEAR(c.m_slidingDoorFrameLength, 2.0 * 2 * openDepth + openWidth, 1e-12);

  c.m_timeOpen = 1.5;
  c.m_openings = 30.0;
  c.m_hasFrontDoorAntiSweat = 1;
  c.m_frontDoorAsPower = 10.0;
  c.m_frontDoorAsFrac = 1.0;
  c.ComputeBottleCooler();
  EXPECT_EQ(c.m_doorOpenFraction, 0.0);
  EXPECT_EQ(c.m_qGlassDoorAntiSweat[0], 0.0);
  EXPECT_EQ(c.m_doorOpening.m_mode, CDoorOpening::kModeChest);
  EXPECT_GT(c.m_qCompCompartment[0], 0.0);
  EXPECT_NEAR(c.m_qTotal[0], SumOfComponents(c, 0), 1e-9 * c.m_qTotal[0]);

  c.m_timeOpen = 6.0;
  c.ComputeBottleCooler();
  EXPECT_DOUBLE_EQ(c.m_doorOpenFraction, 4.0 * 30.0 / 3600.0);  // no factor for two doors
}

TEST(CabinetLoadsMilkCooler, BackPanelOrBackWall) {
  CCabinetLoads wall = DefaultCabinet(CabinetType::milkCooler);
  wall.m_milkWallSide = 1;
  wall.m_hasBackDoors = 0;
  wall.DeriveDoorGeometry();
  ASSERT_EQ(wall.m_nDoorEntries, 2);
  wall.ComputeMilkCooler();
  EXPECT_EQ(wall.m_qBackDoors[0], 0.0);
  EXPECT_EQ(wall.m_qBackPanel, 0.0);
  EXPECT_GT(wall.m_qBackWall, wall.m_qFrontWall);  // a full-height wall against a shorter one
  EXPECT_NEAR(wall.m_qTotal[0], SumOfComponents(wall, 0), 1e-9 * wall.m_qTotal[0]);

  CCabinetLoads panel = DefaultCabinet(CabinetType::milkCooler);
  ASSERT_EQ(panel.m_nDoorEntries, 4);
  panel.ComputeMilkCooler();
  EXPECT_EQ(panel.m_qBackWall, panel.m_qFrontWall);
  EXPECT_EQ(panel.m_qBackDoors[0], panel.m_qFrontDoors[0]);
  EXPECT_EQ(panel.m_qBackPanel, panel.m_qFrontPanel);
  EXPECT_EQ(panel.m_solverAreaFront, panel.m_areaFrontInner);
  // Gasket: 2 x (0.6 x 32 + 2 x 20 + 26 - 2 x 4.76) in.
  EXPECT_NEAR(panel.m_milkGasketLength, 2.0 * (0.6 * 32.0 + 40.0 + 26.0 - 9.52) * kInch, 1e-12);
}

TEST(CabinetLoadsMilkCooler, TopStationaryMemberFollowsTheCoveredFraction) {
  CCabinetLoads c = DefaultCabinet(CabinetType::milkCooler);
  c.m_hasTopStationaryMember = 1;
  c.ComputeMilkCooler();
  const double area = 0.4 * (26.0 * kInch) * (32.0 * kInch);
  EXPECT_NEAR(c.m_housingArea, area, 1e-15);
  const double side = std::sqrt(area) - 2 * 3.0 * kInch;
  const double expected =
      52.0 * 5.0 / 9.0 * (0.35 * area + 0.65 * side * side) / (3.0 * kInch * kResistivity + 0.323);
  EXPECT_NEAR(c.m_qHousing, expected, 1e-9);
}

TEST(CabinetLoadsMilkCooler, BottomSeesCompressorAndFloorAir) {
  CCabinetLoads c = DefaultCabinet(CabinetType::milkCooler);
  c.m_tCompressorSpace = c.m_tCabinet[0];
  c.m_bottomOverCompartmentFraction = 1.0;
  c.ComputeMilkCooler();
  EXPECT_EQ(c.m_qBottom[0], 0.0);
  EXPECT_DOUBLE_EQ(c.m_doorOpenFraction, 0.0);
  c.m_openings = 36.0;
  c.ComputeMilkCooler();
  EXPECT_DOUBLE_EQ(c.m_doorOpenFraction, 5.0 * 36.0 / 3600.0);  // 1 s saved per opening
}

}  // namespace
