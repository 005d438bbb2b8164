#include "engine/DoorOpeningPsychrometrics.h"

#include <cmath>

namespace {
constexpr double kRankineOffset = 459.67;
constexpr double kSeaLevelPsia = 14.696;
}  // namespace

double WaterVaporPressure(double tF) {
  return std::exp(17.0234 - 9560.8 / (tF + kRankineOffset));
}

double SatVaporDensity(double tF) {
  return WaterVaporPressure(tF) * 1.677 / (tF + kRankineOffset);
}

double HumidityRatio(double tF, double phi) {
  const double pv = WaterVaporPressure(tF) * phi;
  return 0.622 * pv / (kSeaLevelPsia - pv);
}
