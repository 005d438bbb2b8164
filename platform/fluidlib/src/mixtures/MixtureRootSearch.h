// Roots along one variable for the mixture flashes: bracketed, safeguarded, and, where a
// root must reproduce the value asked for, checked.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "ErrorCodes.h"
#include "Substance.h"

namespace fluidlib {

// Root of an increasing function on [lo, hi] with f(lo) < 0 < f(hi): Newton's step where the
// function gives a slope, else the secant through the last two points (the first step with
// firstSlope when given), each kept inside the bracket, with the Illinois step and bisection
// behind them. A step no shorter than half the one before the last goes to the Illinois step
// too: across a steep rise (the pseudo-critical peak of cp) Newton's steps from either side
// can cycle between them. The caller checks the value at the root found when it could not
// vouch for the bracket.
template <class Function>
Error FindRoot(Function f, double lo, double hi, double flo, double fhi, double start,
               double tolerance, double& root, double valueTolerance = 0, double firstSlope = 0) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  double x = std::clamp(start, lo, hi), xPrev = kNaN, vPrev = kNaN;
  double lastStep = kInfinity, stepBefore = kInfinity;
  int side = 0;
  for (int it = 0; it < 200; ++it) {
    double value = 0, slope = 0;
    if (Error error = f(x, value, slope)) return error;
    if (std::abs(value) <= valueTolerance || hi - lo <= tolerance) {
      root = x;
      return {};
    }
    if (!(slope > 0)) {
      slope = it == 0 ? firstSlope : (value - vPrev) / (x - xPrev);
    }
    // A Newton step this small ends the search even where it lands on the bracket's edge.
    if (slope > 0 && std::abs(value / slope) <= tolerance) {
      root = x - value / slope;
      return {};
    }
    if (value < 0) {
      lo = x;
      flo = value;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = x;
      fhi = value;
      if (side == 1) flo /= 2;
      side = 1;
    }
    // An end whose value is not known (NaN) leaves bisection as the fallback.
    const double illinois = lo - flo * (hi - lo) / (fhi - flo);
    double next = slope > 0 ? x - value / slope : illinois;
    if (!(next > lo && next < hi) || !(std::abs(next - x) <= 0.5 * stepBefore)) next = illinois;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::abs(next - x) <= tolerance) {
      root = next;
      return {};
    }
    stepBefore = lastStep;
    lastStep = std::abs(next - x);
    xPrev = x;
    vPrev = value;
    x = next;
  }
  return {kNoConvergence, "no convergence"};
}

// The root of gap as FindRoot finds it, accepted only where gap there lies within accept of
// zero: a function that jumps across zero (a split that comes back on another tie line, its
// quality clipped to a boundary) leaves FindRoot at the jump, which is no root. false
// otherwise, or on an error of gap; gap's side effects then belong to the root.
template <class Gap>
bool FindCheckedRoot(Gap gap, double lo, double hi, double flo, double fhi, double start,
                     double tolerance, double valueTolerance, double firstSlope, double accept,
                     double& root) {
  double lastX = std::numeric_limits<double>::quiet_NaN(), lastValue = lastX;
  const auto tracked = [&](double x, double& value, double& slope) {
    const Error error = gap(x, value, slope);
    lastX = x;
    lastValue = value;
    return error;
  };
  if (FindRoot(tracked, lo, hi, flo, fhi, start, tolerance, root, valueTolerance, firstSlope))
    return false;
  double g = lastValue, unused = 0;
  if (root != lastX && gap(root, g, unused)) return false;
  return std::abs(g) <= accept;
}

}  // namespace fluidlib
