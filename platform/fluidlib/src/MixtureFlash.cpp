#include "MixtureFlash.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "DensitySolver.h"
#include "ErrorCodes.h"
#include "MixtureAtComposition.h"
#include "PureFlash.h"
#include "PureState.h"

namespace fluidlib {
namespace {

constexpr int kMaxIterations = 200;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Root of an increasing function on [lo, hi] with f(lo) < 0 < f(hi): Newton's step where the
// function gives a slope, else the secant through the last two points (the first step with
// firstSlope when given), each kept inside the bracket, with the Illinois step and bisection
// behind them. The caller checks the value at the root found when it could not vouch for the
// bracket.
template <class Function>
Error FindRoot(Function f, double lo, double hi, double flo, double fhi, double start,
               double tolerance, double& root, double valueTolerance = 0, double firstSlope = 0) {
  double x = std::clamp(start, lo, hi), xPrev = kNaN, vPrev = kNaN;
  int side = 0;
  for (int it = 0; it < kMaxIterations; ++it) {
    double value = 0, slope = 0;
    if (Error error = f(x, value, slope)) return error;
    if (std::abs(value) <= valueTolerance || hi - lo <= tolerance) {
      root = x;
      return {};
    }
    if (!(slope > 0)) {
      slope = it == 0 ? firstSlope : (value - vPrev) / (x - xPrev);
    }
    // A Newton step this small ends the search even where it lands on the bracket's edge.
    if (slope > 0 && std::abs(value / slope) <= tolerance) {
      root = x - value / slope;
      return {};
    }
    if (value < 0) {
      lo = x;
      flo = value;
      if (side == -1) fhi /= 2;
      side = -1;
    } else {
      hi = x;
      fhi = value;
      if (side == 1) flo /= 2;
      side = 1;
    }
    // An end whose value is not known (NaN) leaves bisection as the fallback.
    const double illinois = lo - flo * (hi - lo) / (fhi - flo);
    double next = slope > 0 ? x - value / slope : illinois;
    if (!(next > lo && next < hi)) next = illinois;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::abs(next - x) <= tolerance) {
      root = next;
      return {};
    }
    xPrev = x;
    vPrev = value;
    x = next;
  }
  return {kNoConvergence, "no convergence"};
}

// Vapour fraction of the Rachford-Rice equation sum z (K - 1) / (1 + beta (K - 1)) = 0,
// solved where its poles allow; outside 0..1 the feed does not split at these K.
double RachfordRice(int n, const Composition& z, const Composition& K) {
  double kMin = 1e300, kMax = 0;
  for (int i = 0; i < n; ++i) {
    if (z[i] == 0) continue;
    kMin = std::min(kMin, K[i]);
    kMax = std::max(kMax, K[i]);
  }
  if (kMax <= 1) return 0;
  if (kMin >= 1) return 1;
  double lo = 1 / (1 - kMax), hi = 1 / (1 - kMin);
  double beta = std::clamp(0.5, lo + 1e-12 * (hi - lo), hi - 1e-12 * (hi - lo));
  for (int it = 0; it < 100; ++it) {
    double g = 0, dg = 0;
    for (int i = 0; i < n; ++i) {
      const double d = 1 + beta * (K[i] - 1);
      g += z[i] * (K[i] - 1) / d;
      dg -= z[i] * (K[i] - 1) * (K[i] - 1) / (d * d);
    }
    (g > 0 ? lo : hi) = beta;  // g falls with beta
    double next = beta - g / dg;
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (std::abs(next - beta) <= 1e-15 * std::max(1.0, std::abs(beta))) return next;
    beta = next;
  }
  return beta;
}

Error NoConvergence(const std::string& what, const MixtureModel& model) {
  return {kNoConvergence, "the " + what + " of " + model.Name() + " did not converge"};
}

FlashState FromPhase(const PureState& s) {
  FlashState out;
  out.T = s.T;
  out.p = s.p;
  out.D = s.D;
  out.e = s.e;
  out.h = s.h;
  out.s = s.s;
  out.cv = s.cv;
  out.cp = s.cp;
  out.w = s.w;
  return out;
}

}  // namespace

