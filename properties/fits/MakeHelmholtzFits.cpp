// Makes the saturation fits of the own equation of state from its equations (fluids 1 to 5)
// and prints them as the initialisers of HelmholtzFits.cpp. Run by hand:
//   cmake --build build --target make_helmholtz_fits && build/properties/fits/make_helmholtz_fits
//
// How: for each fluid, saturated states from 220 K up to Tc - 4 K in
// steps of 1 K. Pure fluids: the phase equilibrium of the equation (equal pressure and Gibbs
// energy). R404A and R507A: bubble and dew pressures from their published ancillaries, the
// phase densities from the equation at those pressures. Then least squares: the pressure
// ancillaries of the pure fluids (t = 0..3) on T/Tc ln(P/pc); compressibility and reduced
// liquid density as cubics in theta^0.333; 1/T as a quadratic in ln P; ln h as linear in
// ln x and ln(1 - x), refined by Gauss-Newton on h; the entropies as polynomials in T.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "properties/HelmholtzDerivatives.h"
#include "properties/HelmholtzFitValues.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/HelmholtzSolve.h"

namespace {

constexpr double R = HELMHOLTZ_GAS_CONSTANT;

struct SaturatedState {
  double T, Pb, Pd, Dl, Dv, hl, hv, sl, sv;
};

// Least squares by the normal equations; rows of basis values and targets.
template <std::size_t N>
std::array<double, N> LeastSquares(const std::vector<std::array<double, N>>& rows,
                                   const std::vector<double>& y) {
  std::array<std::array<double, N + 1>, N> a{};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t i = 0; i < N; ++i) {
      for (std::size_t j = 0; j < N; ++j) a[i][j] += rows[r][i] * rows[r][j];
      a[i][N] += rows[r][i] * y[r];
    }
  }
  for (std::size_t c = 0; c < N; ++c) {
    std::size_t pivot = c;
    for (std::size_t r = c + 1; r < N; ++r)
      if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
    std::swap(a[c], a[pivot]);
    for (std::size_t r = 0; r < N; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (std::size_t k = c; k <= N; ++k) a[r][k] -= f * a[c][k];
    }
  }
  std::array<double, N> x{};
  for (std::size_t i = 0; i < N; ++i) x[i] = a[i][N] / a[i][i];
  return x;
}

double Gibbs(const HelmholtzEquation& eq, double T, double D) {
  const HelmholtzDerivatives a = EvaluateHelmholtz(eq, D / eq.rhoc, eq.Tc / T);
  return R * T * (1 + D / eq.rhoc * a.ar_d + a.a0 + a.ar);
}

double Density(const HelmholtzEquation& eq, double T, double P, double start) {
  return HelmholtzDensityStep(eq, T, P, start, 1e-12);
}

double AncillaryAt(const HelmholtzEquation& eq, const SaturationPressureAncillary& anc, double T) {
  return AncillaryPressure(eq, anc, eq.Tc / T);
}

std::vector<SaturatedState> SaturatedStates(const HelmholtzEquation& eq, bool blend,
                                            const SaturationPressureAncillary& bubble,
                                            const SaturationPressureAncillary& dew) {
  std::vector<SaturatedState> states;
  double Dl = 0, Dv = 0, P = 0, previousP = 0, lastP = 0;
  for (double T = 220; T <= eq.Tc - 4; T += 1) {
    SaturatedState st{};
    st.T = T;
    if (blend) {
      st.Pb = AncillaryAt(eq, bubble, T);
      st.Pd = AncillaryAt(eq, dew, T);
      st.Dl = Dl = Density(eq, T, st.Pb, Dl > 0 ? Dl : 3 * eq.rhoc);
      st.Dv = Dv = Density(eq, T, st.Pd, Dv > 0 ? Dv : st.Pd / (R * T));
    } else {
      // Start below every saturation pressure at 220 K, then extrapolate along ln P.
      P = lastP <= 0 ? 1 : previousP <= 0 ? lastP : lastP * lastP / previousP;
      if (Dl <= 0) Dl = 3 * eq.rhoc;
      if (Dv <= 0) Dv = P / (R * T);
      for (int it = 0; it < 200; ++it) {
        Dl = Density(eq, T, P, Dl);
        Dv = Density(eq, T, P, Dv);
        const double dg = Gibbs(eq, T, Dv) - Gibbs(eq, T, Dl);
        const double next = P - dg / (1 / Dv - 1 / Dl);
        const bool done = std::abs(next - P) < 1e-10 * P;
        P = next;
        if (done) break;
      }
      previousP = lastP;
      lastP = P;
      st.Pb = st.Pd = P;
      st.Dl = Dl;
      st.Dv = Dv;
    }
    const HelmholtzProperties l = PropertiesAt(eq, st.Pb, st.Dl / eq.rhoc, eq.Tc / T);
    const HelmholtzProperties v = PropertiesAt(eq, st.Pd, st.Dv / eq.rhoc, eq.Tc / T);
    st.hl = l.h;
    st.hv = v.h;
    st.sl = l.s;
    st.sv = v.s;
    states.push_back(st);
  }
  return states;
}

