// The own equation of state answers on the branch of the phase it was asked for: never the
// unstable root between liquid and vapour, never the other phase's state in its place. Where it
// finds no such state, the call fails rather than answer with another one.
#include <gtest/gtest.h>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/HelmholtzSolve.h"
#include "properties/RefrigState.h"
#include "tests/properties/StateCall.h"

namespace {

constexpr int kR134a = 0;
constexpr int kR507A = 4;

// d(P / (rhoc R T)) / d delta at a state of the selected fluid: positive on a stable branch.
double PressureSlope(const HelmholtzEquation& eq, double T, double D) {
  const double delta = D / eq.rhoc, tau = eq.Tc / T;
  return 1 + 2 * delta * HelmholtzTerm(1, delta, tau) +
         delta * delta * HelmholtzTerm(4, delta, tau);
}

double ReducedPressure(const HelmholtzEquation& eq, double T, double D) {
  const double delta = D / eq.rhoc;
  return delta * (1 + delta * HelmholtzTerm(1, delta, eq.Tc / T));
}

class HelmholtzBranch : public ::testing::Test {
 protected:
  const HelmholtzEquation& Select(int index) {
    LoadHelmholtzFluid(index);
    ClearHelmholtzError();
    return *BuiltInHelmholtzEquation(index);
  }
};

// R134a at -20 C and 3 MPa, a compressed liquid, from a vapour-like start: the full Newton step
// lands where dp/drho < 0, and full steps from there end on the unstable root near 10.9 mol/L.
TEST_F(HelmholtzBranch, DensityStepLandingWhereThePressureFallsEndsOnAStableRoot) {
  const HelmholtzEquation& eq = Select(kR134a);
  const double T = 253.15, P = 3000, start = 0.1;
  const double target = P / (eq.rhoc * HELMHOLTZ_GAS_CONSTANT * T);
  const double fullStep =
      start - eq.rhoc * (ReducedPressure(eq, T, start) - target) / PressureSlope(eq, T, start);
  ASSERT_LT(PressureSlope(eq, T, fullStep), 0);

  StateArgs liquid{.T = T, .P = P};  // from the liquid start of its own kind
  ASSERT_EQ(Call(HelmholtzFlash, STATE_TP, liquid), 0) << HelmholtzLastError();
  // Above the published saturated liquid at -20 C (1358.3 kg/m3), by the little a liquid
  // compresses.
  EXPECT_GT(liquid.D * kR134aMolarMass, 1358.3);
  EXPECT_LT(liquid.D * kR134aMolarMass, 1358.3 * 1.01);

  const double D = HelmholtzDensityStep(eq, T, P, start, HELMHOLTZ_TOLERANCE / eq.rhoc);
  EXPECT_GT(PressureSlope(eq, T, D), 0);
  EXPECT_NEAR(D, liquid.D, 1e-6);
}

// A state call returns the state asked for or fails; it never answers with another state.
TEST_F(HelmholtzBranch, StateCallsGiveTheirOwnStateOrFail) {
  struct Case {
    const char* what;
    int index, kind;
    double T, P;  // the state asked for; P 0 for a saturated state by temperature
    double start;  // kind 9's start temperature
  };
  // R507A boils at 226.135 K at 100 kPa. Its liquid 100 K colder, asked for by enthalpy from a
  // start 25 K below it: full steps end at 119.30 K on the unstable branch.
  // R134a 1.5 K below its critical temperature: full steps from the liquid start end on the
  // unstable root at 4.84 mol/L; 2.2 K below, steps from there slide down to the vapour root.
  const Case cases[] = {
      {"R507A liquid 100 K below its boiling point", kR507A, STATE_PH_ALT, 126.135, 100, 101.135},
      {"R507A liquid 20 K below its boiling point", kR507A, STATE_PH_ALT, 206.135, 100, 181.135},
      {"R134a saturated liquid 1.5 K below Tc", kR134a, STATE_SAT_LIQUID_T, 372.68, 0, 0},
      {"R134a saturated liquid 2.2 K below Tc", kR134a, STATE_SAT_LIQUID_T, 371.98, 0, 0},
      {"R134a saturated liquid 4.2 K below Tc", kR134a, STATE_SAT_LIQUID_T, 370, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HelmholtzEquation& eq = Select(c.index);
    StateArgs a{.T = c.T, .P = c.P};
    if (c.kind == STATE_PH_ALT) {
      StateArgs wanted = a;
      ASSERT_EQ(Call(HelmholtzFlash, STATE_TP, wanted), 0) << HelmholtzLastError();
      a = {.T = c.start, .P = c.P, .h = wanted.h};
    }
    if (Call(HelmholtzFlash, c.kind, a) == REFRIG_STATE_FAILED) {
      EXPECT_TRUE(HelmholtzHasError());
      continue;
    }
    EXPECT_NEAR(a.T, c.T, 1e-5);
    EXPECT_GT(PressureSlope(eq, a.T, a.D), 0) << "D = " << a.D << " mol/L";
    EXPECT_NEAR(ReducedPressure(eq, a.T, a.D) * eq.rhoc * HELMHOLTZ_GAS_CONSTANT * a.T, a.P,
                1e-6 * a.P);
    EXPECT_EQ(a.q, 0);
    EXPECT_GT(a.D, eq.rhoc);  // liquid, on the dense side of the critical point
  }
}

}  // namespace
