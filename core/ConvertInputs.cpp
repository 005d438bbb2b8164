#include <charconv>
#include <cmath>
#include <string_view>

#include "core/ConvertInputsTable.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"

namespace {

constexpr double kFiveNinths = 5.0 / 9.0;

// The leading decimal integer of a text, 0 when there is none or it does not fit an int.
int LeadingInteger(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return 0;
  return value;
}

}  // namespace

double ToSi(SiConversion conversion, double x) {
  double si = 0;
  switch (conversion) {
    case SiConversion::kNone:
      si = x;
      break;
    case SiConversion::kInchToM:
      si = x * 0.0254;
      break;
    case SiConversion::kInchToMm:
      si = ToSIUnits(UNIT_MM, x);
      break;
    case SiConversion::kResistivity:
      si = x * 6.93;
      break;
    case SiConversion::kInchToCm:
      si = ToSIUnits(UNIT_CM, x);
      break;
    case SiConversion::kConductivity:
      si = ToSIUnits(UNIT_CONDUCTIVITY, x);
      break;
    case SiConversion::kCmToM:
      si = x * 0.01;
      break;
    // A fin count of zero or below has no pitch; the pre-run checks reject the zero count.
    case SiConversion::kFinPitch:
      si = x > 0 ? 25.4 / x : 0;
      break;
    case SiConversion::kTempDifference:
      si = ToSIUnits(UNIT_TEMP_DIFF, x);
      break;
    case SiConversion::kArea:
      si = ToSIUnits(UNIT_AREA, x);
      break;
    case SiConversion::kMmToM:
      si = x * 0.001;
      break;
    case SiConversion::kHeatLeakPerLength:
      si = x * 1.7307;
      break;
    case SiConversion::kUValue:
      si = ToSIUnits(UNIT_FILM_COEFF, x);
      break;
    case SiConversion::kAirFlow:
      si = ToSIUnits(UNIT_AIRFLOW, x);
      break;
    // The offset 255.37 (not 255.372) is the model's own: 90 F gives 305.37 K.
    case SiConversion::kTemperature:
      si = x * kFiveNinths + 255.37;
      break;
    case SiConversion::kPressure:
      si = x * 6.894757;
      break;
    case SiConversion::kHeatFlow:
      si = ToSIUnits(UNIT_POWER, x);
      break;
    case SiConversion::kVolume:
      si = x * 0.001 / 0.035315;
      break;
    case SiConversion::kCelsius:
      si = x + 273.15;
      break;
  }
  return std::isfinite(si) ? si : 0;
}

void CCycleDoc::ConvertInputs() {
  const CAnalysisApp& app = App();
  m_strModelName = app.m_strFileTitle;
  for (const TextConversionRow& row : TextConversionRows())
    this->*row.target = ToSi(row.conversion, ParseNumber(app.*row.source));
  for (const IntCopyRow& row : IntCopyRows()) this->*row.target = app.*row.source;
  m_desuperheatZones = LeadingInteger(app.m_desuperheatZones);
  m_iceBoxOption = 1;
}
