// The reduction of map points against a hand calculation from the property routine's states.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

#include "mapper/model/MapEntryChecks.h"
#include "properties/RefrigState.h"
#include "tests/mapper/analysis/MapAnalysisFixture.h"

namespace {

struct State {
  double T = 0, P = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
};

State Compute(int kind, State s) {
  EXPECT_NE(ComputeRefrigState(kind, &s.T, &s.P, &s.D, &s.h, &s.s, &s.cp, &s.cv, &s.q),
            REFRIG_STATE_FAILED)
      << RefrigStateError();
  return s;
}

double Kelvin(double fahrenheit) { return (fahrenheit - 32) / 1.8 + 273.15; }

}  // namespace

TEST_F(MapAnalysisTest, OnePointMatchesTheHandCalculation) {
  MapReduction& r = Reduce();
  // Row 2 (120 F), column 1 (0 F): 3000 - 300 = 2700 Btuh, 420 + 80 = 500 W.
  const double capacityKJh = 2700 * 1.055056;
  const double powerW = 500;
  const double M = double(102.032f);  // R134a, as the refrigerant list keeps it
  const State dew = Compute(STATE_SAT_VAPOR_T, {.T = Kelvin(0)});
  const State suction = Compute(STATE_TP, {.T = Kelvin(90), .P = dew.P});
  const State bubble = Compute(STATE_SAT_LIQUID_T, {.T = Kelvin(120)});
  const State liquid = Compute(STATE_TP, {.T = Kelvin(90), .P = bubble.P});
  const State discharge = Compute(STATE_PS, {.P = bubble.P, .s = suction.s});

  const double massFlow = capacityKJh / ((suction.h - liquid.h) / M);  // kg/h
  const double efficiency = massFlow * (discharge.h - suction.h) / M / (powerW * 3.6);
  const double volumeFlow = massFlow / (suction.D * M);  // m3/h
  const int k = 8 * 2 + 1;
  EXPECT_NEAR(r.m_massFlow[k] / massFlow, 1, 1e-9);
  EXPECT_NEAR(r.m_efficiency[k] / efficiency, 1, 1e-9);
  EXPECT_NEAR(r.m_volumeFlow[k] / volumeFlow, 1, 1e-9);
  EXPECT_NEAR(r.m_pressureRatio[k] / (bubble.P / dew.P), 1, 1e-12);
  // A small hermetic compressor: a few kg/h at 60 % or so.
  EXPECT_GT(efficiency, 0.3);
  EXPECT_LT(efficiency, 0.9);
  EXPECT_TRUE(r.Problems().empty());
  // The reduction is handed over with the map's values.
  EXPECT_EQ(model.m_analysis.efficiency[k], r.m_efficiency[k]);
  EXPECT_EQ(model.m_analysis.capacity[k], 2700);
  EXPECT_EQ(model.m_analysis.condTemp[2], 120);
}

TEST(MapPointConversion, RatingValuesBecomeKelvinStates) {
  struct Case {
    MapRating rating;
    double cond, evap, capacity;
    MapPointConditions expected;
  };
  const double kF0 = 459.67 * 5 / 9;
  const Case cases[] = {
      // Superheat and subcooling 0 put the states 0.01 K off the saturation line.
      {{true, false, false, 0, 0},
       100,
       20,
       1000,
       {(20 + 459.67) * 5 / 9, (100 + 459.67) * 5 / 9, (20 + 459.67) * 5 / 9 + 0.01,
        (100 + 459.67) * 5 / 9 - 0.01, 0, 1055.056}},
      {{true, false, false, 18, 9},
       100,
       20,
       1000,
       {(20 + 459.67) * 5 / 9, (100 + 459.67) * 5 / 9, (20 + 459.67) * 5 / 9 + 10.01,
        (100 + 459.67) * 5 / 9 - 5.01, 5, 1055.056}},
      {{true, true, true, 90, 90},
       100,
       20,
       1000,
       {(20 + 459.67) * 5 / 9, (100 + 459.67) * 5 / 9, 90 * 5.0 / 9 + kF0, 90 * 5.0 / 9 + kF0,
        90 * 5.0 / 9 + kF0, 1055.056}},
      {{false, false, false, 10, 5}, 45, -10, 1000, {263.15, 318.15, 273.16, 313.14, 5, 4184.8}},
      {{false, true, true, 32.2, 30},
       45,
       -10,
       1000,
       {263.15, 318.15, 305.35, 303.15, 303.15, 4184.8}},
  };
  for (const Case& c : cases) {
    const MapPointConditions p = ConvertPoint(c.rating, c.cond, c.evap, c.capacity);
    EXPECT_NEAR(p.evaporatingT, c.expected.evaporatingT, 1e-9);
    EXPECT_NEAR(p.condensingT, c.expected.condensingT, 1e-9);
    EXPECT_NEAR(p.suctionT, c.expected.suctionT, 1e-9);
    EXPECT_NEAR(p.liquidT, c.expected.liquidT, 1e-9);
    EXPECT_NEAR(p.liquidValue, c.expected.liquidValue, 1e-9);
    EXPECT_NEAR(p.capacity, c.expected.capacity, 1e-9);
  }
  // Back to the map's units with the exact reciprocals.
  EXPECT_NEAR(MapCapacityOf({true}, 1055.056), 1000, 1e-9);
  EXPECT_NEAR(MapCapacityOf({false}, 4184.8), 1000, 1e-9);
}

