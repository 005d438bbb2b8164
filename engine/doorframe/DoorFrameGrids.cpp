/*
 * Turns a frame cross-section or half a mullion into a ten-by-ten conduction network and returns
 * the heat drawn from the room and passed to the cabinet. Both solvers set the strip sizes in
 * inches, refuse sizes or conductivities that are not positive, convert to feet, fill in
 * conductivities, build the network, attach surface films and hand the grid to a shared last step.
 * That order matters: door exposure is measured in inches, while the later steps need feet.
 */
#include "engine/doorframe/DoorFrameGrids.h"

#include <array>

#include "engine/doorframe/ThermalBreakGrid.h"

namespace {

using Grid = ThermalBreakGrid;

constexpr double kOutsideFilm = 0.8333333333333334;  // 1 / 1.2 hr-ft2-F/Btu
constexpr double kInsideFilm = 1.0;
constexpr double kLinerGapAir = 0.014;  // Btu/hr-ft-F
// Sum of the two film resistances, 0.8333 + 1.0, for a wall with air on both sides.
constexpr double kFilmsOfPlainWall = 1.8333333333333335;
constexpr int kFrameHeaterNode = 90;    // column 0, row 9
constexpr int kMullionHeaterNode = 80;  // column 0, row 8

const char* const kDoesNotFit =
    "   The thermal-breaker, wall and mullion inputs must be positive and fit together.   ";

bool AllPositive(const std::array<double, Grid::kCells>& sizes) {
  for (double s : sizes) {
    // Written as a negated test so that NaN is refused along with zero and negative sizes.
    if (!(s > 0.0)) return false;
  }
  return true;
}

// Share of each row's face in column 0 that the door leaves open to the room, walking from
// row 0; then every size from inches to feet.
std::array<double, Grid::kCells> ExposeAndConvert(Grid& g, double aOpen) {
  std::array<double, Grid::kCells> exposed{};
  double before = 0.0;
  for (int r = 0; r < Grid::kCells; ++r) {
    const double end = before + g.m_rowHeight[r];
    if (end <= aOpen) {
      exposed[r] = 1.0;
    } else if (before < aOpen) {
      // The door edge falls inside this row. With 0.5 in rows and aOpen 0.75, row 0 gets 1, row 1
      // gets (0.75 - 0.5) / 0.5 = 0.5, and later rows stay 0.
      exposed[r] = (aOpen - before) / g.m_rowHeight[r];
    }
    before = end;
  }
  for (double& w : g.m_columnWidth) w /= 12.0;
  for (double& h : g.m_rowHeight) h /= 12.0;
  return exposed;
}

DoorFrameGridHeat Finish(Grid& g, double tRoom, double tCabinet, int heaterNode, bool heater) {
  DoorFrameGridHeat heat;
  if (!g.Solve(tRoom, tCabinet)) {
    heat.error = "   The door-frame network cannot be solved for these inputs.   ";
    return heat;
  }
  // The unheated flows must be read before the heater is added. The cabinet flow changes sign
  // because HeatFrom counts heat leaving a boundary.
  heat.qRoomUnheated = g.HeatFrom(Grid::kRoom);
  heat.qCabinetUnheated = -g.HeatFrom(Grid::kCabinet);
  if (heater) g.Resolve(heaterNode, 1.0);
  heat.qRoom = g.HeatFrom(Grid::kRoom);
  heat.qCabinet = -g.HeatFrom(Grid::kCabinet);
  return heat;
}

}  // namespace

