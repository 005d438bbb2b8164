#include <cmath>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzFitValues.h"
#include "properties/HelmholtzSolve.h"
#include "properties/HelmholtzState.h"
#include "properties/RefrigState.h"

namespace {

constexpr double R = HELMHOLTZ_GAS_CONSTANT;

struct Flash {
  const HelmholtzEquation& eq;
  HelmholtzFitValues fit;
  int kind;
  double P;
  HelmholtzStateValues v;
  bool twoPhase = false;

  double DensityStep(double T, double D) const {
    return HelmholtzDensityStep(eq, T, P, D, HELMHOLTZ_TOLERANCE / eq.rhoc);
  }

  // Vapour start; above the critical temperature the fit has no value, the ideal gas serves.
  double VapourStart(double T) const { return T < eq.Tc ? fit.VapourDensity(T, P) : P / (R * T); }

  void RequireBelowCritical(double T) const {
    if (!(T > 0 && T < eq.Tc)) {
      throw HelmholtzFailure{"The saturation temperature " + FormatValue(T) +
                             " K is not below the critical temperature " + FormatValue(eq.Tc) +
                             " K; the Helmholtz routines give no saturated state."};
    }
  }

  void RequireBelowCriticalPressure() const {
    if (!(P > 0 && P < eq.pc)) {
      throw HelmholtzFailure{"The pressure " + FormatValue(P) +
                             " kPa is not below the critical pressure " + FormatValue(eq.pc) +
                             " kPa; the Helmholtz routines give no saturated state."};
    }
  }

  // Saturation temperature at P by the ancillary (dew or bubble).
  double SaturationTemperature(bool dew) const {
    RequireBelowCriticalPressure();
    const auto& anc = dew ? Helmholtz().fits.dewPressure : Helmholtz().fits.bubblePressure;
    const double start = dew ? fit.DewTemperature(P) : fit.BubbleTemperature(P);
    double tau = eq.Tc / RequireNumber(start, "saturation temperature");
    for (int step = 0; step < HELMHOLTZ_MAX_STEPS; ++step) {
      const double next = RequireNumber(
          tau - 0.5 * (AncillaryPressure(eq, anc, tau) - P) / AncillaryPressureSlope(eq, anc, tau),
          "saturation temperature");
      if (std::abs(next - tau) <= HELMHOLTZ_TOLERANCE) return eq.Tc / next;
      tau = next;
    }
    throw NoConvergence();
  }

  HelmholtzFailure NoConvergence() const {
    return HelmholtzFailure{"The Helmholtz routines did not converge (state kind " +
                            std::to_string(kind) + ", P = " + FormatValue(P) + " kPa)."};
  }

  void Saturated(bool vapour, bool byTemperature) {
    if (byTemperature) {
      RequireBelowCritical(v.T);
      const auto& anc = vapour ? Helmholtz().fits.dewPressure : Helmholtz().fits.bubblePressure;
      P = RequireNumber(AncillaryPressure(eq, anc, eq.Tc / v.T), "saturation pressure");
    } else {
      v.T = SaturationTemperature(vapour);
      RequireBelowCritical(v.T);
    }
    const double start = vapour ? fit.VapourDensity(v.T, P) : fit.LiquidDensity(v.T);
    v.D = DensityStep(v.T, start);
    v.q = vapour ? 1 : 0;
  }

  void TwoPhase(int by, double X) {
    const double given[] = {v.T, v.h, v.s};
    v = HelmholtzTwoPhaseState(by, P, X);
    if (by == 1) v.T = given[0];
    if (by == 2) v.h = given[1];
    if (by == 3) v.s = given[2];
    twoPhase = true;
  }

  void ByTemperatureAndPressure() {
    const double Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
    const double Tb = RequireNumber(fit.BubbleTemperature(P), "bubble temperature");
    if (Tb < v.T && v.T < Td) return TwoPhase(1, v.T);
    const bool vapour = v.T >= Td;
    const double start = vapour ? VapourStart(v.T) : fit.LiquidDensity(v.T);
    v.D = DensityStep(v.T, start);
    v.q = vapour ? 1 : 0;
  }

  void ByPressureAndDensity() {
    const double Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
    const double delta = RequireNumber(v.D, "density") / eq.rhoc;
    double tau = eq.Tc / RequireNumber(fit.BubbleTemperature(P), "bubble temperature");
    const double reduced = P / (v.D * R * eq.Tc);
    for (int step = 0;; ++step) {
      if (step == HELMHOLTZ_MAX_STEPS) throw NoConvergence();
      const HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
      const double f = reduced * tau - 1 - delta * a.ar_d;
      const double slope = reduced - delta * a.ar_dt;
      const double next = RequireNumber(tau - 0.5 * f / slope, "temperature");
      const bool done = std::abs(next - tau) <= HELMHOLTZ_TOLERANCE;
      tau = next;
      if (done) break;
    }
    v.T = eq.Tc / tau;
    v.q = v.T >= Td ? 1 : 0;
  }

