// The root of a function bracketed by two points where it has opposite signs.
#pragma once

#include <cmath>

namespace fluidlib {

// Regula falsi with the Illinois halving: keeps the bracket and converges superlinearly.
// g(x, value) returns false where it cannot be evaluated. Ends when |g| <= gTolerance or the
// bracket is narrower than xTolerance; false when g fails or maxIterations run out.
template <class Function>
bool BracketedRoot(Function g, double lo, double gLo, double hi, double gHi, double gTolerance,
                   double xTolerance, int maxIterations, double& root) {
  for (int i = 0; i < maxIterations; ++i) {
    root = (lo * gHi - hi * gLo) / (gHi - gLo);
    double value = 0;
    if (!g(root, value)) return false;
    if (std::abs(value) <= gTolerance || std::abs(hi - lo) < xTolerance) return true;
    if ((value > 0) == (gLo > 0)) {
      lo = root;
      gLo = value;
      gHi /= 2;
    } else {
      hi = root;
      gHi = value;
      gLo /= 2;
    }
  }
  return false;
}

}  // namespace fluidlib
