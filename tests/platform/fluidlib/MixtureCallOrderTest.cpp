// A mixture remembers boundaries and splits to start the next search from. Whatever was asked
// before, a two-phase pressure flash and a bubble or dew point must come back as the state a
// fresh mixture finds: the same temperature and vapour fraction, and the enthalpy asked for.
// The blends of the refrigerant list, including the near-azeotropic R507A, whose glide is
// below 2 mK at low pressure, so that its vapour fraction moves by 0.5 per mK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "MixtureTestSupport.h"

namespace fluidlib {
namespace {

using test::Blend;

// A two-phase state at p, 45 % of the way along T from the bubble to the dew point, found by
// a fresh mixture's TP flash.
struct TwoPhaseCase {
  double T, p, h, s, q;
};

std::vector<TwoPhaseCase> Cases(const Blend& blend) {
  std::vector<TwoPhaseCase> cases;
  for (double T = 205; T <= 305; T += 10) {
    const auto fresh = test::LoadMixture(blend.fluids);
    SaturationState dew, bubbleAtP, dewAtP;
    EXPECT_FALSE(fresh->SaturationAtT(T, blend.z, 2, dew)) << blend.name << " " << T;
    EXPECT_FALSE(fresh->SaturationAtP(dew.p, blend.z, 1, bubbleAtP));
    EXPECT_FALSE(fresh->SaturationAtP(dew.p, blend.z, 2, dewAtP));
    const double Tmid = bubbleAtP.T + 0.45 * (dewAtP.T - bubbleAtP.T);
    FlashState tp;
    EXPECT_FALSE(fresh->FlashTP(Tmid, dew.p, blend.z, tp));
    EXPECT_GT(tp.q, 0.2) << blend.name << " " << T;
    EXPECT_LT(tp.q, 0.8) << blend.name << " " << T;
    cases.push_back({Tmid, dew.p, tp.h, tp.s, tp.q});
  }
  return cases;
}

// The calls of one order, on one mixture.
void ExpectSameInOrder(const Blend& blend, const std::vector<TwoPhaseCase>& cases,
                       const std::vector<std::size_t>& order, const std::string& what) {
  const auto mixture = test::LoadMixture(blend.fluids);
  for (const std::size_t k : order) {
    const TwoPhaseCase& c = cases[k];
    SCOPED_TRACE(::testing::Message() << blend.name << ", " << what << ", at " << c.p
                                      << " kPa, " << c.T << " K");
    // First the points of the cycle around it, single-phase at other pressures.
    for (const auto& [T, p] : {std::pair{c.T - 5, 1.05 * c.p + 10}, std::pair{c.T + 5, 0.95 * c.p}}) {
      FlashState around, back;
      ASSERT_FALSE(mixture->FlashTP(T, p, blend.z, around));
      ASSERT_FALSE(mixture->FlashPH(around.p, around.h, blend.z, back));
      EXPECT_NEAR(back.T, T, 1e-7);
    }
    FlashState ph, ps;
    const Error phError = mixture->FlashPH(c.p, c.h, blend.z, ph);
    ASSERT_FALSE(phError) << phError.message;
    EXPECT_NEAR(ph.T, c.T, 1e-7);
    EXPECT_NEAR(ph.q, c.q, 1e-4);
    EXPECT_NEAR(ph.h, c.h, 1e-6 * std::abs(c.h));
    const Error psError = mixture->FlashPS(c.p, c.s, blend.z, ps);
    ASSERT_FALSE(psError) << psError.message;
    EXPECT_NEAR(ps.T, c.T, 1e-7);
    EXPECT_NEAR(ps.q, c.q, 1e-4);
  }
}

std::vector<std::vector<std::size_t>> Orders(std::size_t n) {
  std::vector<std::size_t> rising(n);
  std::iota(rising.begin(), rising.end(), 0);
  std::vector<std::size_t> falling(rising.rbegin(), rising.rend());
  std::vector<std::size_t> shuffled = rising;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(33));
  // Each state again after every other: starts carried from the far end of the range.
  std::vector<std::size_t> alternating;
  for (std::size_t k = 0; k < n; ++k) alternating.insert(alternating.end(), {k, n - 1 - k});
  return {rising, falling, shuffled, alternating};
}

TEST(MixtureCallOrder, TwoPhasePressureFlashesDoNotDependOnWhatCameBefore) {
  const char* names[] = {"rising", "falling", "shuffled", "alternating"};
  for (const Blend& blend : test::kListBlends) {
    const std::vector<TwoPhaseCase> cases = Cases(blend);
    const auto orders = Orders(cases.size());
    for (std::size_t o = 0; o < orders.size(); ++o)
      ExpectSameInOrder(blend, cases, orders[o], names[o]);
  }
}

// The sequence that once returned the bubble point (vapour fraction 0, 110 kJ/kg off) as a
// success.
TEST(MixtureCallOrder, R507AAfterFlashesAtOtherPressures) {
  const Blend& blend = test::kListBlends[1];
  const auto mixture = test::LoadMixture(blend.fluids);
  FlashState s, a, b;
  ASSERT_FALSE(mixture->FlashPH(31.7886, 20626.1165, blend.z, s));
  ASSERT_FALSE(mixture->FlashTP(205, 1.05 * 42.7309 + 10, blend.z, a));
  ASSERT_FALSE(mixture->FlashTP(215, 0.95 * 42.7309, blend.z, b));
  ASSERT_FALSE(mixture->FlashPH(a.p, a.h, blend.z, s));
  ASSERT_FALSE(mixture->FlashPH(b.p, b.h, blend.z, s));
  ASSERT_FALSE(mixture->FlashPH(42.7309, 21132.7550, blend.z, s));
  FlashState tp;
  const auto fresh = test::LoadMixture(blend.fluids);
  ASSERT_FALSE(fresh->FlashTP(s.T, 42.7309, blend.z, tp));
  EXPECT_NEAR(s.T, 210.000781, 2e-6);
  EXPECT_NEAR(s.q, tp.q, 1e-5);
  // h moves by 13 J/mol per uK here: the TP flash at the T returned gives the h asked for
  // within what 1e-9 K moves it.
  EXPECT_NEAR(tp.h, 21132.7550, 0.02);
}

// Bubble and dew points at T and at p asked in several orders agree with a fresh mixture's.
TEST(MixtureCallOrder, BoundariesDoNotDependOnWhatCameBefore) {
  for (const Blend& blend : test::kListBlends) {
    std::vector<double> temperatures;
    for (double T = 205; T <= 325; T += 8) temperatures.push_back(T);
    std::vector<SaturationState> bubbles, dews;
    for (const double T : temperatures) {
      const auto fresh = test::LoadMixture(blend.fluids);
      SaturationState bubble, dew;
      ASSERT_FALSE(fresh->SaturationAtT(T, blend.z, 1, bubble));
      ASSERT_FALSE(fresh->SaturationAtT(T, blend.z, 2, dew));
      bubbles.push_back(bubble);
      dews.push_back(dew);
    }
    const char* names[] = {"rising", "falling", "shuffled", "alternating"};
    const auto orders = Orders(temperatures.size());
    for (std::size_t o = 0; o < orders.size(); ++o) {
      const auto mixture = test::LoadMixture(blend.fluids);
      for (const std::size_t k : orders[o]) {
        SCOPED_TRACE(::testing::Message() << blend.name << ", " << names[o] << ", at "
                                          << temperatures[k] << " K");
        for (const int kph : {1, 2}) {
          const SaturationState& cold = kph == 1 ? bubbles[k] : dews[k];
          SaturationState atT, atP;
          ASSERT_FALSE(mixture->SaturationAtT(temperatures[k], blend.z, kph, atT));
          EXPECT_NEAR(atT.p, cold.p, 1e-8 * cold.p);
          EXPECT_NEAR(atT.Dl, cold.Dl, 1e-7 * cold.Dl);
          EXPECT_NEAR(atT.Dv, cold.Dv, 1e-7 * cold.Dv);
          ASSERT_FALSE(mixture->SaturationAtP(cold.p, blend.z, kph, atP));
          EXPECT_NEAR(atP.T, cold.T, 1e-7);
          for (std::size_t i = 0; i < blend.z.size(); ++i) {
            EXPECT_NEAR(atT.x[i], cold.x[i], 1e-7);
            EXPECT_NEAR(atT.y[i], cold.y[i], 1e-7);
            EXPECT_NEAR(atP.x[i], cold.x[i], 1e-7);
            EXPECT_NEAR(atP.y[i], cold.y[i], 1e-7);
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace fluidlib
