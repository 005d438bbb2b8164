// The equations of state as loaded from the fluid files: analytic derivatives, the
// reference state, and the ideal-gas limit.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FluidTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

class EachEquation : public ::testing::TestWithParam<const char*> {};

// Every derivative against a central difference of the next lower one, in the liquid, the
// vapour and near the critical density (where CO2's critical-region terms matter).
TEST_P(EachEquation, DerivativesMatchFiniteDifferences) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  for (const auto& [tau, delta] : {std::pair{1.3, 2.4}, {1.1, 0.05}, {1.02, 1.15}, {0.9, 0.9}}) {
    for (const bool residual : {true, false}) {
      const auto f = [&](double t, double d) {
        return residual ? fluid->Residual(t, d) : fluid->IdealGas(t, d);
      };
      const double h = 1e-6;
      const HelmholtzDerivatives c = f(tau, delta);
      const HelmholtzDerivatives dp = f(tau, delta + h), dm = f(tau, delta - h);
      const HelmholtzDerivatives tp = f(tau + h, delta), tm = f(tau - h, delta);
      const auto near = [](double analytic, double numeric) {
        return std::abs(analytic - numeric) <= 1e-6 * (1 + std::abs(analytic));
      };
      SCOPED_TRACE(::testing::Message()
                   << "tau " << tau << " delta " << delta << " residual " << residual);
      EXPECT_PRED2(near, c.a_d, (dp.a - dm.a) / (2 * h));
      EXPECT_PRED2(near, c.a_dd, (dp.a_d - dm.a_d) / (2 * h));
      EXPECT_PRED2(near, c.a_t, (tp.a - tm.a) / (2 * h));
      EXPECT_PRED2(near, c.a_tt, (tp.a_t - tm.a_t) / (2 * h));
      EXPECT_PRED2(near, c.a_dt, (tp.a_d - tm.a_d) / (2 * h));
    }
  }
}

// IIR: h = 200 kJ/kg, s = 1 kJ/(kg K) for the saturated liquid at 0 degC.
TEST_P(EachEquation, IirReferenceState) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 273.15, sat));
  const PureState liquid = EvaluatePure(*fluid, 273.15, sat.Dl);
  EXPECT_NEAR(liquid.h / fluid->MolarMass(), 200.0, 1e-9);
  EXPECT_NEAR(liquid.s / fluid->MolarMass(), 1.0, 1e-12);
}

// At vanishing density the equation must give the ideal-gas law and the ideal-gas heat
// capacities cp - cv = R.
TEST_P(EachEquation, IdealGasLimit) {
  const auto fluid = test::LoadFluid(GetParam());
  ASSERT_TRUE(fluid);
  const PureState s = EvaluatePure(*fluid, 300.0, 1e-9);
  EXPECT_NEAR(s.p / (s.D * fluid->GasConstant() * s.T), 1.0, 1e-6);
  EXPECT_NEAR(s.cp - s.cv, fluid->GasConstant(), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Fluids, EachEquation, ::testing::ValuesIn(test::kFluidFiles));

}  // namespace
}  // namespace fluidlib
