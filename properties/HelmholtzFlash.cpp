#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzFitValues.h"
#include "properties/HelmholtzSaturation.h"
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
  bool finished = false;  // every property written
  std::optional<HelmholtzDerivatives> evaluated;  // the terms at the final T and D, if kept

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

  HelmholtzFailure NoConvergence() const {
    return HelmholtzFailure{"The Helmholtz routines did not converge (state kind " +
                            std::to_string(kind) + ", P = " + FormatValue(P) + " kPa)."};
  }

  void Take(const HelmholtzSaturatedPhase& phase, double q) {
    v = {phase.T, phase.D, phase.h, phase.s, phase.cp, phase.cv, q};
    finished = true;
  }

  void SaturatedByTemperature(bool vapour) {
    RequireBelowCritical(v.T);
    const auto& anc = vapour ? Helmholtz().fits.dewPressure : Helmholtz().fits.bubblePressure;
    P = RequireNumber(AncillaryPressure(eq, anc, eq.Tc / v.T), "saturation pressure");
    const double start = vapour ? fit.VapourDensity(v.T, P) : fit.LiquidDensity(v.T);
    v.D = DensityStep(v.T, start);
    // Coexisting phases lie on either side of the critical density. Near the critical point
    // the steps from the fit's start can end on the other phase's root.
    if (vapour ? v.D >= eq.rhoc : v.D <= eq.rhoc) {
      throw HelmholtzFailure{std::string("The Helmholtz routines found no saturated ") +
                             (vapour ? "vapour" : "liquid") + " at T = " + FormatValue(v.T) +
                             " K."};
    }
    v.q = vapour ? 1 : 0;
  }

  void SaturatedByPressure(bool vapour) {
    const HelmholtzSaturation sat = HelmholtzSaturationAt(P);
    Take(vapour ? sat.vapour : sat.liquid, vapour ? 1 : 0);
  }

  void TwoPhase(const HelmholtzSaturation& sat, int by, double X) {
    const double given[] = {v.T, v.h, v.s};
    v = HelmholtzTwoPhaseState(by, sat, X);
    if (by == 1) v.T = given[0];
    if (by == 2) v.h = given[1];
    if (by == 3) v.s = given[2];
    twoPhase = true;
  }

  // The phase by the saturation at P; at and above the critical pressure, where there is
  // none, by the temperature fits.
  void ByTemperatureAndPressure() {
    RequireNumber(v.T, "temperature");
    double Tb = 0, Td = 0, vapourStart = 0;
    if (P < eq.pc) {
      const HelmholtzSaturation sat = HelmholtzSaturationAt(P);
      Tb = sat.liquid.T;
      Td = sat.vapour.T;
      if (Tb < v.T && v.T < Td) return TwoPhase(sat, 1, v.T);
      vapourStart = sat.vapour.D * Td / v.T;  // the dew point's compressibility
    } else {
      Td = RequireNumber(fit.DewTemperature(P), "dew temperature");
      vapourStart = VapourStart(v.T);
    }
    const bool vapour = v.T >= Td;
    const double start = vapour ? vapourStart : fit.LiquidDensity(v.T);
    v.D = DensityStep(v.T, start);
    v.q = vapour ? 1 : 0;
  }

  void ByPressureAndDensity() {
    const double Td = P < eq.pc ? HelmholtzSaturationAt(P).vapour.T
                                : RequireNumber(fit.DewTemperature(P), "dew temperature");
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

  // Kinds 7, 8 and 9 in one phase: Newton steps on T and D together, for the pressure and for
  // h or s, from a state of the phase of q. A step that would leave that phase's branch
  // (dp/dD <= 0) is halved, so the answer is never the unstable root between the phases.
  void ByPressureAndCaloric(bool byEntropy, double startT, double startD, bool vapour) {
    double tau = eq.Tc / RequireNumber(startT, "start temperature");
    double delta = RequireNumber(startD, "start density") / eq.rhoc;
    const double reducedP = P / (eq.rhoc * R * eq.Tc);  // P / (rhoc R T) = reducedP tau
    const double target = byEntropy ? v.s / R : v.h / (R * eq.Tc);
    v.q = vapour ? 1 : 0;
    HelmholtzDerivatives a = EvaluateHelmholtz(eq, delta, tau);
    for (int pass = 0;; ++pass) {
      if (pass == HELMHOLTZ_MAX_STEPS) throw NoConvergence();
      const double Z = 1 + delta * a.ar_d;
      const double pressureSlope = 1 + 2 * delta * a.ar_d + delta * delta * a.ar_dd;
      // f1: pressure; f2: h / (R Tc) or s / R.
      const double f1 = delta * Z - reducedP * tau;
      const double f1d = pressureSlope, f1t = delta * delta * a.ar_dt - reducedP;
      double f2, f2d, f2t;
      if (byEntropy) {
        f2 = tau * (a.a0_t + a.ar_t) - a.a0 - a.ar - target;
        f2d = tau * a.ar_dt - 1 / delta - a.ar_d;
        f2t = tau * (a.a0_tt + a.ar_tt);
      } else {
        f2 = Z / tau + a.a0_t + a.ar_t - target;
        f2d = (a.ar_d + delta * a.ar_dd) / tau + a.ar_dt;
        f2t = delta * a.ar_dt / tau - Z / (tau * tau) + a.a0_tt + a.ar_tt;
      }
      const double det = f1d * f2t - f1t * f2d;
      double dDelta = -(f1 * f2t - f1t * f2) / det;
      double dTau = -(f1d * f2 - f1 * f2d) / det;
      if (!std::isfinite(dDelta) || !std::isfinite(dTau)) throw NoConvergence();
      const double scale =
          std::min({1.0, 0.2 * tau / std::abs(dTau), 0.5 * delta / std::abs(dDelta)});
      dDelta *= scale;
      dTau *= scale;
      const double T = eq.Tc / tau, nextT = eq.Tc / (tau + dTau);
      // Converged: the state evaluated last is within the tolerance, and its terms serve.
      if (std::abs(nextT - T) <= HELMHOLTZ_TOLERANCE &&
          std::abs(dDelta) * eq.rhoc <= HELMHOLTZ_TOLERANCE) {
        evaluated = a;
        break;
      }
      for (int back = 0;; ++back) {
        a = EvaluateHelmholtz(eq, delta + dDelta, tau + dTau);
        const double d = delta + dDelta;
        if (1 + 2 * d * a.ar_d + d * d * a.ar_dd > 0 && std::isfinite(a.ar)) break;
        if (back == 60) throw NoConvergence();
        dDelta *= 0.5;
        dTau *= 0.5;
      }
      delta += dDelta;
      tau += dTau;
    }
    v.T = eq.Tc / tau;
    v.D = delta * eq.rhoc;
  }

  void ByPressureAndEnthalpy() {
    const HelmholtzSaturation sat = HelmholtzSaturationAt(P);
    const HelmholtzSaturatedPhase& l = sat.liquid;
    const HelmholtzSaturatedPhase& g = sat.vapour;
    if (v.h >= g.h) return ByPressureAndCaloric(false, g.T, g.D, true);
    if (kind == STATE_PH) {
      if (v.h > l.h) return TwoPhase(sat, 2, v.h);
      return ByPressureAndCaloric(false, l.T, l.D, false);
    }
    // Kind 9 stays on the liquid side below hv, from the temperature it was given.
    const double T = RequireNumber(v.T, "start temperature");
    ByPressureAndCaloric(false, T, T < eq.Tc ? std::max(fit.LiquidDensity(T), l.D) : l.D, false);
  }

  void ByPressureAndEntropy() {
    const HelmholtzSaturation sat = HelmholtzSaturationAt(P);
    const HelmholtzSaturatedPhase& l = sat.liquid;
    const HelmholtzSaturatedPhase& g = sat.vapour;
    if (v.s >= g.s) return ByPressureAndCaloric(true, g.T, g.D, true);
    if (v.s > l.s) return TwoPhase(sat, 3, v.s);
    ByPressureAndCaloric(true, l.T, l.D, false);
  }

  void Run() {
    switch (kind) {
      case STATE_SAT_VAPOR_T:
        return SaturatedByTemperature(true);
      case STATE_SAT_LIQUID_T:
        return SaturatedByTemperature(false);
      case STATE_SAT_VAPOR_P:
        return SaturatedByPressure(true);
      case STATE_SAT_LIQUID_P:
        return SaturatedByPressure(false);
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
    const double delta = v.D / eq.rhoc, tau = eq.Tc / v.T;
    const HelmholtzProperties p = evaluated ? PropertiesAt(eq, P, delta, tau, *evaluated)
                                            : PropertiesAt(eq, P, delta, tau);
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
    Flash flash{state.equation, {state.equation, state.fits}, kind, *P,
                {*T, *D, *h, *s, *cp, *cv, *q}, false, false, std::nullopt};
    flash.Run();
    if (!flash.twoPhase && !flash.finished) flash.FinishSinglePhase();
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
