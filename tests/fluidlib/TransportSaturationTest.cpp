// Viscosity and thermal conductivity of the saturated liquid and vapour of every pure fluid
// against published tables: ASHRAE Handbook - Fundamentals (2009), chapter 30,
// "Thermophysical properties of refrigerants" (SI tables of the saturated states).
#include <gtest/gtest.h>

#include "FluidTestSupport.h"
#include "PureSaturation.h"
#include "Transport.h"

namespace fluidlib {
namespace {

struct SaturatedTransport {
  const char* fluid;
  double celsius;
  double etaLiquid, tcxLiquid;  // uPa s, mW/(m K)
  double etaVapour, tcxVapour;
};

// Tabulated values, rounded, at two or three temperatures of each fluid (CO2 below 25 degC).
const SaturatedTransport kTable[] = {
    {"R134a", 0, 266.5, 92.0, 10.73, 11.50},    {"R134a", 25, 194.9, 81.1, 11.69, 13.83},
    {"R134a", 50, 141.7, 70.5, 12.92, 16.74},   {"R152a", 0, 214.4, 112.5, 9.34, 11.96},
    {"R152a", 25, 162.6, 101.1, 10.30, 14.87},  {"propane", 0, 125.6, 106.2, 7.45, 15.74},
    {"propane", 25, 97.1, 93.9, 8.27, 18.96},   {"isobutan", 0, 198.5, 98.6, 6.86, 14.30},
    {"isobutan", 25, 151.1, 89.2, 7.50, 16.82}, {"CO2", 0, 99.4, 109.2, 14.79, 20.37},
    {"R125", 0, 203.7, 69.8, 11.90, 12.50},     {"R125", 25, 140.9, 59.4, 13.49, 15.39},
    {"R143a", 0, 142.1, 80.7, 10.02, 13.19},    {"R143a", 25, 111.7, 70.5, 11.29, 16.58},
    {"R32", 0, 150.5, 153.9, 11.47, 11.40},     {"R32", 25, 113.7, 133.3, 12.77, 14.77},
    {"R1234yf", 0, 206.6, 71.5, 10.23, 11.63},  {"R1234yf", 25, 159.3, 63.5, 11.17, 13.87},
};

class SaturatedStates : public ::testing::TestWithParam<SaturatedTransport> {};

TEST_P(SaturatedStates, MatchPublishedTables) {
  const SaturatedTransport& row = GetParam();
  const auto fluid = test::LoadFluid(row.fluid);
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, row.celsius + 273.15, sat));
  double eta = 0, tcx = 0;
  ASSERT_FALSE(PureFluidTransport(*fluid, sat.T, sat.Dl, eta, tcx));
  EXPECT_NEAR(eta, row.etaLiquid, 0.03 * row.etaLiquid) << "liquid viscosity";
  EXPECT_NEAR(tcx * 1e3, row.tcxLiquid, 0.03 * row.tcxLiquid) << "liquid conductivity";
  ASSERT_FALSE(PureFluidTransport(*fluid, sat.T, sat.Dv, eta, tcx));
  EXPECT_NEAR(eta, row.etaVapour, 0.05 * row.etaVapour) << "vapour viscosity";
  EXPECT_NEAR(tcx * 1e3, row.tcxVapour, 0.05 * row.tcxVapour) << "vapour conductivity";
}

INSTANTIATE_TEST_SUITE_P(EachFluid, SaturatedStates, ::testing::ValuesIn(kTable));

// The range the engine asks for, -40 degC to +50 degC, must evaluate everywhere; the liquid is
// more viscous and conducts better than its vapour, and both properties fall with temperature
// in the liquid.
TEST(SaturatedStates, EvaluateAcrossTheWorkingRange) {
  for (const char* name :
       {"R134a", "R152a", "propane", "isobutan", "CO2", "R125", "R143a", "R32", "R1234yf"}) {
    const auto fluid = test::LoadFluid(name);
    ASSERT_TRUE(fluid);
    double previousEta = 1e9, previousTcx = 1e9;
    for (double celsius = -40; celsius <= 50; celsius += 10) {
      const double T = celsius + 273.15;
      if (T > fluid->CriticalTemperature() - 2) break;
      SCOPED_TRACE(::testing::Message() << name << " at " << celsius << " degC");
      PureSaturation sat;
      ASSERT_FALSE(SaturateAtT(*fluid, T, sat));
      double etaL = 0, tcxL = 0, etaV = 0, tcxV = 0;
      const Error liquid = PureFluidTransport(*fluid, T, sat.Dl, etaL, tcxL);
      const Error vapour = PureFluidTransport(*fluid, T, sat.Dv, etaV, tcxV);
      ASSERT_FALSE(liquid) << liquid.message;
      ASSERT_FALSE(vapour) << vapour.message;
      EXPECT_GT(etaL, 2 * etaV);
      EXPECT_GT(tcxL, tcxV);
      EXPECT_LT(etaL, previousEta);
      EXPECT_LT(tcxL, previousTcx);
      previousEta = etaL;
      previousTcx = tcxL;
    }
  }
}

}  // namespace
}  // namespace fluidlib