  // Kinds 7, 8 and 9: temperature at fixed density, then density at that temperature.
  void ByPressureAndCaloric(bool byEntropy, double startT, bool vapour) {
    double T = RequireNumber(startT, "start temperature");
    double D = RequireNumber(vapour ? VapourStart(T) : fit.LiquidDensity(T), "start density");
    v.q = vapour ? 1 : 0;
    for (int pass = 0;; ++pass) {
      if (pass == HELMHOLTZ_MAX_PASSES) throw NoConvergence();
      const double delta = D / eq.rhoc;
      double tau = eq.Tc / T;
      for (int step = 0;; ++step) {
        if (step == HELMHOLTZ_MAX_STEPS) throw NoConvergence();
        const HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
        double f, slope;
        if (byEntropy) {
          f = tau * (a.a0_t + a.ar_t) - a.a0 - a.ar - v.s / R;
          slope = tau * (a.a0_tt + a.ar_tt);
        } else {
          f = a.a0_t + a.ar_t + P / (D * R * eq.Tc) - v.h / (R * eq.Tc);
          slope = a.a0_tt + a.ar_tt;
        }
        const double next = RequireNumber(tau - 0.5 * f / slope, "temperature");
        const bool done = std::abs(next - tau) <= HELMHOLTZ_TOLERANCE;
        tau = next;
        if (done) break;
      }
      const double newT = eq.Tc / tau;
      const double newD = HelmholtzDensityStep(eq, newT, P, D, HELMHOLTZ_TOLERANCE);
      const bool done =
          std::abs(newT - T) <= HELMHOLTZ_TOLERANCE && std::abs(newD - D) <= HELMHOLTZ_TOLERANCE;
      T = newT;
      D = newD;
      if (done) break;
    }
    v.T = T;
    v.D = D;
  }

  void ByPressureAndEnthalpy() {
    const double Tb = RequireNumber(fit.BubbleTemperature(P), "bubble temperature");
    const double Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
    const double hl = RequireNumber(fit.LiquidEnthalpy(Tb), "liquid enthalpy", false);
    const double hv = RequireNumber(fit.VapourEnthalpy(Td), "vapour enthalpy", false);
    if (v.h >= hv) return ByPressureAndCaloric(false, Td + 1, true);
    if (hl < v.h && kind == STATE_PH) return TwoPhase(2, v.h);
    // Kind 9 stays on the liquid side below hv, from the temperature it was given.
    ByPressureAndCaloric(false, kind == STATE_PH ? Tb - 1 : v.T, false);
  }

  void ByPressureAndEntropy() {
    const double Tb = RequireNumber(fit.BubbleTemperature(P), "bubble temperature");
    const double Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
    const double sl = RequireNumber(fit.LiquidEntropy(Tb), "liquid entropy", false);
    const double sv = RequireNumber(fit.VapourEntropy(Td), "vapour entropy", false);
    if (sl < v.s && v.s < sv) return TwoPhase(3, v.s);
    if (v.s < sl) return ByPressureAndCaloric(true, Tb - 1, false);
    ByPressureAndCaloric(true, Td + 1, true);
  }

  void Run() {
    switch (kind) {
      case STATE_SAT_VAPOR_T:
        return Saturated(true, true);
      case STATE_SAT_LIQUID_T:
        return Saturated(false, true);
      case STATE_SAT_VAPOR_P:
        return Saturated(true, false);
      case STATE_SAT_LIQUID_P:
        return Saturated(false, false);
      case STATE_TP:
        return ByTemperatureAndPressure();
      case STATE_PD:
        return ByPressureAndDensity();
      case STATE_PH:
      case STATE_PH_ALT:
        return ByPressureAndEnthalpy();
      case STATE_PS:
        return ByPressureAndEntropy();
      default:
        throw HelmholtzFailure{"The Helmholtz routines have no state kind " + std::to_string(kind) +
                               "."};
    }
  }

  // h and s from the relations unless the kind gave them.
  void FinishSinglePhase() {
    const HelmholtzProperties p = PropertiesAt(eq, P, v.D / eq.rhoc, eq.Tc / v.T);
    if (kind != STATE_PH) v.h = p.h;
    if (kind != STATE_PS) v.s = p.s;
    v.cp = p.cp;
    v.cv = p.cv;
    for (double value : {v.T, v.D, v.h, v.s, v.cp, v.cv}) RequireNumber(value, "property", false);
  }
};

}  // namespace

int HelmholtzFlash(int kind, double* T, double* P, double* D, double* h, double* s, double* cp,
                   double* cv, double* q) {
  try {
    RequireHelmholtzEquation();
    const HelmholtzState& state = Helmholtz();
    Flash flash{state.equation, {state.equation, state.fits}, kind, *P, {}};
    flash.v = {*T, *D, *h, *s, *cp, *cv, *q};
    flash.Run();
    if (!flash.twoPhase) flash.FinishSinglePhase();
    *T = flash.v.T;
    *P = flash.P;
    *D = flash.v.D;
    *h = flash.v.h;
    *s = flash.v.s;
    *cp = flash.v.cp;
    *cv = flash.v.cv;
    *q = flash.v.q;
    return flash.twoPhase || flash.v.q != 0 ? 1 : 0;
  } catch (const HelmholtzFailure& failure) {
    HelmholtzFail(failure.message);
    return REFRIG_STATE_FAILED;
  }
}
