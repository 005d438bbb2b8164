// Bubble and dew points of the blends against published pressure-temperature tables, and
// the model's limits that follow from thermodynamics alone.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"
#include "purefluid/PureSaturation.h"

namespace fluidlib {
namespace {

using test::kR404A;
using test::kR507A;

struct PublishedPoint {
  double fahrenheit, liquidPsig, vapourPsig;
};

// R-404A pressure-temperature chart (liquid and vapour gauge pressures, psig), as printed in
// the blend's service charts, e.g. learnmetrics.com "R404A PT Chart".
const PublishedPoint kR404AChart[] = {
    {-49, 0.9, 0.3},
    {-46, 2.1, 1.6},
    {85, 189.5, 187.5},
};

TEST(MixtureSaturation, R404ABubbleAndDewPressuresMatchPublishedChart) {
  const auto mixture = test::LoadMixture({"R125", "R134a", "R143a"});
  ASSERT_TRUE(mixture);
  for (const PublishedPoint& point : kR404AChart) {
    const double T = (point.fahrenheit - 32) / 1.8 + 273.15;
    SaturationState bubble, dew;
    ASSERT_FALSE(mixture->SaturationAtT(T, kR404A, 1, bubble)) << point.fahrenheit;
    ASSERT_FALSE(mixture->SaturationAtT(T, kR404A, 2, dew)) << point.fahrenheit;
    EXPECT_NEAR(bubble.p, test::PsigToKPa(point.liquidPsig), 0.01 * bubble.p) << point.fahrenheit;
    EXPECT_NEAR(dew.p, test::PsigToKPa(point.vapourPsig), 0.01 * dew.p) << point.fahrenheit;
  }
}

TEST(MixtureSaturation, R404AHasSmallGlideWithBubbleAboveDew) {
  const auto mixture = test::LoadMixture({"R125", "R134a", "R143a"});
  ASSERT_TRUE(mixture);
  for (double T : {233.15, 263.15, 313.15}) {
    SaturationState bubble, dew;
    ASSERT_FALSE(mixture->SaturationAtT(T, kR404A, 1, bubble));
    ASSERT_FALSE(mixture->SaturationAtT(T, kR404A, 2, dew));
    EXPECT_GT(bubble.p, dew.p);
    EXPECT_LT(bubble.p - dew.p, 0.05 * bubble.p);
    // The first bubble is richer in the more volatile R125 than the liquid it leaves.
    EXPECT_GT(bubble.y[0], kR404A[0]);
    // Material of the incipient phases adds up.
    double sx = 0, sy = 0;
    for (int i = 0; i < 3; ++i) {
      sx += dew.x[i];
      sy += bubble.y[i];
    }
    EXPECT_NEAR(sx, 1, 1e-12);
    EXPECT_NEAR(sy, 1, 1e-12);
  }
  // At one pressure the dew point lies above the bubble point, by less than a kelvin.
  SaturationState bubble, dew;
  ASSERT_FALSE(mixture->SaturationAtP(101.325, kR404A, 1, bubble));
  ASSERT_FALSE(mixture->SaturationAtP(101.325, kR404A, 2, dew));
  EXPECT_GT(dew.T - bubble.T, 0.1);
  EXPECT_LT(dew.T - bubble.T, 1.5);
}

TEST(MixtureSaturation, R507AIsNearAzeotropic) {
  const auto mixture = test::LoadMixture({"R125", "R143a"});
  ASSERT_TRUE(mixture);
  for (double T : {233.15, 273.15, 313.15}) {
    SaturationState bubble, dew;
    ASSERT_FALSE(mixture->SaturationAtT(T, kR507A, 1, bubble));
    ASSERT_FALSE(mixture->SaturationAtT(T, kR507A, 2, dew));
    EXPECT_NEAR(bubble.p, dew.p, 0.005 * bubble.p) << T;
  }
}

TEST(MixtureSaturation, BinaryAtItsPureLimitsIsThePureFluid) {
  const auto mixture = test::LoadMixture({"R125", "R143a"});
  ASSERT_TRUE(mixture);
  const char* names[] = {"R125", "R143a"};
  for (int pure = 0; pure < 2; ++pure) {
    Composition z{};
    z[pure] = 1;
    const auto fluid = test::LoadFluid(names[pure]);
    for (double T : {233.15, 293.15}) {
      PureSaturation expected;
      ASSERT_FALSE(SaturateAtT(*fluid, T, expected));
      for (int kph : {1, 2}) {
        SaturationState sat;
        ASSERT_FALSE(mixture->SaturationAtT(T, z, kph, sat)) << names[pure] << " " << kph;
        EXPECT_NEAR(sat.p, expected.p, 1e-6 * expected.p) << names[pure] << " " << kph;
        EXPECT_NEAR(sat.Dl, expected.Dl, 1e-6 * expected.Dl);
        EXPECT_NEAR(sat.Dv, expected.Dv, 1e-6 * expected.Dv);
      }
    }
  }
}

TEST(MixtureSaturation, BubbleAtPressureInvertsBubbleAtTemperature) {
  const auto mixture = test::LoadMixture({"R125", "R134a", "R143a"});
  ASSERT_TRUE(mixture);
  for (int kph : {1, 2}) {
    SaturationState atT, atP;
    ASSERT_FALSE(mixture->SaturationAtT(250, kR404A, kph, atT));
    ASSERT_FALSE(mixture->SaturationAtP(atT.p, kR404A, kph, atP));
    EXPECT_NEAR(atP.T, 250, 1e-6);
  }
}

}  // namespace
}  // namespace fluidlib

namespace fluidlib {
namespace {

// The order in which the fluids are named must not matter, also for pairs whose reducing
// parameters are not symmetric (beta != 1) and for the specific departure functions.
TEST(MixtureSaturation, ComponentOrderDoesNotMatter) {
  const char* pairs[][2] = {{"R1234yf", "R134a"}, {"R32", "R1234yf"}, {"R32", "R125"}};
  for (const auto& pair : pairs) {
    const auto forward = test::LoadMixture({pair[0], pair[1]});
    const auto backward = test::LoadMixture({pair[1], pair[0]});
    ASSERT_TRUE(forward && backward) << pair[0] << "/" << pair[1];
    SaturationState a, b;
    ASSERT_FALSE(forward->SaturationAtT(273.15, Composition{0.3, 0.7}, 1, a));
    ASSERT_FALSE(backward->SaturationAtT(273.15, Composition{0.7, 0.3}, 1, b));
    EXPECT_NEAR(a.p, b.p, 1e-9 * a.p) << pair[0] << "/" << pair[1];
    EXPECT_NEAR(a.y[0], b.y[1], 1e-9);
  }
}

}  // namespace
}  // namespace fluidlib
