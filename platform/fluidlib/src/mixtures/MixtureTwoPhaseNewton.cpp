#include "mixtures/MixtureTwoPhaseNewton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mixtures/MixturePhase.h"

namespace fluidlib {

bool TwoPhasePointMeetsConditions(const MixtureModel& model, const Composition& z, double p,
                                  double value, bool entropy, TwoPhasePoint& point) {
  const double T = point.T, beta = point.beta, Dl = point.Dl, Dv = point.Dv;
  if (!(T > 0 && Dl > 0 && Dv > 0)) return false;
  // Strictly inside the two-phase region.
  if (!(beta > 0 && beta < 1) ||
      !DistinctPhasesOnTheirBranches(model, T, point.x, Dl, point.y, Dv))
    return false;
  const MixturePhase L = EvaluateMixturePhase(model, T, Dl, point.x, true),
                     V = EvaluateMixturePhase(model, T, Dv, point.y, true);
  double sumX = 0, sumY = 0, balance = 0;
  for (int i = 0; i < model.Size(); ++i) {
    if (!(z[i] > 0)) continue;
    sumX += point.x[i];
    sumY += point.y[i];
    balance = std::max(balance, std::abs((1 - beta) * point.x[i] + beta * point.y[i] - z[i]));
  }
  const double h = (1 - beta) * L.h + beta * V.h, s = (1 - beta) * L.s + beta * V.s;
  const double R = model.GasConstant(z);
  const double caloric = entropy ? (s - value) / R : (h - value) / (R * T);
  if (!(std::abs(sumX - 1) <= kEquilibriumTolerance && std::abs(sumY - 1) <= kEquilibriumTolerance &&
        balance <= kEquilibriumTolerance && std::abs(caloric) <= kEquilibriumTolerance &&
        InEquilibrium(L, V, z, model.Size(), p, kEquilibriumTolerance)))
    return false;
  point.p = p;
  point.h = h;
  point.s = s;
  point.e = (1 - beta) * (L.h - p / Dl) + beta * (V.h - p / Dv);
  return true;
}

bool NewtonTwoPhasePressureFlash(const MixtureModel& model, const Composition& z, double p,
                                 double value, bool entropy, const TwoPhasePoint& start,
                                 TwoPhasePoint& out) {
  const int n = model.Size();
  std::array<int, FLUIDLIB_NCMAX> active{};
  int na = 0;
  Composition x{}, y{};
  for (int i = 0; i < n; ++i)
    if (z[i] > 0) {
      if (!(start.x[i] > 0 && start.y[i] > 0)) return false;
      x[i] = start.x[i];
      y[i] = start.y[i];
      active[na++] = i;
    }
  double T = start.T, beta = start.beta, Dl = start.Dl, Dv = start.Dv;
  if (!(T > 0 && Dl > 0 && Dv > 0 && beta > 0 && beta < 1)) return false;
  // Columns: x, y of the present components, then beta, ln Dl, ln Dv, ln T. Rows: fugacities,
  // material balances, sum y = sum x, the pressures, h or s.
  const int cY = na, cBeta = 2 * na, cDl = cBeta + 1, cDv = cBeta + 2, cT = cBeta + 3;
  const int m = 2 * na + 4;
  const double lnp = std::log(p);

  for (int it = 0; it < 12; ++it) {
    const MixturePhase L = EvaluateMixturePhase(model, T, Dl, x, true),
                       V = EvaluateMixturePhase(model, T, Dv, y, true);
    if (!(L.stiffness > 0 && V.stiffness > 0)) return false;
    PhaseMatrix J;
    PhaseVector F;
    ClearLinearSystem(m, J, F);
    FugacityRows(L, V, active, na, 0, cY, cDl, cDv, cT, J, F);
    for (int e = 0; e < na; ++e) {
      const int i = active[e];
      const int r = na + e;
      F[r] = (1 - beta) * x[i] + beta * y[i] - z[i];
      J[r][e] = 1 - beta;
      J[r][cY + e] = beta;
      J[r][cBeta] = y[i] - x[i];
    }
    const int rSum = 2 * na, rL = rSum + 1, rV = rSum + 2, rH = rSum + 3;
    for (int k = 0; k < na; ++k) {
      F[rSum] += y[active[k]] - x[active[k]];
      J[rSum][k] = -1;
      J[rSum][cY + k] = 1;
      J[rL][k] = L.lnpByC[active[k]];
      J[rV][cY + k] = V.lnpByC[active[k]];
    }
    F[rL] = L.lnp - lnp;
    J[rL][cDl] = L.lnpByLnD;
    J[rL][cT] = L.lnpByLnT;
    F[rV] = V.lnp - lnp;
    J[rV][cDv] = V.lnpByLnD;
    J[rV][cT] = V.lnpByLnT;
    // The caloric condition in units of R T (enthalpy) or R (entropy).
    const double R = model.GasConstant(z), scale = entropy ? R : R * T;
    const auto pick = [entropy](double h, double s) { return entropy ? s : h; };
    F[rH] = ((1 - beta) * pick(L.h, L.s) + beta * pick(V.h, V.s) - value) / scale;
    for (int k = 0; k < na; ++k) {
      J[rH][k] = (1 - beta) * pick(L.hByC[active[k]], L.sByC[active[k]]) / scale;
      J[rH][cY + k] = beta * pick(V.hByC[active[k]], V.sByC[active[k]]) / scale;
    }
    J[rH][cBeta] = (pick(V.h, V.s) - pick(L.h, L.s)) / scale;
    J[rH][cDl] = (1 - beta) * pick(L.hByLnD, L.sByLnD) / scale;
    J[rH][cDv] = beta * pick(V.hByLnD, V.sByLnD) / scale;
    J[rH][cT] = ((1 - beta) * pick(L.hByLnT, L.sByLnT) + beta * pick(V.hByLnT, V.sByLnT)) / scale;

    PhaseVector step;
    double largest = 0;
    if (!NewtonStep(m, J, F, step, largest)) return false;
    for (int k = 0; k < na; ++k) {
      x[active[k]] += step[k];
      y[active[k]] += step[cY + k];
      if (!(x[active[k]] > 0 && y[active[k]] > 0)) return false;
    }
    beta += step[cBeta];
    // A state this far outside the split's range is single-phase: no more steps spent on it.
    if (!(beta > -0.02 && beta < 1.02)) return false;
    Dl *= std::exp(step[cDl]);
    Dv *= std::exp(step[cDv]);
    T *= std::exp(step[cT]);
    // Convergence is quadratic: what is left after a step this small lies near 1e-12. The
    // state is checked against its conditions before it is returned: a start from another
    // pressure may have led the steps somewhere else, a state just outside the region to a
    // vapour fraction below 0 or above 1.
    if (largest < 1e-6) {
      TwoPhasePoint found{T, p, beta, Dl, Dv, 0, 0, 0, x, y};
      if (!TwoPhasePointMeetsConditions(model, z, p, value, entropy, found)) return false;
      out = found;
      return true;
    }
  }
  return false;
}

}  // namespace fluidlib
