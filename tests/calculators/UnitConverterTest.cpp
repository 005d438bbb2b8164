// The conversion calculator's factors against exact unit definitions, and its worked values.
#include <gtest/gtest.h>

#include "calculators/UnitConverter.h"
#include "core/NumberText.h"

namespace {

// Exact definitions: 1 in = 25.4 mm, 1 ft = 12 in, 1 gal = 231 in3, 1 lb = 0.45359237 kg,
// 1 Btu (IT) = 1055.05585262 J, 1 cal (IT) = 4.1868 J, 1 F = 5/9 K, 1 hr = 3600 s.
constexpr double kFootM = 0.3048;
constexpr double kFoot3L = kFootM * kFootM * kFootM * 1000.0;
constexpr double kBtuJ = 1055.05585262;
constexpr double kCalJ = 4.1868;
constexpr double kBtuPerHrFtFInWPerMK = kBtuJ / 3600.0 / kFootM * 1.8;

struct Factor {
  int category;
  int box;
  double exact;
};

TEST(UnitConverter, FactorsMatchExactDefinitions) {
  const Factor factors[] = {
      {CONV_LENGTH, 0, 1.0 / 25.4},
      {CONV_LENGTH, 1, 1.0 / 304.8},
      {CONV_LENGTH, 3, 0.1},
      {CONV_LENGTH, 4, 0.001},
      {CONV_FLOW_RATE, 1, 60.0},
      {CONV_FLOW_RATE, 2, kFoot3L / 60.0},
      {CONV_FLOW_RATE, 3, kFoot3L},
      {CONV_FLOW_RATE, 4, kFoot3L * 60.0},
      {CONV_CONDUCTIVITY, 1, kBtuPerHrFtFInWPerMK},
      {CONV_CONDUCTIVITY, 2, kBtuPerHrFtFInWPerMK * 3600.0 / (1000.0 * kCalJ)},
      // Resistivity per inch of 1 Btu/hr-ft-F: 1 / 12; per cm in SI: 1 / (100 k_SI).
      {CONV_CONDUCTIVITY, 3, 1.0 / 12.0},
      {CONV_CONDUCTIVITY, 4, 1.0 / (100.0 * kBtuPerHrFtFInWPerMK)},
      {CONV_VOLUME, 0, 1728.0},
      {CONV_VOLUME, 2, 1728.0 / 231.0},
      {CONV_VOLUME, 3, kFoot3L / 1000.0},
      {CONV_VOLUME, 4, kFoot3L},
      {CONV_ENERGY, 1, kBtuJ / kCalJ},
      {CONV_ENERGY, 2, kBtuJ},
      {CONV_ENERGY, 3, kBtuJ / 1000.0},
      {CONV_POWER, 1, kBtuJ / kCalJ / 1000.0},
      {CONV_POWER, 2, kBtuJ / 3600.0},
      {CONV_POWER, 3, kBtuJ / 1000.0},
  };
  for (const Factor& f : factors) {
    const double factor = ConversionCategoryTable(f.category).units[f.box].factor;
    // The table carries seven significant digits.
    EXPECT_NEAR(factor, f.exact, 1e-6 * f.exact)
        << ConversionCategoryTable(f.category).units[f.box].name;
  }
}

std::string Box(const ConversionResult& r, int box) {
  return r.values[box] ? FormatNumber(*r.values[box], -4) : "-";
}

TEST(UnitConverter, WorkedValues) {
  const ConversionResult inch = ConvertUnits(CONV_LENGTH, 0, 1.0);
  EXPECT_EQ(Box(inch, 0), "1.0000");
  EXPECT_EQ(Box(inch, 1), "0.0833");
  EXPECT_EQ(Box(inch, 2), "25.4000");
  EXPECT_EQ(Box(inch, 3), "2.5400");
  EXPECT_EQ(Box(inch, 4), "0.0254");

  const ConversionResult freezing = ConvertUnits(CONV_TEMPERATURE, 0, 32.0);
  EXPECT_EQ(Box(freezing, 1), "491.6700");
  EXPECT_EQ(Box(freezing, 2), "0.0000");
  EXPECT_EQ(Box(freezing, 3), "273.1500");
  EXPECT_EQ(Box(freezing, 4), "-");
  EXPECT_EQ(Box(ConvertUnits(CONV_TEMPERATURE, 2, 0.0), 0), "32.0000");
  // Each temperature unit back to the others: 300 K.
  for (int box = 0; box < 4; ++box) {
    const double v = *ConvertUnits(CONV_TEMPERATURE, 3, 300.0).values[box];
    const ConversionResult back = ConvertUnits(CONV_TEMPERATURE, box, v);
    EXPECT_NEAR(*back.values[3], 300.0, 1e-9) << box;
  }

  const ConversionResult k = ConvertUnits(CONV_CONDUCTIVITY, 0, 1.0);
  EXPECT_EQ(Box(k, 1), "1.7307");
  EXPECT_EQ(Box(k, 2), "1.4882");
  EXPECT_EQ(Box(k, 3), "0.0833");
  EXPECT_EQ(Box(k, 4), "0.0058");
  // A resistivity source gives the same conductivity back.
  EXPECT_NEAR(*ConvertUnits(CONV_CONDUCTIVITY, 3, 0.08333333).values[0], 1.0, 1e-12);
  EXPECT_EQ(ConvertUnits(CONV_CONDUCTIVITY, 4, 0.0).message,
            "   A zero thermal conductivity or resistivity is not allowed   ");
  EXPECT_FALSE(ConvertUnits(CONV_POWER, 0, 1.0).values[4].has_value());
}

}  // namespace
