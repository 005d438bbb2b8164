/*
 * Solves steady two-dimensional conduction on a rectangular grid as a network of cell
 * conductances. A caller sets sizes and conductivities, names the network cells, then adds films
 * to air, in that order. Solve assembles a heat balance per cell and inverts the matrix; Resolve
 * multiplies that inverse by the film and heater terms to get temperatures, and HeatFrom turns
 * these back into flows. A change to the sizes, conductivities, cells or films needs a new Solve.
 */
#include "engine/doorframe/ThermalBreakGrid.h"

#include <utility>


namespace {
int StepColumn(ThermalBreakGrid::Side side) {
  return side == ThermalBreakGrid::kEast ? 1 : side == ThermalBreakGrid::kWest ? -1 : 0;
}
int StepRow(ThermalBreakGrid::Side side) {
  return side == ThermalBreakGrid::kSouth ? 1 : side == ThermalBreakGrid::kNorth ? -1 : 0;
}
bool Horizontal(ThermalBreakGrid::Side side) {
  return side == ThermalBreakGrid::kEast || side == ThermalBreakGrid::kWest;
}
}  // namespace

// A cell's place in the list becomes its equation number, and -1 marks cells outside the network.
// List each cell once, since m_node holds a single number per cell.
void ThermalBreakGrid::SetNetwork(std::vector<std::array<int, 2>> cells) {
  for (auto& column : m_node)
    for (int& n : column) n = -1;
  m_nodes = std::move(cells);
  for (int i = 0; i < NetworkSize(); ++i) m_node[m_nodes[i][0]][m_nodes[i][1]] = i;
  m_films.clear();
}

void ThermalBreakGrid::SetWholeGridNetwork() {
  std::vector<std::array<int, 2>> cells;
  for (int row = 0; row < kCells; ++row)
    for (int column = 0; column < kCells; ++column) cells.push_back({column, row});
  SetNetwork(std::move(cells));
}

double ThermalBreakGrid::FaceLength(int column, int row, Side side) const {
  return Horizontal(side) ? m_rowHeight[row] : m_columnWidth[column];
}

void ThermalBreakGrid::AddFilm(int column, int row, Side side, Air air, double length, double share,
                               double filmResistance) {
  const double extent = Horizontal(side) ? m_columnWidth[column] : m_rowHeight[row];
  const double k = m_k[column][row];
  // The -1 marks a cell without conductivity, whose film then gets zero conductance. For example,
  // 0.5 * 0.04 / 0.1 = 0.2 plus a film of 1.0 over a length of 0.06 gives 0.06 / 1.2 = 0.05.
  const double cellResistance = share > 0.0 ? (k > 0.0 ? share * extent / k : -1.0) : 0.0;
  const double total = cellResistance + filmResistance;
  // A cell that cannot conduct passes nothing from its film.
  const double g = cellResistance >= 0.0 && total > 0.0 ? length / total : 0.0;
  m_films.push_back({column, row, air, g});
}

double ThermalBreakGrid::NeighbourConductance(int c1, int r1, int c2, int r2, Side side) const {
  const bool across = Horizontal(side);
  const double d1 = across ? m_columnWidth[c1] : m_rowHeight[r1];
  const double d2 = across ? m_columnWidth[c2] : m_rowHeight[r2];
  const double k1 = m_k[c1][r1];
  const double k2 = m_k[c2][r2];
  if (!(k1 > 0.0) || !(k2 > 0.0)) return 0.0;
  const double resistance = d1 / k1 + d2 / k2;
  // Half of each cell lies in series between the two centres, hence the factor 2. With both
  // extents 0.04, conductivities 0.1 and 0.2 and a face of 0.06, this is 0.12 / (0.4 + 0.2) = 0.2.
  return resistance > 0.0 ? 2.0 * FaceLength(c1, r1, side) / resistance : 0.0;
}

bool ThermalBreakGrid::Solve(double tRoom, double tCabinet, int heaterCell, double heaterHeat) {
  m_tAir[kRoom] = tRoom;
  m_tAir[kCabinet] = tCabinet;
  const int n = NetworkSize();
  CSquareMatrix& a = m_inverse;
  a.Allocate(n, n);
  std::vector<double> diagonal(n, 0.0);
  for (int i = 0; i < n; ++i) {
    const int c = m_nodes[i][0];
    const int r = m_nodes[i][1];
    for (Side side : {kEast, kNorth, kWest, kSouth}) {
      const int c2 = c + StepColumn(side);
      const int r2 = r + StepRow(side);
      if (c2 < 0 || c2 >= kCells || r2 < 0 || r2 >= kCells || m_node[c2][r2] < 0) continue;
      const double g = NeighbourConductance(c, r, c2, r2, side);
      diagonal[i] += g;
      a.SetAt(i, m_node[c2][r2], -g);
    }
  }
  // A film adds only to the diagonal here; its air temperature enters through the right-hand side
  // in Resolve. Without any film each row sums to zero and the matrix is singular.
  for (const Film& f : m_films) diagonal[m_node[f.column][f.row]] += f.conductance;
  for (int i = 0; i < n; ++i) a.SetAt(i, i, diagonal[i]);
  if (!a.Invert()) {
    a.Free();
    return false;
  }
  Resolve(heaterCell, heaterHeat);
  return true;
}

void ThermalBreakGrid::Resolve(int heaterCell, double heaterHeat) {
  const int n = NetworkSize();
  std::vector<double> rhs(n, 0.0);
  for (const Film& f : m_films) rhs[m_node[f.column][f.row]] += f.conductance * m_tAir[f.air];
  // A number outside the network, such as the default -1, adds no heat.
  if (heaterCell >= 0 && heaterCell < n) rhs[heaterCell] += heaterHeat;
  for (int i = 0; i < n; ++i) {
    double t = 0.0;
    for (int j = 0; j < n; ++j) {
      double inverse = 0.0;
      bool ok = false;
      m_inverse.GetAt(i, j, inverse, ok);
      t += inverse * rhs[j];
    }
    m_t[m_nodes[i][0]][m_nodes[i][1]] = t;
  }
}

double ThermalBreakGrid::HeatFrom(Air air) const {
  double q = 0.0;
  for (const Film& f : m_films) {
    // Positive when the air is warmer than the cell. At steady state both airs' flows and the
    // heater heat sum to zero.
    if (f.air == air) q += (m_tAir[air] - m_t[f.column][f.row]) * f.conductance;
  }
  return q;
}
