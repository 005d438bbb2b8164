// States next to and above the critical point: each flash returns the state of the TP flash
// it was built from (or a reference density), where the phase boundaries end or no longer
// resolve.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "MixtureTestSupport.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// A TP state flashed back from (p, h), (p, s) and (p, D) on the same mixture.
void ExpectPressureFlashesReturn(const Substance& mixture, const Composition& z, double T,
                                 double p) {
  SCOPED_TRACE(::testing::Message() << T << " K, " << p << " kPa");
  FlashState tp, ph, ps, pd;
  ASSERT_FALSE(mixture.FlashTP(T, p, z, tp));
  const Error phError = mixture.FlashPH(p, tp.h, z, ph);
  ASSERT_FALSE(phError) << phError.message;
  const Error psError = mixture.FlashPS(p, tp.s, z, ps);
  ASSERT_FALSE(psError) << psError.message;
  const Error pdError = mixture.FlashPD(p, tp.D, z, pd);
  ASSERT_FALSE(pdError) << pdError.message;
  for (const FlashState* s : {&ph, &ps, &pd}) {
    EXPECT_NEAR(s->T, T, 1e-5);
    EXPECT_NEAR(s->D, tp.D, 1e-7 * tp.D);
    EXPECT_EQ(s->q, tp.q);
  }
}

// R-410A's boundaries end near 4.84 MPa, its true critical pressure (about 4.90 MPa), far
// below the pseudo-critical 5.9 MPa: above them the phase follows from the single-phase
// solution.
TEST(NearCriticalStates, R410APressureFlashesWhereItsBoundariesEnd) {
  const test::Blend& blend = test::kListBlends[2];
  for (const double p : {4840.0, 4960.0, 5075.0, 5190.0, 5310.0}) {
    const auto mixture = test::LoadMixture(blend.fluids);
    for (double T = 250; T <= 400; T += 25) ExpectPressureFlashesReturn(*mixture, blend.z, T, p);
  }
  // An independent implementation of the same mixture model gives this enthalpy.
  FlashState tp;
  ASSERT_FALSE(test::LoadMixture(blend.fluids)->FlashTP(300, 5000, blend.z, tp));
  EXPECT_NEAR(tp.h, 17628.0064, 1e-3);
}

// Above R-404A's critical point cp peaks sharply near 350 K at 4.1 MPa; the search along T
// must cross the peak rather than step from one side of it to the other.
TEST(NearCriticalStates, R404APressureFlashesAcrossThePeakOfCp) {
  const test::Blend& blend = test::kListBlends[0];
  const auto mixture = test::LoadMixture(blend.fluids);
  for (const double p : {3900.0, 4100.0, 4300.0})
    for (const double T : {348.0, 350.0, 352.0, 355.0})
      ExpectPressureFlashesReturn(*mixture, blend.z, T, p);
}

// Just below Tc and above pc the compressed liquid's isotherm is nearly flat where the
// density search starts; a Newton step from there lands where the equation turns over, far
// above the liquid's densities. Reference densities from an independent implementation of
// the same equation of state (Outcalt and McLinden 1996).
TEST(NearCriticalStates, R152aLiquidDensityJustBelowTcAbovePc) {
  const auto fluid = test::LoadFluid("R152a");
  ASSERT_TRUE(fluid);
  struct Reference {
    double T, p, D;
  };
  for (const Reference& r : {Reference{385.000, 5957.8, 9.299}, Reference{383.32, 8039.8, 10.149},
                             Reference{382.547, 8943.2, 10.402}}) {
    FlashState tp;
    const Error error = PureFlashTP(*fluid, r.T, r.p, tp);
    ASSERT_FALSE(error) << error.message;
    EXPECT_NEAR(tp.D, r.D, 5e-4) << r.T << " K";
  }
  const double Tc = fluid->CriticalTemperature(), pc = fluid->CriticalPressure();
  for (int i = 0; i <= 30; ++i) {
    for (int j = 0; j <= 60; ++j) {
      const double T = Tc * (0.97 + 0.002 * i), p = pc * (0.8 + 0.02 * j);
      SCOPED_TRACE(::testing::Message() << T << " K, " << p << " kPa");
      FlashState tp;
      const Error error = PureFlashTP(*fluid, T, p, tp);
      ASSERT_FALSE(error) << error.message;
      const PureState s = EvaluatePure(*fluid, T, tp.D);
      EXPECT_NEAR(s.p, p, 1e-9 * p);
      EXPECT_GT(s.dpdD, 0);
    }
  }
}

// Within a few 1e-11 of the critical pressure the saturation iteration fails, and from about
// 1e-7 on its densities stall instead of closing in on Dc. The pressure CRITP reports less
// 1.4e-12 kPa has its saturation at Tc, and the flashes there return their TP states.
TEST(NearCriticalStates, R134aSaturationAndFlashesJustBelowTheCriticalPressure) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  const double Tc = fluid->CriticalTemperature(), Dc = fluid->CriticalDensity();
  const double p = fluid->CriticalPressure() - 1.4e-12;
  ASSERT_LT(p, fluid->CriticalPressure());
  PureSaturation sat;
  const Error error = SaturateAtP(*fluid, p, sat);
  ASSERT_FALSE(error) << error.message;
  EXPECT_NEAR(sat.T, Tc, 1e-5);
  EXPECT_LE(sat.T, Tc);
  EXPECT_GE(sat.Dl, Dc);
  EXPECT_LE(sat.Dv, Dc);
  EXPECT_NEAR(sat.Dl, Dc, 1e-4 * Dc);
  EXPECT_NEAR(sat.Dv, Dc, 1e-4 * Dc);
  for (const double T : {0.9 * Tc, 0.99 * Tc, 0.999 * Tc, 1.001 * Tc, 1.01 * Tc, 1.1 * Tc}) {
    SCOPED_TRACE(::testing::Message() << T << " K");
    FlashState tp, ph, ps;
    ASSERT_FALSE(PureFlashTP(*fluid, T, p, tp));
    const Error phError = PureFlashPH(*fluid, p, tp.h, ph);
    ASSERT_FALSE(phError) << phError.message;
    ASSERT_FALSE(PureFlashPS(*fluid, p, tp.s, ps));
    EXPECT_NEAR(ph.T, T, 1e-5);
    EXPECT_NEAR(ps.T, T, 1e-5);
  }
}

// Towards the critical pressure the saturated densities close in on each other as a power of
// Tc - T (1/2 for an analytic equation, about 0.35 with critical-region terms): from 1e-7 to
// 1e-10 below pc their gap shrinks at least 1000^0.3 times, and T rises to Tc.
TEST(NearCriticalStates, SaturatedDensitiesCloseInOnTheCriticalPoint) {
  for (const char* name : test::kFluidFiles) {
    SCOPED_TRACE(name);
    const auto fluid = test::LoadFluid(name);
    ASSERT_TRUE(fluid);
    const double pc = fluid->CriticalPressure(), Tc = fluid->CriticalTemperature();
    PureSaturation far, near;
    ASSERT_FALSE(SaturateAtP(*fluid, (1 - 1e-7) * pc, far));
    ASSERT_FALSE(SaturateAtP(*fluid, (1 - 1e-10) * pc, near));
    EXPECT_GT(far.Dl - far.Dv, std::pow(1000.0, 0.3) * (near.Dl - near.Dv));
    EXPECT_GT(near.Dl, near.Dv);
    EXPECT_GT(near.T, far.T);
    EXPECT_LT(near.T, Tc);
  }
}

}  // namespace
}  // namespace fluidlib