TEST_F(MapAnalysisTest, RowBelowTheLiquidTemperatureIsMarkedAndLeftOutOfTheAllPointsFits) {
  model.m_liquidNumber = 105;  // above the first row's 100 F
  MapReduction& r = Reduce();
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(r.m_volumeFlow[c], -1) << c;
    EXPECT_GT(r.m_volumeFlow[8 + c], 0) << c;
  }
  EXPECT_EQ(r.CollectValidPoints(), 8);
  // The row's own fits still take its points.
  EXPECT_TRUE(r.m_fits.rowLine[0].fitted);
  EXPECT_TRUE(r.m_fits.rowQuadratic[0].fitted);
}

TEST_F(MapAnalysisTest, FailuresAreReportedAndKeepNumbersOutOfTheFits) {
  // No power at one point, and a condensing temperature above the critical point (101 C).
  SetCell(1, 3, 3000, 0);
  model.m_condRows = 4;
  model.m_condTemp[6] = "230.0";
  for (int c = 0; c < 4; ++c) SetCell(3, c, 2000, 600);
  MapReduction& r = Reduce();
  ASSERT_EQ(r.Problems().size(), 6u);
  EXPECT_EQ(r.Problems()[0],
            "The fits left out 5 of 16 points: 5 that could not be reduced (from every fit).");
  EXPECT_NE(r.Problems()[1].find("Condenser 110.0 F, evaporator 20.0 F: no power"),
            std::string::npos)
      << r.Problems()[1];
  EXPECT_NE(r.Problems()[2].find("Condenser 230.0 F, evaporator -10.0 F: condensing pressure"),
            std::string::npos)
      << r.Problems()[2];
  EXPECT_FALSE(r.m_reduced[8 + 3]);
  EXPECT_FALSE(r.m_reduced[24]);
  EXPECT_EQ(r.CollectValidPoints(), 11);
  for (const LineFit* line :
       {&r.m_fits.volumeLine, &r.m_fits.efficiencyLine, &r.m_fits.rowLine[1]}) {
    EXPECT_TRUE(line->fitted);
    EXPECT_TRUE(std::isfinite(line->intercept) && std::isfinite(line->slope));
  }
  EXPECT_FALSE(r.m_fits.rowLine[3].fitted);
  for (double value : model.m_analysis.efficiency) EXPECT_TRUE(std::isfinite(value));

  // Smoothing each row: the row that has no fit keeps the map's values, and says so.
  r.ClearProblems();
  r.ApplyOption(kQuadraticIsentropic, false);
  EXPECT_EQ(r.m_capacity[24], 2000);
  EXPECT_EQ(r.m_power[24], 600);
  bool rowReported = false;
  for (const std::string& line : r.Problems())
    rowReported |= line.find(
                       "Condenser 230.0 F: the quadratic isentropic efficiency fit of the "
                       "condenser temperature could not be made") != std::string::npos;
  EXPECT_TRUE(rowReported);
  for (double value : r.m_power) EXPECT_TRUE(std::isfinite(value));
}

TEST_F(MapAnalysisTest, RefrigerantWithoutAnOwnEquationIsRefusedOnce) {
  App().m_useRefprop = 0;
  model.m_refrigerant = 6;  // R744: the own equation of state holds no data for it
  EXPECT_FALSE(fluid.LoadFluid(6));
  EXPECT_NE(fluid.Error().find("no data for the selected refrigerant"), std::string::npos)
      << fluid.Error();
  reduction.LoadMapValues(false);
  reduction.FitEfficiencies();
  ASSERT_EQ(reduction.Problems().size(), 1u);
  EXPECT_EQ(reduction.Problems()[0], "The map cannot be analysed: " + fluid.Error());
  EXPECT_FALSE(reduction.m_fits.volumeLine.fitted);
  reduction.ClearProblems();
  reduction.ApplyOption(kLinearIsentropic, true);
  EXPECT_EQ(reduction.m_capacity[0], 3000 - 1100);
  EXPECT_NE(reduction.Problems().front().find("volume flow cannot be fitted"), std::string::npos);

  EXPECT_FALSE(fluid.LoadFluid(-1));
  EXPECT_EQ(fluid.Error(), "No refrigerant of the list is chosen for the map.");
}

