// The critical point each equation has of its own, against measured critical constants. A
// wrong coefficient moves it; the fits constrain it to the measurement.
#include <gtest/gtest.h>

#include "FluidTestSupport.h"

namespace fluidlib {
namespace {

struct MeasuredCriticalPoint {
  const char* fluid;
  double T, p, density;  // K, kPa, kg/m3
  const char* source;
};

const MeasuredCriticalPoint kMeasured[] = {
    {"CO2", 304.136, 7377.3, 467.6,
     "W. Duschek, R. Kleinrahm, W. Wagner, J. Chem. Thermodyn. (1990), "
     "doi:10.1016/0021-9614(90)90173-N, abstract"},
};

TEST(PublishedTableCriticalPoint, EquationMeetsTheMeasuredCriticalPoint) {
  for (const MeasuredCriticalPoint& row : kMeasured) {
    SCOPED_TRACE(::testing::Message() << row.fluid << " (" << row.source << ")");
    const auto fluid = test::LoadFluid(row.fluid);
    ASSERT_TRUE(fluid);
    // The equation of Span and Wagner puts Tc 8 mK below this measurement.
    EXPECT_NEAR(fluid->CriticalTemperature(), row.T, 0.02);
    EXPECT_NEAR(fluid->CriticalPressure(), row.p, 1e-3 * row.p);
    EXPECT_NEAR(fluid->CriticalDensity() * fluid->MolarMass(), row.density, 1e-2 * row.density);
  }
}

}  // namespace
}  // namespace fluidlib
