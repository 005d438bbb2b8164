// The gasket, wiper and anti-sweat energy estimates against their worked values and hand
// calculations.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/AntiSweatEnergy.h"
#include "calculators/GasketEstimate.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"

namespace {

const GasketInputs kGasket{0.50, 0.20, 0.250, 0.025, 1.7, 0.11};
const WiperInputs kWiper{0.572, 0.247, 0.040, 14.0, 9.0, 0.11};

TEST(GasketEstimate, WorkedValues) {
  EXPECT_EQ(FormatNumber(EstimateGasketHeat(kGasket).value, -3), "2.070");
  EXPECT_EQ(FormatNumber(EstimateWiperHeat(kWiper).value, -3), "1.492");
}

TEST(GasketEstimate, GasketAgainstHandCalculation) {
  // Per foot of gasket: inner width 0.45 in, base resistance 0.025 / 12 / 0.11 each side.
  const double wi = 0.45 / 12.0;
  const double walls = 2.0 * (0.025 / 12.0 / 0.11) + 11.0 / 6.0;
  const double expected = 100.0 * (0.2 / 12.0) / (wi / 0.042 + walls) +
                          100.0 * (0.25 / 12.0) / (wi / 1.7 + walls) +
                          100.0 * (0.2 / 12.0) / (wi / 0.014 + walls);
  EXPECT_NEAR(EstimateGasketHeat(kGasket).value, expected, 1e-12);
}

TEST(GasketEstimate, WidthCheckAndDegenerateInputs) {
  GasketInputs edge = kGasket;
  edge.faceWidth = 4.0 * edge.baseThickness;  // equal passes
  EXPECT_TRUE(EstimateGasketHeat(edge).message.empty());
  edge.faceWidth -= 1e-6;
  EXPECT_EQ(EstimateGasketHeat(edge).message,
            "    The gasket width is less than 4 x the gasket wall thickness.    ");
  GasketInputs zero = kGasket;
  zero.gasketConductivity = 0.0;
  zero.baseThickness = 0.0;
  EXPECT_FALSE(EstimateGasketHeat(zero).message.empty());
}

// A conductivity of 0 is a perfect insulator: its path carries nothing, and the estimate is
// the heat of the other paths (by hand: the two billows pockets, 0.6030 + 0.3663).
TEST(GasketEstimate, ZeroConductivityInsulatesItsPath) {
  GasketInputs noMagnet = kGasket;
  noMagnet.magnetConductivity = 0.0;
  EXPECT_TRUE(EstimateGasketHeat(noMagnet).message.empty());
  EXPECT_EQ(FormatNumber(EstimateGasketHeat(noMagnet).value, -3), "0.969");
  GasketInputs noGasket = kGasket;
  noGasket.gasketConductivity = 0.0;
  EXPECT_TRUE(EstimateGasketHeat(noGasket).message.empty());
  EXPECT_EQ(FormatNumber(EstimateGasketHeat(noGasket).value, -3), "0.000");
  WiperInputs noK = kWiper;
  noK.conductivity = 0.0;
  EXPECT_TRUE(EstimateWiperHeat(noK).message.empty());
  EXPECT_EQ(FormatNumber(EstimateWiperHeat(noK).value, -3), "0.000");
}

TEST(GasketEstimate, WiperShapes) {
  // Equal angles: the top width equals the base, 100 t / cos(angle) / (tt / k + 11/6).
  WiperInputs even = kWiper;
  even.leftAngleDeg = even.rightAngleDeg = 10.0;
  const double t = (0.572 - 0.247) / 12.0;
  EXPECT_NEAR(EstimateWiperHeat(even).value,
              100.0 * t / std::cos(20.0 * 0.0087265) / (0.040 / 12.0 / 0.11 + 11.0 / 6.0), 1e-12);
  // A top narrower than a quarter of the base is held at the quarter.
  WiperInputs narrow = kWiper;
  narrow.leftAngleDeg = 40.0;
  narrow.rightAngleDeg = 0.0;
  const double mean = (0.040 + 0.010) / 2.0 / 12.0;
  EXPECT_NEAR(EstimateWiperHeat(narrow).value,
              100.0 * t / std::cos(40.0 * 0.0087265) / (mean / 0.11 + 11.0 / 6.0), 1e-12);
}

TEST(AntiSweatEnergy, WorkedValuesByCabinetType) {
  AntiSweatEnergyInputs in;
  in.full = {60.0, 23.0, 4.0};
  in.half = {30.0, 23.0, 3.0};
  in.overCompressor = {10.0, 20.0, 2.0};
  in.fullDoors = 2;
  in.halfDoors = 3;
  in.doorUnitsLower = 5;
  in.doorUnitsUpper = 4;
  struct Case {
    int type;
    const char* lower;
    const char* upper;
  };
  for (const Case& c : {Case{CabinetType::uprightCoilHousing, "190.167", "0.000"},
                        Case{CabinetType::rollInCoilHousing, "190.167", "0.000"},
                        Case{CabinetType::baseModel, "120.667", "0.000"},
                        Case{CabinetType::overUnder, "276.667", "106.000"},
                        Case{CabinetType::backBar, "190.167", "0.000"}}) {
    in.cabinetType = c.type;
    const AntiSweatEnergy e = EstimateAntiSweatEnergy(in);
    EXPECT_EQ(FormatNumber(e.lower, -3), c.lower) << c.type;
    EXPECT_EQ(FormatNumber(e.upper, -3), c.upper) << c.type;
  }
}

}  // namespace