// The fits say how many points they left out and why, ahead of the points' own problems.
TEST_F(MapAnalysisTest, FitsTellHowManyPointsTheyLeftOutAndWhy) {
  model.m_suctionNumber = 5;    // a 5 F return gas is liquid over 10 and 20 F evaporating
  model.m_liquidNumber = 105;   // the 100 F row condenses below the rating liquid
  SetCell(1, 0, 0, 400);        // no capacity
  MapReduction& r = Reduce();
  ASSERT_EQ(r.Problems().size(), 7u);
  EXPECT_EQ(r.Problems()[0],
            "The fits left out 9 of 12 points: 6 that could not be reduced (from every fit); 2 "
            "condensing below the rating liquid temperature (from the fits over all points); 1 "
            "without capacity (from the fits over all points).");
  EXPECT_EQ(r.Problems()[1].rfind("Condenser 100.0 F, evaporator 10.0 F: suction state", 0), 0u)
      << r.Problems()[1];
  EXPECT_EQ(r.CollectValidPoints(), 3);
}

// Every shipped map passes the map page's checks and reduces without a problem; the maps are
// made from stated efficiencies (data/Maps/README.txt), which the reduction gives back where
// they are not at their floor. The blend R404A is held as tightly as the pure fluids: its
// condensing pressure is the dew pressure there too, and its liquid the bubble point below it.
TEST_F(MapAnalysisTest, ShippedMapsPassTheChecksAndGiveBackTheirEfficiencies) {
  int maps = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Maps")) {
    if (entry.path().extension() != ".cmp") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++maps;
    ASSERT_TRUE(ReadMapFile(model, entry.path()).done);
    // As the description page stores them.
    model.m_suctionNumber = ParseNumber(model.m_suctionValue);
    model.m_liquidNumber = ParseNumber(model.m_liquidValue);
    EXPECT_EQ(MapEntryFault(model), "");
    reduction.ClearProblems();
    MapReduction& r = Reduce();
    EXPECT_TRUE(r.Problems().empty()) << r.Problems().front();
    EXPECT_EQ(r.CollectValidPoints(), 48);
    EXPECT_TRUE(r.m_fits.volumeLine.fitted && r.m_fits.quadratic.fitted);

    // "Sample R134a 2.5cc ...": 2.5 cm3 a revolution at 3450 rpm.
    std::istringstream words(model.m_model);
    double cm3 = 0;
    for (std::string word; words >> word;) {
      if (word.ends_with("cc")) cm3 = ParseNumber(word);
    }
    ASSERT_GT(cm3, 0);
    const double sweptM3h = cm3 * 1e-6 * 3450 * 60;
    // The generator turns W into Btuh by 3.412142 and into kcal/h by 0.859845, the utility
    // Btuh and kcal/h into kJ/h by 1.055056 and 4.1848: both scale the reduced flow alike.
    const double units = model.m_englishUnits == 1 ? 3.412142 * 1.055056 / 3.6
                                                   : 0.859845 * 4.1848 / 3.6;
    for (int k = 0; k < 48; ++k) {
      const double x = r.m_pressureRatio[k];
      const double isentropic = (0.70 - 0.006 * (x - 4) * (x - 4)) * units;
      const double volumetric = std::max(0.3, 0.95 - 0.035 * (x - 1)) * units;
      // The texts hold capacity and power to 0.05 of their unit; the reduction's liquid lies
      // 0.01 K below the bubble point.
      const double capacityRounding = 0.05 / r.m_capacity[k] + 2e-4;
      const double powerRounding = 0.05 / r.m_power[k];
      EXPECT_NEAR(r.m_volumeFlow[k] / sweptM3h, volumetric,
                  volumetric * capacityRounding) << k;
      if (isentropic > 0.31 * units) {
        EXPECT_NEAR(r.m_efficiency[k], isentropic,
                    isentropic * (capacityRounding + powerRounding)) << k;
      }
    }
  }
  EXPECT_EQ(maps, 8);
}
