// Evaluation of the reduced Helmholtz energy of one equation and of its saturation-pressure
// ancillaries; the routines of the own equation of state share it.
#pragma once

#include "properties/HelmholtzFluidData.h"

struct HelmholtzDerivatives {
  double a0 = 0, a0_t = 0, a0_tt = 0;
  double ar = 0, ar_d = 0, ar_t = 0, ar_dd = 0, ar_tt = 0, ar_dt = 0;
};

HelmholtzDerivatives EvaluateHelmholtz(const HelmholtzEquation& eq, double delta, double tau);

// The ancillary pressure pc exp(tau sum N theta^t), theta = 1 - 1/tau, and the slope the
// saturation iteration steps with: p (tau sum t N theta^(t-1) - (tau^2/Tc) sum N theta^t).
double AncillaryPressure(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc,
                         double tau);
double AncillaryPressureSlope(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc,
                              double tau);

// d ln p / d tau of the ancillary, exact: sum N theta^t + sum t N theta^(t-1) / tau.
double AncillaryLogPressureDerivative(const SaturationPressureAncillary& anc, double tau);

// Thermodynamic properties at (delta, tau) with the pressure P of the call.
struct HelmholtzProperties {
  double h = 0, s = 0, cp = 0, cv = 0;
};
HelmholtzProperties PropertiesAt(const HelmholtzEquation& eq, double P, double delta, double tau);
HelmholtzProperties PropertiesAt(const HelmholtzEquation& eq, double P, double delta, double tau,
                                 const HelmholtzDerivatives& a);
