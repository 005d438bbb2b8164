#include <gtest/gtest.h>

#include <cmath>

#include "CrossFlowExchanger.h"
#include "engine/coils/HeatExchangerEffectiveness.h"

namespace {

// NTU = 3.6 area u / cMin with area 1 and cMin 1.
double FitAt(double ntu, double ratio) {
  return EffectivenessFromNtu(1, ntu / 3.6, 1, 1 / ratio);
}

TEST(EffectivenessFromNtu, FollowsCrossFlowUnmixedExchanger) {
  for (double ntu : {0.25, 0.5, 1.0, 2.0, 3.0, 5.0}) {
    for (double ratio : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
      EXPECT_NEAR(FitAt(ntu, ratio), ExactCrossFlowUnmixed(ntu, ratio), 0.005)
          << "NTU " << ntu << " ratio " << ratio;
    }
  }
}

TEST(EffectivenessFromNtu, SmallRatioTendsToSinglePassLimit) {
  EXPECT_NEAR(FitAt(1.0, 1e-9), 1 - std::exp(-1.0), 1e-6);
}

TEST(EffectivenessFromNtu, NoCapacityOrConductanceGivesZero) {
  EXPECT_EQ(EffectivenessFromNtu(1, 1, 0, 1), 0);
  EXPECT_EQ(EffectivenessFromNtu(0, 1, 1, 2), 0);
  EXPECT_EQ(EffectivenessFromNtu(1, 0, 1, 2), 0);
  EXPECT_EQ(EffectivenessFromNtu(1, 1, 1, 0), 0);
}

TEST(EffectivenessFromNtu, NeverAboveOne) {
  for (double ntu : {5.0, 10.0, 30.0}) EXPECT_LE(FitAt(ntu, 0.1), 1.0);
}

// More conductance never transfers less: in every band the fit rises with NTU up to very large
// values, stays within 0 and 1 and ends close to 1, where the exchanger tends (it turned down
// and reached -0.146 at NTU 1000 and ratio 0.75).
TEST(EffectivenessFromNtu, RisesWithNtuAndStaysWithinItsLimits) {
  for (double ratio : {0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 1.0}) {
    double previous = 0;
    for (double ntu = 0.01; ntu < 2e4; ntu *= 1.05) {
      const double e = FitAt(ntu, ratio);
      EXPECT_GE(e, previous) << "NTU " << ntu << " ratio " << ratio;
      EXPECT_LE(e, 1.0);
      previous = e;
    }
    EXPECT_GT(FitAt(1000, ratio), 0.9) << ratio;
  }
}

}  // namespace
