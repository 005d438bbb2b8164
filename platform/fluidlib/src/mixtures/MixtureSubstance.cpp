/*
 * Answers the library's property requests for a mixture by passing them to the flash, the density
 * solver or the transport model. Saturation results are copied from the flash's own equilibrium
 * record into the public one. Density, critical point and transport check the composition first,
 * because the mixture at that composition is built or used right after. Errors are returned as
 * they arise, and an empty Error means success.
 */
#include "mixtures/MixtureSubstance.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "mixtures/MixtureAtComposition.h"
#include "purefluid/DensitySolver.h"
#include "purefluid/PureState.h"
#include "transport/Transport.h"

namespace fluidlib {
namespace {

void CopySaturation(const MixtureEquilibrium& eq, SaturationState& out) {
  out.T = eq.T;
  out.p = eq.p;
  out.Dl = eq.Dl;
  out.Dv = eq.Dv;
  out.x = eq.x;
  out.y = eq.y;
}

}  // namespace

Error MixtureSubstance::SaturationAtT(double T, const Composition& z, int kph,
                                      SaturationState& out) const {
  MixtureEquilibrium eq;
  // On failure out keeps its previous contents, since the copy comes after this return.
  if (Error error = flash_.SaturationAtT(T, z, kph, eq)) return error;
  CopySaturation(eq, out);
  return {};
}

Error MixtureSubstance::SaturationAtP(double p, const Composition& z, int kph,
                                      SaturationState& out) const {
  MixtureEquilibrium eq;
  if (Error error = flash_.SaturationAtP(p, z, kph, eq)) return error;
  CopySaturation(eq, out);
  return {};
}

Error MixtureSubstance::DensityTP(double T, double p, const Composition& z, int kph,
                                  double& D) const {
  if (Error error = CheckMixtureComposition(*model_, z)) return error;
  if (kph != 1 && kph != 2)
    return {kBadArgument,
            "phase flag " + std::to_string(kph) + " is neither 1 (liquid) nor 2 (vapour)"};
  const MixtureAtComposition mixture(*model_, z);
  // Finiteness is tested explicitly because a NaN compares false with both limits and would
  // otherwise pass.
  if (!std::isfinite(T) || T < mixture.TripleTemperature() || T > mixture.MaximumTemperature() ||
      !std::isfinite(p) || p <= 0 || p > mixture.MaximumPressure())
    return {kOutOfRange, "the state at " + MessageNumber(T) + " K and " + MessageNumber(p) +
                             " kPa is outside the range of " + model_->Name()};
  // The flag picks the branch only below the mixture's critical temperature; above it SolveDensity
  // treats both roots as one.
  return SolveDensity(mixture, T, p, kph == 1 ? DensityRoot::Liquid : DensityRoot::Vapour, D);
}

Error MixtureSubstance::Critical(const Composition& z, double& Tc, double& pc, double& Dc) const {
  if (Error error = CheckMixtureComposition(*model_, z)) return error;
  const MixtureAtComposition mixture(*model_, z);
  Tc = mixture.CriticalTemperature();
  Dc = mixture.CriticalDensity();
  pc = mixture.CriticalPressure();
  return {};
}

Error MixtureSubstance::Transport(double T, double D, const Composition& z, double& eta,
                                  double& tcx) const {
  if (Error error = CheckMixtureComposition(*model_, z)) return error;
  // Where no boundary is found at T (the critical region) the state passes, as for a pure
  // fluid next to its critical point.
  MixtureEquilibrium bubble, dew;
  // An Error converts to true on failure, so the region check runs only when both boundaries were
  // found. The bubble point's liquid and the dew point's vapour both have the feed's composition,
  // so their densities bound the two-phase range at T.
  if (!flash_.SaturationAtT(T, z, 1, bubble) && !flash_.SaturationAtT(T, z, 2, dew))
    if (Error error = CheckOutsideTwoPhaseRegion(model_->Name(), T, D, dew.Dv, bubble.Dl))
      return error;
  return MixtureTransport(model_->Components(), z, T, D, eta, tcx);
}

}  // namespace fluidlib
