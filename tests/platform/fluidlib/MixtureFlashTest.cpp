// Flashes of R-404A: each flash must return the state another flash started from, and the
// two-phase split must conserve every component.
#include <gtest/gtest.h>

#include <cmath>

#include "MixtureTestSupport.h"
#include "purefluid/PureFlash.h"

namespace fluidlib {
namespace {

using test::kR404A;

class MixtureFlashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixture_ = test::LoadMixture({"R125", "R134a", "R143a"});
    ASSERT_TRUE(mixture_);
  }
  std::unique_ptr<Substance> mixture_;
};

struct StateCase {
  const char* name;
  double T, p;
};

// Subcooled liquid, inside the glide at evaporating and condensing conditions, superheated
// vapour, and supercritical states.
const StateCase kStates[] = {
    {"subcooled liquid", 250, 1000},    {"evaporating", 253.15, 303.6},
    {"condensing", 313.15, 1822},       {"superheated", 300, 1300},
    {"low-pressure vapour", 250, 100},  {"supercritical", 360, 4500},
    {"dense supercritical", 365, 8000},
};

TEST_F(MixtureFlashTest, EveryFlashReturnsTheStateOfTheTemperaturePressureFlash) {
  for (const StateCase& c : kStates) {
    SCOPED_TRACE(c.name);
    FlashState tp, ph, ps, td, pd;
    ASSERT_FALSE(mixture_->FlashTP(c.T, c.p, kR404A, tp));
    ASSERT_FALSE(mixture_->FlashPH(c.p, tp.h, kR404A, ph));
    ASSERT_FALSE(mixture_->FlashPS(c.p, tp.s, kR404A, ps));
    ASSERT_FALSE(mixture_->FlashTD(c.T, tp.D, kR404A, td));
    ASSERT_FALSE(mixture_->FlashPD(c.p, tp.D, kR404A, pd));
    EXPECT_NEAR(ph.T, c.T, 1e-6);
    EXPECT_NEAR(ps.T, c.T, 1e-6);
    EXPECT_NEAR(td.p, c.p, 1e-6 * c.p);
    EXPECT_NEAR(pd.T, c.T, 1e-6);
    for (const FlashState* s : {&ph, &ps, &td, &pd}) {
      EXPECT_NEAR(s->D, tp.D, 1e-6 * tp.D);
      EXPECT_NEAR(s->q, tp.q, 1e-6);
    }
  }
}

// Above the critical pressure a liquid's density lies inside the dome at the triple point,
// where the equation's pressure belongs to no state: the p-D flash must still find each T.
TEST_F(MixtureFlashTest, PressureDensityFlashFindsLiquidsAboveTheCriticalPressure) {
  for (double p : {4000.0, 8000.0, 20000.0}) {
    for (double T = 265; T < 380; T += 20) {
      FlashState tp, pd;
      ASSERT_FALSE(mixture_->FlashTP(T, p, kR404A, tp));
      const Error error = mixture_->FlashPD(p, tp.D, kR404A, pd);
      ASSERT_FALSE(error) << T << " K, " << p << " kPa: " << error.message;
      EXPECT_NEAR(pd.T, T, 1e-6) << p;
    }
  }
}

TEST_F(MixtureFlashTest, QualityFollowsTheLibraryConvention) {
  FlashState s;
  ASSERT_FALSE(mixture_->FlashTP(250, 1000, kR404A, s));
  EXPECT_LT(s.q, 0);
  ASSERT_FALSE(mixture_->FlashTP(300, 1300, kR404A, s));
  EXPECT_GT(s.q, 1);
  ASSERT_FALSE(mixture_->FlashTP(253.15, 303.6, kR404A, s));
  EXPECT_GT(s.q, 0);
  EXPECT_LT(s.q, 1);
  // cp has no meaning inside the glide and says so.
  EXPECT_EQ(s.cp, kUndefinedProperty);
}

TEST_F(MixtureFlashTest, TwoPhaseSplitConservesEveryComponent) {
  SaturationState bubble, dew;
  ASSERT_FALSE(mixture_->SaturationAtT(250, kR404A, 1, bubble));
  ASSERT_FALSE(mixture_->SaturationAtT(250, kR404A, 2, dew));
  for (double fraction : {0.05, 0.5, 0.95}) {
    const double p = bubble.p + fraction * (dew.p - bubble.p);
    FlashState s;
    ASSERT_FALSE(mixture_->FlashTP(250, p, kR404A, s));
    ASSERT_GT(s.q, 0);
    ASSERT_LT(s.q, 1);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR((1 - s.q) * s.x[i] + s.q * s.y[i], kR404A[i], 1e-10) << fraction;
    // Volume and enthalpy of the split lie between those of its saturated ends.
    EXPECT_GT(s.D, dew.Dv);
    EXPECT_LT(s.D, bubble.Dl);
  }
}

TEST_F(MixtureFlashTest, EnthalpyRisesAcrossTheGlideByTheLatentHeat) {
  // At one pressure, h from bubble to dew: a positive latent heat, and the two-phase states
  // between them in order of temperature.
  const double p = 300;
  SaturationState bubble, dew;
  ASSERT_FALSE(mixture_->SaturationAtP(p, kR404A, 1, bubble));
  ASSERT_FALSE(mixture_->SaturationAtP(p, kR404A, 2, dew));
  FlashState low, mid, high;
  ASSERT_FALSE(mixture_->FlashTP(bubble.T - 1, p, kR404A, low));
  ASSERT_FALSE(mixture_->FlashTP(0.5 * (bubble.T + dew.T), p, kR404A, mid));
  ASSERT_FALSE(mixture_->FlashTP(dew.T + 1, p, kR404A, high));
  EXPECT_LT(low.h, mid.h);
  EXPECT_LT(mid.h, high.h);
  // R-404A's latent heat near -20 degC is close to 190 kJ/kg (manufacturers' tables).
  const double latent = (high.h - low.h) / mixture_->MolarMass(kR404A);  // J/g = kJ/kg
  EXPECT_GT(latent, 170);
  EXPECT_LT(latent, 215);
}

