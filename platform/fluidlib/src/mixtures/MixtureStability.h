// Whether a single-phase state of a mixture is stable, by the tangent-plane test: a trial
// phase of lower Gibbs energy than the feed's tangent plane means the state splits.
#pragma once

#include "mixtures/MixtureModel.h"

namespace fluidlib {

// z at T (K) and D (mol/L), its pressure p (kPa). True when neither a vapour-like nor a
// liquid-like trial phase lies below the tangent plane.
bool IsStableState(const MixtureModel& model, double T, double p, double D, const Composition& z);

}  // namespace fluidlib
