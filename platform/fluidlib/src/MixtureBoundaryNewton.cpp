#include "MixtureBoundaryNewton.h"

#include <array>
#include <cmath>
#include <utility>

namespace fluidlib {
namespace {

constexpr int kMax = FLUIDLIB_NCMAX + 3;
using Matrix = std::array<std::array<double, kMax>, kMax>;
using Vector = std::array<double, kMax>;
using CompositionMatrix = std::array<Composition, FLUIDLIB_NCMAX>;

// One phase at T, D and mole fractions c (taken as independent), with
// g_i = ln(c_i D R) + n d(n alphar)/dn_i, the fugacity's ln less ln T, which both phases share.
struct Phase {
  double lnp = 0, lnpByLnD = 0, lnpByLnT = 0;
  double stiffness = 0;  // (dp/dD)_T / RT
  Composition lnpByC{}, g{}, gByLnD{}, gByLnT{};
  CompositionMatrix gByC{};
};

// Second derivatives of the reducing functions by forward differences of their analytic first
// derivatives: they only steer the steps, the equations themselves stay exact.
void ReducingSecondDerivatives(const MixtureModel& model, const Composition& c,
                               const ReducingValues& r, CompositionMatrix& d2T,
                               CompositionMatrix& d2v) {
  const int n = model.Size();
  for (int j = 0; j < n; ++j) {
    constexpr double h = 1e-7;
    Composition shifted = c;
    shifted[j] += h;
    const ReducingValues s = model.Reducing(shifted, true);
    for (int i = 0; i < n; ++i) {
      d2T[i][j] = (s.dTr[i] - r.dTr[i]) / h;
      d2v[i][j] = (s.dvr[i] - r.dvr[i]) / h;
    }
  }
}

Phase Evaluate(const MixtureModel& model, double T, double D, const Composition& c) {
  const int n = model.Size();
  const ReducingValues r = model.Reducing(c, true);
  CompositionMatrix d2T{}, d2v{};
  ReducingSecondDerivatives(model, c, r, d2T, d2v);
  const double tau = r.Tr / T, delta = D * r.vr;
  ResidualByComposition res;
  model.ResidualWithComposition(tau, delta, c, res);
  const HelmholtzDerivatives& a = res.a;

  double sT = 0, sV = 0, sA = 0, sAd = 0, sAt = 0, R = 0;
  Composition sT2{}, sV2{}, sAxx{};  // sums over k of c_k times row k
  for (int k = 0; k < n; ++k) {
    sT += c[k] * r.dTr[k];
    sV += c[k] * r.dvr[k];
    sA += c[k] * res.ax[k];
    sAd += c[k] * res.ax_d[k];
    sAt += c[k] * res.ax_t[k];
    R += c[k] * model.Component(k).GasConstant();
    for (int j = 0; j < n; ++j) {
      sT2[j] += c[k] * d2T[k][j];
      sV2[j] += c[k] * d2v[k][j];
      sAxx[j] += c[k] * res.axx[k][j];
    }
  }
  const double Z = 1 + delta * a.a_d;
  const double P = delta * a.a_d, Rt = tau * a.a_t;  // delta alphar_d, tau alphar_t
  Phase phase;
  phase.stiffness = 1 + 2 * delta * a.a_d + delta * delta * a.a_dd;
  phase.lnp = std::log(D * R * T * Z);
  phase.lnpByLnD = 1 + (P + delta * delta * a.a_dd) / Z;
  phase.lnpByLnT = 1 - tau * delta * a.a_dt / Z;
  // Derivatives along c_j at constant T and D, where tau and delta move with Tr and vr.
  Composition dAlpha{}, dP{}, dRt{}, dSum{}, t{}, v{};
  for (int j = 0; j < n; ++j) {
    t[j] = r.dTr[j] / r.Tr;
    v[j] = r.dvr[j] / r.vr;
    dAlpha[j] = res.ax[j] + tau * t[j] * a.a_t + delta * v[j] * a.a_d;
    dP[j] = delta * res.ax_d[j] + tau * t[j] * delta * a.a_dt +
            delta * v[j] * (a.a_d + delta * a.a_dd);
    dRt[j] = tau * res.ax_t[j] + tau * t[j] * (a.a_t + tau * a.a_tt) + delta * v[j] * tau * a.a_dt;
    dSum[j] = res.ax[j] + sAxx[j] + tau * t[j] * sAt + delta * v[j] * sAd;
    phase.lnpByC[j] = model.Component(j).GasConstant() / R + dP[j] / Z;
  }
  for (int i = 0; i < n; ++i) {
    if (!(c[i] > 0)) continue;
    const double Q = 1 + (r.dvr[i] - sV) / r.vr, S = (r.dTr[i] - sT) / r.Tr;
    phase.g[i] = std::log(c[i] * D * R) + a.a + P * Q + Rt * S + res.ax[i] - sA;
    phase.gByLnD[i] = 1 + P + (P + delta * delta * a.a_dd) * Q + tau * delta * a.a_dt * S +
                      delta * res.ax_d[i] - delta * sAd;
    phase.gByLnT[i] = -Rt - tau * delta * a.a_dt * Q - (Rt + tau * tau * a.a_tt) * S -
                      tau * res.ax_t[i] + tau * sAt;
    for (int j = 0; j < n; ++j) {
      const double dQ = (d2v[i][j] - r.dvr[j] - sV2[j]) / r.vr -
                        (r.dvr[i] - sV) * r.dvr[j] / (r.vr * r.vr);
      const double dS = (d2T[i][j] - r.dTr[j] - sT2[j]) / r.Tr -
                        (r.dTr[i] - sT) * r.dTr[j] / (r.Tr * r.Tr);
      const double dAx = res.axx[i][j] + tau * t[j] * res.ax_t[i] + delta * v[j] * res.ax_d[i];
      phase.gByC[i][j] = (i == j ? 1 / c[i] : 0) + model.Component(j).GasConstant() / R +
                         dAlpha[j] + dP[j] * Q + P * dQ + dRt[j] * S + Rt * dS + dAx - dSum[j];
    }
  }
  return phase;
}

// Solves a x = b in place (b becomes x) by Gaussian elimination with partial pivoting.
bool SolveLinear(int m, Matrix& a, Vector& b) {
  for (int col = 0; col < m; ++col) {
    int pivot = col;
    for (int row = col + 1; row < m; ++row)
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    if (!(std::abs(a[pivot][col]) > 0)) return false;
    std::swap(a[pivot], a[col]);
    std::swap(b[pivot], b[col]);
    for (int row = col + 1; row < m; ++row) {
      const double f = a[row][col] / a[col][col];
      for (int k = col; k < m; ++k) a[row][k] -= f * a[col][k];
      b[row] -= f * b[col];
    }
  }
  for (int row = m - 1; row >= 0; --row) {
    for (int k = row + 1; k < m; ++k) b[row] -= a[row][k] * b[k];
    b[row] /= a[row][row];
  }
  for (int row = 0; row < m; ++row)
    if (!std::isfinite(b[row])) return false;
  return true;
}

}  // namespace

bool NewtonBoundary(const MixtureModel& model, const Composition& z, bool bubble, bool fixedT,
                    double fixedValue, double T, const Composition& w, double Dl, double Dv,
                    MixtureEquilibrium& out) {
  const int n = model.Size();
  // Only the components present take part; the others stay absent from both phases.
  std::array<int, FLUIDLIB_NCMAX> active{};
  int na = 0;
  for (int i = 0; i < n; ++i)
    if (z[i] > 0) {
      if (!(w[i] > 0)) return false;
      active[na++] = i;
    }
  Composition incipient{};
  for (int k = 0; k < na; ++k) incipient[active[k]] = w[active[k]];
  if (fixedT) T = fixedValue;
  if (!(T > 0 && Dl > 0 && Dv > 0)) return false;
  // Columns: w of the present components, then ln Dl, ln Dv and (at fixed p) ln T.
  const int cDl = na, cDv = na + 1, cT = na + 2, m = fixedT ? na + 2 : na + 3;
  const double lnFixedP = fixedT ? 0 : std::log(fixedValue);

  for (int it = 0; it < 12; ++it) {
    const Composition& x = bubble ? z : incipient;
    const Composition& y = bubble ? incipient : z;
    const Phase L = Evaluate(model, T, Dl, x), V = Evaluate(model, T, Dv, y);
    if (!(L.stiffness > 0 && V.stiffness > 0)) return false;
    const Phase& moving = bubble ? V : L;
    const double sign = bubble ? -1 : 1;  // the incipient phase's g enters with this sign
    Matrix J{};
    Vector F{};
    for (int e = 0; e < na; ++e) {
      const int i = active[e];
      F[e] = L.g[i] - V.g[i];
      for (int k = 0; k < na; ++k) J[e][k] = sign * moving.gByC[i][active[k]];
      J[e][cDl] = L.gByLnD[i];
      J[e][cDv] = -V.gByLnD[i];
      if (!fixedT) J[e][cT] = L.gByLnT[i] - V.gByLnT[i];
    }
    double sum = -1;
    for (int k = 0; k < na; ++k) {
      sum += incipient[active[k]];
      J[na][k] = 1;
    }
    F[na] = sum;
    // Pressure rows: equal pressures at fixed T; each phase at the given pressure else.
    const auto pressureRow = [&](int row, const Phase& phase, double s, bool isMoving, int col) {
      for (int k = 0; k < na; ++k)
        if (isMoving) J[row][k] += s * phase.lnpByC[active[k]];
      J[row][col] += s * phase.lnpByLnD;
      if (!fixedT) J[row][cT] += s * phase.lnpByLnT;
    };
    if (fixedT) {
      F[na + 1] = L.lnp - V.lnp;
      pressureRow(na + 1, L, 1, !bubble, cDl);
      pressureRow(na + 1, V, -1, bubble, cDv);
    } else {
      F[na + 1] = L.lnp - lnFixedP;
      F[na + 2] = V.lnp - lnFixedP;
      pressureRow(na + 1, L, 1, !bubble, cDl);
      pressureRow(na + 2, V, 1, bubble, cDv);
    }
    Vector step = F;
    if (!SolveLinear(m, J, step)) return false;
    double largest = 0;
    for (int k = 0; k < m; ++k) {
      step[k] = -step[k];
      largest = std::max(largest, std::abs(step[k]));
    }
    // A start this far off is left to the search that needs no start.
    if (largest > 0.2) return false;
    for (int k = 0; k < na; ++k) {
      incipient[active[k]] += step[k];
      if (!(incipient[active[k]] > 0)) return false;
    }
    Dl *= std::exp(step[cDl]);
    Dv *= std::exp(step[cDv]);
    if (!fixedT) T *= std::exp(step[cT]);
    // Convergence is quadratic: what is left after a step this small lies near 1e-12.
    if (largest < 1e-6) {
      // The step's own linear model gives the pressure at the point it lands on.
      double lnp = V.lnp + V.lnpByLnD * step[cDv];
      if (bubble)
        for (int k = 0; k < na; ++k) lnp += V.lnpByC[active[k]] * step[k];
      if (!fixedT) lnp += V.lnpByLnT * step[cT];
      // Two phases well apart, each on its own branch of the equation. Nearer the critical
      // point the substitution decides, as it did alone, what it finds there.
      const ReducingValues rl = model.Reducing(x, false), rv = model.Reducing(y, false);
      if (!(Dl > 2 * Dv)) return false;
      if (T < rl.Tr && Dl * rl.vr < 1) return false;
      if (T < rv.Tr && Dv * rv.vr > 1) return false;
      out.T = T;
      out.p = fixedT ? std::exp(lnp) : fixedValue;
      out.Dl = Dl;
      out.Dv = Dv;
      out.x = bubble ? z : incipient;
      out.y = bubble ? incipient : z;
      return true;
    }
  }
  return false;
}

}  // namespace fluidlib
