/*
 * Estimates the steady heat leak through a bracketed thermal breaker and the share of anti-sweat
 * heat that ends up in the cabinet. ComputeBottleBreakerHeat rejects unusable inputs, has
 * BuildGrid turn the sizes into a conduction network on a ThermalBreakGrid, and solves it for the
 * two air temperatures. It then solves the same network with a heater in one cell. The flows of
 * the first solution must be read before the second, because the grid keeps only its latest
 * temperatures.
 */
#include "engine/doorframe/ThermalBreakBottleCooler.h"

#include "engine/doorframe/ThermalBreakGrid.h"

namespace {

constexpr double kAirConductivity = 0.014;        // Btu/hr-ft-F
constexpr double kBracketConductivity = 80.0;     // Btu/hr-ft-F
constexpr double kRoomFilm = 1.4285714285714286;  // hr-ft2-F/Btu, a film of 0.7
constexpr double kCabinetFilm = 1.0;
// The number is the cell's position in the list BuildGrid hands to SetNetwork: two cells of row 0,
// ten of row 1 (nodes 2 to 11), then (0, 2) as 12 and (1, 2) as 13. Reordering that list moves the
// heater.
constexpr int kHeaterNode = 13;  // cell (1, 2), the air gap beside the bracket
constexpr double kHeaterPower = 1.0;  // Btu/hr per ft of frame

using Grid = ThermalBreakGrid;

void BuildGrid(const BottleBreakerInputs& in, Grid& g) {
  const double tb = in.breakerThickness;
  const double tbr = in.bracketThickness;
  const double s1 = (in.ledgeDepth - tb - tbr - tb) / 6.0;
  const double s2 = (in.bracketHeight - 2.0 * tbr) / 6.0;
  // Columns 1 to 9 add up to the ledge depth and rows 2 to 9 to the bracket height. With tb 0.5,
  // tbr 0.1 and a 2.3 in ledge, s1 is 1.2 / 6 = 0.2.
  g.m_columnWidth = {tb, tb, tbr, s1, s1, s1, tb, s1, s1, s1};
  g.m_rowHeight = {in.standoffHeight, tb, tbr, s2, s2, s2, tbr, s2, s2, s2};
  for (double& w : g.m_columnWidth) w /= 12.0;
  for (double& h : g.m_rowHeight) h /= 12.0;

  const double kb = in.breakerConductivity;
  for (int r = 0; r <= 4; ++r) g.Conductivity(0, r) = kb;
  for (int c = 1; c <= 9; ++c) g.Conductivity(c, 1) = kb;
  g.Conductivity(6, 0) = kb;
  for (auto [c, r] : {std::array{0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}) {
    g.Conductivity(c, r) = kAirConductivity;
  }
  for (int c = 2; c <= 8; ++c) g.Conductivity(c, 2) = kBracketConductivity;
  for (int r = 3; r <= 6; ++r) g.Conductivity(2, r) = kBracketConductivity;
  g.Conductivity(1, 6) = kBracketConductivity;
  for (int r = 6; r <= 9; ++r) g.Conductivity(0, r) = kBracketConductivity;

  std::vector<std::array<int, 2>> cells = {{0, 0}, {6, 0}};
  for (int c = 0; c <= 9; ++c) cells.push_back({c, 1});
  for (int c = 0; c <= 8; ++c) cells.push_back({c, 2});
  for (int r = 3; r <= 6; ++r)
    for (int c = 0; c <= 2; ++c) cells.push_back({c, r});
  for (int r = 7; r <= 9; ++r) cells.push_back({0, r});
  g.SetNetwork(std::move(cells));

  // Films come last: SetNetwork clears them, and AddFilm fixes each conductance from the sizes and
  // conductivities set by then.
  const auto film = [&g](int c, int r, Grid::Side side, Grid::Air air) {
    g.AddFilm(c, r, side, air, g.FaceLength(c, r, side), 0.5,
              air == Grid::kRoom ? kRoomFilm : kCabinetFilm);
  };
  film(0, 0, Grid::kEast, Grid::kRoom);
  film(6, 0, Grid::kWest, Grid::kRoom);
  for (int c = 1; c <= 5; ++c) film(c, 1, Grid::kNorth, Grid::kRoom);

  film(6, 0, Grid::kEast, Grid::kCabinet);
  for (int c = 7; c <= 9; ++c) film(c, 1, Grid::kNorth, Grid::kCabinet);
  film(9, 1, Grid::kEast, Grid::kCabinet);
  film(9, 1, Grid::kSouth, Grid::kCabinet);
  film(8, 2, Grid::kEast, Grid::kCabinet);
  for (int c = 3; c <= 8; ++c) film(c, 2, Grid::kSouth, Grid::kCabinet);
  for (int r = 3; r <= 6; ++r) film(2, r, Grid::kEast, Grid::kCabinet);
  film(1, 6, Grid::kSouth, Grid::kCabinet);
  film(2, 6, Grid::kSouth, Grid::kCabinet);
  for (int r = 7; r <= 9; ++r) film(0, r, Grid::kEast, Grid::kCabinet);
  film(0, 9, Grid::kSouth, Grid::kCabinet);
}

}  // namespace

BottleBreakerResult ComputeBottleBreakerHeat(const BottleBreakerInputs& in) {
  BottleBreakerResult result;
  const double s1 = in.ledgeDepth - 2.0 * in.breakerThickness - in.bracketThickness;
  const double s2 = in.bracketHeight - 2.0 * in.bracketThickness;
  // The negated comparisons also turn away NaN, which a plain <= 0 test would let through.
  if (!(in.breakerConductivity > 0.0) || !(in.breakerThickness > 0.0) ||
      !(in.bracketThickness > 0.0) || !(in.standoffHeight > 0.0)) {
    result.error = "   The thermal-breaker sizes and conductivity must be positive.   ";
    return result;
  }
  if (!(s1 > 0.0) || !(s2 > 0.0)) {
    result.error =
        "   The ledge depth and the support bracket height are too small for the breaker and "
        "bracket thicknesses.   ";
    return result;
  }
  if (in.tRoomF == in.tCabinetF) {
    result.error = "   Room and cabinet temperatures must differ to estimate the heat leak.   ";
    return result;
  }

  Grid grid;
  BuildGrid(in, grid);
  result.unknowns = grid.NetworkSize();
  if (!grid.Solve(in.tRoomF, in.tCabinetF)) {
    result.error = "   The thermal-break network cannot be solved for these inputs.   ";
    return result;
  }
  result.qRoom = grid.HeatFrom(Grid::kRoom);
  result.qCabinet = grid.HeatFrom(Grid::kCabinet);
  // If the cabinet flow goes from -7 to -7.4 with 1 Btu/hr of heat, the cabinet's share is 0.4;
  // the other 0.6 shows up as a smaller flow from the room.
  grid.Resolve(kHeaterNode, kHeaterPower);
  result.qRoomHeated = grid.HeatFrom(Grid::kRoom);
  result.qCabinetHeated = grid.HeatFrom(Grid::kCabinet);

  // Scaled to a 100 F difference: 7 Btu/hr at 70 F and 35 F gives 7 * 100 / 35 = 20.
  result.heatLeak = result.qRoom * 100.0 / (in.tRoomF - in.tCabinetF);
  // The cabinet air gives heat to the breaker as a negative number; what the heater adds to the
  // heat that reaches the cabinet is its share.
  result.antiSweatFraction = (result.qCabinet - result.qCabinetHeated) / kHeaterPower;
  return result;
}
