// A compressor map as numbers: capacity and power at up to six condensing temperatures (rows)
// and eight evaporating temperatures (columns).
#pragma once

#include <string>

inline constexpr int kMapMaxRows = 6;
inline constexpr int kMapMaxCols = 8;

struct CompressorMapGrid {
  int m_rows = 0;     // condensing temperatures in use
  int m_cols = 0;     // evaporating temperatures in use
  int m_english = 0;  // 1: F, Btu/h, W
  int m_unitsSI = 0;  // 1: C, kcal/h, W
  double m_tcondAxis[kMapMaxRows] = {};
  double m_tevapAxis[kMapMaxCols] = {};
  double m_capacity[kMapMaxRows][kMapMaxCols] = {};
  double m_power[kMapMaxRows][kMapMaxCols] = {};
};

// Empty when the map can be read at any temperature; otherwise what is wrong with it.
// A readable map has 2 to 6 rows and 2 to 8 columns, strictly ascending axes and positive
// finite capacities and powers.
std::string CompressorMapFault(const CompressorMapGrid& map);

// Temperatures to K and, for an English map, capacities from Btu/h to kcal/h.
void ConvertCompressorMapToSI(CompressorMapGrid& map);

// Bilinear interpolation in a grid, linear extrapolation beyond the first or last row or
// column. Counts outside 2..max are clamped so that no cell outside the grid is read.
double InterpolateCompressorGrid(const CompressorMapGrid& map,
                                 const double (&grid)[kMapMaxRows][kMapMaxCols], double tCond,
                                 double tEvap);

// A map read at an operating point (temperatures in K, map in K after the conversion above).
// Beyond an edge the map is extrapolated linearly for at most one step of its edge interval;
// farther out, or where the extrapolation leaves no positive capacity or power, the read
// stops at that reach or at the grid's edge, and inReach tells the caller.
struct CompressorMapReading {
  double capacity = 0;
  double power = 0;
  bool inReach = true;
};
CompressorMapReading ReadCompressorMap(const CompressorMapGrid& map, double tCond, double tEvap);

// Capacity factor of the compressor speed multiplier x (1 at x = 1).
double CompressorSpeedFactor(double x);

// Extra power factor of the speed multiplier x (1 at x = 1).
double CompressorSpeedPowerFactor(double x);
