// The conduction grid shared by the thermal-break and door-frame models.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/doorframe/ThermalBreakGrid.h"

namespace {

using Grid = ThermalBreakGrid;

TEST(ThermalBreakGrid, OneRowBetweenTwoAirsIsAPlaneWall) {
  // Ten cells of 0.01 to 0.10 ft, k = 0.5, face 0.2 ft high, room film 0.7 (1.4286) on the west
  // face of the first, cabinet film 1.0 on the east face of the last; each film counts half its
  // cell. Plane wall: R = (1.4285714 + 0.55 / 0.5 + 1.0) / 0.2 = 17.642857 hr-F/Btu per ft;
  // 50 F across it passes 2.8340081 Btu/hr per ft.
  Grid g;
  std::vector<std::array<int, 2>> row;
  for (int c = 0; c < Grid::kCells; ++c) {
    g.m_columnWidth[c] = 0.01 * (c + 1);
    g.Conductivity(c, 3) = 0.5;
    row.push_back({c, 3});
  }
  g.m_rowHeight[3] = 0.2;
  g.SetNetwork(row);
  g.AddFilm(0, 3, Grid::kWest, Grid::kRoom, 0.2, 0.5, 1.4285714285714286);
  g.AddFilm(9, 3, Grid::kEast, Grid::kCabinet, 0.2, 0.5, 1.0);
  ASSERT_TRUE(g.Solve(90.0, 40.0));
  EXPECT_NEAR(g.HeatFrom(Grid::kRoom), 2.834008, 5e-7);
  EXPECT_NEAR(g.HeatFrom(Grid::kCabinet), -2.834008, 5e-7);
  // Temperature falls linearly with the resistance passed: first cell centre lies behind the
  // room film and half of 0.01 ft, 90 - 2.834008 x (1.428571 + 0.01) / 0.2 = 69.61538 F.
  EXPECT_NEAR(g.Temperature(0, 3), 69.61538, 5e-6);
}

TEST(ThermalBreakGrid, HeaterHeatLeavesThroughTheFilms) {
  Grid g;
  for (int i = 0; i < Grid::kCells; ++i) {
    g.m_columnWidth[i] = 0.02 + 0.003 * i;
    g.m_rowHeight[i] = 0.05 - 0.002 * i;
    for (int j = 0; j < Grid::kCells; ++j) g.Conductivity(i, j) = 0.1 + 0.07 * ((i * 7 + j) % 5);
  }
  g.SetWholeGridNetwork();
  for (int r = 0; r < Grid::kCells; ++r) {
    g.AddFilm(0, r, Grid::kWest, Grid::kRoom, g.FaceLength(0, r, Grid::kWest), 0.5, 0.8333);
  }
  for (int c = 0; c < Grid::kCells; ++c) {
    g.AddFilm(c, 9, Grid::kSouth, Grid::kCabinet, g.FaceLength(c, 9, Grid::kSouth), 0.0, 1.0);
  }
  ASSERT_TRUE(g.Solve(75.0, 0.0, 90, 1.0));
  const double in = g.HeatFrom(Grid::kRoom) + 1.0;
  EXPECT_NEAR(in + g.HeatFrom(Grid::kCabinet), 0.0, 1e-9 * std::abs(in));
}

TEST(ThermalBreakGrid, IsolatedNetworkIsReportedNotSolved) {
  Grid g;
  g.m_columnWidth.fill(0.1);
  g.m_rowHeight.fill(0.1);
  g.SetNetwork({{0, 0}, {5, 5}});  // no films, nothing fixes a temperature
  g.Conductivity(0, 0) = g.Conductivity(5, 5) = 1.0;
  EXPECT_FALSE(g.Solve(90.0, 40.0));
}

}  // namespace
