#include <gtest/gtest.h>

#include <cmath>

#include "engine/HeatExchangerEffectiveness.h"

namespace {

// Exact effectiveness of a cross-flow exchanger with both streams unmixed (Mason's series).
double ExactCrossFlowUnmixed(double ntu, double ratio) {
  auto partial = [](double a, int n) {
    double term = 1;
    double sum = 1;
    for (int m = 1; m <= n; ++m) {
      term *= a / m;
      sum += term;
    }
    return 1 - std::exp(-a) * sum;
  };
  double s = 0;
  for (int n = 0; n < 80; ++n) s += partial(ntu, n) * partial(ratio * ntu, n);
  return s / (ratio * ntu);
}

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

}  // namespace
