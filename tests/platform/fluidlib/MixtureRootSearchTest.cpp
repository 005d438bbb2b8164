// The search along T of a two-phase pressure flash: a root must reproduce the value asked for.
#include <gtest/gtest.h>

#include "mixtures/MixtureRootSearch.h"

namespace fluidlib {
namespace {

// h - h asked along T inside a glide from 250 to 250.002 K, rising through zero at
// 250.0008 K where every split holds; where the splits from 250.0005 K on come back on another
// tie line with their quality clipped to 1, it jumps there from below zero to the dew point's
// h. The search ends at the jump, which is no root.
TEST(MixtureRootSearch, ARootAtAJumpIsNoRoot) {
  const double bubbleT = 250, dewT = 250.002, rootT = 250.0008, jumpT = 250.0005;
  const double hb = -400, hd = 600;
  struct Case {
    const char* name;
    bool clipped;
  };
  for (const Case c : {Case{"every split holds", false}, Case{"splits clipped", true}}) {
    SCOPED_TRACE(c.name);
    double evaluatedAt = 0;
    const auto gap = [&](double T, double& g, double& slope) {
      evaluatedAt = T;
      g = c.clipped && T >= jumpT ? hd : (hd - hb) * (T - rootT) / (dewT - bubbleT);
      slope = 0;
      return Error{};
    };
    double T = 0;
    const bool found = FindCheckedRoot(gap, bubbleT, dewT, hb, hd, bubbleT + 0.001, 1e-10, 1e-9,
                                       0, 1e-5 * (hd - hb), T);
    if (c.clipped) {
      EXPECT_FALSE(found) << "root at " << T << " K";
    } else {
      ASSERT_TRUE(found);
      EXPECT_NEAR(T, rootT, 1e-9);
      EXPECT_EQ(evaluatedAt, T);  // the last evaluation, whose split the flash returns
    }
  }
}

}  // namespace
}  // namespace fluidlib
