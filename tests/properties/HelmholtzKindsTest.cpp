// The own equation of state by calculation kind: two-phase band, the liquid-side kind 9,
// quality of kind 6, and the states it refuses instead of computing garbage.
#include <gtest/gtest.h>

#include <cmath>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/RefrigState.h"
#include "tests/properties/StateCall.h"

namespace {

class HelmholtzKinds : public ::testing::Test {
 protected:
  void SetUp() override { Select(0); }
  void Select(int index) {
    LoadHelmholtzFluid(index);
    ClearHelmholtzError();
  }
};

TEST_F(HelmholtzKinds, R404ABetweenBubbleAndDewIsTwoPhaseAtTheGivenTemperature) {
  Select(3);
  StateArgs bubble{.P = 500}, dew{.P = 500};
  Call(HelmholtzFlash, STATE_SAT_LIQUID_P, bubble);
  Call(HelmholtzFlash, STATE_SAT_VAPOR_P, dew);
  ASSERT_GT(dew.T, bubble.T + 0.3);  // R404A's glide at 500 kPa is near 0.6 K
  StateArgs a{.T = 0.5 * (bubble.T + dew.T), .P = 500};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, a), 1);
  EXPECT_DOUBLE_EQ(a.T, 0.5 * (bubble.T + dew.T));
  EXPECT_NEAR(a.q, 0.5, 1e-9);
  EXPECT_GT(a.D, dew.D);
  EXPECT_LT(a.D, bubble.D);
}

// A pure fluid has no band: just below and just above its saturation temperature the state
// is liquid and vapour.
TEST_F(HelmholtzKinds, PureFluidHasNoTwoPhaseBandByTemperature) {
  StateArgs sat{.P = 500};
  Call(HelmholtzFlash, STATE_SAT_VAPOR_P, sat);
  StateArgs below{.T = sat.T - 0.01, .P = 500}, above{.T = sat.T + 0.01, .P = 500};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, below), 0);
  EXPECT_EQ(below.q, 0);
  EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, above), 1);
  EXPECT_EQ(above.q, 1);
  EXPECT_GT(below.D, 10 * above.D);
}

// Inside the band kind 7 is two-phase, while kind 9 stays on the liquid side from the
// temperature it is given, with h from the equation; deep inside the band too it answers with
// a superheated (metastable) liquid of that enthalpy, never the unstable root of the equation.
TEST_F(HelmholtzKinds, KindNineInsideTheBandStaysLiquid) {
  const double h = 205.0 * kR134aMolarMass;  // hl = 200 and hv = 398.6 kJ/kg at 0 C
  StateArgs seven{.P = 292.8, .h = h};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_PH, seven), 1);
  EXPECT_GT(seven.q, 0);
  EXPECT_LT(seven.q, 0.05);
  EXPECT_EQ(seven.h, h);

  StateArgs nine{.T = 273, .P = 292.8, .h = h};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_PH_ALT, nine), 0) << HelmholtzLastError();
  EXPECT_EQ(nine.q, 0);
  EXPECT_GT(nine.T, seven.T);  // a liquid above its saturation temperature
  EXPECT_GT(nine.D, 12);       // mol/L
  EXPECT_NEAR(nine.h, h, 1);

  StateArgs deep{.T = 273, .P = 292.8, .h = 300.0 * kR134aMolarMass};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_PH_ALT, deep), 0) << HelmholtzLastError();
  EXPECT_GT(deep.T, nine.T);
  const HelmholtzEquation& eq = *BuiltInHelmholtzEquation(0);
  const double delta = deep.D / eq.rhoc, tau = eq.Tc / deep.T;
  EXPECT_GT(delta, 1);  // liquid
  const double dpdrho = 1 + 2 * delta * HelmholtzTerm(1, delta, tau) +
                        delta * delta * HelmholtzTerm(4, delta, tau);
  EXPECT_GT(dpdrho, 0);  // not the root between liquid and vapour
}

TEST_F(HelmholtzKinds, PressureAndDensityNeverGiveATwoPhaseQuality) {
  for (double D : {13.0, 12.0, 5.0, 0.5, 0.15, 0.05}) {
    SCOPED_TRACE(D);
    StateArgs a{.P = 292.8, .D = D};
    const int result = Call(HelmholtzFlash, STATE_PD, a);
    ASSERT_NE(result, REFRIG_STATE_FAILED) << HelmholtzLastError();
    EXPECT_TRUE(a.q == 0 || a.q == 1);
    EXPECT_EQ(result, a.q == 1 ? 1 : 0);
  }
}

// The entropy of the saturated liquid is that liquid, at the bubble point; a little less
// entropy is a colder liquid.
TEST_F(HelmholtzKinds, EntropyOfSaturatedLiquidIsThatLiquid) {
  StateArgs sat{.P = 292.8};
  ASSERT_EQ(Call(HelmholtzFlash, STATE_SAT_LIQUID_P, sat), 0);
  StateArgs a{.P = 292.8, .s = sat.s};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_PS, a), 0) << HelmholtzLastError();
  EXPECT_NEAR(a.T, sat.T, 1e-6);
  EXPECT_NEAR(a.h, sat.h, 1e-3);
  StateArgs below{.P = 292.8, .s = sat.s - 1};
  EXPECT_EQ(Call(HelmholtzFlash, STATE_PS, below), 0) << HelmholtzLastError();
  EXPECT_NEAR(below.T, 273.15 - 1 / 1.341 * 273.15 / kR134aMolarMass, 1);  // ds = cp dT / T
}

// Vapour hotter than the critical temperature at a pressure below the critical one.
TEST_F(HelmholtzKinds, SuperheatedVapourAboveCriticalTemperature) {
  Select(3);
  StateArgs a{.T = 380, .P = 1000};  // R404A: Tc = 345.27 K
  EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, a), 1) << HelmholtzLastError();
  const double Z = a.P / (a.D * HELMHOLTZ_GAS_CONSTANT * a.T);
  EXPECT_GT(Z, 0.85);
  EXPECT_LT(Z, 1);
}

// States the own equation cannot give are refused with a message; no argument changes.
TEST_F(HelmholtzKinds, UnavailableStatesAreRefused) {
  struct Case {
    int index, kind;
    StateArgs in;
  };
  const Case cases[] = {
      {0, STATE_SAT_VAPOR_T, {.T = 380}},                 // above Tc
      {0, STATE_SAT_LIQUID_P, {.P = 5000}},               // above pc
      {0, STATE_PH, {.P = 5000, .h = 40000}},             // no saturation fits above pc
      {0, STATE_PH_ALT, {.T = 0, .P = 300, .h = 15000}},  // no start temperature
      {0, STATE_TRANSPORT_TD, {.T = 300, .D = 0.1}},      // not a kind of the own equation
      {6, STATE_SAT_VAPOR_T, {.T = 260}},                 // R744 has no equation here
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Select(c.index);
    StateArgs a = c.in;
    a.cp = a.cv = a.q = 17;
    EXPECT_EQ(Call(HelmholtzFlash, c.kind, a), REFRIG_STATE_FAILED);
    EXPECT_EQ(a.T, c.in.T);
    EXPECT_EQ(a.P, c.in.P);
    EXPECT_EQ(a.D, c.in.D);
    EXPECT_EQ(a.h, c.in.h);
    EXPECT_EQ(a.cp, 17);
    EXPECT_EQ(a.q, 17);
    EXPECT_TRUE(HelmholtzHasError());
    EXPECT_FALSE(HelmholtzLastError().empty());
  }
}

}  // namespace
