// Least-squares fits of the map analysis against pressure ratio, and the smoothed isentropic
// efficiency that the smoothing methods take from them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "mapper/model/MapAnalysis.h"

// The least-squares line through the points; not fitted when the x do not hold two distinct
// values or the result is not finite.
LineFit FitLine(std::span<const double> x, std::span<const double> y);

// The least-squares parabola through the points (normal equations solved by Cramer's rule);
// not fitted with fewer than three distinct x or a result that is not finite.
QuadraticFit FitQuadratic(std::span<const double> x, std::span<const double> y);

// Cramer's rule for a x = b; nothing when the determinant is 0 or a result is not finite.
std::optional<std::array<double, 3>> Solve3x3(const std::array<std::array<double, 3>, 3>& a,
                                              const std::array<double, 3>& b);

// The smoothing methods of the analysis page.
enum SmoothingMethod : int {
  kOriginalMapData = 0,
  kLinearVolumetric = 1,
  kLinearIsentropic = 2,
  kQuadraticIsentropic = 3,
};

// The isentropic efficiency that method 2 or 3 gives a point of condenser row `row` at pressure
// ratio x, from the fit over all points or over the row. Nothing when that fit was not made.
std::optional<double> SmoothedEfficiency(const MapFits& fits, int method, bool allPoints, int row,
                                         double x);

// Names the fit that method 2 or 3 uses for a row, for messages ("the quadratic fit of all
// points").
std::string EfficiencyFitName(int method, bool allPoints);
