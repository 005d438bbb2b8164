#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/cycle/CompressorMap.h"

namespace {

// A 3 x 3 map whose cells are a plane in (Tc, Te), so that any linear interpolation or
// extrapolation has a known answer: v = 1000 + 20 (Tc - 300) + 50 (Te - 250).
CompressorMapGrid PlaneMap() {
  CompressorMapGrid map;
  map.m_rows = 3;
  map.m_cols = 3;
  const double tc[] = {300, 310, 330};
  const double te[] = {250, 260, 265};
  for (int i = 0; i < 3; ++i) map.m_tcondAxis[i] = tc[i];
  for (int j = 0; j < 3; ++j) map.m_tevapAxis[j] = te[j];
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      map.m_capacity[i][j] = 1000 + 20 * (tc[i] - 300) + 50 * (te[j] - 250);
      map.m_power[i][j] = 100 + tc[i] - te[j];
    }
  }
  return map;
}

double Plane(double tc, double te) {
  return 1000 + 20 * (tc - 300) + 50 * (te - 250);
}

TEST(CompressorMapInterpolation, ReproducesAPlaneInsideOnTheAxesAndBeyondThem) {
  const CompressorMapGrid map = PlaneMap();
  const struct {
    double tc, te;
  } cases[] = {
      {305, 255},  // inside
      {310, 260},  // exactly on a row and a column: the interval above
      {330, 265},  // last row and column: the grid value itself
      {345, 262},  // above the top row: extrapolated from the last two rows
      {290, 240},  // below the first row and column
      {320, 270},  // beyond the last column
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(InterpolateCompressorGrid(map, map.m_capacity, c.tc, c.te), Plane(c.tc, c.te), 1e-9)
        << c.tc << " " << c.te;
  }
  EXPECT_NEAR(InterpolateCompressorGrid(map, map.m_power, 330, 265), 165, 1e-12);
}

TEST(CompressorMapInterpolation, BilinearBetweenFourCellsByHand) {
  CompressorMapGrid map;
  map.m_rows = map.m_cols = 2;
  map.m_tcondAxis[0] = 0, map.m_tcondAxis[1] = 10;
  map.m_tevapAxis[0] = 0, map.m_tevapAxis[1] = 10;
  map.m_capacity[0][0] = 0, map.m_capacity[0][1] = 10;
  map.m_capacity[1][0] = 20, map.m_capacity[1][1] = 70;
  // At (5, 5): rows give 10 and 40 at the two columns, half way between them 25.
  EXPECT_DOUBLE_EQ(InterpolateCompressorGrid(map, map.m_capacity, 5, 5), 25.0);
}

TEST(CompressorMapInterpolation, CountsOutOfRangeAreHeldToTheGrid) {
  CompressorMapGrid map;
  for (int i = 0; i < kMapMaxRows; ++i) map.m_tcondAxis[i] = 300 + 10 * i;
  for (int j = 0; j < kMapMaxCols; ++j) map.m_tevapAxis[j] = 240 + 5 * j;
  for (int i = 0; i < kMapMaxRows; ++i) {
    for (int j = 0; j < kMapMaxCols; ++j) map.m_capacity[i][j] = 100 * i + j;
  }
  map.m_rows = 40;  // held to 6 rows: extrapolates from rows 4 and 5
  map.m_cols = -3;  // held to 2 columns: extrapolates from columns 0 and 1
  // v = 10 (Tc - 300) + (Te - 240) / 5 on this grid.
  EXPECT_NEAR(InterpolateCompressorGrid(map, map.m_capacity, 370, 260), 700 + 4, 1e-9);
}

