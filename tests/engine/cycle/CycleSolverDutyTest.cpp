#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/cycle/CycleSolver.h"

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
  // An evaporator fan of the given heat that stops with the compressor and pulses while it
  // stands, on the lower and upper loops alike.
  void PulsedFan(double fanHeat, double pulsedPower, double efficiency, double fraction) {
    solver.m_evapFanHeat = fanHeat;
    solver.m_countOffCycleHeat = 1;
    doc.m_evapFanPulsedPower = doc.m_evapFanPulsedPowerFF = pulsedPower;
    doc.m_currentEvapFanEfficiency = doc.m_currentEvapFanEfficiencyFF = efficiency;
    doc.m_evapFanPulsedFraction = doc.m_evapFanPulsedFractionFF = fraction;
  }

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
  PulsedFan(20, 9, 0.5, 0.5);
  solver.m_loadTotal = 480;
  solver.UpdateAfterPass(0);
  // The duty solves d C = L + F d + (1 - d) P f with P f = 18 x 0.5 W: d = 489 / 989.
  const double d = solver.m_dutyCycle;
  EXPECT_NEAR(d * 1000.0, 480.0 + 20.0 * d + (1 - d) * 9.0, 1e-9);
  EXPECT_NEAR(d, 489.0 / 989.0, 1e-12);
  // Off 500 / 989 of the day, the pulsed fan adds 9 W x 500 / 989 = 4.550 W, 0.1092 kWh a day.
  EXPECT_NEAR(solver.m_offCycleHeat[0], 4500.0 / 989.0, 1e-12);
  EXPECT_NEAR(solver.m_offCycleEnergy[0], 4500.0 / 989.0 * 0.024, 1e-12);
}

TEST_F(DutyCycle, OffCycleFanWithoutAnEfficiencyCountsItsPowerAsHeat) {
  Capacity(1000);
  PulsedFan(20, 9, 0, 0.5);
  solver.m_loadTotal = 480;
  solver.UpdateAfterPass(0);
  // The whole 9 W x 0.5 as heat: d = 484.5 / 984.5, off 500 / 984.5 of the day.
  EXPECT_NEAR(solver.m_dutyCycle, 484.5 / 984.5, 1e-12);
  EXPECT_NEAR(solver.m_offCycleHeat[0], 4.5 * 500.0 / 984.5, 1e-12);
}

TEST_F(DutyCycle, AboveCapacityThePulsedFanHasNoOffTime) {
  // Loads above capacity: the compressor never stops, so the pulsed fan adds nothing and takes
  // nothing away.
  Capacity(500);
  PulsedFan(20, 40, 1, 1);
  solver.m_loadTotal = 700;
  solver.UpdateAfterPass(0);
  EXPECT_EQ(solver.m_dutyCycle, 1.0);
  EXPECT_EQ(solver.m_offCycleHeat[0], 0.0);
  EXPECT_EQ(solver.m_offCycleEnergy[0], 0.0);
}

TEST_F(DutyCycle, HeatThatFlowsWhileTheCompressorRunsTakesItsShareOfTheCapacity) {
  // Powers in W: each case's load must equal capacity x duty with the heat it adds.
  const struct {
    const char* what;
    int config, loop;
    double vapor, defrost;
    int defrostOnRunTime;
    double load;  // constant load
  } cases[] = {
      {"vapor-line anti-sweat share, single loop", 0, 0, 54, 0, 1, 300},
      {"vapor-line anti-sweat share, upper loop", 1, 1, 54, 0, 1, 300},
      {"defrost by the clock, lower loop", 1, 0, 0, 40, 0, 300},
      {"defrost on run time, lower loop", 1, 0, 0, 40, 1, 300},
  };
  for (const auto& c : cases) {
    doc.m_cycleConfig = c.config;
    app.m_defrostOnRunTime = c.defrostOnRunTime;
    solver.m_defrostPower = c.defrost;
    solver.m_vaporAntiSweatHeat[0] = solver.m_vaporAntiSweatHeat[1] = c.vapor;
    solver.m_loadTotal = solver.m_loadUpper = c.load;
    Capacity(1000);
    solver.UpdateAfterPass(c.loop);
    const double d = solver.m_dutyCycle;
    const double removedAtDuty =
        c.defrostOnRunTime ? c.load + (c.vapor + c.defrost) * d : c.load + c.defrost + c.vapor * d;
    EXPECT_NEAR(1000.0 * d, removedAtDuty, 1e-9) << c.what;
  }
}

TEST_F(DutyCycle, UpperLoopKeepsTheLowerLoopsOffCycleValues) {
  doc.m_cycleConfig = 1;
  PulsedFan(0, 10, 1, 0.5);
  Capacity(1000);
  solver.m_loadTotal = solver.m_loadUpper = 400;
  solver.UpdateAfterPass(0);
  const double lower = solver.m_offCycleHeat[0];
  EXPECT_GT(lower, 0.0);
  solver.UpdateAfterPass(1);
  EXPECT_EQ(solver.m_offCycleHeat[0], lower);
  EXPECT_GT(solver.m_offCycleHeat[1], 0.0);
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
