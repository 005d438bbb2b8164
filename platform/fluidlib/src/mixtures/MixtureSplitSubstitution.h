// The two-phase split of a feed at T and p by successive substitution of its equilibrium
// ratios.
#pragma once

#include "Substance.h"
#include "mixtures/MixtureModel.h"

namespace fluidlib {

// Where the substitution settled: the ratios and the phases' densities, to start the next.
struct SplitRatios {
  Composition lnK{};
  double Dl = 0, Dv = 0;
};

// From the ratios and densities in at; false where the substitution does not settle on a
// split of z itself: a vapour fraction outside 0 to 1 (beyond the split's own tolerance)
// belongs to another tie line (a near-azeotrope has one on each side of its azeotropic
// composition). out is the split, its quality within 0 to 1; at the ratios it settled on.
bool SubstituteSplit(const MixtureModel& model, double T, double p, const Composition& z,
                     SplitRatios& at, FlashState& out);

}  // namespace fluidlib
