// What the map analysis hands on from the analysis page to the smoothed-map page: the reduced
// map and the fits, in the map's units (temperatures in F or C, capacity in Btuh or Kcalh,
// power in W, volume flow in m3/h, isentropic efficiency as a fraction). Cell (r, c) is element
// 8r + c.
#pragma once

#include <array>

inline constexpr int kAnalysisRows = 7;
inline constexpr int kAnalysisColumns = 8;
inline constexpr int kAnalysisCells = kAnalysisRows * kAnalysisColumns;

// A straight line y = intercept + slope x. A line that could not be fitted (fewer than two
// distinct x) is not fitted and is never evaluated.
struct LineFit {
  double intercept = 0;
  double slope = 0;
  bool fitted = false;
  double At(double x) const { return intercept + slope * x; }
};

// A parabola y = c0 + c1 x + c2 x^2; not fitted through fewer than three distinct x.
struct QuadraticFit {
  std::array<double, 3> c{};
  bool fitted = false;
  double At(double x) const { return c[2] * x * x + c[1] * x + c[0]; }
};

// The fits against pressure ratio: over all valid points, and per condenser row.
struct MapFits {
  LineFit volumeLine;      // suction volume flow
  LineFit efficiencyLine;  // isentropic efficiency
  std::array<LineFit, kAnalysisRows> rowLine{};
  QuadraticFit quadratic;
  std::array<QuadraticFit, kAnalysisRows> rowQuadratic{};
};

struct MapAnalysis {
  std::array<double, kAnalysisRows> condTemp{};
  std::array<double, kAnalysisColumns> evapTemp{};
  std::array<double, kAnalysisCells> capacity{};
  std::array<double, kAnalysisCells> power{};
  std::array<double, kAnalysisCells> pressureRatio{};
  std::array<double, kAnalysisCells> volumeFlow{};
  std::array<double, kAnalysisCells> efficiency{};
  MapFits fits;
};
