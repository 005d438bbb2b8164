/*
 * Evaluates one phase of a mixture with the derivatives a Newton iteration needs, and supplies the
 * linear algebra and acceptance tests for two-phase solutions. EvaluateMixturePhase gives ln p and
 * a fugacity measure g per component, with slopes by ln D, ln T and composition. FugacityRows
 * turns two such phases, taken at the same T, into residuals and Jacobian rows, and NewtonStep
 * solves the system. InEquilibrium checks that the equations hold, while
 * DistinctPhasesOnTheirBranches rejects solutions whose two phases are too alike or on the wrong
 * side in density.
 */
#include "mixtures/MixturePhase.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fluidlib {
namespace {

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
    // The shifted composition sums to 1 + h and is not renormalised, because the fractions count
    // as independent variables here as in the analytic slopes.
    const ReducingValues s = model.Reducing(shifted, true);
    for (int i = 0; i < n; ++i) {
      d2T[i][j] = (s.dTr[i] - r.dTr[i]) / h;
      d2v[i][j] = (s.dvr[i] - r.dvr[i]) / h;
    }
  }
}

}  // namespace

// The slopes by c_j let the fractions vary independently, so a solver has to impose their sum
// itself. Without caloric, the enthalpy and entropy fields are not written.
MixturePhase EvaluateMixturePhase(const MixtureModel& model, double T, double D,
                                  const Composition& c, bool caloric) {
  const int n = model.Size();
  const ReducingValues r = model.Reducing(c, true);
  CompositionMatrix d2T, d2v;  // n x n, all written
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
  MixturePhase phase;
  // This is dp/dD at constant T and composition over R T, equal to Z * lnpByLnD. It involves no
  // logarithm or division by Z, so it stays usable where Z is not positive and lnp is not finite.
  phase.stiffness = 1 + 2 * delta * a.a_d + delta * delta * a.a_dd;
  phase.lnp = std::log(D * R * T * Z);
  phase.lnpByLnD = 1 + (P + delta * delta * a.a_dd) / Z;
  // The minus sign, here and in the other ln T slopes, comes from tau = Tr / T: d tau / d ln T =
  // -tau.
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
    // The slope of sA = sum c_k ax[k]: ax[j] from the weight itself, the other terms from the
    // change of the ax[k].
    dSum[j] = res.ax[j] + sAxx[j] + tau * t[j] * sAt + delta * v[j] * sAd;
    phase.lnpByC[j] = model.Component(j).GasConstant() / R + dP[j] / Z;
  }
  for (int i = 0; i < n; ++i) {
    // ln c_i and 1 / c_i need a positive fraction. A skipped component gets no g entries, so
    // callers must leave it out of their equations.
    if (!(c[i] > 0)) continue;
    const double Q = 1 + (r.dvr[i] - sV) / r.vr, S = (r.dTr[i] - sT) / r.Tr;
    // This is ln of the fugacity less ln T. The missing ln T cancels between phases at one
    // temperature, and ln Z is absent because it cancels between ln phi and ln p.
    phase.g[i] = std::log(c[i] * D * R) + a.a + P * Q + Rt * S + res.ax[i] - sA;
    phase.gByLnD[i] = 1 + P + (P + delta * delta * a.a_dd) * Q + tau * delta * a.a_dt * S +
                      delta * res.ax_d[i] - delta * sAd;
    phase.gByLnT[i] = -Rt - tau * delta * a.a_dt * Q - (Rt + tau * tau * a.a_tt) * S -
                      tau * res.ax_t[i] + tau * sAt;
    for (int j = 0; j < n; ++j) {
      // The average sV moves with c_j in two ways, through its weight (dvr[j]) and through the
      // slopes it averages (sV2[j]). The second line is the quotient rule for the division by vr;
      // dS repeats this for Tr.
      const double dQ = (d2v[i][j] - r.dvr[j] - sV2[j]) / r.vr -
                        (r.dvr[i] - sV) * r.dvr[j] / (r.vr * r.vr);
      const double dS = (d2T[i][j] - r.dTr[j] - sT2[j]) / r.Tr -
                        (r.dTr[i] - sT) * r.dTr[j] / (r.Tr * r.Tr);
      const double dAx = res.axx[i][j] + tau * t[j] * res.ax_t[i] + delta * v[j] * res.ax_d[i];
      phase.gByC[i][j] = (i == j ? 1 / c[i] : 0) + model.Component(j).GasConstant() / R +
                         dAlpha[j] + dP[j] * Q + P * dQ + dRt[j] * S + Rt * dS + dAx - dSum[j];
    }
  }
  if (caloric) {
    // Ideal gas: each component at its own tau_i = Tci / T and delta_i = D / Dci, mixed
    // ideally (the entropy of mixing carries the mixture's R, as the model's ideal part
    // does); residual: R(c) T (1 + tau alphar_t + delta alphar_d) and R(c) (tau alphar_t -
    // alphar).
    double h0 = 0, h0ByLnT = 0, s0 = 0, s0ByLnT = 0, mixing = 0;
    Composition h0i{}, s0i{};
    for (int i = 0; i < n; ++i) {
      const HelmholtzFluid& component = model.Component(i);
      const double taui = component.ReducingTemperature() / T;
      const HelmholtzDerivatives ideal = component.IdealGas(taui, D / component.ReducingDensity());
      const double Ri = component.GasConstant();
      // Internal energy only: the p / D term, R T Z, comes in through the 1 and P of hr.
      h0i[i] = Ri * T * taui * ideal.a_t;
      s0i[i] = Ri * (taui * ideal.a_t - ideal.a);
      h0 += c[i] * h0i[i];
      s0 += c[i] * s0i[i];
      h0ByLnT -= c[i] * Ri * T * taui * taui * ideal.a_tt;
      s0ByLnT -= c[i] * Ri * taui * taui * ideal.a_tt;
      if (c[i] > 0) mixing += c[i] * std::log(c[i]);
    }
    const double hr = 1 + Rt + P, sr = Rt - a.a;
    phase.h = h0 + R * T * hr;
    phase.s = s0 - R * mixing + R * sr;
    phase.hByLnD = R * T * (tau * delta * a.a_dt + P + delta * delta * a.a_dd);
    phase.hByLnT = h0ByLnT + R * T * hr - R * T * (Rt + tau * tau * a.a_tt + tau * delta * a.a_dt);
    // The ideal part's ln delta_i moves with ln D alone.
    phase.sByLnD = -R + R * (tau * delta * a.a_dt - P);
    phase.sByLnT = s0ByLnT - R * tau * tau * a.a_tt;
    for (int j = 0; j < n; ++j) {
      const double Rj = model.Component(j).GasConstant();
      phase.hByC[j] = h0i[j] + Rj * T * hr + R * T * (dRt[j] + dP[j]);
      // The mixing slope ln c + 1 diverges as c_j goes to zero, so it is dropped there to keep the
      // entry finite.
      phase.sByC[j] = s0i[j] - Rj * mixing - R * (c[j] > 0 ? std::log(c[j]) + 1 : 0) + Rj * sr +
                      R * (dRt[j] - dAlpha[j]);
    }
  }
  return phase;
}

