#include "core/UnitConversion.h"

#include <array>

namespace {

// SI value x toEnglish = inch-pound value. The way back divides by toEnglish, except where a
// factor of its own is written for it (toSI nonzero), which then multiplies.
struct Conversion {
  double toEnglish;
  double toSI;
};

constexpr double kDivideBack = 0;

// Factors written 1/a are the doubles nearest to 1/a, applied as products. The temperature
// row only names its scale; its offset is applied apart.
constexpr std::array<Conversion, 26> kConversions{{
    {1.8, 5.0 / 9},             // UNIT_TEMP
    {1 / 1.8956, kDivideBack},  // UNIT_RESISTANCE
    {2.204622, kDivideBack},    // UNIT_MASS
    {1 / 1.055056, 1.055056},   // UNIT_ENERGY
    {0.14503774, kDivideBack},  // UNIT_PRESSURE
    {0.06242797, kDivideBack},  // UNIT_DENSITY
    {0.4302104, kDivideBack},   // UNIT_ENTHALPY
    {0.2390057, kDivideBack},   // UNIT_ENTROPY
    {12, 1.0 / 12},             // UNIT_TWELFTHS
    {1.8, 5.0 / 9},             // UNIT_TEMP_DIFF
    {3.41214, 1 / 3.41214},     // UNIT_POWER
    {1 / 25.4, 25.4},           // UNIT_MM
    {1 / 2.54, 2.54},           // UNIT_CM
    {1 / 0.4719, 0.4719},       // UNIT_AIRFLOW
    {10.76391, kDivideBack},    // UNIT_AREA
    {39.37, 1 / 39.37},         // UNIT_M_TO_IN
    {0.176228, kDivideBack},    // UNIT_FILM_COEFF
    {0.5777893, kDivideBack},   // UNIT_CONDUCTIVITY
    {2.54, 1 / 2.54},           // UNIT_PER_CM
    {14.428, kDivideBack},      // UNIT_RESISTIVITY
    {0.239006, kDivideBack},    // UNIT_SPECIFIC_HEAT
    {0.002419, kDivideBack},    // UNIT_VISCOSITY
    {0.2390057, kDivideBack},   // UNIT_SPECIFIC_HEAT_2
    {0.035315, kDivideBack},    // UNIT_VOLUME
    {0.176228, kDivideBack},    // UNIT_FILM_COEFF_2
    {3.28084, kDivideBack},     // UNIT_M_TO_FT
}};

constexpr double kFahrenheitOffset = 32;

bool IsKnown(UnitCode code) {
  return code >= 0 && code < static_cast<int>(kConversions.size());
}

}  // namespace

double ToEnglishUnits(UnitCode code, double value) {
  if (!IsKnown(code)) return value;
  const double english = value * kConversions[code].toEnglish;
  return code == UNIT_TEMP ? english + kFahrenheitOffset : english;
}

double ToSIUnits(UnitCode code, double value) {
  if (!IsKnown(code)) return value;
  if (code == UNIT_TEMP) value -= kFahrenheitOffset;
  const Conversion& conversion = kConversions[code];
  if (conversion.toSI == kDivideBack) return value / conversion.toEnglish;
  return value * conversion.toSI;
}

std::string FormatToEnglish(UnitCode /*code*/, const std::string& text) {
  return text;
}

std::string FormatToSI(UnitCode /*code*/, const std::string& text) {
  return text;
}