FlashState MixtureFlash::SinglePhase(double T, double D, const Composition& z, bool liquid) const {
  const MixtureAtComposition mixture(model_, z);
  FlashState out = FromPhase(EvaluatePure(mixture, T, D));
  out.q = liquid ? kQualitySubcooled : kQualitySuperheated;
  const double Tc = mixture.CriticalTemperature();
  if (T >= Tc && out.p >= PressureAt(mixture, Tc, mixture.CriticalDensity()).p)
    out.q = kQualitySupercritical;
  (liquid ? out.Dl : out.Dv) = D;
  out.x = out.y = z;
  return out;
}

Error MixtureFlash::SaturationAtT(double T, const Composition& z, int kph,
                                  MixtureEquilibrium& out) const {
  if (atT_.Holds(T, z) && atT_.b.found) {
    out = kph == 1 ? atT_.b.bubble : atT_.b.dew;
    if (kph == 1 || kph == 2) return {};
  }
  MixtureEquilibrium& last = kph == 1 ? lastBubble_ : lastDew_;
  const bool warm = lastZ_ == z && last.p > 0 && std::abs(last.T - T) < 10;
  Error error = MixtureSaturationAtT(model_, T, z, kph, out, warm ? &last : nullptr);
  if (error && warm) error = MixtureSaturationAtT(model_, T, z, kph, out);
  if (error) return error;
  lastZ_ = z;
  last = out;
  return {};
}

Error MixtureFlash::SaturationAtP(double p, const Composition& z, int kph,
                                  MixtureEquilibrium& out) const {
  if (atP_.Holds(p, z) && atP_.b.found) {
    out = kph == 1 ? atP_.b.bubble : atP_.b.dew;
    if (kph == 1 || kph == 2) return {};
  }
  MixtureEquilibrium& last = kph == 1 ? lastBubble_ : lastDew_;
  const bool warm = lastZ_ == z && last.p > 0 && std::abs(std::log(last.p / p)) < 0.3;
  Error error = MixtureSaturationAtP(model_, p, z, kph, out, warm ? &last : nullptr);
  if (error && warm) error = MixtureSaturationAtP(model_, p, z, kph, out);
  if (error) return error;
  lastZ_ = z;
  last = out;
  return {};
}

Error MixtureFlash::BoundariesAtT(double T, const Composition& z, Boundaries& out) const {
  if (atT_.Holds(T, z)) {
    out = atT_.b;
    return {};
  }
  out = {};
  Error error = SaturationAtT(T, z, 1, out.bubble);
  if (!error) error = SaturationAtT(T, z, 2, out.dew);
  if (error) {
    // Near and above the critical temperature there is no boundary to find.
    const MixtureAtComposition mixture(model_, z);
    if (T < 0.97 * mixture.CriticalTemperature()) return error;
  } else {
    out.found = true;
  }
  atT_.Store(T, z, out);
  return {};
}

Error MixtureFlash::BoundariesAtP(double p, const Composition& z, Boundaries& out) const {
  if (atP_.Holds(p, z)) {
    out = atP_.b;
    return {};
  }
  out = {};
  Error error = SaturationAtP(p, z, 1, out.bubble);
  if (!error) error = SaturationAtP(p, z, 2, out.dew);
  if (error) {
    const MixtureAtComposition mixture(model_, z);
    const double pc = PressureAt(mixture, mixture.CriticalTemperature(), mixture.CriticalDensity()).p;
    if (p < 0.9 * pc) return error;
  } else {
    out.found = true;
  }
  atP_.Store(p, z, out);
  return {};
}

Composition MixtureFlash::SplitStart::Extrapolated(double atT, double atP) const {
  double step = 0;
  if (hasPrevious && atP == p && previousP == p && T != previousT)
    step = (atT - T) / (T - previousT);
  else if (hasPrevious && atT == T && previousT == T && p != previousP)
    step = std::log(atP / p) / std::log(p / previousP);
  step = std::clamp(step, -2.0, 2.0);
  Composition out = lnK;
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += step * (lnK[i] - previousLnK[i]);
  return out;
}

void MixtureFlash::SplitStart::Record(const Composition& newLnK, double newDl, double newDv,
                                      double newT, double newP) {
  hasPrevious = valid;
  previousLnK = lnK;
  previousT = T;
  previousP = p;
  valid = true;
  lnK = newLnK;
  Dl = newDl;
  Dv = newDv;
  T = newT;
  p = newP;
}

