#include "engine/loads/DoorOpeningPsychrometrics.h"

#include <cmath>

namespace {
constexpr double kRankineOffset = 459.67;
constexpr double kSeaLevelPsia = 14.696;
}  // namespace

// Temperatures at or below absolute zero hold no vapour; they reach here only from mistyped
// inputs, which the pre-run checks reject, but must not turn the loads into NaN before that.
double WaterVaporPressure(double tF) {
  const double rankine = tF + kRankineOffset;
  return rankine > 0.0 ? std::exp(17.0234 - 9560.8 / rankine) : 0.0;
}

double SatVaporDensity(double tF) {
  const double rankine = tF + kRankineOffset;
  return rankine > 0.0 ? WaterVaporPressure(tF) * 1.677 / rankine : 0.0;
}

// At or above boiling there is no dry air left to carry the vapour: no humidity ratio.
double HumidityRatio(double tF, double phi) {
  const double pv = WaterVaporPressure(tF) * phi;
  const double dryAir = kSeaLevelPsia - pv;
  return dryAir > 0.0 ? 0.622 * pv / dryAir : 0.0;
}
