// A bubble or dew point by Newton's method on the equilibrium conditions themselves, from a
// start close to it (a neighbouring point of the same line).
#pragma once

#include "mixtures/MixtureModel.h"
#include "mixtures/MixtureSaturation.h"

namespace fluidlib {

// The unknowns are the incipient phase's mole fractions w, ln Dl, ln Dv and, at fixed
// pressure, ln T; the equations equal fugacities and pressures and make w add up to one.
// Both phases are evaluated once per step with analytic derivatives, and no density is
// solved on its own. bubble: z is the liquid; fixedT: fixedValue is T (K), else p (kPa).
// T, w, Dl, Dv: the start. False where the steps do not settle quickly on a point of two
// distinct, mechanically stable phases on their own density branches; the caller then
// searches as it would without a start.
bool NewtonBoundary(const MixtureModel& model, const Composition& z, bool bubble, bool fixedT,
                    double fixedValue, double T, const Composition& w, double Dl, double Dv,
                    MixtureEquilibrium& out);

}  // namespace fluidlib
