// The own equation of state agrees with its own saturation line: two-phase states lie on it,
// the phase of a state beside it is the right one, h is continuous across it, and subcooled
// liquid comes back from PH and PS at the temperature TP gave it. Six fluids, a grid of
// pressures each (among them pressures where these failed before).
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "properties/Helmholtz.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/RefrigState.h"
#include "tests/properties/StateCall.h"

namespace {

struct FluidGrid {
  int index;
  const char* name;
  std::vector<double> pressures;  // kPa
};

// Saturation from about -40 C to about 0.92 Tc, and the pressures of earlier faults.
const FluidGrid kGrids[] = {
    {0, "R134a", {51.2, 216, 217, 217.3, 1068, 1162, 1972, 3000}},
    {1, "R152a", {50, 215.7, 600, 1500, 3200}},
    {2, "R290", {110, 400, 1000, 2000, 3200}},
    {3, "R404A", {130, 217, 700, 1600, 2600}},
    {4, "R507A", {135, 400, 1200, 2600}},
    {5, "R600a", {30, 150, 500, 1200, 2500}},
};

// Names the case in test names and messages.
void PrintTo(const FluidGrid& grid, std::ostream* os) {
  *os << grid.name;
}

struct Saturation {
  StateArgs liquid, vapour;
};

class HelmholtzSaturationLine : public ::testing::TestWithParam<FluidGrid> {
 protected:
  void SetUp() override {
    LoadHelmholtzFluid(GetParam().index);
    ClearHelmholtzError();
  }
  void TearDown() override { EXPECT_FALSE(HelmholtzHasError()) << HelmholtzLastError(); }

  static StateArgs Flash(int kind, StateArgs a) {
    const int result = Call(HelmholtzFlash, kind, a);
    EXPECT_NE(result, REFRIG_STATE_FAILED) << HelmholtzLastError();
    return a;
  }
  static Saturation At(double P) {
    return {Flash(STATE_SAT_LIQUID_P, {.P = P}), Flash(STATE_SAT_VAPOR_P, {.P = P})};
  }
};

// Item: every two-phase state lies between the saturated states of kinds 3 and 4, its
// quality from their enthalpies or entropies, its density from their densities.
TEST_P(HelmholtzSaturationLine, TwoPhaseStatesLieOnTheSaturationLine) {
  for (double P : GetParam().pressures) {
    SCOPED_TRACE(P);
    const Saturation sat = At(P);
    const StateArgs& l = sat.liquid;
    const StateArgs& v = sat.vapour;
    ASSERT_GT(l.D, 2 * v.D);
    for (double x : {0.0001, 0.3, 0.9999}) {
      SCOPED_TRACE(x);
      const double T = l.T + x * (v.T - l.T);
      const double D = 1 / ((1 - x) / l.D + x / v.D);
      const StateArgs byH = Flash(STATE_PH, {.P = P, .h = l.h + x * (v.h - l.h)});
      const StateArgs byS = Flash(STATE_PS, {.P = P, .s = l.s + x * (v.s - l.s)});
      for (const StateArgs& a : {byH, byS}) {
        EXPECT_NEAR(a.q, x, 1e-9);
        EXPECT_NEAR(a.T, T, 1e-3);
        EXPECT_NEAR(a.D / D, 1, 1e-9);
      }
      EXPECT_NEAR(byH.s, l.s + x * (v.s - l.s), 1e-6);
    }
  }
}

// Item: 0.01 K beyond the dew point is vapour and 0.01 K short of the bubble point liquid,
// with the density of that phase; for the blends the glide between is two-phase.
TEST_P(HelmholtzSaturationLine, PhaseIsDecidedByTheSaturationLine) {
  for (double P : GetParam().pressures) {
    SCOPED_TRACE(P);
    const Saturation sat = At(P);
    for (double dT : {0.01, 0.03, 0.1}) {
      SCOPED_TRACE(dT);
      StateArgs vapour{.T = sat.vapour.T + dT, .P = P}, liquid{.T = sat.liquid.T - dT, .P = P};
      EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, vapour), 1);
      EXPECT_EQ(vapour.q, 1);
      EXPECT_NEAR(vapour.D / sat.vapour.D, 1, 0.01);
      EXPECT_NEAR(vapour.h, sat.vapour.h, vapour.cp * 2 * dT);
      EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, liquid), 0);
      EXPECT_EQ(liquid.q, 0);
      EXPECT_NEAR(liquid.D / sat.liquid.D, 1, 0.01);
      EXPECT_NEAR(liquid.h, sat.liquid.h, liquid.cp * 2 * dT);
    }
    const double glide = sat.vapour.T - sat.liquid.T;
    if (glide > 0.05) {
      StateArgs inside{.T = sat.liquid.T + 0.5 * glide, .P = P};
      EXPECT_EQ(Call(HelmholtzFlash, STATE_TP, inside), 1);
      EXPECT_NEAR(inside.q, 0.5, 1e-9);
    }
  }
}

