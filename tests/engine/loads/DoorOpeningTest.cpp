// Door-opening loads: psychrometrics, exchanged air, convection and moisture while open.
#include <gtest/gtest.h>

#include "engine/loads/DoorOpening.h"
#include "engine/loads/DoorOpeningPsychrometrics.h"

namespace {

TEST(DoorOpeningPsychrometrics, VapourPressureFollowsTheSteamTables) {
  // Saturation pressure of water: 0.08865 psia at 32 F, 0.6988 psia at 90 F
  // (ASHRAE Handbook of Fundamentals, thermodynamic properties of water at saturation).
  EXPECT_NEAR(WaterVaporPressure(32.0), 0.08865, 0.005 * 0.08865);
  EXPECT_NEAR(WaterVaporPressure(90.0), 0.6988, 0.02 * 0.6988);
  // Humidity ratio of saturated air at 32 F and sea level: 0.003789 lb/lb (same source).
  EXPECT_NEAR(HumidityRatio(32.0, 1.0), 0.003789, 0.01 * 0.003789);
}

CDoorOpening Case(double tLowerF, double roomRH) {
  CDoorOpening d;
  d.m_tRoomF = 90.0;
  d.m_tUpperF = 41.0;
  d.m_tLowerF = tLowerF;
  d.m_roomRH = roomRH;
  d.m_openingsLower = 10.0;
  d.m_openingsUpper = 10.0;
  d.m_openFractionLower = 0.02;
  d.m_openFractionUpper = 0.0;
  d.m_mode = CDoorOpening::kModeUpright;
  return d;
}

constexpr DoorOpeningCompartments kLowerOnly{0.0, 0.3, 0.0, 3.0, 0.5};

TEST(DoorOpening, HandCalculationAboveAndBelowFreezing) {
  // 0.3 m3 (10.594 ft3) compartment with 3 m2 (32.29 ft2) of inner surface, half its air
  // exchanged 10 times an hour from 90 F, 50 % room air, doors open 2 % of the time. Worked by
  // hand (python) from the moist-air relations of the model: room air W = 0.01496 lb/lb and
  // 0.07434 lb/ft3, so 3.938 lb/h exchanged; per pound 12.83 Btu sensible and 12.06 Btu
  // condensed to 32 F saturation at 38 F, 22.04 Btu sensible (corrected to 32 F), 11.87 Btu
  // condensed and 17.07 Btu condensed plus frozen at 0 F; while open 33.25 and 57.54 Btu/h of
  // convection and 32.68 and 46.92 Btu/h of deposit. Sums x 0.29300 W per Btu/h, 4 digits.
  struct Expect {
    double tLower, sensible, condensation, condensationFrost;
  };
  constexpr double kHalfOfLastDigit = 0.005;
  for (const Expect& e : {Expect{38.0, 24.54, 23.49, 23.49}, Expect{0.0, 42.29, 27.44, 33.44}}) {
    CDoorOpening d = Case(e.tLower, 0.5);
    d.ComputeLoads(kLowerOnly);
    EXPECT_NEAR(d.m_qSensLower, e.sensible, kHalfOfLastDigit) << e.tLower;
    EXPECT_NEAR(d.m_qCondLower, e.condensation, kHalfOfLastDigit) << e.tLower;
    EXPECT_NEAR(d.m_qCondFrostLower, e.condensationFrost, kHalfOfLastDigit) << e.tLower;
  }
}

TEST(DoorOpening, FrostFormsFromThirtyTwoFahrenheitDown) {
  // Exactly 32 F counts as freezing; just above it the moisture condenses without frost.
  for (double t : {32.0, 20.0}) {
    CDoorOpening d = Case(t, 0.5);
    d.ComputeLoads(kLowerOnly);
    EXPECT_GT(d.m_qCondFrostLower - d.m_qCondLower, 0.0) << t;
  }
  CDoorOpening above = Case(32.5, 0.5);
  above.ComputeLoads(kLowerOnly);
  EXPECT_GT(above.m_qCondLower, 0.0);
  EXPECT_EQ(above.m_qCondFrostLower, above.m_qCondLower);
}

TEST(DoorOpening, DryRoomAirLeavesOnlySensibleExchange) {
  CDoorOpening d = Case(38.0, 0.05);
  d.ComputeLoads(kLowerOnly);
  EXPECT_EQ(d.m_exchangeLower[0], 0.0);
  EXPECT_EQ(d.m_exchangeLower[2], 0.0);
  EXPECT_GT(d.m_exchangeLower[1], 0.0);
  EXPECT_EQ(d.m_depositLower, 0.0);  // drier than the cold surfaces: nothing settles
  EXPECT_EQ(d.m_qCondLower, 0.0);
  EXPECT_EQ(d.m_qCondFrostLower - d.m_qCondLower, 0.0);
}

TEST(DoorOpening, DoorsThatNeverOpenStillExchangeAirPerOpening) {
  CDoorOpening d = Case(0.0, 0.5);
  d.m_openFractionLower = 0.0;
  d.ComputeLoads(kLowerOnly);
  EXPECT_EQ(d.m_convLower, 0.0);
  EXPECT_EQ(d.m_depositLower, 0.0);
  EXPECT_GT(d.m_qSensLower, 0.0);
  EXPECT_GT(d.m_qCondFrostLower - d.m_qCondLower, 0.0);
}

TEST(DoorOpening, ChestModeHasNoUpperCompartment) {
  CDoorOpening d = Case(38.0, 0.6);
  d.m_mode = CDoorOpening::kModeChest;
  d.m_openFractionUpper = 0.1;
  d.ComputeLoads({0.5, 0.3, 4.0, 3.0, 0.5});
  EXPECT_EQ(d.m_qSensUpper, 0.0);
  EXPECT_EQ(d.m_qCondUpper, 0.0);
  EXPECT_EQ(d.m_qSens2Upper, 0.0);
  EXPECT_EQ(d.m_qCondFrostUpper, 0.0);
  // A lid lets out 45 % of the convection and a quarter of the exchanged moisture. By hand
  // (python): 33.25 Btu/h of convection (52 F x 32.29 ft2 x 0.02 x 0.99), 42.87 Btu/h of deposit
  // from 60 % room air, 3.938 lb/h exchanged at 15.38 Btu/lb condensed; x 0.29300 W per Btu/h.
  EXPECT_NEAR(d.m_qSensLower, 4.384, 0.0005);
  EXPECT_NEAR(d.m_qCondLower, 10.09, 0.005);
}

}  // namespace

