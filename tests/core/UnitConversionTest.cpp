#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/UnitConversion.h"

namespace {

// One inch-pound unit expressed in the code's SI unit, from the defining values of the units
// (NIST SP 811, Appendix B): 1 in = 0.0254 m, 1 lb = 0.45359237 kg, 1 Btu = 1.05505585262 kJ,
// 1 degF = 5/9 K, 1 h = 3600 s; tolerance relative.
struct UnitCase {
  UnitCode code;
  double siPerEnglishUnit;
  double tolerance;
};

constexpr double kBtuKJ = 1.05505585262;
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kBtuPerHourW = kBtuKJ * 1000 / 3600;  // 0.29307107 W

TEST(UnitConversionTest, FactorsAgreeWithTheDefinitionsOfTheUnits) {
  const std::vector<UnitCase> cases = {
      {UNIT_RESISTANCE, (5.0 / 9) / kBtuPerHourW, 3e-5},  // hr-degF/Btu in K/W, 1.8956
      {UNIT_MASS, kPound, 1e-6},
      {UNIT_ENERGY, kBtuKJ, 1e-6},
      {UNIT_PRESSURE, 6.894757, 1e-6},  // psi in kPa
      {UNIT_DENSITY, kPound / (kFoot * kFoot * kFoot), 1e-6},
      {UNIT_TEMP_DIFF, 5.0 / 9, 1e-15},
      {UNIT_POWER, kBtuPerHourW, 1e-6},
      {UNIT_MM, 25.4, 1e-15},
      {UNIT_CM, 2.54, 1e-15},
      {UNIT_AREA, kFoot * kFoot, 1e-6},
      {UNIT_CONDUCTIVITY, kBtuPerHourW / (kFoot * 5.0 / 9), 1e-6},
      {UNIT_PER_CM, 1 / 2.54, 1e-15},
      {UNIT_VISCOSITY, 1e6 * kPound / (kFoot * 3600), 1e-4},  // lb/ft-hr in uPa-s
      {UNIT_VOLUME, 1000 * kFoot * kFoot * kFoot, 1e-4},      // ft3 in L
      {UNIT_M_TO_FT, kFoot, 1e-6},
      {UNIT_TWELFTHS, 1.0 / 12, 1e-15},
      // The metre of 39.37 inches is the old survey inch, 2 ppm off the inch of 0.0254 m.
      {UNIT_M_TO_IN, 0.0254, 3e-6},
      // cfm in L/s: the factor 0.4719 is rounded to four places.
      {UNIT_AIRFLOW, 1000 * kFoot * kFoot * kFoot / 60, 2e-4},
      // R per inch in m2-K/W per cm; 14.428 is within 0.04 % of the definition.
      {UNIT_RESISTIVITY, (kFoot * kFoot * 5.0 / 9 / kBtuPerHourW) / 2.54, 5e-4},
      // These factors sit about 0.07 % off the international table Btu; they are kept as
      // they are so that reports show the same numbers as before.
      {UNIT_ENTHALPY, 2.326, 1e-3},                       // Btu/lb in kJ/kg
      {UNIT_ENTROPY, kBtuKJ / (kPound * 5.0 / 9), 1e-3},  // Btu/lb-degF in kJ/kg-K
      {UNIT_SPECIFIC_HEAT, kBtuKJ / (kPound * 5.0 / 9), 1e-3},
      {UNIT_SPECIFIC_HEAT_2, kBtuKJ / (kPound * 5.0 / 9), 1e-3},
      {UNIT_FILM_COEFF, kBtuPerHourW / (kFoot * kFoot * 5.0 / 9), 1e-3},
      {UNIT_FILM_COEFF_2, kBtuPerHourW / (kFoot * kFoot * 5.0 / 9), 1e-3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_NEAR(ToSIUnits(c.code, 1.0) / c.siPerEnglishUnit, 1.0, c.tolerance);
    EXPECT_NEAR(ToEnglishUnits(c.code, c.siPerEnglishUnit), 1.0, c.tolerance);
  }
}

TEST(UnitConversionTest, TemperaturesConvertWithTheirOffset) {
  EXPECT_DOUBLE_EQ(ToEnglishUnits(UNIT_TEMP, 100), 212);
  EXPECT_DOUBLE_EQ(ToSIUnits(UNIT_TEMP, 212), 100);
  EXPECT_DOUBLE_EQ(ToEnglishUnits(UNIT_TEMP, -40), -40);
  // 0 degF is 255.372 K.
  EXPECT_NEAR(ToSIUnits(UNIT_TEMP, 0) + 273.15, 255.372222, 1e-6);
}

TEST(UnitConversionTest, WorkedValuesAndUnknownCodes) {
  EXPECT_NEAR(ToEnglishUnits(UNIT_POWER, 1000), 3412.14, 1e-9);
  EXPECT_NEAR(ToSIUnits(UNIT_POWER, 3412.14), 1000, 1e-9);
  for (UnitCode code : {26, -1, 1000}) {
    EXPECT_EQ(ToEnglishUnits(code, 12.5), 12.5);
    EXPECT_EQ(ToSIUnits(code, 12.5), 12.5);
  }
}

TEST(UnitConversionTest, EveryCodeConvertsBackToWhereItStarted) {
  for (UnitCode code = 0; code <= 25; ++code) {
    for (double value : {-40.0, 0.37, 1234.5}) {
      EXPECT_NEAR(ToSIUnits(code, ToEnglishUnits(code, value)), value,
                  1e-12 * std::max(1.0, std::abs(value)))
          << code;
    }
  }
}

TEST(UnitConversionTest, DisplayHooksKeepTheTextAsTyped) {
  EXPECT_EQ(FormatToEnglish(UNIT_MM, "12.7"), "12.7");
  EXPECT_EQ(FormatToSI(UNIT_MM, "12.7"), "12.7");
  EXPECT_EQ(FormatToSI(UNIT_TEMP, "1,5x"), "1,5x");
}

}  // namespace