Error MixtureFlash::Split(double T, double p, const Composition& z, const Boundaries& b,
                          double position, FlashState& out, SplitStart* start) const {
  const int n = model_.Size();
  Composition lnK{};
  double Dl = b.bubble.Dl, Dv = b.dew.Dv;
  if (start && start->valid) {
    lnK = start->Extrapolated(T, p);
    Dl = start->Dl;
    Dv = start->Dv;
  } else {
    for (int i = 0; i < n; ++i) {
      if (z[i] == 0) continue;
      lnK[i] = (1 - position) * std::log(b.bubble.y[i] / z[i]) +
               position * std::log(z[i] / b.dew.x[i]);
    }
  }
  Composition K{}, x{}, y{};
  double beta = 0;
  for (int it = 0; it < kMaxIterations; ++it) {
    for (int i = 0; i < n; ++i) K[i] = std::exp(lnK[i]);
    beta = RachfordRice(n, z, K);
    double sx = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
      x[i] = z[i] / (1 + beta * (K[i] - 1));
      y[i] = K[i] * x[i];
      sx += x[i];
      sy += y[i];
    }
    Composition xn = x, yn = y, next{};
    for (int i = 0; i < n; ++i) {
      xn[i] /= sx;
      yn[i] /= sy;
    }
    int missing = 0;
    if (Error error = EquilibriumRatios(model_, T, p, xn, yn, Dl, Dv, next, missing)) return error;
    double change = 0;
    for (int i = 0; i < n; ++i)
      if (z[i] > 0) change = std::max(change, std::abs(next[i] - lnK[i]));
    lnK = next;
    if (change < 1e-11) {
      if (start) start->Record(lnK, Dl, Dv, T, p);
      const MixtureAtComposition liquid(model_, xn), vapour(model_, yn);
      const PureState l = EvaluatePure(liquid, T, Dl), v = EvaluatePure(vapour, T, Dv);
      beta = std::clamp(beta, 0.0, 1.0);
      out = {};
      out.T = T;
      out.p = p;
      out.q = beta;
      out.Dl = Dl;
      out.Dv = Dv;
      out.D = 1 / ((1 - beta) / Dl + beta / Dv);
      out.e = (1 - beta) * l.e + beta * v.e;
      out.h = (1 - beta) * l.h + beta * v.h;
      out.s = (1 - beta) * l.s + beta * v.s;
      out.cv = out.cp = out.w = kUndefinedProperty;
      out.x = x;
      out.y = y;
      return {};
    }
  }
  return NoConvergence("two-phase split at " + std::to_string(T) + " K and " + std::to_string(p) + " kPa",
                       model_);
}

Error MixtureFlash::SinglePhaseTP(double T, double p, const Composition& z, const Boundaries& b,
                                  FlashState& out) const {
  const MixtureAtComposition mixture(model_, z);
  if (b.found) {
    const bool liquid = p >= b.bubble.p;
    double D = 0;
    if (Error error = SolveDensity(mixture, T, p, liquid ? DensityRoot::Liquid : DensityRoot::Vapour,
                                   D, liquid ? b.bubble.Dl : b.dew.Dv))
      return error;
    out = SinglePhase(T, D, z, liquid);
    return {};
  }
  // No two-phase region: of the roots found, the stable one has the lower Gibbs energy.
  double Dl = 0, Dv = 0;
  const Error el = SolveDensity(mixture, T, p, DensityRoot::Liquid, Dl);
  const Error ev = SolveDensity(mixture, T, p, DensityRoot::Vapour, Dv);
  if (el && ev) return el;
  bool liquid = !el;
  if (!el && !ev && std::abs(Dl - Dv) > 1e-9 * Dl)
    liquid = EvaluatePure(mixture, T, Dl).g <= EvaluatePure(mixture, T, Dv).g;
  const double D = liquid ? Dl : Dv;
  out = SinglePhase(T, D, z, D > mixture.CriticalDensity());
  return {};
}

