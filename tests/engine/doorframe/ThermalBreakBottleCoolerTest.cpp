// The bottle cooler's sliding-door thermal breaker, from its numbers and from the input model.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/NumberText.h"
#include "engine/doorframe/ThermalBreakBottleCooler.h"
#include "engine/doorframe/ThermalBreakCalc.h"

namespace {

BottleBreakerInputs DefaultBreaker() {
  // The breaker inputs of a new model: 0.11, 0.125, 0.719, 2.00, 0.063, 0.266; 90 F room,
  // 38 F cabinet.
  return {0.11, 0.125, 0.719, 2.00, 0.063, 0.266, 90.0, 38.0};
}

TEST(ThermalBreakBottleCooler, NetworkConservesEnergyWithAndWithoutHeater) {
  const BottleBreakerResult r = ComputeBottleBreakerHeat(DefaultBreaker());
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(r.unknowns, 36);
  EXPECT_GT(r.qRoom, 0.0);
  EXPECT_NEAR(r.qRoom + r.qCabinet, 0.0, 1e-9 * r.qRoom);
  EXPECT_NEAR(r.qRoomHeated + 1.0 + r.qCabinetHeated, 0.0, 1e-9 * (1.0 + r.qRoom));
  // Per 100 F, from the heat the room gives.
  EXPECT_NEAR(r.heatLeak, r.qRoom * 100.0 / 52.0, 1e-12);
  // The heater raises the heat that reaches the cabinet by part of its 1 Btu/hr: that part is
  // the fraction, a share between 0 and 1.
  const double rise = r.qCabinet - r.qCabinetHeated;
  EXPECT_GT(rise, 0.0);
  EXPECT_LT(rise, 1.0);
  EXPECT_NEAR(r.antiSweatFraction, rise, 1e-12);
}

TEST(ThermalBreakBottleCooler, HeaterShareStaysBetweenNoneAndAllAtEveryTemperature) {
  // The network is linear: the share of the heater's heat that reaches the cabinet does not
  // depend on the temperatures, even close together where a relative rise would exceed 1.
  const double share = ComputeBottleBreakerHeat(DefaultBreaker()).antiSweatFraction;
  EXPECT_EQ(FormatNumber(share, -3), "0.780");
  for (const auto& [room, cabinet] : {std::pair{60.1, 50.0}, {90.0, 38.0}, {110.0, -10.0}}) {
    BottleBreakerInputs in = DefaultBreaker();
    in.tRoomF = room;
    in.tCabinetF = cabinet;
    const BottleBreakerResult r = ComputeBottleBreakerHeat(in);
    ASSERT_TRUE(r.error.empty()) << room << " " << cabinet;
    EXPECT_NEAR(r.antiSweatFraction, share, 1e-9) << room << " " << cabinet;
  }
}

TEST(ThermalBreakBottleCooler, UnusableInputsAreReported) {
  BottleBreakerInputs equal = DefaultBreaker();
  equal.tCabinetF = equal.tRoomF;
  EXPECT_FALSE(ComputeBottleBreakerHeat(equal).error.empty());

  BottleBreakerInputs shallow = DefaultBreaker();
  shallow.ledgeDepth = 0.25;  // less than two breakers and a bracket
  EXPECT_FALSE(ComputeBottleBreakerHeat(shallow).error.empty());

  BottleBreakerInputs low = DefaultBreaker();
  low.bracketHeight = 0.1;
  EXPECT_FALSE(ComputeBottleBreakerHeat(low).error.empty());

  BottleBreakerInputs noBreaker = DefaultBreaker();
  noBreaker.breakerConductivity = 0.0;
  EXPECT_FALSE(ComputeBottleBreakerHeat(noBreaker).error.empty());
}

TEST(ThermalBreakBottleCooler, RunWritesTheResultsIntoTheInputModel) {
  CAnalysisApp app;
  OnFileNew(app, false);
  CBreakerHeatCalc calc;
  ASSERT_EQ(calc.Run(app), "");
  const BottleBreakerResult r = ComputeBottleBreakerHeat(DefaultBreaker());
  EXPECT_EQ(app.m_breakerHeatLower, FormatNumber(r.heatLeak, -3));
  EXPECT_EQ(app.m_flangeEstimateHeatLeak, app.m_breakerHeatLower);
  EXPECT_EQ(app.m_antiSweatLowerFraction, FormatNumber(r.antiSweatFraction, -3));
  EXPECT_EQ(app.m_antiSweatLowerCycleFraction, app.m_antiSweatLowerFraction);
}

TEST(ThermalBreakBottleCooler, FailedRunLeavesTheInputModelAlone) {
  CAnalysisApp app;
  OnFileNew(app, false);
  app.m_tempLowCompartment = app.m_tempRoom;
  const std::string before = app.m_breakerHeatLower;
  CBreakerHeatCalc calc;
  EXPECT_NE(calc.Run(app), "");
  EXPECT_EQ(app.m_breakerHeatLower, before);
}

}  // namespace
