#include "transport/TransportEcs.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "FluidFile.h"
#include "purefluid/PureSaturation.h"
#include "transport/TransportRoot.h"

namespace fluidlib {
namespace {

constexpr int kMaxIterations = 100;
constexpr double kTolerance = 1e-11;
// The saturation states carry their solver's own small error; the matching stops above it.
constexpr double kSaturationTolerance = 1e-6;
// At low densities the two matching conditions become one (both reduce to the second virial
// coefficient). Supercritical states below this reduced density take the shape factors of
// this density; the residual properties they scale are small there.
constexpr double kLowestMatchingDensity = 0.3;

struct Residuals {
  double alpha, z;  // residual Helmholtz energy, Z - 1
  double dAlphaDlnT, dAlphaDlnD, dZDlnT, dZDlnD;
};

Residuals Evaluate(const HelmholtzFluid& fluid, double T, double D) {
  const double tau = fluid.ReducingTemperature() / T, delta = D / fluid.ReducingDensity();
  const HelmholtzDerivatives r = fluid.Residual(tau, delta);
  return {r.a,           delta * r.a_d,         -tau * r.a_t,
          delta * r.a_d, -tau * delta * r.a_dt, delta * r.a_d + delta * delta * r.a_dd};
}

Error NoConformalState(const HelmholtzFluid& fluid, const HelmholtzFluid& reference, double T,
                       double D) {
  return {kNoConvergence, "the state of " + fluid.Name() + " at " + MessageNumber(T) + " K and " +
                              MessageNumber(D) + " mol/L has no conformal state of " +
                              reference.Name()};
}

// Below the critical temperature, vapour states take the shape factors of the saturation
// boundary (M. L. Huber, J. F. Ely, Int. J. Refrig. 17, 18-31 (1994)): p_sat(T) = (f / h) p_sat,0(T
// / f) and D_liquid(T) h = D_liquid,0(T / f). The pressure condition falls as f rises; solved on ln
// f.
Error SaturationShapeFactors(const HelmholtzFluid& fluid, const HelmholtzFluid& reference, double T,
                             ShapeFactors& out) {
  PureSaturation own;
  if (Error error = SaturateAtT(fluid, T, own)) return error;
  double h = 1;
  const auto mismatch = [&](double lnF, double& value) {
    PureSaturation ref;
    if (SaturateAtT(reference, T / std::exp(lnF), ref)) return false;
    h = ref.Dl / own.Dl;
    value = lnF - std::log(h) + std::log(ref.p / own.p);
    return true;
  };
  // The bracket grows around the ratio of the critical temperatures, within the range where
  // the reference's saturation solves: from its triple point (with a saturation curve; else
  // from where the iterative solution is sure) to near its critical point.
  const double lowest = std::log(T / (reference.CriticalTemperature() * 0.998));
  const double coldest = reference.Curve() ? reference.TripleTemperature()
                                           : std::max(reference.TripleTemperature() * 1.001,
                                                      0.45 * reference.CriticalTemperature());
  const double highest = std::log(T / coldest);
  const double guess = std::log(fluid.CriticalTemperature() / reference.CriticalTemperature());
  double lo = std::max(lowest, guess - 0.02), hi = std::min(highest, guess + 0.02);
  double gLo = 0, gHi = 0;
  if (lo >= hi || !mismatch(lo, gLo) || !mismatch(hi, gHi))
    return NoConformalState(fluid, reference, T, own.Dv);
  for (double width = 0.04; gLo < 0 && lo > lowest; width *= 2) {
    lo = std::max(lowest, lo - width);
    if (!mismatch(lo, gLo)) return NoConformalState(fluid, reference, T, own.Dv);
  }
  for (double width = 0.04; gHi > 0 && hi < highest; width *= 2) {
    hi = std::min(highest, hi + width);
    if (!mismatch(hi, gHi)) return NoConformalState(fluid, reference, T, own.Dv);
  }
  if (gLo < 0 || gHi > 0) return NoConformalState(fluid, reference, T, own.Dv);
  double lnF = 0;
  if (!BracketedRoot(mismatch, lo, gLo, hi, gHi, kSaturationTolerance, kSaturationTolerance,
                     kMaxIterations, lnF))
    return NoConformalState(fluid, reference, T, own.Dv);
  out.f = std::exp(lnF);
  out.h = h;  // of the last evaluation, the root
  return {};
}

// Equal residual Helmholtz energy and compressibility factor, Newton on ln T0 and ln D0.
Error ConformalShapeFactors(const HelmholtzFluid& fluid, const HelmholtzFluid& reference, double T,
                            double D, ShapeFactors guess, ShapeFactors& out) {
  const double Dmatch = std::max(D, kLowestMatchingDensity * fluid.CriticalDensity());
  const Residuals target = Evaluate(fluid, T, Dmatch);
  double lnT0 = std::log(T / guess.f);
  double lnD0 = std::log(Dmatch * guess.h);
  for (int i = 0; i < kMaxIterations; ++i) {
    const Residuals r = Evaluate(reference, std::exp(lnT0), std::exp(lnD0));
    const double F1 = r.alpha - target.alpha, F2 = r.z - target.z;
    const double det = r.dAlphaDlnT * r.dZDlnD - r.dAlphaDlnD * r.dZDlnT;
    if (!std::isfinite(det) || det == 0) break;
    double dT = -(F1 * r.dZDlnD - F2 * r.dAlphaDlnD) / det;
    double dD = -(r.dAlphaDlnT * F2 - r.dZDlnT * F1) / det;
    const double largest = std::max(std::abs(dT), std::abs(dD));
    if (largest > 0.2) {  // keep far steps inside the reference's range
      dT *= 0.2 / largest;
      dD *= 0.2 / largest;
    }
    lnT0 += dT;
    lnD0 += dD;
    if (largest < kTolerance) {
      out.f = T / std::exp(lnT0);
      out.h = std::exp(lnD0) / Dmatch;
      return {};
    }
  }
  return NoConformalState(fluid, reference, T, D);
}

}  // namespace

Error SolveShapeFactors(const HelmholtzFluid& fluid, const HelmholtzFluid& reference, double T,
                        double D, ShapeFactors& out) {
  const bool subcritical = T < fluid.CriticalTemperature();
  if (subcritical && D < fluid.CriticalDensity())
    return SaturationShapeFactors(fluid, reference, T, out);
  const ShapeFactors critical{fluid.CriticalTemperature() / reference.CriticalTemperature(),
                              reference.CriticalDensity() / fluid.CriticalDensity()};
  if (!ConformalShapeFactors(fluid, reference, T, D, critical, out)) return {};
  // A liquid far from the critical point may need a start nearer to its own conformal state.
  ShapeFactors saturation;
  if (!subcritical || SaturationShapeFactors(fluid, reference, T, saturation))
    return NoConformalState(fluid, reference, T, D);
  if (!ConformalShapeFactors(fluid, reference, T, D, saturation, out)) return {};
  // Inside the fluid's own two-phase region (a mixture component at the mixture's density)
  // the saturation boundary serves; a true liquid state without a conformal state is an error.
  PureSaturation own;
  if (SaturateAtT(fluid, T, own) || D >= own.Dl) return NoConformalState(fluid, reference, T, D);
  out = saturation;
  return {};
}

Error LoadReferenceFluid(std::string_view fileName, std::shared_ptr<const HelmholtzFluid>& fluid) {
  // Reference fluids are read once per process and shared: their equations never change.
  static std::mutex guard;
  static std::map<std::string, std::shared_ptr<const HelmholtzFluid>, std::less<>> loaded;
  const std::lock_guard lock(guard);
  if (const auto found = loaded.find(fileName); found != loaded.end()) {
    fluid = found->second;
    return {};
  }
  Error error;
  const auto file = FindFluidFile(fileName, error);
  if (error) return error;
  fluid = ReadFluidFile(file, error);
  if (error) return error;
  if (!fluid)
    return {kBadFluidFile, "the reference fluid " + std::string(fileName) + " cannot be read"};
  loaded.emplace(std::string(fileName), fluid);
  return {};
}

}  // namespace fluidlib
