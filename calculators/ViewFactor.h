// Radiation view factors between two rectangles, from the published closed forms: parallel
// opposed rectangles a x b at distance c, and orthogonal rectangles with a common edge
// (surface 1 of width w = a, common edge l = b, surface 2 of height h = c).
#pragma once

#include <string>

enum class ViewGeometry { Parallel = 0, Orthogonal = 1 };

struct ViewFactorResult {
  std::string message;  // empty when the values hold
  double f12 = 0.0;
  double a1f12 = 0.0;  // area of surface 1 times F12
};

ViewFactorResult ComputeViewFactor(ViewGeometry geometry, double a, double b, double c);