// Item: PH flashes a hair either side of hv and of hl give temperatures a hair apart, and T
// rises with h through the whole range.
TEST_P(HelmholtzSaturationLine, EnthalpyIsContinuousAcrossTheSaturationLine) {
  constexpr double kHair = 0.01;  // J/mol
  for (double P : GetParam().pressures) {
    SCOPED_TRACE(P);
    const Saturation sat = At(P);
    for (const StateArgs* edge : {&sat.liquid, &sat.vapour}) {
      SCOPED_TRACE(edge == &sat.liquid ? "bubble" : "dew");
      const StateArgs below = Flash(STATE_PH, {.P = P, .h = edge->h - kHair});
      const StateArgs above = Flash(STATE_PH, {.P = P, .h = edge->h + kHair});
      EXPECT_NEAR(below.T, edge->T, 1e-3);
      EXPECT_NEAR(above.T, edge->T, 1e-3);
      EXPECT_LE(below.T, above.T);
      EXPECT_NEAR(below.D / above.D, 1, 1e-3);
    }
    double lastT = 0;
    const double span = sat.vapour.h - sat.liquid.h;
    for (double f = -0.5; f <= 1.5; f += 0.05) {
      const StateArgs a = Flash(STATE_PH, {.P = P, .h = sat.liquid.h + f * span});
      EXPECT_GE(a.T, lastT) << f;
      lastT = a.T;
    }
  }
}

// Item: a liquid from TP, 1 to 60 K below its bubble point, comes back from PH, kind 9 and PS
// at its temperature and density (the stable liquid root), and as liquid.
TEST_P(HelmholtzSaturationLine, SubcooledLiquidComesBackFromEnthalpyAndEntropy) {
  for (double P : GetParam().pressures) {
    SCOPED_TRACE(P);
    const double Tb = At(P).liquid.T;
    for (double subcooling : {0.01, 1.0, 2.0, 5.0, 10.0, 20.0, 37.0, 60.0}) {
      SCOPED_TRACE(subcooling);
      const StateArgs tp = Flash(STATE_TP, {.T = Tb - subcooling, .P = P});
      ASSERT_EQ(tp.q, 0);
      struct Back {
        int kind;
        StateArgs in;
      };
      for (const Back& b : {Back{STATE_PH, {.P = P, .h = tp.h}},
                            Back{STATE_PH_ALT, {.T = tp.T + 3, .P = P, .h = tp.h}},
                            Back{STATE_PS, {.P = P, .s = tp.s}}}) {
        SCOPED_TRACE(b.kind);
        StateArgs a = b.in;
        EXPECT_EQ(Call(HelmholtzFlash, b.kind, a), 0) << HelmholtzLastError();
        EXPECT_EQ(a.q, 0);
        EXPECT_NEAR(a.T, tp.T, 1e-3);
        EXPECT_NEAR(a.D / tp.D, 1, 1e-6);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fluids, HelmholtzSaturationLine, ::testing::ValuesIn(kGrids),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
