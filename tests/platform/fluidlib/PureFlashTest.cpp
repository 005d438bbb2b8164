// Pure-fluid flashes: each inverts the others, phases and qualities come out right, and
// bad input ends in an error, never in a number.
#include <gtest/gtest.h>

#include <cmath>

#include "ErrorCodes.h"
#include "FluidTestSupport.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

class EachFluidFlash : public ::testing::TestWithParam<const char*> {};

// A TP state, flashed back from (p, h), (p, s), (p, D) and (T, D), gives T and p again, over
// liquid, vapour and supercritical states (p above the triple point of CO2).
TEST_P(EachFluidFlash, FlashesInvertEachOther) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  for (const double T : {230.0, 260.0, 300.0, 350.0, 400.0}) {
    for (const double p : {600.0, 1000.0, 3000.0, 8000.0}) {
      SCOPED_TRACE(::testing::Message() << "T " << T << " p " << p);
      FlashState tp, ph, ps, pd, td;
      ASSERT_FALSE(PureFlashTP(*fluid, T, p, tp));
      EXPECT_TRUE(tp.q < 0 || tp.q > 1);
      ASSERT_FALSE(PureFlashPH(*fluid, p, tp.h, ph));
      EXPECT_NEAR(ph.T, T, 1e-7 * T);
      EXPECT_NEAR(ph.s, tp.s, 1e-8 * std::abs(tp.s) + 1e-9);
      ASSERT_FALSE(PureFlashPS(*fluid, p, tp.s, ps));
      EXPECT_NEAR(ps.T, T, 1e-7 * T);
      EXPECT_NEAR(ps.h, tp.h, 1e-8 * std::abs(tp.h) + 1e-6);
      ASSERT_FALSE(PureFlashPD(*fluid, p, tp.D, pd));
      EXPECT_NEAR(pd.T, T, 1e-7 * T);
      ASSERT_FALSE(PureFlashTD(*fluid, T, tp.D, td));
      EXPECT_NEAR(td.p, p, 1e-8 * p);
      EXPECT_EQ(td.q, tp.q);
    }
  }
}

// Equal pressure and Gibbs energy in both phases, from either side (T or p given).
TEST_P(EachFluidFlash, SaturationIsAnEquilibrium) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  for (const double T : {233.15, 273.15, 298.15}) {
    PureSaturation byT, byP;
    ASSERT_FALSE(SaturateAtT(*fluid, T, byT));
    const PureState l = EvaluatePure(*fluid, T, byT.Dl), v = EvaluatePure(*fluid, T, byT.Dv);
    EXPECT_NEAR(l.p, v.p, 1e-8 * v.p);
    EXPECT_NEAR(l.g, v.g, 1e-8 * fluid->GasConstant() * T);
    // Clausius-Clapeyron: the Gibbs energies stay equal, so dp/dT = (sv - sl) / (vv - vl).
    PureSaturation up;
    ASSERT_FALSE(SaturateAtT(*fluid, T + 1e-3, up));
    PureSaturation down;
    ASSERT_FALSE(SaturateAtT(*fluid, T - 1e-3, down));
    const double slope = (up.p - down.p) / 2e-3;
    EXPECT_NEAR(slope, (v.s - l.s) / (1 / byT.Dv - 1 / byT.Dl), 1e-5 * slope);

    ASSERT_FALSE(SaturateAtP(*fluid, byT.p, byP));
    EXPECT_NEAR(byP.T, T, 1e-8 * T);
    EXPECT_NEAR(byP.Dl, byT.Dl, 1e-8 * byT.Dl);
    EXPECT_NEAR(byP.Dv, byT.Dv, 1e-7 * byT.Dv);
  }
}

