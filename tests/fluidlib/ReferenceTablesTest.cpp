// Saturation states against published tables of the same reference equations (IIR reference
// state): 0.1 % for pressure and densities, 0.2 % for the latent heat.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FluidTestSupport.h"
#include "PureFlash.h"
#include "PureSaturation.h"
#include "PureState.h"

namespace fluidlib {
namespace {

constexpr double kNotTabulated = 0;

// One row of a table: temperature in degC, pressure in kPa, densities in kg/m3, latent heat
// in kJ/kg; kNotTabulated where the source gives no value.
struct TableRow {
  const char* fluid;
  double celsius, p, liquidDensity, vapourDensity, latentHeat;
  const char* source;
};

constexpr const char* kAshrae134a = "ASHRAE Handbook Fundamentals, R-134a (Tillner-Roth and Baehr)";
constexpr const char* kSpanWagner = "Span and Wagner 1996, saturation table";
constexpr const char* kPropaneChart = "published R290 pressure-temperature chart (Lemmon 2009)";
constexpr const char* kAshrae152a = "ASHRAE Handbook Fundamentals 1997, R-152a, -40 degF row";

// The R-152a row is tabulated in inch-pound units: 6.845 psia, 65.15 lb/ft3,
// 9.7001 ft3/lb, 147.696 Btu/lb.
constexpr double kPsia = 6.894757, kLbPerFt3 = 16.018463, kBtuPerLb = 2.326;

const TableRow kRows[] = {
    {"R134a", -40, 51.21, 1417.7, 1 / 0.36108, 225.86, kAshrae134a},
    {"R134a", -20, 132.73, 1358.3, 1 / 0.14739, 212.91, kAshrae134a},
    {"R134a", 0, 292.80, 1294.8, 1 / 0.069309, 198.60, kAshrae134a},
    {"R134a", 50, 1317.9, 1102.3, 66.27, 151.81, kAshrae134a},
    {"CO2", -20, 1969.6, 1031.7, 51.70, 282.4, kSpanWagner},
    {"CO2", 0, 3485.1, 927.43, 97.65, 230.89, kSpanWagner},
    {"CO2", 20, 5729.1, 773.39, 194.20, 152.0, kSpanWagner},
    {"propane", -20, 244.5, kNotTabulated, kNotTabulated, kNotTabulated, kPropaneChart},
    {"propane", 0, 474.5, kNotTabulated, kNotTabulated, kNotTabulated, kPropaneChart},
    {"propane", 50, 1713.3, kNotTabulated, kNotTabulated, kNotTabulated, kPropaneChart},
    {"R152a", -40, 6.845 * kPsia, 65.15 * kLbPerFt3, kLbPerFt3 / 9.7001, 147.696 * kBtuPerLb,
     kAshrae152a},
};

void ExpectWithin(double value, double table, double fraction, const char* what) {
  if (table == kNotTabulated) return;
  EXPECT_NEAR(value, table, fraction * table) << what;
}

TEST(ReferenceTables, SaturationStates) {
  for (const TableRow& row : kRows) {
    SCOPED_TRACE(::testing::Message()
                 << row.fluid << " at " << row.celsius << " degC (" << row.source << ")");
    const auto fluid = test::LoadFluid(row.fluid);
    ASSERT_TRUE(fluid);
    const double T = row.celsius + 273.15, M = fluid->MolarMass();
    PureSaturation sat;
    ASSERT_FALSE(SaturateAtT(*fluid, T, sat));
    const PureState l = EvaluatePure(*fluid, T, sat.Dl), v = EvaluatePure(*fluid, T, sat.Dv);
    ExpectWithin(sat.p, row.p, 1e-3, "pressure");
    ExpectWithin(sat.Dl * M, row.liquidDensity, 1e-3, "liquid density");
    ExpectWithin(sat.Dv * M, row.vapourDensity, 1e-3, "vapour density");
    ExpectWithin((v.h - l.h) / M, row.latentHeat, 2e-3, "latent heat");
  }
}

// The IIR reference of the tables themselves: the R-134a tables give the saturated vapour
// at 0 degC h = 398.60 kJ/kg and s = 1.7271 kJ/(kg K).
TEST(ReferenceTables, R134aSaturatedVapourAtZeroCelsius) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  PureSaturation sat;
  ASSERT_FALSE(SaturateAtT(*fluid, 273.15, sat));
  const PureState v = EvaluatePure(*fluid, 273.15, sat.Dv);
  EXPECT_NEAR(v.h / fluid->MolarMass(), 398.60, 0.01);
  EXPECT_NEAR(v.s / fluid->MolarMass(), 1.7271, 1e-4);
}

// Superheated R-134a: enthalpy rises along isobars from the 50 degC state, as a textbook
// superheat table (Moran and Shapiro type, 800 and 1200 kPa) gives them. That table rests on
// an earlier formulation, hence 0.5 %.
TEST(ReferenceTables, R134aSuperheatEnthalpyRise) {
  const auto fluid = test::LoadFluid("R134a");
  ASSERT_TRUE(fluid);
  const struct {
    double p, celsius, rise;  // kPa, degC, kJ/kg above the state at 50 degC
  } cases[] = {{800, 60, 445.22 - 435.11},
               {800, 80, 465.31 - 435.11},
               {1200, 60, 438.21 - 426.84},
               {1200, 80, 459.92 - 426.84}};
  for (const auto& c : cases) {
    FlashState base, hot;
    ASSERT_FALSE(PureFlashTP(*fluid, 323.15, c.p, base));
    ASSERT_FALSE(PureFlashTP(*fluid, c.celsius + 273.15, c.p, hot));
    EXPECT_NEAR((hot.h - base.h) / fluid->MolarMass(), c.rise, 5e-3 * c.rise)
        << c.p << " kPa, " << c.celsius << " degC";
  }
}

// Superheated vapour: the enthalpy rise along an isobar equals the integral of cp over T
// (trapezoid rule on a fine grid), a check of h and cp against each other from different
// derivatives of the equation.
TEST(ReferenceTables, SuperheatEnthalpyRiseIsTheHeatCapacityIntegral) {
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
