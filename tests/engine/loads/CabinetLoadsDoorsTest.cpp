// Door leaves and door-open times: entries per door group, their conductances, the table limit.
#include <gtest/gtest.h>

#include <cmath>

#include "CabinetLoadsFixture.h"
#include "core/CabinetTypes.h"

using namespace cabinet_fixture;

namespace {

// Checks how door sections and layout codes turn into a table of leaves with areas and
// conductances, and how openings per hour turn into an open fraction and the heat that follows
// from it. DefaultCabinet has already run DeriveDoorGeometry, so a test that changes door types or
// glass runs it again before reading the table, while one that changes only openings or accessory
// power goes straight to ComputeGeneral. Front leaves come first in m_entryUA and back leaves
// follow them.
TEST(CabinetLoadsDoors, EffectiveOpenTimeSavesSecondsForFewDoors) {
  struct Case {
    double timeOpen;
    int entries;
    double expected;
  };
  // One entry takes 2 s off the open time, two take off 1 s and three or more nothing. 1.5 s with
  // one entry would give -0.5 s and is held at 0; a count of 0 or below also gives 0.
  for (const Case& k :
       {Case{10.0, 1, 8.0}, Case{10.0, 2, 9.0}, Case{10.0, 3, 10.0}, Case{10.0, 16, 10.0},
        Case{1.5, 1, 0.0}, Case{1.5, 2, 0.5}, Case{10.0, 0, 0.0}, Case{10.0, -1, 0.0}}) {
    EXPECT_DOUBLE_EQ(EffectiveOpenTime(k.timeOpen, k.entries), k.expected)
        << k.timeOpen << " s, " << k.entries << " entries";
  }
}

TEST(CabinetLoadsDoors, HalfGlassDoorsOfThreeSectionsGiveSixEqualLeaves) {
  CCabinetLoads c = DefaultCabinet(CabinetType::worktop, 3);
  c.m_frontDoorType = DOOR_GLASS_HALF;
  c.DeriveDoorGeometry();
  ASSERT_EQ(c.m_nFrontEntries, 6);
  ASSERT_EQ(c.m_nDoorEntries, 6);
  // Glass inside a 1.5 in frame: (60 - 3) x (23 - 3) in per leaf, six leaves.
  const double glassArea = 6 * (57.0 * kInch) * (20.0 * kInch);
  EXPECT_NEAR(c.m_frontDoorArea, glassArea, 1e-12);
  const double u = 0.45 / 0.176228;
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.m_entryUA[i], u * glassArea / 6.0, 1e-12);
  // Gasket runs round every leaf at its full size.
  EXPECT_NEAR(c.m_frontDoorPerimeter, 2.0 * 6 * (83.0 * kInch), 1e-12);
}

TEST(CabinetLoadsDoors, BackGlassLeavesUseTheBackGlassPack) {
  CCabinetLoads c = DefaultCabinet(CabinetType::uprightCoilHousing, 2);
  c.m_frontDoorType = DOOR_SOLID_HALF;
  c.m_backDoorType = DOOR_GLASS_HALF;
  // Differs from the front pack's 0.45 / 0.176228 = 2.55 W/m2-K, so a leaf computed with the wrong
  // pack shows up.
  c.m_backDoor.glassU = 2.0;
  c.DeriveDoorGeometry();
  ASSERT_EQ(c.m_nFrontEntries, 4);
  ASSERT_EQ(c.m_nBackEntries, 4);
  // Solid leaf: area / (thickness x resistivity + two films).
  const double solidLeaf = (60.0 * kInch) * (23.0 * kInch) / (3.0 * kInch * kResistivity + 0.323);
  const double glassLeaf = 2.0 * (57.0 * kInch) * (20.0 * kInch);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(c.m_entryUA[i], solidLeaf, 1e-12);
  for (int i = 4; i < 8; ++i) EXPECT_NEAR(c.m_entryUA[i], glassLeaf, 1e-12);
}

