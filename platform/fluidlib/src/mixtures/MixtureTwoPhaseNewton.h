// A two-phase state of a mixture at given pressure and enthalpy (or entropy) by Newton's
// method on all its conditions at once, from a nearby two-phase state.
#pragma once

#include "mixtures/MixtureModel.h"

namespace fluidlib {

// Liquid x at Dl and vapour y at Dv in equilibrium at T and p, vapour fraction beta (molar);
// h and s of the whole (J/mol, J/(mol K)), e of the whole.
struct TwoPhasePoint {
  double T = 0, p = 0, beta = 0, Dl = 0, Dv = 0, h = 0, s = 0, e = 0;
  Composition x{}, y{};
};

// The unknowns are x, y, beta, ln Dl, ln Dv and ln T of the components present; the equations
// equal fugacities, the material balance, both phases at p and the feed's h (or s). Each step
// evaluates both phases once with analytic derivatives. False where the steps do not settle
// quickly on a split strictly between the boundaries (0 < beta < 1) of two distinct,
// mechanically stable phases on their own density branches: the caller then flashes as it
// would without a start.
// Whether point (T, beta, Dl, Dv, x, y) is a two-phase state of feed z at p with h (or s)
// equal to value: 0 < beta < 1, two distinct phases on their own branches, fugacities and
// both pressures equal within kEquilibriumTolerance in ln, the material balance and h (in
// units of R T, s in units of R) within it too. Where it is, point's p, h, s and e are set.
bool TwoPhasePointMeetsConditions(const MixtureModel& model, const Composition& z, double p,
                                  double value, bool entropy, TwoPhasePoint& point);

bool NewtonTwoPhasePressureFlash(const MixtureModel& model, const Composition& z, double p,
                                 double value, bool entropy, const TwoPhasePoint& start,
                                 TwoPhasePoint& out);

}  // namespace fluidlib
