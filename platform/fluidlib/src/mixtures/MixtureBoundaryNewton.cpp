#include "mixtures/MixtureBoundaryNewton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mixtures/MixturePhase.h"

namespace fluidlib {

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
    const MixturePhase L = EvaluateMixturePhase(model, T, Dl, x, false),
                       V = EvaluateMixturePhase(model, T, Dv, y, false);
    if (!(L.stiffness > 0 && V.stiffness > 0)) return false;
    PhaseMatrix J;
    PhaseVector F;
    ClearLinearSystem(m, J, F);
    FugacityRows(L, V, active, na, bubble ? -1 : 0, bubble ? 0 : -1, cDl, cDv, fixedT ? -1 : cT, J,
                 F);
    double sum = -1;
    for (int k = 0; k < na; ++k) {
      sum += incipient[active[k]];
      J[na][k] = 1;
    }
    F[na] = sum;
    // Pressure rows: equal pressures at fixed T; each phase at the given pressure else.
    const auto pressureRow = [&](int row, const MixturePhase& phase, double s, bool isMoving, int col) {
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
    PhaseVector step;
    double largest = 0;
    if (!NewtonStep(m, J, F, step, largest)) return false;
    for (int k = 0; k < na; ++k) {
      incipient[active[k]] += step[k];
      if (!(incipient[active[k]] > 0)) return false;
    }
    Dl *= std::exp(step[cDl]);
    Dv *= std::exp(step[cDv]);
    if (!fixedT) T *= std::exp(step[cT]);
    // Convergence is quadratic: what is left after a step this small lies near 1e-12. The
    // point is checked against the conditions themselves before it is returned.
    if (largest < 1e-6) {
      const Composition& xf = bubble ? z : incipient;
      const Composition& yf = bubble ? incipient : z;
      if (!DistinctPhasesOnTheirBranches(model, T, xf, Dl, yf, Dv)) return false;
      const MixturePhase Lf = EvaluateMixturePhase(model, T, Dl, xf, false),
                         Vf = EvaluateMixturePhase(model, T, Dv, yf, false);
      const double p = fixedT ? std::exp(Vf.lnp) : fixedValue;
      double sum = 0;
      for (int k = 0; k < na; ++k) sum += incipient[active[k]];
      if (std::abs(sum - 1) > kEquilibriumTolerance ||
          !InEquilibrium(Lf, Vf, z, n, p, kEquilibriumTolerance))
        return false;
      out.T = T;
      out.p = p;
      out.Dl = Dl;
      out.Dv = Dv;
      out.x = xf;
      out.y = yf;
      return true;
    }
  }
  return false;
}

}  // namespace fluidlib
