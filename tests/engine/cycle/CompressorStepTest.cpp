#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/run/RunSequence.h"
#include "properties/Helmholtz.h"

namespace {

const std::filesystem::path kDataFolder =
    std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";

double FahrenheitToK(double f) {
  return (f - 32.0) * 5.0 / 9.0 + 273.15;
}

// The sample maps are made from a stated compressor: displacement, 3450 rpm, and these two
// efficiencies of the pressure ratio (data/Maps/README.txt). Reading a map cell back at its
// own rating condition must give that compressor again.
double StatedVolumetricEfficiency(double ratio) {
  return std::max(0.3, 0.95 - 0.035 * (ratio - 1.0));
}
double StatedIsentropicEfficiency(double ratio) {
  return std::max(0.3, 0.70 - 0.006 * (ratio - 4.0) * (ratio - 4.0));
}

class CompressorStep : public ::testing::Test {
 protected:
  CompressorStep() : doc(kDataFolder / "Refrigerants.txt") {
    App().m_szProgramFolder = kDataFolder;
    App().m_useRefprop = 0;
    App().m_refrigIndex = 0;
    App().m_cycleType = CycleType::singleEvaporator;
    doc.m_refrigIndex = 0;
    doc.m_speedMult = doc.m_capacityMult = doc.m_powerMult = 1.0;
    doc.m_cyclingLoss = 0;
    LoadHelmholtzFluid(0);
    solver.m_pApp = &App();
    solver.m_pDoc = &doc;
    for (int i = 0; i < 30; ++i) solver.m_molarMass[i] = doc.m_dMolarMass[i];
  }

  void UseMap(const char* file) {
    App().m_mapFile = file;
    ASSERT_EQ(CheckMapRefrigerant(doc, file, 0), 0);
    ASSERT_EQ(LoadCompressorMaps(doc, solver), 0);
    solver.m_mapLiquidSpec = doc.m_mapLiquidValue;
    solver.m_mapReturnSpec = doc.m_mapSuctionValue;
    solver.m_mapLiquidIsTemp = doc.m_mapLiquidIsTemperature;
    solver.m_mapReturnIsTemp = doc.m_mapSuctionIsTemperature;
  }

  CCycleDoc doc;
  CCycleSolver solver;
};

TEST_F(CompressorStep, GivesBackTheStatedCompressorAtAMapPoint) {
  UseMap("Sample R134a 3cc English.cmp");  // rating 90 F return gas, liquid not subcooled
  EXPECT_EQ(solver.m_mapLiquidIsTemp, 0);
  EXPECT_EQ(solver.m_mapLiquidSpec, 0);
  solver.m_tCond = FahrenheitToK(110);
  solver.m_tEvap = FahrenheitToK(10);
  solver.m_tSuctionGuess = FahrenheitToK(90);
  solver.SetUpState(0);

  const double ratio = solver.m_pressureRatio;
  EXPECT_GT(ratio, 3.0);
  EXPECT_NEAR(solver.m_isentropicEff, StatedIsentropicEfficiency(ratio), 2e-3);
  // kmol/h = eta_v x m3/s x mol/L x 1000 L/m3 x 3600 s/h / 1000 mol/kmol
  const double swept = 3e-6 * 3450 / 60.0;
  const double flow = StatedVolumetricEfficiency(ratio) * swept * solver.m_dSuction * 3600.0;
  EXPECT_NEAR(solver.m_massFlow / flow, 1.0, 2e-3);
  // What the shell does not lose goes into the gas.
  EXPECT_NEAR((solver.m_hDischarge - solver.m_hSuction) * solver.m_massFlow,
              solver.m_compressorPower - solver.m_shellHeat, 1e-6 * solver.m_compressorPower);
  EXPECT_GT(solver.m_tDischarge, solver.m_tCond);
  EXPECT_EQ(solver.m_P[SP_DISCHARGE], solver.m_pDischarge);

  // The same rating given as 80 F superheat and a liquid at the 110 F condensing temperature.
  const double efficiency = solver.m_isentropicEff;
  const double massFlow = solver.m_massFlow;
  solver.m_mapReturnIsTemp = 0;
  solver.m_mapLiquidIsTemp = 1;
  solver.m_mapReturnSpec = 80;
  solver.m_mapLiquidSpec = 110;
  solver.SetUpState(0);
  EXPECT_NEAR(solver.m_ratedReturnT, FahrenheitToK(90) + 0.01, 1e-9);
  EXPECT_NEAR(solver.m_ratedLiquidT, FahrenheitToK(110), 1e-9);
  EXPECT_NEAR(solver.m_isentropicEff, efficiency, 1e-3);
  EXPECT_NEAR(solver.m_massFlow / massFlow, 1.0, 1e-3);
}

TEST_F(CompressorStep, SiMapGivesBackTheStatedCompressorToo) {
  // The 2 cc SI map (C, kcal/h) at its grid point 48 C / -10 C.
  UseMap("Sample R134a 2cc.cmp");
  solver.m_tCond = 48 + 273.15;
  solver.m_tEvap = -10 + 273.15;
  solver.m_tSuctionGuess = 32.22 + 273.15;
  solver.SetUpState(0);
  const double ratio = solver.m_pressureRatio;
  EXPECT_NEAR(solver.m_isentropicEff, StatedIsentropicEfficiency(ratio), 2e-3);
  const double flow =
      StatedVolumetricEfficiency(ratio) * 2e-6 * 3450 / 60.0 * solver.m_dSuction * 3600.0;
  EXPECT_NEAR(solver.m_massFlow / flow, 1.0, 2e-3);
}

TEST_F(CompressorStep, DenserSuctionGasThanRatedRaisesTheFlowInProportion) {
  UseMap("Sample R134a 3cc English.cmp");
  solver.m_tCond = FahrenheitToK(110);
  solver.m_tEvap = FahrenheitToK(10);
  solver.m_tSuctionGuess = FahrenheitToK(90);
  solver.SetUpState(0);
  const double ratedFlow = solver.m_massFlow;
  const double ratedDensity = solver.m_dSuction;
  solver.m_tSuctionGuess = FahrenheitToK(20);
  solver.SetUpState(0);
  EXPECT_GT(solver.m_dSuction, ratedDensity);
  EXPECT_NEAR(solver.m_massFlow / ratedFlow, solver.m_dSuction / ratedDensity, 1e-9);
}

}  // namespace