TEST(CompressorMapFault, AcceptsAGoodMapAndNamesEachFault) {
  EXPECT_EQ(CompressorMapFault(PlaneMap()), "");
  struct Case {
    const char* what;
    void (*spoil)(CompressorMapGrid&);
  };
  const Case cases[] = {
      {"one row", [](CompressorMapGrid& m) { m.m_rows = 1; }},
      {"seven rows", [](CompressorMapGrid& m) { m.m_rows = 7; }},
      {"one column", [](CompressorMapGrid& m) { m.m_cols = 1; }},
      {"nine columns", [](CompressorMapGrid& m) { m.m_cols = 9; }},
      {"equal rows", [](CompressorMapGrid& m) { m.m_tcondAxis[1] = m.m_tcondAxis[0]; }},
      {"falling columns", [](CompressorMapGrid& m) { m.m_tevapAxis[2] = 200; }},
      {"nan cell",
       [](CompressorMapGrid& m) { m.m_power[1][1] = std::numeric_limits<double>::quiet_NaN(); }},
      {"zero power", [](CompressorMapGrid& m) { m.m_power[2][0] = 0; }},
      {"negative capacity", [](CompressorMapGrid& m) { m.m_capacity[0][2] = -5; }},
  };
  for (const auto& c : cases) {
    CompressorMapGrid map = PlaneMap();
    c.spoil(map);
    EXPECT_NE(CompressorMapFault(map), "") << c.what;
  }
}

TEST(CompressorMapUnits, EnglishMapBecomesKelvinAndKcalPerHour) {
  CompressorMapGrid map = PlaneMap();
  map.m_english = 1;
  map.m_tcondAxis[0] = 32;
  map.m_tevapAxis[0] = -40;
  map.m_capacity[0][0] = 1000;  // Btu/h
  ConvertCompressorMapToSI(map);
  EXPECT_NEAR(map.m_tcondAxis[0], 273.15, 1e-12);
  EXPECT_NEAR(map.m_tevapAxis[0], 233.15, 1e-12);
  EXPECT_NEAR(map.m_capacity[0][0], 252.2, 1e-9);  // 1 Btu = 0.2522 kcal

  CompressorMapGrid si = PlaneMap();
  si.m_unitsSI = 1;
  si.m_tcondAxis[0] = 40;
  si.m_capacity[0][0] = 500;
  ConvertCompressorMapToSI(si);
  EXPECT_NEAR(si.m_tcondAxis[0], 313.15, 1e-12);
  EXPECT_EQ(si.m_capacity[0][0], 500);
}

TEST(CompressorSpeed, FactorsAreOneAtNominalSpeed) {
  EXPECT_NEAR(CompressorSpeedFactor(1.0), 1.0, 1e-12);
  EXPECT_NEAR(CompressorSpeedPowerFactor(1.0), 1.0, 1e-12);
}

// The map is extrapolated for one step of its edge interval and no farther; where even that
// leaves no positive capacity the read stops at the grid's edge. Either way the caller learns
// that the point lay out of reach.
TEST(CompressorMapReading, ExtrapolatesOneEdgeStepThenHolds) {
  const CompressorMapGrid map = PlaneMap();
  const struct {
    double tc, te;      // asked
    double readTc, readTe;  // where the plane is read
    bool inReach;
  } cases[] = {
      {305, 255, 305, 255, true},   // inside
      {295, 245, 295, 245, true},   // within one step below both first intervals
      {290, 240, 290, 240, true},   // exactly one step
      {280, 255, 290, 255, false},  // two steps below the first row: held at one step
      {360, 275, 350, 270, false},  // beyond the last row and column
  };
  for (const auto& c : cases) {
    const CompressorMapReading r = ReadCompressorMap(map, c.tc, c.te);
    EXPECT_NEAR(r.capacity, Plane(c.readTc, c.readTe), 1e-9) << c.tc << " " << c.te;
    EXPECT_EQ(r.inReach, c.inReach) << c.tc << " " << c.te;
  }
  // 50 per K of evaporating temperature: one step below the map the plane is still 500 but a
  // steeper map falls below zero there; it is then read at the grid's edge.
  CompressorMapGrid steep = PlaneMap();
  for (auto& row : steep.m_capacity) {
    for (double& c : row) c -= 900;
  }
  const CompressorMapReading r = ReadCompressorMap(steep, 305, 240);
  EXPECT_NEAR(r.capacity, Plane(305, 250) - 900, 1e-9);
  EXPECT_GT(r.capacity, 0);
  EXPECT_FALSE(r.inReach);
}

}  // namespace