// Inside the dome: quality by enthalpy, entropy and volume agree, and the mixture's
// properties are the quality-weighted ones; cp and w carry the undefined marker.
TEST_P(EachFluidFlash, TwoPhaseStates) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 263.15, sat));
  const PureState l = EvaluatePure(*fluid, sat.T, sat.Dl), v = EvaluatePure(*fluid, sat.T, sat.Dv);
  const double q = 0.3;
  FlashState ph, ps, pd, td;
  ASSERT_FALSE(PureFlashPH(*fluid, sat.p, l.h + q * (v.h - l.h), ph));
  EXPECT_NEAR(ph.q, q, 1e-9);
  EXPECT_NEAR(ph.T, sat.T, 1e-8 * sat.T);
  EXPECT_NEAR(ph.s, l.s + q * (v.s - l.s), 1e-9 * std::abs(v.s));
  EXPECT_EQ(ph.cp, kUndefinedProperty);
  EXPECT_EQ(ph.w, kUndefinedProperty);
  ASSERT_FALSE(PureFlashPS(*fluid, sat.p, l.s + q * (v.s - l.s), ps));
  EXPECT_NEAR(ps.q, q, 1e-9);
  const double D = 1 / (1 / sat.Dl + q * (1 / sat.Dv - 1 / sat.Dl));
  EXPECT_NEAR(ph.D, D, 1e-8 * D);
  ASSERT_FALSE(PureFlashPD(*fluid, sat.p, D, pd));
  EXPECT_NEAR(pd.q, q, 1e-8);
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T, D, td));
  EXPECT_NEAR(td.q, q, 1e-8);
  EXPECT_NEAR(td.p, sat.p, 1e-8 * sat.p);
}

// The two-phase cv is de/dT along the isochore through the dome: checked by a difference
// of internal energies of TD flashes.
TEST_P(EachFluidFlash, TwoPhaseHeatCapacityIsTheIsochoricSlope) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 263.15, sat));
  const double D = 1 / (1 / sat.Dl + 0.5 * (1 / sat.Dv - 1 / sat.Dl));
  FlashState mid, up, down;
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T, D, mid));
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T + 1e-3, D, up));
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T - 1e-3, D, down));
  EXPECT_NEAR(mid.cv, (up.e - down.e) / 2e-3, 1e-4 * mid.cv);
}

// The states the program's binding asks for right at and just off the saturation line
// are single-phase states of the right phase, with real heat capacities.
TEST_P(EachFluidFlash, StatesOnTheSaturationLine) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 253.15, sat));
  FlashState liquid, vapour, offVapour, offLiquid;
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T, sat.Dl, liquid));
  EXPECT_EQ(liquid.q, 0);
  EXPECT_GT(liquid.cp, liquid.cv);
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T, sat.Dv, vapour));
  EXPECT_EQ(vapour.q, 1);
  EXPECT_GT(vapour.cp, vapour.cv);
  EXPECT_GT(vapour.w, 0);
  ASSERT_FALSE(PureFlashTD(*fluid, sat.T + 1e-3, sat.Dv, offVapour));
  EXPECT_GT(offVapour.q, 1);
  EXPECT_NEAR(offVapour.cp, vapour.cp, 1e-3 * vapour.cp);
  ASSERT_FALSE(PureFlashPD(*fluid, sat.p + 1e-3, sat.Dl, offLiquid));
  EXPECT_LT(offLiquid.q, 0);
  EXPECT_NEAR(offLiquid.T, sat.T, 1e-4);
}

// Close to the critical point the saturation line is still found, from either side, and the
// critical point is the equation's own: the two phases merge there.
TEST_P(EachFluidFlash, SaturationCloseToTheCriticalPoint) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  const double Tc = fluid->CriticalTemperature(), pc = fluid->CriticalPressure();
  const double Dc = fluid->CriticalDensity();
  for (const double fraction : {0.995, 0.9999}) {
    PureSaturation byP, byT;
    ASSERT_FALSE(SaturateAtP(*fluid, fraction * pc, byP)) << fraction;
    EXPECT_LT(byP.T, Tc);
    EXPECT_GT(byP.Dl, Dc);
    EXPECT_LT(byP.Dv, Dc);
    ASSERT_FALSE(SaturateAtT(*fluid, byP.T, byT));
    EXPECT_NEAR(byT.p, fraction * pc, 1e-7 * pc);
  }
  const PureState critical = EvaluatePure(*fluid, Tc, Dc);
  EXPECT_NEAR(critical.dpdD / (fluid->GasConstant() * Tc), 0, 1e-6);
  EXPECT_NEAR(critical.p, pc, 1e-9 * pc);
}

