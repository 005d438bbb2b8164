/*
 * Checks a compressor table, converts its units and reads capacity and power from it by bilinear
 * interpolation. The check belongs before any reading, because interpolation divides by the steps
 * between axis entries and needs them rising. Readings may run one edge step past the table, and
 * fall back to its edge when that gives a value not above 0. Two separate polynomials give speed
 * factors.
 */
#include "engine/cycle/CompressorMap.h"

#include <algorithm>
#include <cmath>

namespace {

bool StrictlyAscending(const double* axis, int count) {
  for (int i = 1; i < count; ++i) {
    // Written as a negation so that a NaN entry fails as well as an equal or falling one.
    if (!(axis[i] > axis[i - 1])) return false;
  }
  return true;
}

// The pair of neighbouring axis entries that brackets t; the first or last pair outside.
int LowerIndex(const double* axis, int count, double t) {
  // On an axis 30, 40, 50 a value of 35 gives 0, while 40 and 60 both give 1; index + 1 thus stays
  // on the axis.
  if (t >= axis[count - 1]) return count - 2;
  for (int i = 1; i < count; ++i) {
    if (t < axis[i]) return i - 1;
  }
  return count - 2;
}

}  // namespace

std::string CompressorMapFault(const CompressorMapGrid& map) {
  if (map.m_rows < 2 || map.m_rows > kMapMaxRows) {
    return "the map needs 2 to 6 condensing temperatures";
  }
  if (map.m_cols < 2 || map.m_cols > kMapMaxCols) {
    return "the map needs 2 to 8 evaporating temperatures";
  }
  if (!StrictlyAscending(map.m_tcondAxis, map.m_rows)) {
    return "the condensing temperatures must rise from row to row";
  }
  if (!StrictlyAscending(map.m_tevapAxis, map.m_cols)) {
    return "the evaporating temperatures must rise from column to column";
  }
  for (int i = 0; i < map.m_rows; ++i) {
    for (int j = 0; j < map.m_cols; ++j) {
      // Only cells inside the used rows and columns count. Infinity passes the sign test, hence
      // isfinite.
      if (!(map.m_capacity[i][j] > 0) || !(map.m_power[i][j] > 0) ||
          !std::isfinite(map.m_capacity[i][j]) || !std::isfinite(map.m_power[i][j])) {
        return "every capacity and power cell in use must be a positive number";
      }
    }
  }
  return {};
}

// Call once per map: m_english stays set, so a second call would convert again. Power keeps its
// entered value in both unit systems.
void ConvertCompressorMapToSI(CompressorMapGrid& map) {
  const auto toKelvin = [&](double t) {
    return map.m_english ? (t - 32.0) * 5.0 / 9.0 + 273.15 : t + 273.15;
  };
  for (double& t : map.m_tcondAxis) t = toKelvin(t);
  for (double& t : map.m_tevapAxis) t = toKelvin(t);
  if (map.m_english) {
    for (auto& row : map.m_capacity) {
      for (double& c : row) c *= 0.2522;
    }
  }
}

double InterpolateCompressorGrid(const CompressorMapGrid& map,
                                 const double (&grid)[kMapMaxRows][kMapMaxCols], double tCond,
                                 double tEvap) {
  const int rows = std::clamp(map.m_rows, 2, kMapMaxRows);
  const int cols = std::clamp(map.m_cols, 2, kMapMaxCols);
  const int i = LowerIndex(map.m_tcondAxis, rows, tCond);
  const int j = LowerIndex(map.m_tevapAxis, cols, tEvap);
  // Outside the axis these fractions leave 0 to 1, and the same formula then extrapolates linearly
  // from the edge pair.
  const double fr = (tCond - map.m_tcondAxis[i]) / (map.m_tcondAxis[i + 1] - map.m_tcondAxis[i]);
  const double fc = (tEvap - map.m_tevapAxis[j]) / (map.m_tevapAxis[j + 1] - map.m_tevapAxis[j]);
  const double atColumn0 = grid[i][j] + fr * (grid[i + 1][j] - grid[i][j]);
  const double atColumn1 = grid[i][j + 1] + fr * (grid[i + 1][j + 1] - grid[i][j + 1]);
  return atColumn0 + fc * (atColumn1 - atColumn0);
}

namespace {

// t limited to the axis and one step of its edge interval beyond each end.
double WithinReach(const double* axis, int count, double t, double steps) {
  // With axis 30, 40, 50, one step allows 20 to 60 and zero steps allow 30 to 50.
  const double low = axis[0] - steps * (axis[1] - axis[0]);
  const double high = axis[count - 1] + steps * (axis[count - 1] - axis[count - 2]);
  return std::clamp(t, low, high);
}

}  // namespace

CompressorMapReading ReadCompressorMap(const CompressorMapGrid& map, double tCond, double tEvap) {
  const int rows = std::clamp(map.m_rows, 2, kMapMaxRows);
  const int cols = std::clamp(map.m_cols, 2, kMapMaxCols);
  CompressorMapReading r;
  double tc = WithinReach(map.m_tcondAxis, rows, tCond, 1.0);
  double te = WithinReach(map.m_tevapAxis, cols, tEvap, 1.0);
  // Exact comparison works here because clamp returns an in-range value unchanged.
  r.inReach = tc == tCond && te == tEvap;
  r.capacity = InterpolateCompressorGrid(map, map.m_capacity, tc, te);
  r.power = InterpolateCompressorGrid(map, map.m_power, tc, te);
  // Extrapolation can fall to 0 or below. Both values are then read again at the table edge, so
  // they belong to the same point, and the reading is marked out of reach.
  if (!(r.capacity > 0) || !(r.power > 0)) {
    tc = WithinReach(map.m_tcondAxis, rows, tCond, 0.0);
    te = WithinReach(map.m_tevapAxis, cols, tEvap, 0.0);
    r.inReach = false;
    r.capacity = InterpolateCompressorGrid(map, map.m_capacity, tc, te);
    r.power = InterpolateCompressorGrid(map, map.m_power, tc, te);
  }
  return r;
}

// Equals 1 at x = 1; the parabola peaks near x = 1.93 and falls beyond it.
double CompressorSpeedFactor(double x) {
  return 1.41364 * x - 0.046896 - 0.366744 * x * x;
}

// Also 1 at x = 1, rising to 1.04565 at x = 2.
double CompressorSpeedPowerFactor(double x) {
  return 0.04565 * x + 0.95435;
}
