// A pressure flash's split start carried to the next pressure moves with the boundaries of
// the pressure it was found at, and with no others.
#include <gtest/gtest.h>

#include "mixtures/MixtureCarriedSplit.h"

namespace fluidlib {
namespace {

// R-410A's boundaries at 800 kPa, where the last split was found, and at 600 kPa, where the
// flash before last ran; T in K.
MixtureEquilibrium At(double p, double T) {
  MixtureEquilibrium e;
  e.p = p;
  e.T = T;
  return e;
}

TEST(MixtureCarriedSplit, MovesOnlyWithTheBoundariesOfItsOwnPressure) {
  struct Case {
    const char* name;
    double splitP;
    MixtureEquilibrium bubble, dew;
    bool moves;
  };
  const Case cases[] = {
      {"found where the boundaries are", 800, At(800, 272.10), At(800, 272.18), true},
      {"found at a pressure further back", 600, At(800, 272.10), At(800, 272.18), false},
      {"boundaries without a glide", 800, At(800, 272.10), At(800, 272.10), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CarriedSplitMovesWith(c.splitP, c.bubble, c.dew), c.moves);
  }
}

}  // namespace
}  // namespace fluidlib
