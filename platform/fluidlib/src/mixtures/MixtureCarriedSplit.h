// A pressure flash's split start carries over to the next pressure of the same feed, moved by
// as much as the boundaries moved between the two pressures.
#pragma once

#include "mixtures/MixtureSaturation.h"

namespace fluidlib {

// Whether a split start found at splitP can be moved by the boundaries fromBubble and fromDew
// of the pressure it was carried from: only one found at that very pressure, inside a glide.
// A start from a pressure further back would be moved by boundaries it never lay between;
// the split then starts from the new boundaries alone.
inline bool CarriedSplitMovesWith(double splitP, const MixtureEquilibrium& fromBubble,
                                  const MixtureEquilibrium& fromDew) {
  return fromDew.T > fromBubble.T && splitP == fromBubble.p;
}

}  // namespace fluidlib
