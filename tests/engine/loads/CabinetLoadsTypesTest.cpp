// Every cabinet type with the default inputs: finite loads, positive where heat flows in, and
// totals that are the sum of their lines.
#include <gtest/gtest.h>

#include <cmath>

#include "CabinetLoadsFixture.h"
#include "core/CabinetTypes.h"

using namespace cabinet_fixture;

namespace {

class CabinetLoadsEveryType : public ::testing::TestWithParam<int> {};

TEST_P(CabinetLoadsEveryType, DefaultCabinetLoadsAreFiniteAndAddUp) {
  const int type = GetParam();
  CCabinetLoads c = DefaultCabinet(type);
  c.m_openings = c.m_openingsUpper = 4.0;
  c.m_hasElectricAntiSweat = 1;
  c.m_elecAsPower = 20.0;
  c.m_elecAsFrac = 0.5;
  Compute(c);
  ASSERT_TRUE(c.m_inputError.empty());

  for (double v : AllResults(c)) EXPECT_TRUE(std::isfinite(v));

  // Room and compressor space are warmer than the cabinet: heat flows in through every wall and
  // door the type has.
  EXPECT_GT(c.m_qSides[0], 0.0);
  EXPECT_GT(c.m_qBottom[0], 0.0);
  EXPECT_GT(c.m_qFrontDoors[0], 0.0);
  EXPECT_GT(c.m_qGasket[0], 0.0);
  EXPECT_GT(c.m_qThermalBreak[0], 0.0);
  EXPECT_GT(c.m_qDoorSensible[0], 0.0);
  EXPECT_GE(c.m_qDoorCondensation, 0.0);
  EXPECT_GE(c.m_qDoorFrost, 0.0);
  EXPECT_DOUBLE_EQ(c.m_qElecAntiSweat[0], 10.0);
  EXPECT_DOUBLE_EQ(c.m_elecAntiSweatPower[0], 20.0);
  EXPECT_DOUBLE_EQ(c.m_qVaporAntiSweat[0], 0.0);  // vapor-line source not selected
  // 10 min of 450 W every 10 h.
  EXPECT_DOUBLE_EQ(c.m_defrostAvgPower, 7.5);

  EXPECT_NEAR(c.m_qTotal[0], SumOfComponents(c, 0), 1e-9 * std::abs(c.m_qTotal[0]));
  if (type == CabinetType::overUnder) {
    EXPECT_GT(c.m_qTop[1], 0.0);
    EXPECT_GT(c.m_qFrontDoors[1], 0.0);
    EXPECT_NEAR(c.m_qTotal[1], SumOfComponents(c, 1), 1e-9 * std::abs(c.m_qTotal[1]));
  } else {
    EXPECT_EQ(c.m_qTotal[1], 0.0);
    EXPECT_EQ(c.m_doorOpenFractionUpper, 0.0);
  }
  if (type != CabinetType::overUnder && type != CabinetType::milkCooler) {
    EXPECT_GT(c.m_qTop[0], 0.0);
  }

  const CabinetLoadHandOver h = c.HandOver();
  EXPECT_EQ(h.loadTotal, c.m_qTotal[0]);
  EXPECT_EQ(h.loadUpper, c.m_qTotal[1]);
  EXPECT_EQ(h.defrostPower, c.m_defrostAvgPower);
  EXPECT_EQ(h.elecAntiSweatHeat, c.m_qElecAntiSweat[0]);
  EXPECT_EQ(h.doorFrost, c.m_qDoorFrost);
  EXPECT_EQ(h.doorOpenFraction, c.m_doorOpenFraction);
  EXPECT_EQ(h.areaSides, c.m_solverAreaSides);
}

INSTANTIATE_TEST_SUITE_P(Types1To9, CabinetLoadsEveryType,
                         ::testing::Range<int>(CabinetType::uprightCoilHousing,
                                               CabinetType::overUnder + 1));

TEST(CabinetLoadsGeneral, TopWallMatchesHandCalculation) {
  // Type 6 top, at room air: inner area d x w, outer area D x W, edge term 0.27 (2d + w).
  CCabinetLoads c = DefaultCabinet(CabinetType::worktop);
  c.ComputeGeneral();
  EXPECT_NEAR(c.m_qTop[0], kWorktopTopWall, kWorktopTopWallTolerance);
  const double d = (32.0 - 4.76) * kInch, w = (26.0 - 2 * 4.76) * kInch;
  EXPECT_NEAR(c.m_areaTopInner, d * w, 1e-15);
  EXPECT_NEAR(c.m_innerVolume, 10.0 * 0.001 / 0.035315, 1e-15);
}

TEST(CabinetLoadsGeneral, BackDoorsRemoveBackWallAndBackEdges) {
  CCabinetLoads withBack = DefaultCabinet(CabinetType::uprightCoilHousing);
  CCabinetLoads without = DefaultCabinet(CabinetType::uprightCoilHousing);
  without.m_backDoorType = DOOR_NONE;
  without.m_hasBackDoors = 0;
  without.DeriveDoorGeometry();
  withBack.ComputeGeneral();
  without.ComputeGeneral();
  EXPECT_EQ(withBack.m_qBack[0], 0.0);
  EXPECT_GT(without.m_qBack[0], 0.0);
  EXPECT_DOUBLE_EQ(withBack.m_innerDepth, withBack.m_depth);
  EXPECT_DOUBLE_EQ(without.m_innerDepth, without.m_depth - without.m_backThickness);
  EXPECT_GT(withBack.m_qBackDoors[0], 0.0);
  EXPECT_EQ(without.m_qBackDoors[0], 0.0);
}

TEST(CabinetLoadsGeneral, WorktopWallsFaceTheirOwnAir) {
  // Type 4: top at room, sides at the mean of room and compressor location, bottom at the
  // compressor location. Setting one of those air temperatures to the cabinet's silences it.
  CCabinetLoads c = DefaultCabinet(CabinetType::backBar);
  c.m_tRoom = c.m_tCabinet[0];
  c.ComputeGeneral();
  EXPECT_EQ(c.m_qTop[0], 0.0);
  EXPECT_GT(c.m_qSides[0], 0.0);
  EXPECT_GT(c.m_qBottom[0], 0.0);

  CCabinetLoads mean = DefaultCabinet(CabinetType::backBar);
  mean.m_tRoom = mean.m_tCabinet[0] - 10.0;
  mean.m_tCompressorSpace = mean.m_tCabinet[0] + 10.0;
  mean.m_tBelowBottom = mean.m_tCompressorSpace;
  mean.ComputeGeneral();
  EXPECT_NEAR(mean.m_qSides[0], 0.0, 1e-12);
  EXPECT_GT(mean.m_qBottom[0], 0.0);
  EXPECT_LT(mean.m_qTop[0], 0.0);
}

TEST(CabinetLoadsGeneral, GlassDoorAntiSweatNeedsItsCheckBoxes) {
  CCabinetLoads c = DefaultCabinet(CabinetType::uprightCoilHousing);
  c.m_frontDoorAsPower = 30.0;
  c.m_frontDoorAsFrac = 0.4;
  c.m_backDoorAsPower = 20.0;
  c.m_backDoorAsFrac = 0.5;
  c.ComputeGeneral();
  EXPECT_EQ(c.m_qGlassDoorAntiSweat[0], 0.0);

  c.m_hasFrontDoorAntiSweat = 1;
  c.m_hasBackDoorAntiSweat = 1;
  c.ComputeGeneral();
  EXPECT_DOUBLE_EQ(c.m_qGlassDoorAntiSweat[0], 30.0 * 0.4 + 20.0 * 0.5);
}

TEST(CabinetLoadsGeneral, AntiSweatCycledWithCompressorLeavesTheConstantLoad) {
  CCabinetLoads steady = DefaultCabinet(CabinetType::uprightCoilHousing);
  steady.m_hasElectricAntiSweat = 1;
  steady.m_elecAsPower = 40.0;
  steady.m_elecAsFrac = 0.25;
  CCabinetLoads cycled = steady;
  cycled.m_antiSweatCycleWithCompressor = 1;
  steady.ComputeGeneral();
  cycled.ComputeGeneral();
  EXPECT_DOUBLE_EQ(cycled.m_qElecAntiSweat[0], 10.0);
  EXPECT_NEAR(steady.m_qTotal[0] - cycled.m_qTotal[0], 10.0, 1e-9);
}

TEST(CabinetLoadsGeneral, HousingOnlyOnCoilHousingTypes) {
  for (int type : {CabinetType::uprightCoilHousing, CabinetType::uprightInteriorCoil,
                   CabinetType::rollInCoilHousing, CabinetType::backBar, CabinetType::worktop,
                   CabinetType::baseModel}) {
    CCabinetLoads c = DefaultCabinet(type);
    c.ComputeGeneral();
    // 5 ft2 over 3 in at 6.37 plus two films, 62 F (34.44 K) from compressor space to cabinet.
    const double expected =
        (type == CabinetType::uprightCoilHousing || type == CabinetType::rollInCoilHousing)
            ? 5.0 / 10.76391 / (3.0 * kInch * 6.37 * 6.93 + 0.323) * (62.0 * 5.0 / 9.0)
            : 0.0;
    EXPECT_NEAR(c.m_qHousing, expected, 1e-9) << "type " << type;
  }
}

TEST(CabinetLoadsGeneral, CompressorCompartmentInsideCutsTheCabinet) {
  for (int type : {CabinetType::uprightCoilHousing, CabinetType::worktop, CabinetType::baseModel}) {
    CCabinetLoads c = DefaultCabinet(type);
    c.m_hasCompCompartment = 1;
    c.ComputeGeneral();
    EXPECT_GT(c.m_qCompCompartment[0], 0.0) << "type " << type;
    EXPECT_GT(c.m_areaCompWall, 0.0);
    EXPECT_NEAR(c.m_qTotal[0], SumOfComponents(c, 0), 1e-9 * c.m_qTotal[0]);
  }
  // A worktop's compartment sits beside the cabinet, never inside.
  CCabinetLoads worktop = DefaultCabinet(CabinetType::backBar);
  worktop.m_hasCompCompartment = 1;
  worktop.ComputeGeneral();
  EXPECT_EQ(worktop.m_qCompCompartment[0], 0.0);
}

}  // namespace
