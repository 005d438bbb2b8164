// Saturation states against the saturation table printed with the R134a reference equation
// (Tillner-Roth and Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657, saturation table; the same
// figures stand in the IIR-datum R134a tables of the ASHRAE Handbook, Fundamentals). The
// table's five significant figures set the tolerances: 0.05 % for pressure and densities,
// 0.1 % for the latent heat, 0.05 kJ/kg for the enthalpies on the IIR datum.
#include <gtest/gtest.h>

#include "FluidTestSupport.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureSaturation.h"

namespace fluidlib {
namespace {

struct SaturationRow {
  double celsius;
  double p;                // kPa
  double rhoL, rhoV;       // kg/m3
  double hL, hV;           // kJ/kg
};

const SaturationRow kR134a[] = {
    {-20, 132.73, 1358.3, 6.7845, 173.64, 386.55},
    {0, 292.80, 1294.8, 14.428, 200.00, 398.60},
    {20, 571.71, 1225.3, 27.780, 227.47, 409.75},
    {40, 1016.6, 1146.7, 50.085, 256.41, 419.43},
};

TEST(PublishedTableSaturation, R134aReferenceTable) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  const double M = fluid->MolarMass();  // g/mol = kg/kmol
  for (const SaturationRow& row : kR134a) {
    SCOPED_TRACE(::testing::Message() << row.celsius << " degC");
    const double T = row.celsius + 273.15;
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtT(*fluid, T, sat));
    EXPECT_NEAR(sat.p, row.p, 5e-4 * row.p);
    EXPECT_NEAR(sat.Dl * M, row.rhoL, 5e-4 * row.rhoL);
    EXPECT_NEAR(sat.Dv * M, row.rhoV, 5e-4 * row.rhoV);

    FlashState liquid, vapour;
    ASSERT_FALSE(PureFlashTD(*fluid, T, sat.Dl, liquid));
    ASSERT_FALSE(PureFlashTD(*fluid, T, sat.Dv, vapour));
    EXPECT_NEAR(liquid.h / M, row.hL, 0.05);
    EXPECT_NEAR(vapour.h / M, row.hV, 0.05);
    const double latent = row.hV - row.hL;
    EXPECT_NEAR((vapour.h - liquid.h) / M, latent, 1e-3 * latent);
  }
}

}  // namespace
}  // namespace fluidlib
