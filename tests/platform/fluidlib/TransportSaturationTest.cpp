// Viscosity and thermal conductivity of the saturated liquid and vapour against published
// saturation tables, within 3 % (liquid) and 5 % (vapour). Every row names its table; a fluid
// without a row has no table traced yet (the correlations themselves are checked against their
// authors' values in TransportCheckValueTest.cpp).
#include <gtest/gtest.h>

#include <ostream>

#include "FluidTestSupport.h"
#include "purefluid/PureSaturation.h"
#include "transport/Transport.h"

namespace fluidlib {
namespace {

struct SaturatedTransport {
  const char* fluid;
  double celsius;
  double etaLiquid, tcxLiquid;  // uPa s, mW/(m K)
  double etaVapour, tcxVapour;
};

void PrintTo(const SaturatedTransport& row, std::ostream* os) {
  *os << row.fluid << " at " << row.celsius << " degC";
}

const SaturatedTransport kTable[] = {
    // "Properties Table (R134a)", saturation table with transport columns (viscosity in
    // uPa s, conductivity in W/(m K)), https://vdocuments.pub/properties-tabler134a.html
    {"R134a", -40, 467.0, 110.6, 9.27, 8.2},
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

INSTANTIATE_TEST_SUITE_P(PublishedTables, SaturatedStates, ::testing::ValuesIn(kTable));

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