SaturationPressureAncillary FitAncillary(const HelmholtzEquation& eq,
                                         const std::vector<SaturatedState>& states) {
  std::vector<std::array<double, 4>> rows;
  std::vector<double> y;
  for (const SaturatedState& st : states) {
    const double theta = 1 - st.T / eq.Tc;
    rows.push_back({1, theta, theta * theta, theta * theta * theta});
    y.push_back(st.T / eq.Tc * std::log(st.Pb / eq.pc));
  }
  return {LeastSquares(rows, y), {0, 1, 2, 3}};
}

std::array<double, 4> FitCubicInM(const HelmholtzEquation& eq,
                                  const std::vector<SaturatedState>& states, bool vapour) {
  std::vector<std::array<double, 4>> rows;
  std::vector<double> y;
  for (const SaturatedState& st : states) {
    const double m = std::pow(1 - st.T / eq.Tc, 0.333);
    rows.push_back({1, m, m * m, m * m * m});
    y.push_back(vapour ? st.Pd / (st.Dv * R * st.T) : st.Dl / eq.rhoc);
  }
  return LeastSquares(rows, y);
}

std::array<double, 3> FitTemperature(const std::vector<SaturatedState>& states, bool dew) {
  std::vector<std::array<double, 3>> rows;
  std::vector<double> y;
  for (const SaturatedState& st : states) {
    const double lnP = std::log(dew ? st.Pd : st.Pb);
    rows.push_back({1, lnP, lnP * lnP});
    y.push_back(1 / st.T);
  }
  return LeastSquares(rows, y);
}

std::array<double, 3> FitEnthalpy(const HelmholtzEquation& eq,
                                  const std::vector<SaturatedState>& states, bool vapour) {
  std::vector<std::array<double, 3>> rows;
  std::vector<double> y;
  for (const SaturatedState& st : states) {
    const double h = vapour ? st.hv : st.hl;
    if (h <= 0) continue;
    const double x = std::pow(st.T / eq.Tc, 0.333);
    rows.push_back({1, std::log(x), std::log(1 - x)});
    y.push_back(std::log(h));
  }
  std::array<double, 3> e = LeastSquares(rows, y);
  e[0] = std::exp(e[0]);
  // Gauss-Newton on the absolute deviations, from the logarithmic fit.
  for (int pass = 0; pass < 50; ++pass) {
    std::vector<std::array<double, 3>> jacobian;
    std::vector<double> residual;
    for (const SaturatedState& st : states) {
      const double x = std::pow(st.T / eq.Tc, 0.333);
      const double f = e[0] * std::pow(x, e[1]) * std::pow(1 - x, e[2]);
      jacobian.push_back({f / e[0], f * std::log(x), f * std::log(1 - x)});
      residual.push_back((vapour ? st.hv : st.hl) - f);
    }
    const std::array<double, 3> step = LeastSquares(jacobian, residual);
    for (int i = 0; i < 3; ++i) e[i] += step[i];
  }
  return e;
}

std::array<double, 4> FitEntropy(const std::vector<SaturatedState>& states, bool vapour) {
  std::vector<std::array<double, 4>> rows;
  std::vector<double> y;
  for (const SaturatedState& st : states) {
    const double T = st.T;
    if (vapour) {
      rows.push_back({T * T * T * T, T * T * T, T * T, T});
    } else {
      rows.push_back({T * T * T, T * T, T, 1});
    }
    y.push_back(vapour ? st.sv : st.sl);
  }
  return LeastSquares(rows, y);
}

