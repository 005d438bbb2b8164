// How the library path of the state call treats two-phase states, qualities and the kinds
// with a particular contract.
#include <gtest/gtest.h>

#include "tests/properties/LibraryPathFixture.h"

namespace {

using LibraryStateCall = LibraryPath;

// R134a at 292.80 kPa (0 C), published: cp of saturated liquid 1.3410 and of saturated
// vapour 0.8972 kJ/(kg K); hl = 200.00, hv = 398.60 kJ/kg.
TEST_F(LibraryStateCall, TwoPhaseCpIsQualityWeightedMeanOfSaturatedPhases) {
  const double M = kR134aMolarMass;
  for (int kind : {STATE_PH, STATE_PH_ALT}) {
    SCOPED_TRACE(kind);
    StateArgs a{.P = 292.80, .h = (200.00 + 0.25 * 198.60) * M};
    ASSERT_EQ(Library(kind, a), 1) << RefrigStateError();
    EXPECT_NEAR(a.q, 0.25, 2e-3);
    EXPECT_NEAR(a.T, 273.15, 0.02);
    EXPECT_NEAR(a.cp / M, 0.75 * 1.3410 + 0.25 * 0.8972, 0.006);
  }
}

TEST_F(LibraryStateCall, KindNineGivesTheSameStateAsKindSeven) {
  for (double h : {30000.0, 45000.0, 15000.0}) {  // two-phase, superheated, subcooled
    SCOPED_TRACE(h);
    StateArgs seven{.P = 500, .h = h}, nine{.T = 123, .P = 500, .h = h};
    EXPECT_EQ(Library(STATE_PH, seven), Library(STATE_PH_ALT, nine));
    EXPECT_DOUBLE_EQ(seven.T, nine.T);
    EXPECT_DOUBLE_EQ(seven.D, nine.D);
    EXPECT_DOUBLE_EQ(seven.s, nine.s);
    EXPECT_DOUBLE_EQ(seven.cp, nine.cp);
    EXPECT_DOUBLE_EQ(seven.q, nine.q);
  }
}

// The library's quality runs below 0 for liquid and above 1 for vapour; the call clamps it
// and returns 0 for liquid, 1 otherwise.
TEST_F(LibraryStateCall, QualityIsClampedAndReturnValueFollowsIt) {
  struct Case {
    StateArgs in;
    int result;
    double q;
  };
  const Case cases[] = {
      {{.T = 250, .P = 1000}, 0, 0},  // subcooled liquid
      {{.T = 330, .P = 300}, 1, 1},   // superheated vapour
      {{.T = 420, .P = 5000}, 1, 1},  // supercritical
  };
  for (const Case& c : cases) {
    StateArgs a = c.in;
    EXPECT_EQ(Library(STATE_TP, a), c.result) << RefrigStateError();
    EXPECT_EQ(a.q, c.q);
  }
}

TEST_F(LibraryStateCall, SaturationKindsGiveExactQualities) {
  StateArgs vapour{.P = 300}, liquid{.T = 270};
  EXPECT_EQ(Library(STATE_SAT_VAPOR_P, vapour), 1);
  EXPECT_EQ(vapour.q, 1);
  EXPECT_EQ(Library(STATE_SAT_LIQUID_T, liquid), 0);
  EXPECT_EQ(liquid.q, 0);
}

// Kind 10 writes no argument; only the transport fields of the application object change.
TEST_F(LibraryStateCall, TransportKindLeavesArgumentsUnchanged) {
  const StateArgs given{.T = 300, .P = 7, .D = 0.1, .h = 8, .s = 9, .cp = 10, .cv = 11, .q = 0};
  StateArgs a = given;
  App().m_kTransport = App().m_muTransport = 0;
  if (Library(STATE_TRANSPORT_TD, a) < 0) GTEST_SKIP() << RefrigStateError();
  EXPECT_EQ(a.T, given.T);
  EXPECT_EQ(a.P, given.P);
  EXPECT_EQ(a.D, given.D);
  EXPECT_EQ(a.h, given.h);
  EXPECT_EQ(a.s, given.s);
  EXPECT_EQ(a.cp, given.cp);
  EXPECT_EQ(a.cv, given.cv);
  EXPECT_EQ(a.q, given.q);
  EXPECT_GT(App().m_kTransport, 5);   // mW/(m K), dilute vapour at 300 K
  EXPECT_GT(App().m_muTransport, 5);  // uPa s
}

// R404A: at one temperature the dew pressure lies below the bubble pressure, and between
// them the state is two-phase.
TEST_F(LibraryStateCall, R404ATwoPhaseBandByTemperatureAndPressure) {
  if (!Select(3)) GTEST_SKIP() << "mixtures unavailable: " << RefrigStateError();
  // The two-phase cp needs the bubble liquid by pressure and density.
  StateArgs probe{.P = 500};
  ASSERT_EQ(Library(STATE_SAT_LIQUID_P, probe), 0) << RefrigStateError();
  StateArgs dew{.T = 270}, bubble{.T = 270};
  ASSERT_EQ(Library(STATE_SAT_VAPOR_T, dew), 1) << RefrigStateError();
  ASSERT_EQ(Library(STATE_SAT_LIQUID_T, bubble), 0) << RefrigStateError();
  ASSERT_GT(bubble.P, dew.P * 1.005);
  StateArgs a{.T = 270, .P = 0.5 * (bubble.P + dew.P)};
  EXPECT_EQ(Library(STATE_TP, a), 1) << RefrigStateError();
  EXPECT_GT(a.q, 0);
  EXPECT_LT(a.q, 1);
  EXPECT_EQ(a.T, 270);
}

}  // namespace
