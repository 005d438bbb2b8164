#include "calculators/GasketEstimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kFilms = 1.8333333333333335;         // room and cabinet films, hr-ft2-F/Btu
constexpr double kAirResistivity = 71.42857142857143;  // 1 / 0.014 Btu/hr-ft-F, trapped air
constexpr double kAirConductivity = 0.014;
constexpr double kToFeet = 1.0 / 12.0;

const char* const kNotFinite =
    "    The gasket inputs give no finite heat leak: check the sizes and conductivities.    ";

// The resistance of a path of the given length through a material: a conductivity of 0 makes a
// perfect insulator, which carries nothing; a path of no length through one is no number.
double Resistance(double length, double conductivity) {
  if (conductivity > 0.0) return length / conductivity;
  if (conductivity == 0.0 && length > 0.0) return std::numeric_limits<double>::infinity();
  return std::numeric_limits<double>::quiet_NaN();
}

HeatLeakEstimate Finite(double value) {
  if (!std::isfinite(value)) return {kNotFinite, 0.0, false};
  return {{}, value, false};
}

}  // namespace

HeatLeakEstimate EstimateGasketHeat(const GasketInputs& in) {
  if (4.0 * in.baseThickness > in.faceWidth) {
    return {"    The gasket width is less than 4 x the gasket wall thickness.    ", 0.0, true};
  }
  const double inner = (in.faceWidth - 2.0 * in.baseThickness) * kToFeet;
  const double base = Resistance(in.baseThickness * kToFeet, in.gasketConductivity);
  const double billows = in.billowsHeight * kToFeet;
  const double magnet = in.magnetHeight * kToFeet;
  const double walls = 2.0 * base + kFilms;
  // Two air pockets of the billows (the first with three walls' worth of air) and the magnet.
  const double firstBillows = 100.0 * billows / (inner / (3.0 * kAirConductivity) + walls);
  const double magnetPath = 100.0 * magnet / (Resistance(inner, in.magnetConductivity) + walls);
  const double secondBillows = 100.0 * billows / (inner * kAirResistivity + walls);
  return Finite(firstBillows + magnetPath + secondBillows);
}

HeatLeakEstimate EstimateWiperHeat(const WiperInputs& in) {
  // The degree factors are those the estimate has always used.
  const double rise = (in.totalHeight - in.taperHeight) * kToFeet;
  const double base = in.taperBaseThickness * kToFeet;
  double top = base + rise * std::tan(in.rightAngleDeg * 0.017453) -
               rise * std::tan(in.leftAngleDeg * 0.017453);
  top = std::max(top, 0.25 * base);
  const double meanWidth = (base + top) / 2.0;
  const double slant = rise / std::cos((in.rightAngleDeg + in.leftAngleDeg) * 0.0087265);
  return Finite(100.0 * slant / (Resistance(meanWidth, in.conductivity) + kFilms));
}