namespace {

Error CheckRange(const MixtureModel& model, const Composition& z, double T, double p) {
  if (Error error = CheckMixtureComposition(model, z)) return error;
  const MixtureAtComposition mixture(model, z);
  if (T != 0 && (!std::isfinite(T) || T < mixture.TripleTemperature() || T > mixture.MaximumTemperature()))
    return {kOutOfRange, "temperature " + std::to_string(T) + " K is outside the range of " + model.Name()};
  if (p != 0 && (!std::isfinite(p) || p <= 0 || p > mixture.MaximumPressure()))
    return {kOutOfRange, "pressure " + std::to_string(p) + " kPa is outside the range of " + model.Name()};
  return {};
}

Error CheckDensityValue(double D) {
  if (!std::isfinite(D) || D <= 0)
    return {kOutOfRange, "density " + std::to_string(D) + " mol/L is not a valid density"};
  return {};
}

// The temperature range a flash searches in: the equation's range, capped where no
// refrigerant state of interest lies.
double UpperTemperature(const MixtureAtComposition& mixture) {
  return std::min(mixture.MaximumTemperature(), 3 * mixture.CriticalTemperature());
}

// Newton's method on T and D together for p(T, D) = p and h (or s) (T, D) = value: one
// evaluation per step. Gives up (false) when a step leaves the phase or [lo, hi], so that
// the bracketed search decides.
bool NewtonOnTemperatureAndDensity(const MixtureAtComposition& mixture, double p, double value,
                                   bool entropy, double lo, double hi, double& T, double& D) {
  for (int it = 0; it < 30; ++it) {
    const PureState s = EvaluatePure(mixture, T, D);
    if (!(s.dpdD > 0)) return false;
    const double fp = s.p - p, fh = (entropy ? s.s : s.h) - value;
    const double a = s.dpdT, b = s.dpdD, c = entropy ? s.dsdT : s.dhdT, d = entropy ? s.dsdD : s.dhdD;
    const double det = a * d - b * c;
    if (!(std::abs(det) > 0) || !std::isfinite(det)) return false;
    const double dT = (b * fh - d * fp) / det, dD = (c * fp - a * fh) / det;
    if (!std::isfinite(dT) || !std::isfinite(dD) || std::abs(dT) > 30 || D + dD <= 0.5 * D)
      return false;
    T += dT;
    D += dD;
    if (T < lo || T > hi) return false;
    if (std::abs(dT) < 1e-11 * T && std::abs(dD) < 1e-11 * D) return true;
  }
  return false;
}

}  // namespace

Error MixtureFlash::TP(double T, double p, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, T, p)) return error;
  Boundaries b;
  if (Error error = BoundariesAtT(T, z, b)) return error;
  if (!b.found || p >= b.bubble.p || p <= b.dew.p) return SinglePhaseTP(T, p, z, b, out);
  const double position = std::log(b.bubble.p / p) / std::log(b.bubble.p / b.dew.p);
  return Split(T, p, z, b, position, out);
}

Error MixtureFlash::TD(double T, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, T, 0)) return error;
  if (Error error = CheckDensityValue(D)) return error;
  Boundaries b;
  if (Error error = BoundariesAtT(T, z, b)) return error;
  const MixtureAtComposition mixture(model_, z);
  if (!b.found || D >= b.bubble.Dl || D <= b.dew.Dv) {
    const bool liquid = b.found ? D >= b.bubble.Dl : D > mixture.CriticalDensity();
    out = SinglePhase(T, D, z, liquid);
    return {};
  }
  // The pressure whose split fills the given volume: volume falls as pressure rises.
  const double v = 1 / D;
  const double lo = std::log(b.dew.p), hi = std::log(b.bubble.p);
  SplitStart split;
  const auto volumeGap = [&](double lnp, double& gap, double& slope) {
    const double position = (hi - lnp) / (hi - lo);
    if (Error error = Split(T, std::exp(lnp), z, b, position, out, &split)) return error;
    gap = v - 1 / out.D;
    slope = 0;
    return Error{};
  };
  const double start = lo + (hi - lo) * (1 / b.dew.Dv - v) / (1 / b.dew.Dv - 1 / b.bubble.Dl);
  double lnp = 0;
  if (FindRoot(volumeGap, lo, hi, v - 1 / b.dew.Dv, v - 1 / b.bubble.Dl, start, 1e-13, lnp))
    return NoConvergence("flash at " + std::to_string(T) + " K and " + std::to_string(D) + " mol/L",
                         model_);
  double gap = 0, slope = 0;
  return volumeGap(lnp, gap, slope);
}

