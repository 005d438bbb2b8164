// A warm-started two-phase pressure flash returns only a state that meets its own conditions:
// equal fugacities and pressures, the feed's material balance, the h (or s) asked for, and a
// vapour fraction strictly between 0 and 1.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"
#include "mixtures/MixtureTwoPhaseNewton.h"

namespace fluidlib {
namespace {

constexpr double kT = 270;

// The state of a flash, h, s and e left to the check.
TwoPhasePoint PointOf(const FlashState& s) {
  return {s.T, s.p, s.q, s.Dl, s.Dv, 0, 0, 0, s.x, s.y};
}

struct R410AAt270K {
  const test::Blend& blend = test::kListBlends[2];
  std::shared_ptr<const MixtureModel> model = test::LoadMixtureModel(blend.fluids);
  std::unique_ptr<Substance> mixture = test::LoadMixture(blend.fluids);
  SaturationState bubble, dew;
  FlashState tp;  // halfway along p between the boundaries at kT
  double p = 0;

  R410AAt270K() {
    EXPECT_TRUE(model && mixture);
    EXPECT_FALSE(mixture->SaturationAtT(kT, blend.z, 1, bubble));
    EXPECT_FALSE(mixture->SaturationAtT(kT, blend.z, 2, dew));
    p = std::sqrt(bubble.p * dew.p);
    EXPECT_FALSE(mixture->FlashTP(kT, p, blend.z, tp));
  }
};

// The TP flash's own state meets the conditions; moved by 3e-7 in ln (or in units of R T
// and R) in one of them, against the limit of 1e-7, it does not.
TEST(MixtureTwoPhaseNewton, AStateMeetsItsConditionsOrIsRefused) {
  const R410AAt270K c;
  ASSERT_GT(c.tp.q, 0.1);
  ASSERT_LT(c.tp.q, 0.9);
  const double R = c.model->GasConstant(c.blend.z), RT = R * kT;
  const Composition& z = c.blend.z;
  const Composition offBalance{z[0] + 3e-7, z[1] - 3e-7};
  struct Case {
    const char* name;
    bool entropy;
    double value, p, T;
    Composition z;
    bool holds;
  };
  const Case cases[] = {
      {"h asked", false, c.tp.h, c.p, kT, z, true},
      {"s asked", true, c.tp.s, c.p, kT, z, true},
      {"h within the limit", false, c.tp.h + 0.3e-7 * RT, c.p, kT, z, true},
      {"h missed", false, c.tp.h + 3e-7 * RT, c.p, kT, z, false},
      {"s missed", true, c.tp.s - 3e-7 * R, c.p, kT, z, false},
      {"pressures off", false, c.tp.h, c.p * (1 + 3e-7), kT, z, false},
      {"fugacities off", false, c.tp.h, c.p, kT * (1 + 3e-7), z, false},
      {"material balance off", false, c.tp.h, c.p, kT, offBalance, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TwoPhasePoint point = PointOf(c.tp);
    point.T = k.T;
    EXPECT_EQ(TwoPhasePointMeetsConditions(*c.model, k.z, k.p, k.value, k.entropy, point),
              k.holds);
    if (k.holds) {
      EXPECT_EQ(point.p, k.p);
      EXPECT_NEAR(point.h, c.tp.h, 1e-6 * std::abs(c.tp.h));
      EXPECT_NEAR(point.s, c.tp.s, 1e-6 * std::abs(c.tp.s));
    }
  }
}

// A boundary at p (kph 1 bubble, 2 dew) and the states a hundredth of the glide inside and
// outside it: vapour fractions near 0.01 and -0.01 (0.99 and 1.01 at the dew point).
struct NearABoundary {
  FlashState inside, outside;
};

NearABoundary Near(const Substance& mixture, const Composition& z, double p, int kph) {
  SaturationState bubble, dew;
  EXPECT_FALSE(mixture.SaturationAtP(p, z, 1, bubble));
  EXPECT_FALSE(mixture.SaturationAtP(p, z, 2, dew));
  const double inward = (kph == 1 ? 0.01 : -0.01) * (dew.T - bubble.T);
  const double T = kph == 1 ? bubble.T : dew.T;
  NearABoundary near;
  EXPECT_FALSE(mixture.FlashTP(T + inward, p, z, near.inside));
  EXPECT_FALSE(mixture.FlashTP(T - inward, p, z, near.outside));
  EXPECT_GT(near.inside.q, 0);
  EXPECT_LT(near.inside.q, 1);
  return near;
}

// From a two-phase state just inside a boundary, Newton's steps toward the h of the state
// just outside it settle on a vapour fraction just below 0 (or above 1): a state that meets
// every equation but is no two-phase state of the feed, refused. Toward the h of the state
// inside they find that state.
TEST(MixtureTwoPhaseNewton, AStateJustOutsideTheRegionIsRefused) {
  const R410AAt270K c;
  for (const int kph : {1, 2}) {
    SCOPED_TRACE(kph == 1 ? "bubble point" : "dew point");
    const NearABoundary near = Near(*c.mixture, c.blend.z, c.p, kph);
    TwoPhasePoint found;
    EXPECT_FALSE(NewtonTwoPhasePressureFlash(*c.model, c.blend.z, c.p, near.outside.h, false,
                                             PointOf(near.inside), found))
        << "vapour fraction " << found.beta;
    ASSERT_TRUE(NewtonTwoPhasePressureFlash(*c.model, c.blend.z, c.p, near.inside.h, false,
                                            PointOf(near.inside), found));
    EXPECT_NEAR(found.T, near.inside.T, 1e-7);
    EXPECT_NEAR(found.beta, near.inside.q, 1e-7);
  }
}

// Through the pressure flash: after a two-phase state near a boundary, the next pressure's
// flashes start from it. A liquid and a vapour just outside the boundaries there come back
// as a fresh mixture finds them, not as two-phase states with a vapour fraction outside 0..1.
TEST(MixtureTwoPhaseNewton, APressureFlashJustOutsideTheRegionAfterATwoPhaseOne) {
  const R410AAt270K c;
  const double p = 1.02 * c.p;
  for (const int kph : {1, 2}) {
    SCOPED_TRACE(kph == 1 ? "bubble point" : "dew point");
    const NearABoundary before = Near(*c.mixture, c.blend.z, c.p, kph),
                        after = Near(*c.mixture, c.blend.z, p, kph);
    const auto mixture = test::LoadMixture(c.blend.fluids);
    FlashState twoPhase, state;
    ASSERT_FALSE(mixture->FlashPH(c.p, before.inside.h, c.blend.z, twoPhase));
    ASSERT_NEAR(twoPhase.q, before.inside.q, 1e-7);
    ASSERT_FALSE(mixture->FlashPH(p, after.outside.h, c.blend.z, state));
    EXPECT_NEAR(state.T, after.outside.T, 1e-7);
    EXPECT_EQ(state.q, after.outside.q);
    EXPECT_NEAR(state.D, after.outside.D, 1e-9 * after.outside.D);
  }
}

}  // namespace
}  // namespace fluidlib