void ClearLinearSystem(int m, PhaseMatrix& a, PhaseVector& b) {
  for (int row = 0; row < m; ++row) {
    std::fill_n(a[row].begin(), m, 0.0);
    b[row] = 0;
  }
}

// Gaussian elimination with row exchanges, in place: a is destroyed and b becomes the solution. On
// false, b holds no usable result.
bool SolveLinearSystem(int m, PhaseMatrix& a, PhaseVector& b) {
  for (int col = 0; col < m; ++col) {
    int pivot = col;
    for (int row = col + 1; row < m; ++row)
      if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
    // Written as a negation so that a NaN pivot fails as well as a zero one.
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


// J is overwritten, F is kept. False has two meanings: a failed solve, which leaves largest as the
// caller passed it, or a step above 0.2, where step and largest are both set. Steps of -0.05 and
// 0.3 give largest = 0.3 and false. For an unknown in ln D, 0.2 is a factor of about 1.22.
bool NewtonStep(int m, PhaseMatrix& J, const PhaseVector& F, PhaseVector& step, double& largest) {
  std::copy_n(F.begin(), m, step.begin());
  if (!SolveLinearSystem(m, J, step)) return false;
  largest = 0;
  for (int k = 0; k < m; ++k) {
    step[k] = -step[k];
    largest = std::max(largest, std::abs(step[k]));
  }
  return largest <= 0.2;
}

// Two identical phases meet the fugacity equations trivially, so convergence alone proves no
// split. Densities 20 and 8 pass the first test, 20 and 10 do not. Below a phase's reducing
// temperature, the liquid must also have a reduced density of at least 1 and the vapour at most 1.
bool DistinctPhasesOnTheirBranches(const MixtureModel& model, double T, const Composition& x,
                                   double Dl, const Composition& y, double Dv) {
  if (!(Dl > 2 * Dv)) return false;
  const ReducingValues rl = model.Reducing(x, false), rv = model.Reducing(y, false);
  if (T < rl.Tr && Dl * rl.vr < 1) return false;
  return !(T < rv.Tr && Dv * rv.vr > 1);
}

// The differences are of logarithms, so the tolerance is a relative error in pressure and
// fugacity. The negated comparisons make NaN fail, and components absent from the feed are skipped
// because their g may be unset.
bool InEquilibrium(const MixturePhase& L, const MixturePhase& V, const Composition& z, int n,
                   double p, double tolerance) {
  const double lnp = std::log(p);
  if (!(std::abs(L.lnp - lnp) <= tolerance && std::abs(V.lnp - lnp) <= tolerance)) return false;
  for (int i = 0; i < n; ++i)
    if (z[i] > 0 && !(std::abs(L.g[i] - V.g[i]) <= tolerance)) return false;
  return true;
}

// A negative cX, cY or cT marks a quantity held fixed, while the density columns are required.
// With two active components, cX = -1, cY = 0, cDl = 2, cDv = 3 and cT = 4, a row holds the y
// slopes in columns 0 and 1, then ln Dl, ln Dv and ln T. Other columns stay untouched, so the
// matrix must be cleared beforehand.
void FugacityRows(const MixturePhase& L, const MixturePhase& V,
                  const std::array<int, FLUIDLIB_NCMAX>& active, int na, int cX, int cY, int cDl,
                  int cDv, int cT, PhaseMatrix& J, PhaseVector& F) {
  for (int e = 0; e < na; ++e) {
    const int i = active[e];
    F[e] = L.g[i] - V.g[i];
    for (int k = 0; k < na; ++k) {
      if (cX >= 0) J[e][cX + k] = L.gByC[i][active[k]];
      if (cY >= 0) J[e][cY + k] = -V.gByC[i][active[k]];
    }
    J[e][cDl] = L.gByLnD[i];
    J[e][cDv] = -V.gByLnD[i];
    if (cT >= 0) J[e][cT] = L.gByLnT[i] - V.gByLnT[i];
  }
}

}  // namespace fluidlib