Error MixtureFlash::PD(double p, double D, const Composition& z, FlashState& out) const {
  if (Error error = CheckRange(model_, z, 0, p)) return error;
  if (Error error = CheckDensityValue(D)) return error;
  Boundaries b;
  if (Error error = BoundariesAtP(p, z, b)) return error;
  const MixtureAtComposition mixture(model_, z);
  const double Tmin = mixture.TripleTemperature(), Tmax = UpperTemperature(mixture);
  if (b.found && D < b.bubble.Dl && D > b.dew.Dv) {
    // The temperature whose split fills the given volume: volume grows with temperature.
    const double v = 1 / D;
    SplitStart split;
    const auto volumeGap = [&](double T, double& gap, double& slope) {
      const double position = (T - b.bubble.T) / (b.dew.T - b.bubble.T);
      if (Error error = Split(T, p, z, b, position, out, &split)) return error;
      gap = 1 / out.D - v;
      slope = 0;
      return Error{};
    };
    const double start = b.bubble.T + (b.dew.T - b.bubble.T) * (v - 1 / b.bubble.Dl) /
                                          (1 / b.dew.Dv - 1 / b.bubble.Dl);
    double T = 0;
    if (FindRoot(volumeGap, b.bubble.T, b.dew.T, 1 / b.bubble.Dl - v, 1 / b.dew.Dv - v, start,
                 1e-11, T))
      return NoConvergence("flash at " + std::to_string(p) + " kPa and " + std::to_string(D) + " mol/L",
                           model_);
    double gap = 0, slope = 0;
    return volumeGap(T, gap, slope);
  }
  // Single phase: p(T) at fixed density rises with T.
  const bool liquid = b.found ? D >= b.bubble.Dl : D > mixture.CriticalDensity();
  double lo = Tmin, hi = Tmax;
  if (b.found) (liquid ? hi : lo) = liquid ? b.bubble.T : b.dew.T;
  const auto pressureGap = [&](double T, double& gap, double& slope) {
    const PureState s = EvaluatePure(mixture, T, D);
    gap = s.p - p;
    slope = s.dpdT;
    return Error{};
  };
  double glo = 0, ghi = 0, slope = 0;
  pressureGap(lo, glo, slope);
  pressureGap(hi, ghi, slope);
  if (!(glo <= 0 && ghi >= 0))
    return {kOutOfRange, "no state of " + model_.Name() + " at " + std::to_string(p) + " kPa and " +
                             std::to_string(D) + " mol/L within the range of the equation of state"};
  double T = 0;
  if (FindRoot(pressureGap, lo, hi, glo, ghi, 0.5 * (lo + hi), 1e-10, T))
    return NoConvergence("flash at " + std::to_string(p) + " kPa and " + std::to_string(D) + " mol/L",
                         model_);
  out = SinglePhase(T, D, z, liquid);
  return {};
}

Error MixtureFlash::PH(double p, double h, const Composition& z, FlashState& out) const {
  return PressureFlash(p, h, false, z, out);
}

Error MixtureFlash::PS(double p, double s, const Composition& z, FlashState& out) const {
  return PressureFlash(p, s, true, z, out);
}

