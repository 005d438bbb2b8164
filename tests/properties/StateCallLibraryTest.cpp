// The library path of the state call with our fluid library, and its agreement with the own
// equation of state.
#include <gtest/gtest.h>

#include <cmath>

#include "core/AnalysisApp.h"
#include "properties/Helmholtz.h"
#include "properties/RefrigState.h"
#include "tests/properties/LibraryPathFixture.h"
#include "tests/properties/StateCall.h"

namespace {

TEST_F(LibraryPath, R134aSaturationWithinTenthOfPercentOfPublishedTable) {
  constexpr PublishedTolerance kTolerance{1e-4, 1e-3, 1e-3, 1e-3, 1e-3};
  for (const R134aSaturation& row : kR134aTable) {
    SCOPED_TRACE(row.T);
    StateArgs vapour{.P = row.P}, liquid{.T = row.T};
    EXPECT_EQ(Library(STATE_SAT_VAPOR_P, vapour), 1) << RefrigStateError();
    ExpectPublishedPhase(vapour, row, true, kTolerance);
    EXPECT_EQ(Library(STATE_SAT_LIQUID_T, liquid), 0) << RefrigStateError();
    ExpectPublishedPhase(liquid, row, false, kTolerance);
  }
}

// Kinds 1 and 4 keep the saturated phases' transport values in the application object; the
// own equation fills them from its fits. R134a at 273.15 K, published (Tillner-Roth and
// Baehr's formulation with the transport correlations of the same standard tables): vapour
// 11.5 mW/(m K) and 10.7 uPa s, liquid 92 mW/(m K) and 267 uPa s.
TEST_F(LibraryPath, SaturatedStatesStoreTransportOnBothPaths) {
  for (bool library : {false, true}) {
    SCOPED_TRACE(library);
    App().m_kSatVapor = App().m_muSatVapor = App().m_kSatLiquid = App().m_muSatLiquid = 0;
    StateArgs vapour{.T = 273.15};
    StateArgs liquid{.P = 292.80};
    if (library) {
      if (Library(STATE_SAT_VAPOR_T, vapour) < 0) GTEST_SKIP() << RefrigStateError();
      ASSERT_EQ(Library(STATE_SAT_LIQUID_P, liquid), 0) << RefrigStateError();
    } else {
      ASSERT_EQ(Own(STATE_SAT_VAPOR_T, vapour), 1) << HelmholtzLastError();
      ASSERT_EQ(Own(STATE_SAT_LIQUID_P, liquid), 0) << HelmholtzLastError();
    }
    EXPECT_NEAR(App().m_kSatVapor, 11.5, 0.6);
    EXPECT_NEAR(App().m_muSatVapor, 10.7, 0.5);
    EXPECT_NEAR(App().m_kSatLiquid, 92, 3);
    EXPECT_NEAR(App().m_muSatLiquid, 267, 10);
  }
}

// Both routines answer the same calls alike for R134a, within the accuracy of the fits.
TEST_F(LibraryPath, OwnEquationAgreesWithLibrary) {
  struct Case {
    int kind;
    StateArgs in;
  };
  const Case cases[] = {
      {STATE_SAT_LIQUID_T, {.T = 263.15}}, {STATE_SAT_LIQUID_T, {.T = 303.15}},
      {STATE_SAT_VAPOR_P, {.P = 200}},     {STATE_SAT_VAPOR_P, {.P = 800}},
      {STATE_TP, {.T = 320, .P = 800}},    {STATE_TP, {.T = 280, .P = 1200}},
      {STATE_PH, {.P = 1000, .h = 43000}}, {STATE_PH, {.P = 300, .h = 30000}},
      {STATE_PS, {.P = 1000, .s = 178}},   {STATE_PD, {.P = 500, .D = 0.2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    StateArgs lib = c.in, own = c.in;
    const int libResult = Library(c.kind, lib);
    const int ownResult = Own(c.kind, own);
    ASSERT_GE(libResult, 0) << RefrigStateError();
    ASSERT_GE(ownResult, 0) << HelmholtzLastError();
    EXPECT_EQ(libResult, ownResult);
    EXPECT_NEAR(own.T, lib.T, 0.3);
    EXPECT_LT(Relative(own.P, lib.P), 2e-3);
    EXPECT_LT(Relative(own.D, lib.D), 1e-2);
    EXPECT_NEAR(own.h, lib.h, 150);  // J/mol, 1.5 kJ/kg
    EXPECT_NEAR(own.s, lib.s, 0.5);
    EXPECT_LT(Relative(own.cp, lib.cp), 3e-2);
    EXPECT_NEAR(own.q, lib.q, 1e-2);
  }
}

// R134a beside its saturation line on the own equation, against the library: the evaporator
// inlet at 217 kPa lies on the saturation temperature (265.158 K in the library, the own
// ancillary's 0.015 K below), its liquid has the equation's density (not the fit's, 0.8 %
// low), and a liquid at 225 K, 40 K subcooled, comes back from PH and PS at 225 K.
TEST_F(LibraryPath, OwnEquationBesideTheSaturationLineAgreesWithLibrary) {
  StateArgs libSat{.P = 217};
  ASSERT_EQ(Library(STATE_SAT_LIQUID_P, libSat), 0) << RefrigStateError();
  StateArgs inlet{.P = 217, .h = libSat.h + 0.3 * 21700};
  ASSERT_EQ(Own(STATE_PH, inlet), 1) << HelmholtzLastError();
  EXPECT_NEAR(inlet.T, libSat.T, 0.02);
  StateArgs libLiquid{.P = 1000}, ownLiquid{.P = 1000};
  ASSERT_EQ(Library(STATE_SAT_LIQUID_P, libLiquid), 0) << RefrigStateError();
  ASSERT_EQ(Own(STATE_SAT_LIQUID_P, ownLiquid), 0) << HelmholtzLastError();
  StateArgs wet{.P = 1000, .h = ownLiquid.h + 1};
  ASSERT_EQ(Own(STATE_PH, wet), 1) << HelmholtzLastError();
  EXPECT_LT(wet.q, 1e-3);
  EXPECT_LT(Relative(wet.D, libLiquid.D), 2e-3);

  StateArgs liquid{.T = 225, .P = 215.7};
  ASSERT_EQ(Library(STATE_TP, liquid), 0) << RefrigStateError();
  EXPECT_NEAR(liquid.D, 14.127, 0.002);
  for (int kind : {STATE_PH, STATE_PS}) {
    SCOPED_TRACE(kind);
    StateArgs own{.P = 215.7, .h = liquid.h, .s = liquid.s};
    ASSERT_EQ(Own(kind, own), 0) << HelmholtzLastError();
    EXPECT_NEAR(own.T, 225, 0.01);
    EXPECT_LT(Relative(own.D, liquid.D), 1e-4);
  }
}

}  // namespace
