// One insulated wall: films, skins and insulation in series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/loads/CabinetLoadsWall.h"

namespace {

TEST(CabinetLoadsWall, PlaneWallIsResistancesInSeries) {
  // 2 m2 of 50 mm insulation at 40 m-K/W between 1 mm steel skins (50 W/m-K), outside film
  // 0.176228 / 1.2 and inside film 0.176228 m2-K/W, no edges:
  // R'' = 0.1468567 + 0.00002 + 2.0 + 0.00002 + 0.176228 = 2.3231247 m2-K/W, UA = 2 / R'' =
  // 0.8609095 W/K.
  const double hOuter = SkinFilmConductance(0.001, 50.0, 0.176228 / 1.2);
  const double hInner = SkinFilmConductance(0.001, 50.0, 0.176228);
  const double ua =
      WallConductance(2.0, hOuter, InsulationResistance(2.0, 0.05, 40.0, 0.0), 2.0, hInner);
  EXPECT_NEAR(ua, 0.8609095, 5e-8);
}

TEST(CabinetLoadsWall, EdgesAddConductanceInParallel) {
  // (A / t + E) / r: 1 m2 of 0.1 m at 10 m-K/W with E = 2 W/m-K: (10 + 2) / 10 = 1.2 W/K.
  EXPECT_NEAR(1.0 / InsulationResistance(1.0, 0.1, 10.0, 2.0), 1.2, 1e-12);
}

TEST(CabinetLoadsWall, DegenerateWallsConductNothingAndNeverNaN) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(SkinFilmConductance(0.001, 0.0, 0.1), 0.0);
  EXPECT_DOUBLE_EQ(SkinFilmConductance(0.0, 0.0, 0.1), 10.0);
  EXPECT_EQ(InsulationResistance(0.0, 0.0, 5.0, 0.0), inf);
  EXPECT_EQ(InsulationResistance(1.0, 0.0, 5.0, 0.3), 0.0);  // no insulation at all
  EXPECT_EQ(WallConductance(0.0, 5.0, 1.0, 1.0, 5.0), 0.0);
  EXPECT_EQ(WallConductance(1.0, 5.0, 1.0, -1.0, 5.0), 0.0);
  EXPECT_EQ(WallConductance(1.0, 5.0, inf, 1.0, 5.0), 0.0);
  EXPECT_EQ(WallConductance(1.0, 0.0, 1.0, 1.0, 5.0), 0.0);
}

}  // namespace
