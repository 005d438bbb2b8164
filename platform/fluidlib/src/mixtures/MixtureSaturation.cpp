#include "mixtures/MixtureSaturation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "mixtures/MixtureAtComposition.h"
#include "mixtures/MixtureBoundaryNewton.h"
#include "purefluid/DensitySolver.h"

namespace fluidlib {

Error EquilibriumRatios(const MixtureModel& model, double T, double p, const Composition& x,
                        const Composition& y, double& Dl, double& Dv, Composition& lnK,
                        int& missing) {
  missing = 0;
  const MixtureAtComposition liquid(model, x), vapour(model, y);
  if (Error error = SolveDensity(liquid, T, p, DensityRoot::Liquid, Dl, Dl)) {
    missing = 1;
    return error;
  }
  if (Error error = SolveDensity(vapour, T, p, DensityRoot::Vapour, Dv, Dv)) {
    missing = 2;
    return error;
  }
  Composition lnPhiL{}, lnPhiV{};
  model.LnFugacityCoefficients(T, Dl, x, lnPhiL);
  model.LnFugacityCoefficients(T, Dv, y, lnPhiV);
  for (int i = 0; i < model.Size(); ++i) lnK[i] = lnPhiL[i] - lnPhiV[i];
  return {};
}

Error CheckMixtureComposition(const MixtureModel& model, const Composition& z) {
  double sum = 0;
  for (int i = 0; i < model.Size(); ++i) {
    if (!(z[i] >= 0 && z[i] <= 1))
      return {kBadArgument, "a mole fraction of " + model.Name() + " lies outside 0 to 1"};
    sum += z[i];
  }
  if (std::abs(sum - 1) > 1e-6)
    return {kBadArgument, "the mole fractions of " + model.Name() + " do not add up to 1"};
  return {};
}

namespace {

constexpr int kMaxIterations = 200;

// The boundary is found by successive substitution of the incipient phase's composition
// while the free variable u (ln p at fixed T, T at fixed p) follows Newton's method on
// ln S = ln sum(incipient) = 0, its slope taken by secant from the iterates.
struct BoundaryProblem {
  const MixtureModel& model;
  const Composition& z;
  bool bubble;
  bool fixedT;
  double fixedValue;  // T or p
  double slope;       // starting d lnS / du
  double maxStep;
};

std::string Describe(const BoundaryProblem& b) {
  return std::string(b.bubble ? "bubble" : "dew") + " point of " + b.model.Name() + " at " +
         MessageNumber(b.fixedValue) + (b.fixedT ? " K" : " kPa");
}

Error SolveBoundary(const BoundaryProblem& b, double u, Composition w, double Dl, double Dv,
                    MixtureEquilibrium& out) {
  // From a nearby point of the line (both densities known) Newton's method on all the
  // conditions at once settles in a few steps; substitution remains for cold starts.
  if (Dl > 0 && Dv > 0 &&
      NewtonBoundary(b.model, b.z, b.bubble, b.fixedT, b.fixedValue, b.fixedT ? b.fixedValue : u,
                     w, Dl, Dv, out))
    return {};
  const int n = b.model.Size();
  double uPrev = 0, lnSPrev = 0;
  bool havePrev = false;
  int densityFailures = 0;
  for (int it = 0; it < kMaxIterations; ++it) {
    const double T = b.fixedT ? b.fixedValue : u;
    const double p = b.fixedT ? std::exp(u) : b.fixedValue;
    const Composition& x = b.bubble ? b.z : w;
    const Composition& y = b.bubble ? w : b.z;
    Composition lnK{};
    int missing = 0;
    if (EquilibriumRatios(b.model, T, p, x, y, Dl, Dv, lnK, missing)) {
      // Step back toward where both phases exist: a missing liquid wants a higher pressure
      // or a lower temperature, a missing vapour the opposite.
      if (++densityFailures > 30) break;
      const double direction = (missing == 1) == b.fixedT ? 1 : -1;
      u += direction * (b.fixedT ? 0.02 : 0.5);
      Dl = Dv = 0;
      havePrev = false;
      continue;
    }
    Composition next{};
    double S = 0, lnKMax = 0;
    for (int i = 0; i < n; ++i) {
      next[i] = b.bubble ? b.z[i] * std::exp(lnK[i]) : b.z[i] * std::exp(-lnK[i]);
      S += next[i];
      if (b.z[i] > 0) lnKMax = std::max(lnKMax, std::abs(lnK[i]));
    }
    if (std::abs(Dl - Dv) < 1e-4 * Dl && lnKMax < 1e-6)
      return {kNoConvergence, "no " + Describe(b) + ": the phases become one (critical region)"};
    double change = 0;
    for (int i = 0; i < n; ++i) {
      next[i] /= S;
      change = std::max(change, std::abs(next[i] - w[i]));
    }
    const double lnS = std::log(S);
    if (std::abs(lnS) < 1e-11 && change < 1e-9) {
      out.T = T;
      out.p = p;
      out.Dl = Dl;
      out.Dv = Dv;
      out.x = x;
      out.y = y;
      return {};
    }
    w = next;
    // ln S moves with ln p by the difference of the phases' compressibility factors (an
    // ideal gas over an incompressible liquid gives the slope as given).
    const double R = b.model.GasConstant(b.z);
    const double zGap = std::clamp(p / (Dv * R * T) - p / (Dl * R * T), 0.05, 1.0);
    double slope = b.slope * zGap;
    if (havePrev && u != uPrev) {
      const double secant = (lnS - lnSPrev) / (u - uPrev);
      if (secant * b.slope > 0 && std::abs(secant) > 0.05 * std::abs(b.slope)) slope = secant;
    }
    uPrev = u;
    lnSPrev = lnS;
    havePrev = true;
    u += std::clamp(-lnS / slope, -b.maxStep, b.maxStep);
    if (!b.fixedT && (u < 20 || u > 2000)) break;  // no physical boundary this far out
  }
  return {kNoConvergence, "the " + Describe(b) + " did not converge"};
}

Error CheckKind(int kph) {
  if (kph != 1 && kph != 2)
    return {kBadArgument,
            "phase flag " + std::to_string(kph) + " is neither 1 (bubble) nor 2 (dew)"};
  return {};
}

// Starting incipient composition from the components' estimated vapour pressures at T and p.
Composition RaoultIncipient(const MixtureModel& model, const Composition& z, double T, double p,
                            bool bubble) {
  Composition w{};
  double sum = 0;
  for (int i = 0; i < model.Size(); ++i) {
    const double K = ComponentPressureEstimate(model.Component(i), T) / p;
    w[i] = bubble ? z[i] * K : z[i] / K;
    sum += w[i];
  }
  for (int i = 0; i < model.Size(); ++i) w[i] /= sum;
  return w;
}

// ln of the estimated bubble (or dew) pressure at T.
double LnPressureEstimate(const MixtureModel& model, const Composition& z, double T, bool bubble) {
  double sum = 0;
  for (int i = 0; i < model.Size(); ++i) {
    if (z[i] == 0) continue;
    const double pi = ComponentPressureEstimate(model.Component(i), T);
    sum += bubble ? z[i] * pi : z[i] / pi;
  }
  return bubble ? std::log(sum) : -std::log(sum);
}

// d ln p / dT of the estimate, for the Newton slope at fixed pressure.
double LnPressureSlope(const MixtureModel& model, const Composition& z, double T, bool bubble) {
  return LnPressureEstimate(model, z, T + 0.5, bubble) -
         LnPressureEstimate(model, z, T - 0.5, bubble);
}

}  // namespace

Error MixtureSaturationAtT(const MixtureModel& model, double T, const Composition& z, int kph,
                           MixtureEquilibrium& out, const MixtureEquilibrium* start) {
  if (Error error = CheckKind(kph)) return error;
  if (Error error = CheckMixtureComposition(model, z)) return error;
  const MixtureAtComposition mixture(model, z);
  if (!std::isfinite(T) || T < mixture.TripleTemperature() || T > mixture.MaximumTemperature())
    return {kOutOfRange,
            "temperature " + MessageNumber(T) + " K is outside the range of " + model.Name()};
  const bool bubble = kph == 1;
  const BoundaryProblem problem{model, z, bubble, true, T, bubble ? -1.0 : 1.0, 0.3};
  if (start && start->p > 0) {
    // Along the boundary from the nearby point, with the estimate's slope.
    const double lnp = std::log(start->p) + LnPressureSlope(model, z, T, bubble) * (T - start->T);
    return SolveBoundary(problem, lnp, bubble ? start->y : start->x, start->Dl, start->Dv, out);
  }
  const double lnp = LnPressureEstimate(model, z, T, bubble);
  return SolveBoundary(problem, lnp, RaoultIncipient(model, z, T, std::exp(lnp), bubble), 0, 0,
                       out);
}

Error MixtureSaturationAtP(const MixtureModel& model, double p, const Composition& z, int kph,
                           MixtureEquilibrium& out, const MixtureEquilibrium* start,
                           double lnPressureSlope) {
  if (Error error = CheckKind(kph)) return error;
  if (Error error = CheckMixtureComposition(model, z)) return error;
  const MixtureAtComposition mixture(model, z);
  if (!std::isfinite(p) || p <= 0 || p > mixture.MaximumPressure())
    return {kOutOfRange,
            "pressure " + MessageNumber(p) + " kPa is outside the range of " + model.Name()};
  const bool bubble = kph == 1;
  double T = 0;
  if (start && start->T > 0) {
    T = start->T + std::log(p / start->p) / LnPressureSlope(model, z, start->T, bubble);
  } else {
    // Newton on the estimated boundary pressure, from the critical temperature downwards.
    T = 0.9 * mixture.CriticalTemperature();
    for (int it = 0; it < 50; ++it) {
      const double slope = LnPressureSlope(model, z, T, bubble);
      const double step =
          std::clamp((LnPressureEstimate(model, z, T, bubble) - std::log(p)) / slope, -30.0, 30.0);
      T = std::max(T - step, 0.5 * mixture.TripleTemperature());
      if (std::abs(step) < 1e-6) break;
    }
  }
  const double slope = lnPressureSlope > 0 ? lnPressureSlope : LnPressureSlope(model, z, T, bubble);
  const BoundaryProblem problem{model, z, bubble, false, p, bubble ? slope : -slope, 5.0};
  Error error;
  if (start && start->T > 0)
    error = SolveBoundary(problem, T, bubble ? start->y : start->x, start->Dl, start->Dv, out);
  else
    error = SolveBoundary(problem, T, RaoultIncipient(model, z, T, p, bubble), 0, 0, out);
  if (error) return error;
  if (out.T < mixture.TripleTemperature() || out.T > mixture.MaximumTemperature())
    return {kOutOfRange, "the " + std::string(bubble ? "bubble" : "dew") + " point of " +
                             model.Name() + " at " + MessageNumber(p) +
                             " kPa lies outside the range of the equation of state"};
  return {};
}

}  // namespace fluidlib
