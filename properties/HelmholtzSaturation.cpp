#include "properties/HelmholtzSaturation.h"

#include <cmath>

#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzFitValues.h"
#include "properties/HelmholtzSolve.h"
#include "properties/HelmholtzState.h"

namespace {

// Temperature at which the ancillary gives P: Newton on ln P in tau from the fit's temperature.
double AncillaryTemperature(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc,
                            double P, double start) {
  const double lnP = std::log(P);
  double tau = eq.Tc / RequireNumber(start, "saturation temperature");
  for (int step = 0; step < HELMHOLTZ_MAX_STEPS; ++step) {
    const double f = std::log(AncillaryPressure(eq, anc, tau)) - lnP;
    const double next =
        RequireNumber(tau - f / AncillaryLogPressureDerivative(anc, tau), "saturation temperature");
    if (std::abs(next - tau) <= 1e-12 * tau) {
      const double T = eq.Tc / next;
      if (!(T < eq.Tc)) break;
      return T;
    }
    tau = next;
  }
  throw HelmholtzFailure{"The Helmholtz routines found no saturation temperature at P = " +
                         FormatValue(P) + " kPa."};
}

HelmholtzSaturatedPhase Phase(const HelmholtzEquation& eq, double P, double T, double start) {
  HelmholtzSaturatedPhase phase;
  phase.T = T;
  phase.D = HelmholtzDensityStep(eq, T, P, start, HELMHOLTZ_TOLERANCE / eq.rhoc);
  const HelmholtzProperties p = PropertiesAt(eq, P, phase.D / eq.rhoc, eq.Tc / T);
  phase.h = RequireNumber(p.h, "saturated enthalpy", false);
  phase.s = RequireNumber(p.s, "saturated entropy", false);
  phase.cp = RequireNumber(p.cp, "saturated heat capacity");
  phase.cv = RequireNumber(p.cv, "saturated heat capacity");
  return phase;
}

HelmholtzSaturation Compute(const HelmholtzState& state, double P) {
  const HelmholtzEquation& eq = state.equation;
  const HelmholtzSaturationFits& fits = state.fits;
  if (!(P > 0 && P < eq.pc)) {
    throw HelmholtzFailure{"The pressure " + FormatValue(P) +
                           " kPa is not below the critical pressure " + FormatValue(eq.pc) +
                           " kPa; the Helmholtz routines give no saturated state."};
  }
  const HelmholtzFitValues fit{eq, fits};
  const double Tb = AncillaryTemperature(eq, fits.bubblePressure, P, fit.BubbleTemperature(P));
  const bool oneLine = fits.bubblePressure.N == fits.dewPressure.N &&
                       fits.bubblePressure.t == fits.dewPressure.t;
  const double Td =
      oneLine ? Tb : AncillaryTemperature(eq, fits.dewPressure, P, fit.DewTemperature(P));
  HelmholtzSaturation sat;
  sat.P = P;
  sat.liquid = Phase(eq, P, Tb, fit.LiquidDensity(Tb));
  sat.vapour = Phase(eq, P, Td, fit.VapourDensity(Td, P));
  if (!(sat.liquid.D > sat.vapour.D)) {
    throw HelmholtzFailure{"The Helmholtz routines found no distinct liquid and vapour at P = " +
                           FormatValue(P) + " kPa."};
  }
  return sat;
}

}  // namespace

HelmholtzSaturation HelmholtzSaturationAt(double P) {
  RequireHelmholtzEquation();
  HelmholtzState& state = Helmholtz();
  HelmholtzSaturationMemory& memory = state.saturation;
  for (int i = 0; i < memory.count; ++i) {
    if (memory.kept[i].P == P) return memory.kept[i];
  }
  const HelmholtzSaturation sat = Compute(state, P);
  memory.kept[memory.next] = sat;
  memory.next = (memory.next + 1) % HelmholtzSaturationMemory::kSize;
  if (memory.count < HelmholtzSaturationMemory::kSize) ++memory.count;
  return sat;
}
