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
  double delta = RequireNumber(D, "start density") / eq.rhoc;
  for (int step = 0; step < HELMHOLTZ_MAX_STEPS; ++step) {
    const HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
    const double f = delta * (1 + delta * a.ar_d) - target;
    const double slope = 1 + 2 * delta * a.ar_d + delta * delta * a.ar_dd;
    const double next = RequireNumber(delta - 0.5 * f / slope, "density");
    if (std::abs(next - delta) <= deltaTolerance) return next * eq.rhoc;
    delta = next;
  }
  throw HelmholtzFailure{"The Helmholtz density iteration did not converge at T = " +
                         FormatValue(T) + " K, P = " + FormatValue(P) + " kPa."};
}
