#include "calculators/DoorWedge.h"

#include <cmath>

#include "engine/doorframe/ThermalBreakGrid.h"

namespace {

constexpr double kToFeet = 0.08333333333333333;
constexpr double kRoom = 2.0;
constexpr double kCabinet = 1.0;
constexpr double kGrading = 1.25;

using Grid = ThermalBreakGrid;

// Sizes that grow by 1.25 from the last cell to the first and add up to the length.
void Graded(double length, std::array<double, Grid::kCells>& sizes) {
  double sum = 0.0;
  for (int m = 0; m < Grid::kCells; ++m) sum += std::pow(kGrading, Grid::kCells - 1 - m);
  for (int m = 0; m < Grid::kCells; ++m) sizes[m] = length * std::pow(kGrading, Grid::kCells - 1 - m) / sum;
}

}  // namespace

DoorWedgeResult ComputeDoorWedge(const DoorWedgeInputs& in) {
  DoorWedgeResult r;
  if (!(in.width > 0.0) || !(in.thickness > 0.0) || !(in.conductivity > 0.0) ||
      !(in.outerFilm > 0.0) || !(in.innerFilm > 0.0)) {
    r.message = "    a, dX, k, ho and hi must be greater than zero.    ";
    return r;
  }
  if (in.overlap < 0.0 || in.overlap > in.width) {
    r.message = "    b must lie between 0 and a.    ";
    return r;
  }
  const double a = in.width * kToFeet;
  const double b = in.overlap * kToFeet;
  const double dx = in.thickness * kToFeet;
  const double k = in.conductivity;
  const double u = 1.0 / (dx / k + 1.0 / in.outerFilm + 1.0 / in.innerFilm);
  r.qWhole = u * a;
  r.qUncovered = u * (a - b);

  // x from the free edge across the door, y from the exterior face through the panel; the grid
  // is finest over the flange and at the interior face.
  Grid g;
  Graded(a, g.m_columnWidth);
  Graded(dx, g.m_rowHeight);
  for (int c = 0; c < Grid::kCells; ++c)
    for (int row = 0; row < Grid::kCells; ++row) g.Conductivity(c, row) = k;
  g.SetWholeGridNetwork();
  const int last = Grid::kCells - 1;
  const double outer = 1.0 / in.outerFilm;
  const double inner = 1.0 / in.innerFilm;
  double left = 0.0;
  for (int c = 0; c < Grid::kCells; ++c) {
    g.AddFilm(c, 0, Grid::kNorth, Grid::kRoom, g.m_columnWidth[c], 0.5, outer);
    // Only the part of the interior face before the overlap meets the cabinet air.
    const double right = left + g.m_columnWidth[c];
    const double open = right <= a - b ? 1.0 : left < a - b ? ((a - b) - left) / g.m_columnWidth[c] : 0.0;
    if (open > 0.0) g.AddFilm(c, last, Grid::kSouth, Grid::kCabinet, open * g.m_columnWidth[c], 0.5, inner);
    left = right;
  }
  if (!in.insulatedEdges) {
    for (int row = 0; row < Grid::kCells; ++row) {
      g.AddFilm(last, row, Grid::kEast, Grid::kRoom, g.m_rowHeight[row], 0.5, outer);
    }
  }
  if (!g.Solve(kRoom, kCabinet)) {
    r.message = "    The door wedge network cannot be solved for these inputs.    ";
    return r;
  }
  r.qRoomSide = g.HeatFrom(Grid::kRoom);
  r.qCabinetSide = g.HeatFrom(Grid::kCabinet);
  r.qWedge = -r.qCabinetSide;
  return r;
}
