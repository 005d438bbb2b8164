// Enthalpy and heat capacity of every fluid checked against each other.
#include <gtest/gtest.h>

#include "FluidTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

// Superheated vapour: the enthalpy rise along an isobar equals the integral of cp over T
// (trapezoid rule on a fine grid), a check of h and cp against each other from different
// derivatives of the equation.
TEST(HeatCapacityIntegral, SuperheatEnthalpyRiseIsTheIntegralOfCp) {
  for (const char* name : test::kFluidFiles) {
    const auto fluid = test::LoadFluid(name);
    ASSERT_TRUE(fluid);
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtT(*fluid, 263.15, sat));
    const PureState start = EvaluatePure(*fluid, sat.T, sat.Dv);
    double integral = 0, D = sat.Dv, previousCp = start.cp, previousT = sat.T;
    PureState end = start;
    for (int i = 1; i <= 400; ++i) {
      const double T = sat.T + 40.0 * i / 400;
      // Density on the isobar by Newton from the previous point.
      for (int it = 0; it < 50; ++it) {
        const PureState s = EvaluatePure(*fluid, T, D);
        D -= (s.p - sat.p) / s.dpdD;
      }
      end = EvaluatePure(*fluid, T, D);
      integral += 0.5 * (previousCp + end.cp) * (T - previousT);
      previousCp = end.cp;
      previousT = T;
    }
    EXPECT_NEAR(end.h - start.h, integral, 1e-4 * integral) << name;
  }
}

}  // namespace
}  // namespace fluidlib