TEST_F(MixtureFlashTest, DensityRootsAndCriticalEstimate) {
  double Dl = 0, Dv = 0;
  ASSERT_FALSE(mixture_->DensityTP(253.15, 303.6, kR404A, 1, Dl));
  ASSERT_FALSE(mixture_->DensityTP(253.15, 303.6, kR404A, 2, Dv));
  EXPECT_GT(Dl, 10 * Dv);
  double Tc = 0, pc = 0, Dc = 0;
  ASSERT_FALSE(mixture_->Critical(kR404A, Tc, pc, Dc));
  // Published critical point of R-404A: about 345 K and 3.7 MPa.
  EXPECT_NEAR(Tc, 345, 5);
  EXPECT_NEAR(pc, 3730, 200);
  EXPECT_NEAR(mixture_->MolarMass(kR404A), 97.6, 0.1);
}

}  // namespace
}  // namespace fluidlib

namespace fluidlib {
namespace {

// Close to the critical point a boundary search from Raoult's law falls onto the trivial
// solution; the flash must still find the split, not a single phase inside the dome.
TEST(MixtureFlashNearCritical, FreshPressureFlashFindsTheSplit) {
  const Composition z{0.5, 0.5};
  const auto first = test::LoadMixture({"R1234yf", "R32"});
  const auto fresh = test::LoadMixture({"R1234yf", "R32"});
  ASSERT_TRUE(first && fresh);
  FlashState tp, ph;
  ASSERT_FALSE(first->FlashTP(353.3, 4102.59, z, tp));
  ASSERT_GT(tp.q, 0);
  ASSERT_LT(tp.q, 1);
  ASSERT_FALSE(fresh->FlashPH(4102.59, tp.h, z, ph));
  EXPECT_NEAR(ph.T, 353.3, 1e-6);
  EXPECT_NEAR(ph.q, tp.q, 1e-6);
}

}  // namespace
}  // namespace fluidlib

namespace fluidlib {
namespace {

// A binary with one fraction 1 is that pure fluid, also inside the dome where bubble and dew
// points coincide.
TEST(MixtureFlashPureLimit, TwoPhaseStatesAreThePureFluids) {
  const auto mixture = test::LoadMixture({"R125", "R143a"});
  const auto r125 = test::LoadFluid("R125");
  ASSERT_TRUE(mixture && r125);
  const Composition z{1, 0};
  for (double h : {20000.0, 25000.0, 30000.0}) {
    FlashState pure, mixed;
    ASSERT_FALSE(PureFlashPH(*r125, 500, h, pure));
    ASSERT_FALSE(mixture->FlashPH(500, h, z, mixed)) << h;
    EXPECT_NEAR(mixed.T, pure.T, 1e-6) << h;
    EXPECT_NEAR(mixed.D, pure.D, 1e-6 * pure.D) << h;
    EXPECT_EQ(mixed.q > 0 && mixed.q<1, pure.q> 0 && pure.q < 1) << h;
    if (pure.q > 0 && pure.q < 1) {
      EXPECT_NEAR(mixed.q, pure.q, 1e-6) << h;
    }
  }
}

}  // namespace
}  // namespace fluidlib

namespace fluidlib {
namespace {

// A hair above the bubble pressure, at the bubble liquid's density, the blend is a compressed
// liquid a few mK above the bubble temperature: the p-D flash must find it, and a T-p flash
// there must give that density back. The T-D flash at the same T must return the pressure.
TEST(MixtureFlashBubbleEdge, LiquidJustAboveTheBubblePressureAtItsDensity) {
  const test::Blend r404a{"R404A", {"R125", "R134a", "R143a"}, test::kR404A};
  const test::Blend r507a{"R507A", {"R125", "R143a"}, test::kR507A};
  const struct {
    const test::Blend& blend;
    double p;  // kPa
  } cases[] = {{r404a, 200}, {r404a, 500}, {r404a, 1800}, {r507a, 500}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.blend.name) + " at " + std::to_string(c.p) + " kPa");
    const auto mixture = test::LoadMixture(c.blend.fluids);
    ASSERT_TRUE(mixture);
    SaturationState bubble;
    ASSERT_FALSE(mixture->SaturationAtP(c.p, c.blend.z, 1, bubble));
    const double p = c.p + 0.001;
    FlashState pd, tp, td;
    const Error error = mixture->FlashPD(p, bubble.Dl, c.blend.z, pd);
    ASSERT_FALSE(error) << error.message;
    EXPECT_GT(pd.T, bubble.T);
    EXPECT_LT(pd.T, bubble.T + 0.005);
    EXPECT_LT(pd.q, 0);
    ASSERT_FALSE(mixture->FlashTP(pd.T, p, c.blend.z, tp));
    EXPECT_LT(tp.q, 0);
    EXPECT_NEAR(tp.D, bubble.Dl, 1e-9 * bubble.Dl);
    ASSERT_FALSE(mixture->FlashTD(pd.T, bubble.Dl, c.blend.z, td));
    EXPECT_NEAR(td.p, p, 1e-7 * p);
    EXPECT_LT(td.q, 0);
  }
}

}  // namespace
}  // namespace fluidlib
