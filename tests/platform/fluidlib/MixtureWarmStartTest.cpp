// Boundaries and two-phase pressure flashes started from the states found just before (by
// Newton's method on the equilibrium conditions) against the same states found by a fresh
// mixture, which has nothing to start from and searches as it would the first time.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"

namespace fluidlib {
namespace {

using test::Blend;

void ExpectSameSaturation(const SaturationState& warm, const SaturationState& cold) {
  EXPECT_NEAR(warm.T, cold.T, 1e-7);
  EXPECT_NEAR(warm.p, cold.p, 1e-8 * cold.p);
  EXPECT_NEAR(warm.Dl, cold.Dl, 1e-8 * cold.Dl);
  EXPECT_NEAR(warm.Dv, cold.Dv, 1e-8 * cold.Dv);
  for (int i = 0; i < FLUIDLIB_NCMAX; ++i) {
    EXPECT_NEAR(warm.x[i], cold.x[i], 1e-7);
    EXPECT_NEAR(warm.y[i], cold.y[i], 1e-7);
  }
}

void ExpectSameFlash(const FlashState& warm, const FlashState& cold) {
  EXPECT_NEAR(warm.T, cold.T, 1e-7);
  EXPECT_NEAR(warm.q, cold.q, 1e-7);
  EXPECT_NEAR(warm.D, cold.D, 1e-7 * cold.D);
  EXPECT_NEAR(warm.Dl, cold.Dl, 1e-8 * cold.Dl);
  EXPECT_NEAR(warm.Dv, cold.Dv, 1e-8 * cold.Dv);
  EXPECT_NEAR(warm.e, cold.e, 1e-7 * std::abs(cold.e));
  EXPECT_NEAR(warm.h, cold.h, 1e-7 * std::abs(cold.h));
  EXPECT_NEAR(warm.s, cold.s, 1e-7 * std::abs(cold.s));
  for (int i = 0; i < FLUIDLIB_NCMAX; ++i) {
    EXPECT_NEAR(warm.x[i], cold.x[i], 1e-7);
    EXPECT_NEAR(warm.y[i], cold.y[i], 1e-7);
  }
}

TEST(MixtureWarmStarts, AgreeWithAFreshMixture) {
  const Blend blends[] = {
      {"R-404A", {"R125", "R134a", "R143a"}, test::kR404A},
      {"R32/R134a, wide glide", {"R32", "R134a"}, {0.3, 0.7}},
  };
  for (const Blend& blend : blends) {
    const auto warm = test::LoadMixture(blend.fluids);
    ASSERT_TRUE(warm) << blend.name;
    // Three states in a row warm each search up; the fourth and fifth are compared.
    for (int k = 0; k < 5; ++k) {
      const double T = 245 + 2.5 * k;
      SCOPED_TRACE(std::string(blend.name) + " at " + std::to_string(T) + " K");
      SaturationState bubble, dew;
      ASSERT_FALSE(warm->SaturationAtT(T, blend.z, 1, bubble));
      ASSERT_FALSE(warm->SaturationAtT(T, blend.z, 2, dew));
      // Two-phase at the dew pressure: 40 % of the way from the bubble point of that pressure.
      SaturationState atP;
      ASSERT_FALSE(warm->SaturationAtP(dew.p, blend.z, 1, atP));
      FlashState liquid, vapour;
      ASSERT_FALSE(warm->FlashTD(atP.T, atP.Dl, blend.z, liquid));
      ASSERT_FALSE(warm->FlashTD(T, dew.Dv, blend.z, vapour));
      const double h = liquid.h + 0.4 * (vapour.h - liquid.h);
      const double s = liquid.s + 0.4 * (vapour.s - liquid.s);
      // A new pressure on each call, as along the evaporator of a cycle.
      const double p = dew.p * (1 + 0.01 * k);
      FlashState ph, ps;
      ASSERT_FALSE(warm->FlashPH(p, h, blend.z, ph));
      ASSERT_FALSE(warm->FlashPS(p, s, blend.z, ps));
      ASSERT_GT(ph.q, 0);
      ASSERT_LT(ph.q, 1);
      if (k < 3) continue;
      for (int kph : {1, 2}) {
        const auto fresh = test::LoadMixture(blend.fluids);
        SaturationState cold;
        ASSERT_FALSE(fresh->SaturationAtT(T, blend.z, kph, cold));
        ExpectSameSaturation(kph == 1 ? bubble : dew, cold);
      }
      const auto fresh = test::LoadMixture(blend.fluids);
      FlashState coldPh, coldPs;
      ASSERT_FALSE(fresh->FlashPH(p, h, blend.z, coldPh));
      ExpectSameFlash(ph, coldPh);
      const auto another = test::LoadMixture(blend.fluids);
      ASSERT_FALSE(another->FlashPS(p, s, blend.z, coldPs));
      ExpectSameFlash(ps, coldPs);
    }
  }
}

}  // namespace
}  // namespace fluidlib
