#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/CycleSolver.h"

namespace {

// A solver at the end of a pass: capacity and loads in W, turned into kJ/h as the pass has them.
class DutyCycle : public ::testing::Test {
 protected:
  DutyCycle() : doc("no-such-list.txt") {
    solver.m_pApp = &app;
    solver.m_pDoc = &doc;
    doc.m_cycleConfig = 0;
    app.m_defrostOnRunTime = 1;
  }
  void Capacity(double watts) { solver.m_capacity = watts * 3.6; }

  CAnalysisApp app;
  CCycleDoc doc;
  CCycleSolver solver;
};

TEST_F(DutyCycle, LoadOverNetCapacityOfTheSingleLoop) {
  // Powers in W; the expected duty by hand.
  const struct {
    const char* what;
    double capacity, fan, defrost, accessory2, coldWall, coldWallCabinet, load;
    int defrostOnRunTime;
    double duty;
  } cases[] = {
      {"fan heat on both sides", 1000, 10, 0, 0, 0, 0, 500, 1, 510.0 / 1000.0},
      {"defrost on both sides unless on run time", 1000, 0, 100, 0, 0, 0, 400, 0, 500.0 / 1000.0},
      {"defrost on run time only lowers the capacity", 1000, 0, 100, 0, 0, 0, 450, 1,
       450.0 / 900.0},
      {"second accessory and cold-wall increment", 1000, 0, 0, 50, 120, 20, 425, 1, 425.0 / 850.0},
  };
  for (const auto& c : cases) {
    Capacity(c.capacity);
    solver.m_evapFanHeat = c.fan;
    solver.m_defrostPower = c.defrost;
    doc.m_accessoryInsideLower2 = c.accessory2;
    solver.m_coldWallHeatW = c.coldWall;
    solver.m_coldWallCabinetHeat = c.coldWallCabinet;
    solver.m_loadTotal = c.load;
    app.m_defrostOnRunTime = c.defrostOnRunTime;
    solver.UpdateAfterPass(0);
    EXPECT_NEAR(solver.m_dutyCycle, c.duty, 1e-12) << c.what;
  }
}

TEST_F(DutyCycle, OffCycleFanHeatEntersTheLoadAndIsKeptPerSection) {
  Capacity(1000);
  solver.m_evapFanHeat = 20;
  solver.m_loadTotal = 480;
  solver.m_countOffCycleHeat = 1;
  doc.m_evapFanPulsedPower = 9;
  doc.m_currentEvapFanEfficiency = 0.5;
  doc.m_evapFanPulsedFraction = 0.5;
  solver.UpdateAfterPass(0);
  // First d = 480 / 980; then C = 1000, L = 480 + 20 d + (1 - d) 18 x 0.5, in W.
  const double d1 = 480.0 / 980.0;
  const double d = (480.0 + 20.0 * d1 + (1 - d1) * 9.0) / 1000.0;
  EXPECT_NEAR(solver.m_dutyCycle, d, 1e-12);
  EXPECT_NEAR(solver.m_offCycleHeat[0], (1 - d) * 9.0, 1e-12);
  EXPECT_NEAR(solver.m_offCycleEnergy[0], (1 - d) * 9.0 * 0.024, 1e-12);
}

TEST_F(DutyCycle, OffCycleFanWithoutAnEfficiencyCountsItsPowerAsHeat) {
  Capacity(1000);
  solver.m_evapFanHeat = 20;
  solver.m_loadTotal = 480;
  solver.m_countOffCycleHeat = 1;
  doc.m_evapFanPulsedPower = 9;
  doc.m_currentEvapFanEfficiency = 0;
  doc.m_evapFanPulsedFraction = 0.5;
  solver.UpdateAfterPass(0);
  const double d1 = 480.0 / 980.0;
  const double d = (480.0 + 20.0 * d1 + (1 - d1) * 4.5) / 1000.0;
  EXPECT_NEAR(solver.m_dutyCycle, d, 1e-12);
  EXPECT_NEAR(solver.m_offCycleHeat[0], (1 - d) * 4.5, 1e-12);
}

TEST_F(DutyCycle, UpperLoopOfTheDualCycleUsesTheUpperLoad) {
  doc.m_cycleConfig = 1;
  Capacity(800);
  solver.m_loadTotal = 9999;
  solver.m_loadUpper = 200;
  doc.m_accessoryInsideUpper2 = 400;
  solver.UpdateAfterPass(1);
  EXPECT_NEAR(solver.m_dutyCycle, 0.5, 1e-12);
}

TEST_F(DutyCycle, NeverNegativeOrInfiniteAndAtMostOne) {
  const struct {
    double capacityW, fanW, loadW;
  } cases[] = {
      {0, 0, 300},     // no capacity at all
      {50, 100, 300},  // the fan eats more than the coil gives
      {500, 0, 900},   // load above capacity
  };
  for (const auto& c : cases) {
    Capacity(c.capacityW);
    solver.m_evapFanHeat = c.fanW;
    solver.m_loadTotal = c.loadW;
    solver.UpdateAfterPass(0);
    EXPECT_EQ(solver.m_dutyCycle, 1.0) << c.capacityW << " " << c.fanW;
  }
}

}  // namespace