// A sweep over pressures and enthalpies or entropies far beyond the cycle's: every answer is
// either an error or a state that really has the given pressure and enthalpy or entropy.
TEST_P(EachFluidFlash, SweepGivesTrueStatesOrErrors) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  const double M = fluid->MolarMass();
  int answered = 0;
  for (double p = 1; p < 2e5; p *= 2.2) {
    for (double specific = -100; specific <= 900; specific += 50) {  // kJ/kg
      FlashState ph, ps;
      if (!PureFlashPH(*fluid, p, specific * M, ph)) {
        ++answered;
        EXPECT_TRUE(std::isfinite(ph.T) && std::isfinite(ph.D));
        EXPECT_NEAR(ph.h, specific * M, 1e-6 * std::abs(specific * M) + 1e-3) << p;
        if (ph.q < 0 || ph.q > 1) {
          const PureState s = EvaluatePure(*fluid, ph.T, ph.D);
          EXPECT_NEAR(s.p, p, 1e-6 * p) << "h " << specific;
          EXPECT_NEAR(s.h, specific * M, 1e-6 * std::abs(specific * M) + 1e-3);
          EXPECT_GT(s.dpdD, 0);
        }
      }
      const double entropy = (specific / 200.0) * M;  // -0.5 to 4.5 kJ/(kg K)
      if (!PureFlashPS(*fluid, p, entropy, ps) && (ps.q < 0 || ps.q > 1)) {
        const PureState s = EvaluatePure(*fluid, ps.T, ps.D);
        EXPECT_NEAR(s.p, p, 1e-6 * p) << "s " << entropy / M;
        EXPECT_NEAR(s.s, entropy, 1e-6 * std::abs(entropy) + 1e-6);
      }
    }
  }
  EXPECT_GT(answered, 50);
}

INSTANTIATE_TEST_SUITE_P(Fluids, EachFluidFlash, ::testing::ValuesIn(test::kFluidFiles));

// Above the critical point: one phase, quality marked supercritical.
TEST(PureFlash, SupercriticalCarbonDioxide) {
  const auto co2 = test::LoadFluid("CO2");
  ASSERT_TRUE(co2);
  FlashState tp, ph;
  ASSERT_FALSE(PureFlashTP(*co2, 313.15, 9000, tp));
  EXPECT_EQ(tp.q, kQualitySupercritical);
  ASSERT_FALSE(PureFlashPH(*co2, 9000, tp.h, ph));
  EXPECT_NEAR(ph.T, 313.15, 1e-6);
}

TEST(PureFlash, InputOutsideTheRangeIsAnError) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  FlashState out;
  const double nan = std::nan("");
  struct Case {
    const char* what;
    Error error;
  };
  const Case cases[] = {
      {"T below triple point", PureFlashTP(*fluid, 100, 100, out)},
      {"T above maximum", PureFlashTP(*fluid, 2000, 100, out)},
      {"negative p", PureFlashTP(*fluid, 300, -5, out)},
      {"p above maximum", PureFlashPH(*fluid, 1e7, 20000, out)},
      {"NaN T", PureFlashTD(*fluid, nan, 1, out)},
      {"zero density", PureFlashPD(*fluid, 100, 0, out)},
      {"NaN enthalpy", PureFlashPH(*fluid, 100, nan, out)},
      {"enthalpy far above range", PureFlashPH(*fluid, 100, 1e7, out)},
      {"entropy far below range", PureFlashPS(*fluid, 100, -1e5, out)},
  };
  for (const Case& c : cases) {
    EXPECT_NE(c.error.code, 0) << c.what;
    EXPECT_FALSE(c.error.message.empty()) << c.what;
  }
  PureSaturation sat;
  EXPECT_EQ(SaturateAtT(*fluid, 380, sat).code, kOutOfRange);
  EXPECT_EQ(SaturateAtP(*fluid, 5000, sat).code, kOutOfRange);
}

}  // namespace
}  // namespace fluidlib
