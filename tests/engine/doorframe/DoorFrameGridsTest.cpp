// One frame position and one mullion of the door-frame model: energy balance and the plain-wall
// reference.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/doorframe/DoorFrameGrids.h"

namespace {

// The breaker of a new model: gap 0.594 in, cap 2.25 x 0.005 in, breaker 0.276 in at 0.120,
// skins 0.040 in, exterior conductivity 24.0.
const DoorFrameBreaker kBreaker{0.594, 2.25, 0.005, 0.276, 0.120, 0.040, 24.0};

// A side jamb of 4.76 in insulation at 6.37 with 1.5 in of its face open to the room.
const DoorFrameSection kJamb{4.76, 4.84, 1.0 / (12.0 * 6.37), 1.5, false};

TEST(DoorFrameGrids, FrameSectionConservesEnergy) {
  for (bool heater : {false, true}) {
    const DoorFrameGridHeat h = SolveFrameSection(kBreaker, kJamb, 90.0, 38.0, heater);
    ASSERT_TRUE(h.error.empty()) << h.error;
    EXPECT_GT(h.qRoom, 0.0);
    const double in = h.qRoom + (heater ? 1.0 : 0.0);
    EXPECT_NEAR(in, h.qCabinet, 1e-9 * in) << "heater " << heater;
  }
}

TEST(DoorFrameGrids, PlainWallReferenceIsOneDimensional) {
  // Grid width 0.040 + 8 x 0.404 + 0.594 = 3.866 in; 52 F across 4.76 in at 1 / (12 x 6.37)
  // with films 1/1.2 and 1.0: 52 x 0.322167 / (4.76 / 12 x 76.44 + 1.833333) = 0.521005.
  const DoorFrameGridHeat h = SolveFrameSection(kBreaker, kJamb, 90.0, 38.0, false);
  EXPECT_NEAR(h.qPlainWall, 0.521005, 5e-7);
  // The separator has no plain wall to compare with.
  DoorFrameSection separator = kJamb;
  separator.separator = true;
  EXPECT_EQ(SolveFrameSection(kBreaker, separator, 90.0, 38.0, false).qPlainWall, 0.0);
}

TEST(DoorFrameGrids, MoreOpenFaceLetsMoreHeatIn) {
  DoorFrameSection covered = kJamb;
  covered.aOpen = 0.0;
  const double closed = SolveFrameSection(kBreaker, covered, 90.0, 38.0, false).qRoom;
  const double open = SolveFrameSection(kBreaker, kJamb, 90.0, 38.0, false).qRoom;
  EXPECT_GT(closed, 0.0);  // through the outer skin and row 0 alone
  EXPECT_GT(open, closed);
}

TEST(DoorFrameGrids, MullionConservesEnergyAndChecksItsSize) {
  const DoorFrameMullion mullion{3.0, 2.0, 1.0 / (12.0 * 6.37), 0.25};
  for (bool heater : {false, true}) {
    const DoorFrameGridHeat h = SolveMullion(kBreaker, mullion, 90.0, 38.0, heater);
    ASSERT_TRUE(h.error.empty()) << h.error;
    const double in = h.qRoom + (heater ? 1.0 : 0.0);
    EXPECT_NEAR(in, h.qCabinet, 1e-9 * in);
  }
  DoorFrameMullion thin = mullion;
  thin.thickness = 2.0;  // thinner than the cap and two skins
  EXPECT_EQ(SolveMullion(kBreaker, thin, 90.0, 38.0, false).error,
            "    The door mullion must be thicker than the width of the breaker cap.    ");
  DoorFrameMullion shut = mullion;
  shut.aOpen = 0.0;
  EXPECT_EQ(SolveMullion(kBreaker, shut, 90.0, 38.0, false).error,
            "    The door mullion height must be greater than the door separation.    ");
}

TEST(DoorFrameGrids, SizesThatDoNotFitAreReported) {
  DoorFrameBreaker wideGap = kBreaker;
  wideGap.linerGap = 3.0;  // wider than the cap
  EXPECT_FALSE(SolveFrameSection(wideGap, kJamb, 90.0, 38.0, false).error.empty());
  DoorFrameSection noInsulation = kJamb;
  noInsulation.insulationConductivity = 0.0;
  EXPECT_FALSE(SolveFrameSection(kBreaker, noInsulation, 90.0, 38.0, false).error.empty());
}

}  // namespace