DoorFrameGridHeat SolveFrameSection(const DoorFrameBreaker& b, const DoorFrameSection& s,
                                    double tRoom, double tCabinet, bool heater) {
  Grid g;
  const double inner = b.innerSkin;
  // Columns 0 to 5 add up to the cap width and four more equal columns run past it. A cap of 1.5,
  // skin of 0.03 and gap of 0.27 give 1.2 / 4 = 0.3 in.
  const double sCap = (b.capWidth - inner - b.linerGap) / 4.0;
  const double sWall = (s.totalThickness - 2.0 * inner) / 7.0;
  g.m_columnWidth = {inner, sCap, sCap, b.linerGap, sCap, sCap, sCap, sCap, sCap, sCap};
  g.m_rowHeight = {inner, sWall, sWall, sWall, sWall,
                   sWall, sWall, sWall, inner, b.capThickness + b.breakerThickness};
  if (!AllPositive(g.m_columnWidth) || !AllPositive(g.m_rowHeight) ||
      !(s.insulationConductivity > 0.0) || !(b.breakerConductivity > 0.0) ||
      !(b.exteriorConductivity > 0.0)) {
    return {kDoesNotFit};
  }
  const std::array<double, Grid::kCells> exposed = ExposeAndConvert(g, s.aOpen);

  for (int c = 0; c < Grid::kCells; ++c) {
    g.Conductivity(c, 0) = g.Conductivity(c, 8) = b.exteriorConductivity;
  }
  for (int r = 0; r < Grid::kCells; ++r) g.Conductivity(0, r) = b.exteriorConductivity;
  for (int r = 1; r <= 7; ++r)
    for (int c = 1; c < Grid::kCells; ++c) g.Conductivity(c, r) = s.insulationConductivity;
  // Must follow the loop that gives row 8 the liner's conductivity, since it replaces one cell of
  // it with the air gap.
  g.Conductivity(3, 8) = kLinerGapAir;
  for (int c = 0; c <= 5; ++c) g.Conductivity(c, 9) = b.breakerConductivity;
  // Beyond the breaker, half the row then has a resistance of (h / 2) / (h / 2) = 1.0, equal to
  // the inside film.
  for (int c = 6; c < Grid::kCells; ++c) g.Conductivity(c, 9) = g.m_rowHeight[9] / 2.0;

  g.SetWholeGridNetwork();
  for (int c = 0; c < Grid::kCells; ++c) {
    // A separator's outer face is a plane of symmetry, so it gets no film and no heat crosses it.
    if (!s.separator) {
      g.AddFilm(c, 0, Grid::kNorth, Grid::kRoom, g.m_columnWidth[c], 0.5, kOutsideFilm);
    }
    g.AddFilm(c, 9, Grid::kSouth, Grid::kCabinet, g.m_columnWidth[c], 0.5, kInsideFilm);
  }
  for (int r = 0; r < Grid::kCells; ++r) {
    if (exposed[r] > 0.0) {
      g.AddFilm(0, r, Grid::kWest, Grid::kRoom, exposed[r] * g.m_rowHeight[r], 1.0, kOutsideFilm);
    }
  }

  DoorFrameGridHeat heat = Finish(g, tRoom, tCabinet, kFrameHeaterNode, heater);
  if (heat.error.empty() && !s.separator) {
    double width = 0.0;
    for (double w : g.m_columnWidth) width += w;
    // Column widths are in feet by now, but the wall thickness is still in inches. For 2 in at
    // 0.0125 the resistance is 13.33 + 1.83 = 15.17.
    heat.qPlainWall = (tRoom - tCabinet) * width /
                      (s.wallThickness / 12.0 / s.insulationConductivity + kFilmsOfPlainWall);
  }
  return heat;
}

DoorFrameGridHeat SolveMullion(const DoorFrameBreaker& b, const DoorFrameMullion& m, double tRoom,
                               double tCabinet, bool heater) {
  const double inner = b.innerSkin;
  const double rest = m.thickness - 2.0 * inner - b.capWidth;
  if (!(rest > 0.0)) {
    return {"    The door mullion must be thicker than the width of the breaker cap.    "};
  }
  if (!(m.aOpen > 0.0)) {
    return {"    The door mullion height must be greater than the door separation.    "};
  }
  Grid g;
  const double sCap = (b.capWidth - b.linerGap) / 6.0;
  // The rows add up to half the mullion's height, with row 0 at its middle. A height of 3, skin of
  // 0.03, breaker of 0.25 and cap of 0.17 give 1.05 / 7 = 0.15 in.
  const double sBody = (m.height / 2.0 - inner - b.breakerThickness - b.capThickness) / 7.0;
  g.m_columnWidth = {inner, sCap, sCap, sCap, b.linerGap, sCap, sCap, sCap, rest, inner};
  g.m_rowHeight = {sBody,
                   sBody,
                   sBody,
                   sBody,
                   sBody,
                   sBody,
                   sBody,
                   inner,
                   b.breakerThickness / 2.0,
                   b.capThickness + b.breakerThickness / 2.0};
  if (!AllPositive(g.m_columnWidth) || !AllPositive(g.m_rowHeight) || !(m.conductivity > 0.0) ||
      !(b.breakerConductivity > 0.0) || !(b.exteriorConductivity > 0.0)) {
    return {kDoesNotFit};
  }
  const std::array<double, Grid::kCells> exposed = ExposeAndConvert(g, m.aOpen);

  for (int r = 0; r <= 6; ++r) {
    for (int c = 0; c < Grid::kCells; ++c) {
      g.Conductivity(c, r) = (c == 0 || c == 9) ? b.exteriorConductivity : m.conductivity;
    }
  }
  for (int c = 0; c < Grid::kCells; ++c) {
    g.Conductivity(c, 7) = c == 4 ? m.conductivity : b.exteriorConductivity;
    for (int r = 8; r <= 9; ++r) {
      g.Conductivity(c, r) = c == 8 ? g.m_rowHeight[r] / 2.0 : b.breakerConductivity;
    }
  }

  g.SetWholeGridNetwork();
  for (int r = 0; r < Grid::kCells; ++r) {
    if (exposed[r] > 0.0) {
      g.AddFilm(0, r, Grid::kWest, Grid::kRoom, exposed[r] * g.m_rowHeight[r], 0.0, kOutsideFilm);
    }
    g.AddFilm(9, r, Grid::kEast, Grid::kCabinet, g.m_rowHeight[r], 0.0, kInsideFilm);
  }
  // The face at row 0 gets no film because the other half mirrors it; the caller doubles the
  // length to count both halves.
  for (int c = 0; c < Grid::kCells; ++c) {
    g.AddFilm(c, 9, Grid::kSouth, Grid::kCabinet, g.m_columnWidth[c], 0.0, kInsideFilm);
  }
  return Finish(g, tRoom, tCabinet, kMullionHeaterNode, heater);
}