namespace {

double DoorLoads(const CDoorOpening& d) { return d.m_qSensLower + d.m_qCondLower; }

TEST(DoorOpening, LowerCompartmentLoadsAreContinuousInRoomHumidity) {
  // Above freezing the exchanged air condenses down to the 32 F saturation state; the loads
  // must not jump where the room air reaches saturation at the compartment temperature or at
  // 32 F. Each step of 1e-5 in room humidity may move the loads only by a few mW.
  for (double tLower : {38.0, 45.0}) {
    const double jumps[] = {HumidityRatio(tLower, 1.0), HumidityRatio(32.0, 1.0)};
    for (double w : jumps) {
      // The room humidity at which the room air holds w.
      double lo = 0.0, hi = 1.0;
      for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (lo + hi);
        (HumidityRatio(90.0, mid) < w ? lo : hi) = mid;
      }
      CDoorOpening below = Case(tLower, lo - 1e-5);
      CDoorOpening above = Case(tLower, lo + 1e-5);
      below.ComputeLoads(kLowerOnly);
      above.ComputeLoads(kLowerOnly);
      const double total = DoorLoads(above) - DoorLoads(below);
      EXPECT_NEAR(total, 0.0, 0.01) << tLower << " F at w " << w;
    }
  }
}

}  // namespace
