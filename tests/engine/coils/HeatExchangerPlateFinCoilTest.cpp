#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/coils/HeatExchangerPlateFinCoil.h"

namespace {

// Two tubes of 0.03 ft in one row, 0.1 ft pitch both ways, 1 ft wide and finned throughout,
// fins 0.001 thick at 0.01 pitch; 3600 ft3/h of air of density 0.075 and viscosity 0.045.
PlateFinCoil SampleCoil() {
  PlateFinCoil c;
  c.tubesNormal = 2;
  c.rows = 1;
  c.tubeOD = 0.03;
  c.pitchNormal = 0.1;
  c.pitchAlong = 0.1;
  c.rowWidth = 1;
  c.finnedWidth = 1;
  c.finPitch = 0.01;
  c.finThickness = 0.001;
  c.waveDepth = 0.005;
  c.airVolumeFlow = 3600;
  return c;
}

TEST(PlateFinSurface, AreasAndReynoldsNumbersByHand) {
  const double pi = std::numbers::pi;
  AirProperties air;
  air.density = 0.075;
  air.viscosity = 0.045;
  PlateFinSurface s;
  ASSERT_TRUE(PlateFinSurfaceOf(SampleCoil(), air, pi, s));
  // Free flow: 1 x 2 x (0.1 - 0.03) x (1 - 0.1) = 0.126 ft2.
  EXPECT_NEAR(s.minFlowArea, 0.126, 1e-12);
  // Tubes between the fins: pi 0.03 x 2 x 0.9 = 0.169646 ft2.
  EXPECT_NEAR(s.tubeArea, pi * 0.03 * 2 * 0.9, 1e-12);
  // Fins: 2 faces x 100 fins x (0.01 - pi 0.0009 / 4) x 2 tubes = 3.717257 ft2.
  EXPECT_NEAR(s.finArea, 3.717257, 1e-6);
  // G = 0.075 x 3600 / 0.126 = 2142.86 lb/(h ft2); collar 0.032 ft.
  const double g = 0.075 * 3600 / 0.126;
  EXPECT_NEAR(s.factors.collarDiameter, 0.032, 1e-15);
  EXPECT_NEAR(s.factors.re, g * 0.032 / 0.045, 1e-9);
  EXPECT_NEAR(s.factors.re2s, g * 2 * 0.009 / 0.045, 1e-9);
  EXPECT_NEAR(s.factors.reWave, g * 0.005 / 0.045, 1e-9);
  EXPECT_NEAR(s.factors.hydraulicDiameter, 4 * 0.126 * 0.1 / (s.finArea + s.tubeArea), 1e-12);
}

TEST(PlateFinSurface, ClosedCoilHasNoFreeFlow) {
  PlateFinCoil c = SampleCoil();
  c.tubeOD = c.pitchNormal;
  PlateFinSurface s;
  EXPECT_FALSE(PlateFinSurfaceOf(c, AirProperties{}, 3.14, s));
}

// m r = 0.5 sqrt(0.02) sqrt(2 x 10 / (100 x 0.001)) = 1, so the efficiency is tanh(1).
TEST(PlateFinEfficiency, MatchesFinTheory) {
  EXPECT_NEAR(PlateFinEfficiency(10, 100, SampleCoil()), std::tanh(1.0), 1e-12);
}

}  // namespace
