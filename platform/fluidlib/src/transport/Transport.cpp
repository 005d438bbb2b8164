/*
 * Computes a pure fluid's viscosity and thermal conductivity at T and D after refusing states for
 * which they are not defined. Each property is a dilute-gas part plus a residual; the conductivity
 * also gets a critical enhancement, which needs the finished viscosity and so comes last. The
 * outputs are written only after the final check, so on an error the caller's eta and tcx keep
 * their values.
 */
#include "transport/Transport.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/PureSaturation.h"
#include "transport/TransportConductivity.h"
#include "transport/TransportFluid.h"

namespace fluidlib {
namespace {

constexpr double kMicro = 1e6;

Error CheckResult(const HelmholtzFluid& fluid, double eta, double tcx) {
  // Finiteness is tested separately because NaN compares false with <= 0 and would pass.
  if (!std::isfinite(eta) || !std::isfinite(tcx) || eta <= 0 || tcx <= 0)
    return {kOutOfRange,
            "the transport correlations of " + fluid.Name() + " give no valid value at this state"};
  return {};
}

// Transport properties belong to single phases: a state inside the saturation dome has none.
Error CheckSinglePhase(const HelmholtzFluid& fluid, double T, double D) {
  // There is no dome from the critical temperature upwards, and zero density is the dilute-gas
  // limit.
  if (T >= fluid.CriticalTemperature() || D == 0) return {};
  // The ancillary estimates settle most states without a saturation solve.
  if (D > 1.05 * fluid.SaturatedLiquidDensityEstimate(T) ||
      D < 0.95 * fluid.SaturatedVapourDensityEstimate(T))
    return {};
  // With estimates of 20 and 1 mol/L, densities from 0.95 to 21 get as far as this solve.
  PureSaturation sat;
  if (SaturateAtT(fluid, T, sat)) return {};  // undecided next to the critical point: allow
  return CheckOutsideTwoPhaseRegion(fluid.Name(), T, D, sat.Dv, sat.Dl);
}

}  // namespace

Error CheckOutsideTwoPhaseRegion(const std::string& name, double T, double D, double Dv,
                                 double Dl) {
  constexpr double kMargin = 1e-4;  // saturated states from the caller's own solve pass
  // The refused band is narrowed at both ends: for Dv = 1 and Dl = 20 it runs from 1.0001 to
  // 19.998 mol/L.
  if (D > (1 + kMargin) * Dv && D < (1 - kMargin) * Dl)
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L at " + MessageNumber(T) +
                             " K is inside the two-phase region of " + name};
  return {};
}

Error PureFluidTransport(const HelmholtzFluid& fluid, double T, double D, double& eta,
                         double& tcx) {
  FluidModel model;
  if (Error error = FindFluidModel(fluid, model)) return error;
  if (Error error = CheckTransportState(fluid, T, D)) return error;
  if (Error error = CheckSinglePhase(fluid, T, D)) return error;
  double etaResidual = 0, tcxResidual = 0;
  if (Error error = ResidualsOf(model, T, D, etaResidual, tcxResidual)) return error;

  // Kept in Pa s because CriticalConductivity divides by it in SI units; only the output is
  // scaled, 1.2e-5 Pa s becoming 12 uPa s.
  const double viscosity = DiluteViscosityOf(model, T) + etaResidual;
  const double conductivity =
      DiluteConductivityOf(model, T) + tcxResidual +
      CriticalConductivity(CriticalEnhancementOf(model), fluid, T, D, viscosity);
  if (Error error = CheckResult(fluid, viscosity, conductivity)) return error;
  eta = viscosity * kMicro;
  tcx = conductivity;
  return {};
}

}  // namespace fluidlib
