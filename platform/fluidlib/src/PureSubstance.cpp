#include "PureSubstance.h"

#include <string>

#include "DensitySolver.h"
#include "ErrorCodes.h"
#include "PureFlash.h"
#include "PureFlashStates.h"
#include "PureSaturation.h"
#include "Transport.h"

namespace fluidlib {
namespace {

// A pure fluid has one saturation line: bubble and dew points coincide.
Error CheckPhaseFlag(int kph) {
  if (kph != 1 && kph != 2)
    return {kBadArgument, "phase flag " + std::to_string(kph) + " is not 1 (bubble) or 2 (dew)"};
  return {};
}

SaturationState ToSaturationState(const PureSaturation& sat) {
  SaturationState out;
  out.T = sat.T;
  out.p = sat.p;
  out.Dl = sat.Dl;
  out.Dv = sat.Dv;
  out.x[0] = out.y[0] = 1;
  return out;
}

}  // namespace

PureSubstance::PureSubstance(std::shared_ptr<const HelmholtzFluid> fluid)
    : fluid_(std::move(fluid)) {}

Error PureSubstance::SaturationAtT(double T, const Composition&, int kph,
                                   SaturationState& out) const {
  if (Error error = CheckPhaseFlag(kph)) return error;
  PureSaturation sat;
  if (Error error = SaturateAtT(*fluid_, T, sat)) return error;
  out = ToSaturationState(sat);
  return {};
}

Error PureSubstance::SaturationAtP(double p, const Composition&, int kph,
                                   SaturationState& out) const {
  if (Error error = CheckPhaseFlag(kph)) return error;
  PureSaturation sat;
  if (Error error = SaturateAtP(*fluid_, p, sat)) return error;
  out = ToSaturationState(sat);
  return {};
}

Error PureSubstance::FlashTP(double T, double p, const Composition&, FlashState& out) const {
  return PureFlashTP(*fluid_, T, p, out);
}
Error PureSubstance::FlashTD(double T, double D, const Composition&, FlashState& out) const {
  return PureFlashTD(*fluid_, T, D, out);
}
Error PureSubstance::FlashPD(double p, double D, const Composition&, FlashState& out) const {
  return PureFlashPD(*fluid_, p, D, out);
}
Error PureSubstance::FlashPH(double p, double h, const Composition&, FlashState& out) const {
  return PureFlashPH(*fluid_, p, h, out);
}
Error PureSubstance::FlashPS(double p, double s, const Composition&, FlashState& out) const {
  return PureFlashPS(*fluid_, p, s, out);
}

Error PureSubstance::DensityTP(double T, double p, const Composition&, int kph, double& D) const {
  if (Error error = CheckPhaseFlag(kph)) return error;
  if (Error error = CheckTemperature(*fluid_, T)) return error;
  if (Error error = CheckPressure(*fluid_, p)) return error;
  return SolveDensity(*fluid_, T, p, kph == 1 ? DensityRoot::Liquid : DensityRoot::Vapour, D);
}

Error PureSubstance::Critical(const Composition&, double& Tc, double& pc, double& Dc) const {
  Tc = fluid_->CriticalTemperature();
  pc = fluid_->CriticalPressure();
  Dc = fluid_->CriticalDensity();
  return {};
}

Error PureSubstance::Transport(double T, double D, const Composition&, double& eta,
                               double& tcx) const {
  return PureFluidTransport(*fluid_, T, D, eta, tcx);
}

}  // namespace fluidlib