Error MixtureFlash::PressureFlash(double p, double value, bool entropy, const Composition& z,
                                  FlashState& out) const {
  if (Error error = CheckRange(model_, z, 0, p)) return error;
  if (!std::isfinite(value))
    return {kBadArgument, std::string(entropy ? "entropy" : "enthalpy") + " is not a number"};
  Boundaries b;
  if (Error error = BoundariesAtP(p, z, b)) return error;
  const MixtureAtComposition mixture(model_, z);
  const auto property = [entropy](const FlashState& s) { return entropy ? s.s : s.h; };
  const std::string what = std::string(entropy ? "entropy" : "enthalpy") + " flash at " +
                           std::to_string(p) + " kPa";

  double lo = mixture.TripleTemperature(), hi = UpperTemperature(mixture);
  bool liquid = false;
  if (b.found) {
    const FlashState bubble = SinglePhase(b.bubble.T, b.bubble.Dl, z, true);
    const FlashState dew = SinglePhase(b.dew.T, b.dew.Dv, z, false);
    const double vb = property(bubble), vd = property(dew);
    if (value > vb && value < vd) {
      // Start on the line through the boundaries and the last two-phase state found at this
      // pressure, or one placed as the last was at another pressure.
      SplitStart& split = atP_.split;
      const double glide = b.dew.T - b.bubble.T;
      double Ts = 0, vs = 0, slope = (vd - vb) / glide;
      if (atP_.splitT > 0) {
        Ts = atP_.splitT;
        vs = entropy ? atP_.splitS : atP_.splitH;
      } else if (atP_.placeT > 0 && atP_.placeT < 1) {
        Ts = b.bubble.T + atP_.placeT * glide;
        vs = vb + (entropy ? atP_.placeS : atP_.placeH) * (vd - vb);
      }
      if (Ts > 0) {
        const double local = value < vs ? (vs - vb) / (Ts - b.bubble.T) : (vd - vs) / (b.dew.T - Ts);
        if (local > 0 && std::isfinite(local)) slope = local;
      }
      const double start = Ts > 0 ? Ts + (value - vs) / slope : b.bubble.T + (value - vb) / slope;
      double evaluatedAt = kNaN;
      const auto gap = [&](double T, double& g, double& slope) {
        const double position = (T - b.bubble.T) / (b.dew.T - b.bubble.T);
        evaluatedAt = T;
        if (Error error = Split(T, p, z, b, position, out, &split)) return error;
        g = property(out) - value;
        slope = 0;
        return Error{};
      };
      double T = 0;
      if (FindRoot(gap, b.bubble.T, b.dew.T, vb - value, vd - value, start, 1e-10, T,
                   1e-9 * (std::abs(vd) + std::abs(vb)), slope))
        return NoConvergence(what, model_);
      double g = 0;
      if (T != evaluatedAt)
        if (Error error = gap(T, g, slope)) return error;
      atP_.splitT = out.T;
      atP_.splitH = out.h;
      atP_.splitS = out.s;
      atP_.placeT = (out.T - b.bubble.T) / glide;
      atP_.placeH = (out.h - bubble.h) / (dew.h - bubble.h);
      atP_.placeS = (out.s - bubble.s) / (dew.s - bubble.s);
      return {};
    }
    liquid = value <= vb;
    (liquid ? hi : lo) = liquid ? b.bubble.T : b.dew.T;
  }
  // Single phase: the property rises with T at fixed p, with slope cp (or cp / T).
  double D = 0;
  const auto gap = [&](double T, double& g, double& slope) {
    FlashState s;
    if (b.found) {
      if (Error error = SolveDensity(mixture, T, p, liquid ? DensityRoot::Liquid : DensityRoot::Vapour,
                                     D, D))
        return error;
      s = SinglePhase(T, D, z, liquid);
    } else if (Error error = SinglePhaseTP(T, p, z, b, s)) {
      return error;
    }
    g = property(s) - value;
    slope = entropy ? s.cp / T : s.cp;
    out = s;
    return Error{};
  };
  // The far end of the range is not evaluated: the value at the root found tells whether
  // the state lies within the range.
  double start = 0.5 * (lo + hi), glo = kNaN, ghi = kNaN, slope = 0;
  if (b.found) {
    const FlashState edge = SinglePhase(liquid ? b.bubble.T : b.dew.T,
                                        liquid ? b.bubble.Dl : b.dew.Dv, z, liquid);
    const double g = property(edge) - value, cp = entropy ? edge.cp / edge.T : edge.cp;
    (liquid ? ghi : glo) = g;
    start = edge.T - g / cp;
    D = liquid ? b.bubble.Dl : b.dew.Dv;
    double T = std::clamp(start, lo, hi), DT = D;
    if (NewtonOnTemperatureAndDensity(mixture, p, value, entropy, lo, hi, T, DT)) {
      out = SinglePhase(T, DT, z, liquid);
      return {};
    }
  }
  double T = 0, g = 0;
  if (FindRoot(gap, lo, hi, glo, ghi, start, 1e-10, T)) return NoConvergence(what, model_);
  const Error error = gap(T, g, slope);
  if (error || std::abs(g) > 1e-7 * std::max(1.0, std::abs(value)))
    return {kOutOfRange, "the " + std::string(entropy ? "entropy" : "enthalpy") + " given at " +
                             std::to_string(p) + " kPa lies outside the range of " + model_.Name()};
  return {};
}

}  // namespace fluidlib