TEST(CabinetLoadsDoors, FourSectionsOfHalfDoorsFrontAndBackFillTheTable) {
  // 4 sections x 2 leaves x 2 sides = 16 entries, exactly the table size.
  CCabinetLoads c = DefaultCabinet(CabinetType::uprightCoilHousing, 4);
  c.m_frontDoorType = DOOR_SOLID_HALF;
  c.m_backDoorType = DOOR_GLASS_HALF;
  c.DeriveDoorGeometry();
  EXPECT_TRUE(c.m_inputError.empty());
  EXPECT_EQ(c.m_nDoorEntries, CCabinetLoads::kMaxDoorEntries);
  c.ComputeGeneral();
  EXPECT_GT(c.m_qBackDoors[0], 0.0);
  EXPECT_TRUE(std::isfinite(c.m_qTotal[0]));
}

TEST(CabinetLoadsDoors, MoreDoorSectionsThanTheTableHoldsAreRejected) {
  // With full doors front and back, 5 sections would need only 10 of the 16 entries and are still
  // refused, so the section count has a limit of its own.
  for (int sections : {5, 13, -1}) {
    CCabinetLoads c = DefaultCabinet(CabinetType::uprightCoilHousing, sections);
    EXPECT_FALSE(c.m_inputError.empty()) << sections;
    EXPECT_EQ(c.m_nDoorEntries, 0);
    // Computing after refused geometry has to leave the loads at 0.
    c.ComputeGeneral();
    EXPECT_EQ(c.m_qTotal[0], 0.0);
    EXPECT_EQ(c.m_qFrontDoors[0], 0.0);
  }
}

TEST(CabinetLoadsDoors, NoDoorSectionsMeansNoDoorsAndNoOpenTime) {
  CCabinetLoads c = DefaultCabinet(CabinetType::uprightCoilHousing, 0);
  // With openings set, a zero open fraction has to come from the missing entries.
  c.m_openings = 10.0;
  c.ComputeGeneral();
  EXPECT_TRUE(c.m_inputError.empty());
  EXPECT_EQ(c.m_qFrontDoors[0], 0.0);
  EXPECT_EQ(c.m_doorOpenFraction, 0.0);
  EXPECT_TRUE(std::isfinite(c.m_qTotal[0]));
}

TEST(CabinetLoadsDoors, BaseModelAddsTheDoorOverTheCompressor) {
  CCabinetLoads c = DefaultCabinet(CabinetType::baseModel, 2);
  EXPECT_EQ(c.m_nFrontEntries, 3);
  const double overDoor = (12.75 * kInch) * (16.5 * kInch);
  EXPECT_NEAR(c.m_frontDoorArea, 2 * (60.0 * kInch) * (23.0 * kInch) + overDoor, 1e-12);
  // The extra door takes the entry after the two section doors.
  EXPECT_NEAR(c.m_entryUA[2], overDoor / (3.0 * kInch * kResistivity + 0.323), 1e-12);
}

TEST(CabinetLoadsDoors, OpenFractionCountsEveryEntry) {
  // Two full doors, 30 openings an hour of 6 s: each door saves 1 s, 2 x 30 x 5 / 3600.
  CCabinetLoads c = DefaultCabinet(CabinetType::worktop, 2);
  c.m_openings = 30.0;
  c.m_doorAccessoryIn = 12.0;
  c.ComputeGeneral();
  EXPECT_DOUBLE_EQ(c.m_doorOpenFraction, 2 * 30.0 * 5.0 / 3600.0);
  EXPECT_DOUBLE_EQ(c.m_qDoorAccessories[0], c.m_doorOpenFraction * 12.0);
  // The door-opening model gets the fraction without the factor 2 for the number of doors: 0.0417
  // against 0.0833.
  EXPECT_DOUBLE_EQ(c.m_doorOpening.m_openFractionLower, 30.0 * 5.0 / 3600.0);
}

}  // namespace
