// R134a against a printed superheat table with the IIR datum: Engineers Edge, "Superheated
// R-134a Thermodynamic Properties Table" (800, 1000, 1200 and 1400 kPa). The table rests on
// an earlier formulation than Tillner-Roth and Baehr (1994): its volumes and enthalpy rises
// differ from the reference equation by up to 0.35 %, its saturation temperatures by
// 0.03 K, hence 0.5 % and 0.05 K. That still catches a wrong term or unit in the vapour.
#include <gtest/gtest.h>

#include "FluidTestSupport.h"
#include "purefluid/PureFlash.h"
#include "purefluid/PureSaturation.h"

namespace fluidlib {
namespace {

// One isobar: its saturated vapour, then superheated states with the first of them as the
// base of the enthalpy rises.
struct Isobar {
  double p;                          // kPa
  double saturationCelsius, volume;  // degC, m3/kg of the saturated vapour
  struct Entry {
    double celsius, volume, enthalpy;  // degC, m3/kg, kJ/kg
  } entries[3];
};

const Isobar kIsobars[] = {
    {800, 31.30, 0.02571, {{50, 0.02861, 435.11}, {60, 0.03002, 445.22}, {80, 0.03268, 465.31}}},
    {1000, 39.37, 0.02038, {{50, 0.02185, 431.24}, {60, 0.02311, 441.89}, {80, 0.02542, 462.70}}},
    {1200, 46.31, 0.01676, {{50, 0.01724, 426.84}, {60, 0.01844, 438.21}, {80, 0.02055, 459.92}}},
    {1400, 52.42, 0.01414, {{60, 0.01503, 434.08}, {80, 0.01704, 456.94}, {100, 0.01878, 478.79}}},
};

TEST(PublishedTableR134a, SuperheatedVapourAlongIsobars) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  const double M = fluid->MolarMass();
  for (const Isobar& isobar : kIsobars) {
    SCOPED_TRACE(::testing::Message() << isobar.p << " kPa");
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtP(*fluid, isobar.p, sat));
    EXPECT_NEAR(sat.T - 273.15, isobar.saturationCelsius, 0.05);
    EXPECT_NEAR(1 / (sat.Dv * M), isobar.volume, 5e-3 * isobar.volume);

    FlashState base;
    ASSERT_FALSE(PureFlashTP(*fluid, isobar.entries[0].celsius + 273.15, isobar.p, base));
    for (const Isobar::Entry& entry : isobar.entries) {
      SCOPED_TRACE(::testing::Message() << entry.celsius << " degC");
      FlashState state;
      ASSERT_FALSE(PureFlashTP(*fluid, entry.celsius + 273.15, isobar.p, state));
      EXPECT_GT(state.q, 1);
      EXPECT_NEAR(1 / (state.D * M), entry.volume, 5e-3 * entry.volume);
      const double rise = entry.enthalpy - isobar.entries[0].enthalpy;
      EXPECT_NEAR((state.h - base.h) / M, rise, 5e-3 * rise + 0.01);
    }
  }
}

}  // namespace
}  // namespace fluidlib
