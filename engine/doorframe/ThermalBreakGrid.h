#pragma once

#include <array>
#include <vector>

#include "core/SquareMatrix.h"

// A 10 x 10 grid of conduction cells across a door frame, mullion or breaker, per foot of frame
// (inch-pound units: ft, Btu/hr-ft-F, F). Neighbouring cells of the network conduct through
// their shared face; chosen faces meet room or cabinet air through a film. Solved for the cell
// temperatures by inverting the network's coefficient matrix.
class ThermalBreakGrid {
 public:
  static constexpr int kCells = 10;
  enum Side {
    kEast,
    kNorth,
    kWest,
    kSouth
  };  // next column, previous row, previous column, next row
  enum Air { kRoom, kCabinet };

  std::array<double, kCells> m_columnWidth{};  // ft
  std::array<double, kCells> m_rowHeight{};    // ft

  double& Conductivity(int column, int row) { return m_k[column][row]; }
  double Conductivity(int column, int row) const { return m_k[column][row]; }

  // The cells that are unknowns of the network, in equation order. Neighbours that are both in
  // the network conduct; every other face is adiabatic unless it carries a film.
  void SetNetwork(std::vector<std::array<int, 2>> cells);
  // Every cell of the grid, numbered column + 10 x row.
  void SetWholeGridNetwork();

  // A film on a face of a network cell: length / (share x the cell's extent across the face / k
  // + filmResistance). share 0.5 counts half the cell, 1 the whole cell, 0 the film alone.
  void AddFilm(int column, int row, Side side, Air air, double length, double share,
               double filmResistance);
  // The length of a cell's face on the given side.
  double FaceLength(int column, int row, Side side) const;

  // Builds and solves the network for the two air temperatures, with heaterHeat (Btu/hr per ft)
  // released in the network cell heaterCell (-1 for none). False when the network is singular.
  bool Solve(double tRoom, double tCabinet, int heaterCell = -1, double heaterHeat = 0.0);
  // Solves again after Solve succeeded, with the same network and air temperatures and another
  // heater, reusing the inverse.
  void Resolve(int heaterCell, double heaterHeat);

  double Temperature(int column, int row) const { return m_t[column][row]; }
  // Heat that flows from that air into the network through its films (Btu/hr per ft).
  double HeatFrom(Air air) const;

  int NetworkSize() const { return static_cast<int>(m_nodes.size()); }

 private:
  struct Film {
    int column, row;
    Air air;
    double conductance;
  };
  double NeighbourConductance(int c1, int r1, int c2, int r2, Side side) const;

  double m_k[kCells][kCells] = {};
  double m_t[kCells][kCells] = {};
  int m_node[kCells][kCells] = {};
  std::vector<std::array<int, 2>> m_nodes;
  std::vector<Film> m_films;
  double m_tAir[2] = {};
  CSquareMatrix m_inverse;
};
