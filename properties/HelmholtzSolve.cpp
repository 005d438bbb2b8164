#include "properties/HelmholtzSolve.h"

#include <charconv>
#include <cmath>

#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzState.h"

void RequireHelmholtzEquation() {
  const HelmholtzState& state = Helmholtz();
  if (!state.hasEquation) {
    throw HelmholtzFailure{
        "The Helmholtz equation of state has no data for the selected refrigerant. Use the "
        "fluid-property library for it."};
  }
}

double RequireNumber(double value, const char* what, bool positive) {
  if (!std::isfinite(value) || (positive && value <= 0)) {
    throw HelmholtzFailure{std::string("The Helmholtz equation of state gives no ") + what +
                           " for this state (above the critical point or out of range)."};
  }
  return value;
}

std::string FormatValue(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

double HelmholtzDensityStep(const HelmholtzEquation& eq, double T, double P, double D,
                            double deltaTolerance) {
  const double tau = eq.Tc / T;
  const double target = P / (eq.rhoc * HELMHOLTZ_GAS_CONSTANT * T);
  struct Point {
    double delta, f, slope;
  };
  auto at = [&](double delta) {
    const HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
    return Point{delta, delta * (1 + delta * a.ar_d) - target,
                 1 + 2 * delta * a.ar_d + delta * delta * a.ar_dd};
  };
  // Full Newton steps. A step that lands where dp/drho <= 0 (or at no density) is halved back
  // towards the last point, so that a start on a stable branch ends on that branch's root; the
  // unstable root between liquid and vapour is never an answer.
  // Once the steps shrink quadratically, the step after the next one is foreseen and the
  // iteration ends when that one would be within the tolerance.
  Point p = at(RequireNumber(D, "start density") / eq.rhoc);
  const bool stable = p.slope > 0;
  double lastStep = 0;
  for (int step = 0; step < HELMHOLTZ_MAX_STEPS; ++step) {
    const double delta = RequireNumber(p.delta - p.f / p.slope, "density", false);
    const double size = std::abs(delta - p.delta);
    const bool quadratic =
        size < 0.1 * lastStep && size * size * size <= deltaTolerance * lastStep * lastStep;
    if ((size <= deltaTolerance || quadratic) && delta > 0) {
      if (p.slope > 0) return delta * eq.rhoc;
      break;
    }
    lastStep = size;
    double tried = delta;
    for (int back = 0; back < 60; ++back, tried = 0.5 * (p.delta + tried)) {
      if (tried <= 0) continue;
      const Point next = at(tried);
      if (!stable || (next.slope > 0 && std::isfinite(next.f)) || back == 59) {
        p = next;
        break;
      }
    }
  }
  throw HelmholtzFailure{"The Helmholtz density iteration did not converge at T = " +
                         FormatValue(T) + " K, P = " + FormatValue(P) + " kPa."};
}
