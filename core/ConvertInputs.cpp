#include <cmath>

#include "core/ConvertInputsTable.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"

namespace {

constexpr double kFiveNinths = 5.0 / 9.0;

double Convert(SiConversion conversion, double x) {
  switch (conversion) {
    case SiConversion::kNone:
      return x;
    case SiConversion::kInchToM:
      return x * 0.0254;
    case SiConversion::kInchToMm:
      return ToSIUnits(UNIT_MM, x);
    case SiConversion::kResistivity:
      return x * 6.93;
    case SiConversion::kInchToCm:
      return ToSIUnits(UNIT_CM, x);
    case SiConversion::kConductivity:
      return ToSIUnits(UNIT_CONDUCTIVITY, x);
    // A fin count of zero or below has no pitch; the pre-run checks reject the zero count.
    case SiConversion::kFinPitch:
      return x > 0 ? 25.4 / x : 0;
    case SiConversion::kTempDifference:
      return ToSIUnits(UNIT_TEMP_DIFF, x);
    case SiConversion::kArea:
      return ToSIUnits(UNIT_AREA, x);
    case SiConversion::kHeatLeakPerLength:
      return x * 1.7307;
    case SiConversion::kUValue:
      return ToSIUnits(UNIT_FILM_COEFF, x);
    case SiConversion::kAirFlow:
      return ToSIUnits(UNIT_AIRFLOW, x);
    // The offset 255.37 (not 255.372) is the model's own: 90 F gives 305.37 K.
    case SiConversion::kTemperature:
      return x * kFiveNinths + 255.37;
    case SiConversion::kPressure:
      return x * 6.894757;
    case SiConversion::kHeatFlow:
      return ToSIUnits(UNIT_POWER, x);
    case SiConversion::kVolume:
      return x * 0.001 / 0.035315;
    case SiConversion::kCelsius:
      return x + 273.15;
  }
  return 0;
}

}  // namespace

double ToSi(SiConversion conversion, double x) {
  const double si = Convert(conversion, x);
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
