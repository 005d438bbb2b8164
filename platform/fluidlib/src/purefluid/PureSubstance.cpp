/*
 * Adapts the pure-fluid solvers to the common Substance interface. Each method checks the
 * composition first, then the phase flag where it takes one, and hands the fluid to a free
 * function that does the numerical work. The first error ends the call and is returned unchanged.
 * No results are kept between calls.
 */
#include "purefluid/PureSubstance.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/DensitySolver.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureFlashStates.h"
#include "purefluid/PureSaturation.h"
#include "transport/Transport.h"

namespace fluidlib {
namespace {

// A pure fluid has one saturation line: bubble and dew points coincide.
Error CheckPhaseFlag(int kph) {
  // The saturation methods check the flag but do not use it further, since both values give the
  // same line; in DensityTP it selects the density root.
  if (kph != 1 && kph != 2)
    return {kBadArgument, "phase flag " + std::to_string(kph) + " is not 1 (bubble) or 2 (dew)"};
  return {};
}

// A pure fluid needs no composition, but a caller's that is not a number is a fault to
// report rather than to pass over.
Error CheckComposition(const Composition& z) {
  // Only the first entry is read, and any finite value passes, 0 or 0.5 included; it never enters
  // the calculation. NaN and infinities are refused.
  if (!std::isfinite(z[0]))
    return {kBadArgument, "the mole fraction " + MessageNumber(z[0]) + " is not a number"};
  return {};
}

SaturationState ToSaturationState(const PureSaturation& sat) {
  SaturationState out;
  out.T = sat.T;
  out.p = sat.p;
  out.Dl = sat.Dl;
  out.Dv = sat.Dv;
  // Both phases consist wholly of the single component, so just the first mole fractions are set;
  // other entries keep the defaults of SaturationState.
  out.x[0] = out.y[0] = 1;
  return out;
}

}  // namespace

// The pointer is not tested here, and the methods dereference it without a check, so it must not
// be null.
PureSubstance::PureSubstance(std::shared_ptr<const HelmholtzFluid> fluid)
    : fluid_(std::move(fluid)) {}

Error PureSubstance::SaturationAtT(double T, const Composition& z, int kph,
                                   SaturationState& out) const {
  if (Error error = CheckComposition(z)) return error;
  if (Error error = CheckPhaseFlag(kph)) return error;
  // Solved into a local first: if SaturateAtT fails, the caller's out keeps its old contents.
  PureSaturation sat;
  if (Error error = SaturateAtT(*fluid_, T, sat)) return error;
  out = ToSaturationState(sat);
  return {};
}

Error PureSubstance::SaturationAtP(double p, const Composition& z, int kph,
                                   SaturationState& out) const {
  if (Error error = CheckComposition(z)) return error;
  if (Error error = CheckPhaseFlag(kph)) return error;
  PureSaturation sat;
  if (Error error = SaturateAtP(*fluid_, p, sat)) return error;
  out = ToSaturationState(sat);
  return {};
}

Error PureSubstance::FlashTP(double T, double p, const Composition& z, FlashState& out) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFlashTP(*fluid_, T, p, out);
}
Error PureSubstance::FlashTD(double T, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFlashTD(*fluid_, T, D, out);
}
Error PureSubstance::FlashPD(double p, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFlashPD(*fluid_, p, D, out);
}
Error PureSubstance::FlashPH(double p, double h, const Composition& z, FlashState& out) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFlashPH(*fluid_, p, h, out);
}
Error PureSubstance::FlashPS(double p, double s, const Composition& z, FlashState& out) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFlashPS(*fluid_, p, s, out);
}

Error PureSubstance::DensityTP(double T, double p, const Composition& z, int kph, double& D) const {
  if (Error error = CheckComposition(z)) return error;
  if (Error error = CheckPhaseFlag(kph)) return error;
  // Temperature and pressure are checked before the solver starts, so a bad input is reported as
  // such and not as a failed search for a density.
  if (Error error = CheckTemperature(*fluid_, T)) return error;
  if (Error error = CheckPressure(*fluid_, p)) return error;
  // The flag has passed CheckPhaseFlag, so anything other than 1 is 2 here: 1 asks for the liquid
  // root, 2 for the vapour root.
  return SolveDensity(*fluid_, T, p, kph == 1 ? DensityRoot::Liquid : DensityRoot::Vapour, D);
}

Error PureSubstance::Critical(const Composition& z, double& Tc, double& pc, double& Dc) const {
  if (Error error = CheckComposition(z)) return error;
  // Constants of the fluid, the same for every composition; the outputs are left untouched if the
  // composition is refused.
  Tc = fluid_->CriticalTemperature();
  pc = fluid_->CriticalPressure();
  Dc = fluid_->CriticalDensity();
  return {};
}

Error PureSubstance::Transport(double T, double D, const Composition& z, double& eta,
                               double& tcx) const {
  if (Error error = CheckComposition(z)) return error;
  return PureFluidTransport(*fluid_, T, D, eta, tcx);
}

}  // namespace fluidlib
