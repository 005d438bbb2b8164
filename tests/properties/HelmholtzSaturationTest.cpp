// The own equation of state against published saturation data and published constants.
#include <gtest/gtest.h>

#include <cmath>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/RefrigStateKind.h"
#include "tests/properties/StateCall.h"

namespace {

class HelmholtzR134a : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadHelmholtzFluid(0);
    ClearHelmholtzError();
  }
};

// The saturated states rest on the fits' ancillaries: pressure within 0.1 %, densities and
// enthalpy within 0.5 %, entropy within 0.3 % of the published table.
TEST_F(HelmholtzR134a, SaturatedStatesByTemperatureMatchPublishedTable) {
  constexpr PublishedTolerance kTolerance{1e-9, 1e-3, 5e-3, 5e-3, 3e-3};
  for (const R134aSaturation& row : kR134aTable) {
    SCOPED_TRACE(row.T);
    StateArgs vapour{.T = row.T}, liquid{.T = row.T};
    EXPECT_EQ(Call(HelmholtzFlash, STATE_SAT_VAPOR_T, vapour), 1);
    ExpectPublishedPhase(vapour, row, true, kTolerance);
    EXPECT_EQ(Call(HelmholtzFlash, STATE_SAT_LIQUID_T, liquid), 0);
    ExpectPublishedPhase(liquid, row, false, kTolerance);
  }
  EXPECT_FALSE(HelmholtzHasError());
}

TEST_F(HelmholtzR134a, SaturationTemperatureFromPressureMatchesPublishedTable) {
  for (const R134aSaturation& row : kR134aTable) {
    SCOPED_TRACE(row.T);
    for (int kind : {STATE_SAT_VAPOR_P, STATE_SAT_LIQUID_P}) {
      StateArgs a{.P = row.P};
      Call(HelmholtzFlash, kind, a);
      EXPECT_NEAR(a.T, row.T, 0.05);
      EXPECT_EQ(a.P, row.P);
    }
  }
}

// The ancillary alone gives near 177 kPa at 260 K, and the density step finds the vapour
// root (a liquid root would be some hundred times denser).
TEST_F(HelmholtzR134a, SaturatedVapourAt260KConvergesToTheVapourRoot) {
  StateArgs a{.T = 260};
  Call(HelmholtzFlash, STATE_SAT_VAPOR_T, a);
  EXPECT_NEAR(a.P, 177, 0.5);
  EXPECT_NEAR(a.D * kR134aMolarMass, 8.9, 0.3);  // kg/m3: the ideal gas with Z near 0.94
}

// At low pressure the vapour approaches the ideal gas from below.
TEST_F(HelmholtzR134a, DilutePressureAndDensityAgreeWithIdealGasLimit) {
  StateArgs a{.T = 300, .P = 10};  // 10 kPa: Z within 0.3 % of 1
  Call(HelmholtzFlash, STATE_TP, a);
  const double Z = a.P / (a.D * HELMHOLTZ_GAS_CONSTANT * a.T);
  EXPECT_NEAR(Z, 1, 3e-3);
  EXPECT_LT(Z, 1);
}

// Each equation reproduces its critical pressure at its critical point to 1 %: a check on
// every coefficient that carries weight there.
TEST(HelmholtzEquations, PressureAtCriticalPointIsCriticalPressure) {
  for (int index = 0; index <= 5; ++index) {
    SCOPED_TRACE(index);
    LoadHelmholtzFluid(index);
    const HelmholtzEquation& eq = *BuiltInHelmholtzEquation(index);
    const double P = eq.rhoc * HELMHOLTZ_GAS_CONSTANT * eq.Tc * (1 + HelmholtzTerm(1, 1, 1));
    EXPECT_LT(Relative(P, eq.pc), 0.01);
  }
}

// Normal boiling points (bubble point at 101.325 kPa) from the fluids' publications.
TEST(HelmholtzEquations, NormalBoilingPointsMatchPublishedValues) {
  struct Case {
    int index;
    double Tb;
  };
  for (const Case& c : {Case{0, 247.08}, Case{1, 249.13}, Case{2, 231.04}, Case{3, 226.93},
                        Case{4, 226.41}, Case{5, 261.40}}) {
    SCOPED_TRACE(c.index);
    LoadHelmholtzFluid(c.index);
    StateArgs a{.P = 101.325};
    Call(HelmholtzFlash, STATE_SAT_LIQUID_P, a);
    EXPECT_NEAR(a.T, c.Tb, 0.3);
  }
}

// Lemmon (2003), table of calculated values: R404A at 250 K and 13 mol/L has 10.435 MPa,
// cv = 83.062 and cp = 123.27 J/(mol K); R507A 12.916 MPa, 83.541 and 123.21.
TEST(HelmholtzEquations, BlendEquationsMatchPublishedCheckValues) {
  struct Case {
    int index;
    double P, cv, cp;
  };
  for (const Case& c : {Case{3, 10435, 83.062, 123.27}, Case{4, 12916, 83.541, 123.21}}) {
    SCOPED_TRACE(c.index);
    LoadHelmholtzFluid(c.index);
    StateArgs a{.P = c.P, .D = 13};
    EXPECT_EQ(Call(HelmholtzFlash, STATE_PD, a), 0);
    EXPECT_NEAR(a.T, 250, 0.01);
    EXPECT_NEAR(a.cv, c.cv, 0.01);
    EXPECT_NEAR(a.cp, c.cp, 0.05);
  }
}

}  // namespace