template <std::size_t N>
void Print(const char* name, const std::array<double, N>& values) {
  std::printf("    {");
  for (std::size_t i = 0; i < N; ++i) std::printf("%s%.10g", i ? ", " : "", values[i]);
  std::printf("},  // %s\n", name);
}

// Largest deviations of the fits from the states they were made from, 230 K to 0.95 Tc.
void PrintDeviations(const HelmholtzEquation& eq, const HelmholtzSaturationFits& fits,
                     const std::vector<SaturatedState>& states) {
  const HelmholtzFitValues f{eq, fits};
  double p = 0, dv = 0, dl = 0, tb = 0, td = 0, hl = 0, hv = 0, sl = 0, sv = 0;
  auto worst = [](double& w, double d) { w = std::max(w, std::abs(d)); };
  for (const SaturatedState& st : states) {
    if (st.T < 230 || st.T > 0.95 * eq.Tc) continue;
    worst(p, AncillaryAt(eq, fits.bubblePressure, st.T) / st.Pb - 1);
    worst(dv, f.VapourDensity(st.T, st.Pd) / st.Dv - 1);
    worst(dl, f.LiquidDensity(st.T) / st.Dl - 1);
    worst(tb, f.BubbleTemperature(st.Pb) - st.T);
    worst(td, f.DewTemperature(st.Pd) - st.T);
    worst(hl, f.LiquidEnthalpy(st.T) - st.hl);
    worst(hv, f.VapourEnthalpy(st.T) - st.hv);
    worst(sl, f.LiquidEntropy(st.T) - st.sl);
    worst(sv, f.VapourEntropy(st.T) - st.sv);
  }
  std::printf(
      "//   230 K to 0.95 Tc: P %.2g, Dv %.2g, Dl %.2g (relative); Tb %.2g K, Td %.2g K; "
      "hl %.3g, hv %.3g J/mol; sl %.3g, sv %.3g J/(mol K)\n",
      p, dv, dl, tb, td, hl, hv, sl, sv);
}

}  // namespace

int Run();

int main() {
  try {
    return Run();
  } catch (const HelmholtzFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.message.c_str());
    return 1;
  }
}

int Run() {
  const char* names[] = {"R134a", "R152a", "R290", "R404A", "R507A", "R600a"};
  for (int index = 0; index <= 5; ++index) {
    const HelmholtzEquation& eq = *BuiltInHelmholtzEquation(index);
    const bool blend = index == 3 || index == 4;
    const HelmholtzSaturationFits* published = BuiltInSaturationFits(index);
    SaturationPressureAncillary bubble{}, dew{};
    if (blend) {
      bubble = published->bubblePressure;
      dew = published->dewPressure;
    }
    const std::vector<SaturatedState> states = SaturatedStates(eq, blend, bubble, dew);
    if (!blend) bubble = dew = FitAncillary(eq, states);
    HelmholtzSaturationFits fits{dew,
                                 bubble,
                                 FitCubicInM(eq, states, true),
                                 FitCubicInM(eq, states, false),
                                 eq.rhoc,
                                 FitTemperature(states, false),
                                 FitTemperature(states, true),
                                 FitEnthalpy(eq, states, false),
                                 FitEnthalpy(eq, states, true),
                                 FitEntropy(states, false),
                                 FitEntropy(states, true)};
    std::printf("// %s\n", names[index]);
    if (!blend) Print("pressure ancillary N", bubble.N);
    Print("vapour compressibility", fits.vapourCompressibility);
    Print("liquid density", fits.liquidDensity);
    Print("bubble temperature", fits.bubbleTemperature);
    Print("dew temperature", fits.dewTemperature);
    Print("liquid enthalpy", fits.liquidEnthalpy);
    Print("vapour enthalpy", fits.vapourEnthalpy);
    Print("liquid entropy", fits.liquidEntropy);
    Print("vapour entropy", fits.vapourEntropy);
    PrintDeviations(eq, fits, states);
  }
  return 0;
}
