#include <cmath>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzFitValues.h"
#include "properties/HelmholtzSolve.h"
#include "properties/HelmholtzState.h"
#include "properties/RefrigState.h"

HelmholtzStateValues HelmholtzTwoPhaseState(int by, double P, double X) {
  RequireHelmholtzEquation();
  const HelmholtzState& state = Helmholtz();
  const HelmholtzEquation& eq = state.equation;
  const HelmholtzFitValues fit{eq, state.fits};
  const double Tb = RequireNumber(fit.BubbleTemperature(P), "bubble temperature");
  const double Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
  const double hl = RequireNumber(fit.LiquidEnthalpy(Tb), "liquid enthalpy", false);
  const double hv = RequireNumber(fit.VapourEnthalpy(Td), "vapour enthalpy", false);
  const double sl = RequireNumber(fit.LiquidEntropy(Tb), "liquid entropy", false);
  const double sv = RequireNumber(fit.VapourEntropy(Td), "vapour entropy", false);
  const double Dl = RequireNumber(fit.LiquidDensity(Tb), "liquid density");
  const double Dv = RequireNumber(fit.VapourDensity(Td, P), "vapour density");
  const HelmholtzProperties liquid = PropertiesAt(eq, P, Dl / eq.rhoc, eq.Tc / Tb);
  const HelmholtzProperties vapour = PropertiesAt(eq, P, Dv / eq.rhoc, eq.Tc / Td);

  double x = 0;
  if (by == 1) x = (X - Tb) / (Td - Tb);
  if (by == 2) x = (X - hl) / (hv - hl);
  if (by == 3) x = (X - sl) / (sv - sl);
  if (!(x >= 0)) x = 0;  // also a quality that is not a number
  if (x > 1) x = 1;

  auto mean = [x](double liquidValue, double vapourValue) {
    return (1 - x) * liquidValue + x * vapourValue;
  };
  HelmholtzStateValues r;
  r.q = x;
  r.T = mean(Tb, Td);
  r.D = 1 / ((1 - x) / Dl + x / Dv);
  r.h = mean(hl, hv);
  r.s = mean(sl, sv);
  r.cp = mean(liquid.cp, vapour.cp);
  r.cv = mean(liquid.cv, vapour.cv);
  return r;
}

double HelmholtzTwoPhase(int by, double* P, double* X, double* T, double* D, double* h, double* s,
                         double* cp, double* cv) {
  try {
    const double given = *X;
    const HelmholtzStateValues r = HelmholtzTwoPhaseState(by, *P, given);
    *T = r.T;
    *D = r.D;
    *h = r.h;
    *s = r.s;
    *cp = r.cp;
    *cv = r.cv;
    *X = given;
    return r.q;
  } catch (const HelmholtzFailure& failure) {
    HelmholtzFail(failure.message);
    return REFRIG_STATE_FAILED;
  }
}
