/*
 * Tests the three steps that tidy a model after its fields are loaded: ApplyPostLoadFixup,
 * ClearOtherDoorLayouts and RepairInputFlags. The first two depend on m_nCabinetType, so their
 * tests run through the cabinet types and also through a number that is no type. Each case starts
 * from a new CAnalysisApp filled with values that differ from the expected result or from each
 * other, so that both a missing write and a write from the wrong source show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputFileFixups.h"

namespace {

// Every evaporator page gets its own recognisable fan settings.
std::unique_ptr<CAnalysisApp> AppWithDistinctFans() {
  auto app = std::make_unique<CAnalysisApp>();
  app->m_uprightFanEfficiency = "upright";
  app->m_type2FanEfficiency = "interior coil";
  app->m_chestFanEfficiency = "chest";
  app->m_milkFanEfficiency = "milk";
  app->m_evapFanEfficiency = "dual loop";
  app->m_evapFanEfficiencyFF = "dual loop upper";
  app->m_uprightFanOffWithCompressor = 1;
  app->m_type2FanOffWithCompressor = 2;
  app->m_chestFanOffWithCompressor = 3;
  app->m_milkFanOffWithCompressor = 4;
  app->m_evapFanOffWithCompressor = 5;
  app->m_evapFanOffWithCompressorFF = 6;
  // These values come from no evaporator page, so finding them after the fix-up proves that the
  // current settings were not written.
  app->m_currentEvapFanEfficiency = "unchanged";
  app->m_currentEvapFanEfficiencyFF = "unchanged";
  app->m_currentEvapFanOffWithCompressor = -1;
  app->m_currentEvapFanOffWithCompressorFF = -1;
  return app;
}

// The expected result for one cabinet type; the efficiency text and the off-with-compressor number
// must come from the same evaporator page.
struct FixupCase {
  int cabinetType;
  int compartmentInCabinet;
  const char* efficiency;
  int offWithCompressor;
};

TEST(InputFileFixups, EvaporatorServingTheCabinetTypeGivesTheCurrentFanSettings) {
  const FixupCase cases[] = {
      {CabinetType::none, 0, "unchanged", -1},
      {CabinetType::uprightCoilHousing, 0, "upright", 1},
      {CabinetType::uprightInteriorCoil, 0, "interior coil", 2},
      {CabinetType::rollInCoilHousing, 0, "upright", 1},
      {CabinetType::backBar, 1, "upright", 1},
      {CabinetType::bottleCooler, 1, "chest", 3},
      {CabinetType::worktop, 1, "upright", 1},
      {CabinetType::baseModel, 1, "upright", 1},
      {CabinetType::milkCooler, 0, "milk", 4},
      {CabinetType::overUnder, 0, "dual loop", 5},
      {10, 0, "unchanged", -1},  // no type
  };
  for (const FixupCase& c : cases) {
    SCOPED_TRACE(c.cabinetType);
    auto app = AppWithDistinctFans();
    app->m_nCabinetType = c.cabinetType;
    // The field starts at the opposite of the expected value, 0 where 1 is due and 1 where 0 is
    // due, so the fix-up has to write it in every case, the two without an evaporator included.
    app->m_compartmentInCabinet = 1 - c.compartmentInCabinet;
    ApplyPostLoadFixup(*app);
    EXPECT_EQ(app->m_compartmentInCabinet, c.compartmentInCabinet);
    EXPECT_EQ(app->m_currentEvapFanEfficiency, c.efficiency);
    EXPECT_EQ(app->m_currentEvapFanOffWithCompressor, c.offWithCompressor);
    // Only the over / under type has a second evaporator, so for the other types the upper-section
    // settings must keep their starting values.
    const bool dualLoop = c.cabinetType == CabinetType::overUnder;
    EXPECT_EQ(app->m_currentEvapFanEfficiencyFF, dualLoop ? "dual loop upper" : "unchanged");
    EXPECT_EQ(app->m_currentEvapFanOffWithCompressorFF, dualLoop ? 6 : -1);
  }
}

TEST(InputFileFixups, OnlyTheDoorLayoutsOfTheCabinetTypeSurvive) {
  // A front and back layout pair and the inclusive range of cabinet types that uses it. The ranges
  // rely on the type constants being consecutive numbers in this order.
  struct Layout {
    int CAnalysisApp::*front;
    int CAnalysisApp::*back;
    int firstType;
    int lastType;
  };
  const Layout layouts[] = {
      {&CAnalysisApp::m_doorLayout1, &CAnalysisApp::m_doorLayoutBack1,
       CabinetType::uprightCoilHousing, CabinetType::rollInCoilHousing},
      {&CAnalysisApp::m_doorLayout4, &CAnalysisApp::m_doorLayoutBack4, CabinetType::backBar,
       CabinetType::backBar},
      {&CAnalysisApp::m_doorLayout5, &CAnalysisApp::m_doorLayoutBack5, CabinetType::bottleCooler,
       CabinetType::bottleCooler},
      {&CAnalysisApp::m_doorLayout6, &CAnalysisApp::m_doorLayoutBack6, CabinetType::worktop,
       CabinetType::baseModel},
      {&CAnalysisApp::m_doorLayout8, &CAnalysisApp::m_doorLayoutBack8, CabinetType::milkCooler,
       CabinetType::milkCooler},
      {&CAnalysisApp::m_doorLayout9, &CAnalysisApp::m_doorLayoutBack9, CabinetType::overUnder,
       CabinetType::overUnder},
  };
  // The loop runs one past the last type, to 10, to cover a number that belongs to no cabinet.
  for (int type = CabinetType::none; type <= CabinetType::overUnder + 1; ++type) {
    SCOPED_TRACE(type);
    CAnalysisApp app;
    app.m_nCabinetType = type;
    for (const Layout& l : layouts) app.*l.front = app.*l.back = 2;
    app.m_doorLayoutExtra1 = app.m_doorLayoutExtra2 = 3;
    ClearOtherDoorLayouts(app);
    const bool knownType = IsCabinetType(type);
    for (const Layout& l : layouts) {
      // With an unknown type no pair can be called foreign, so all of them stay. With a known type
      // a pair stays only if the type lies in its range; for the milk cooler that is pair 8, and
      // the other five become 0.
      const bool kept = !knownType || (type >= l.firstType && type <= l.lastType);
      EXPECT_EQ(app.*l.front, kept ? 2 : 0);
      EXPECT_EQ(app.*l.back, kept ? 2 : 0);
    }
    EXPECT_EQ(app.m_doorLayoutExtra1, 3);
    EXPECT_EQ(app.m_doorLayoutExtra2, 3);
  }
}

// A repaired flag keeps 0 or 1, and every other number becomes 0 rather than 1: 2, -1, 7 and 65536
// all end as 0. m_doorFlagB1 is outside the repaired set, so its 5 must survive.
TEST(InputFileFixups, FlagRepairCleansOnlyTheTwoStateFlagsOutOfRange) {
  CAnalysisApp app;
  app.m_doorDataDoubleDrawers = 2;
  app.m_doorDataFrenchDoors = 1;
  app.m_staticWiresOneSide = -1;
  app.m_specifyInitialCondTemp = 7;
  app.m_specifyInitialEvapTemp = 1;
  app.m_overrideEvapDP = 65536;
  app.m_overrideCondDP = 0;
  app.m_wireOneSide = 5;
  app.m_wireOneSideFF = 1;
  app.m_doorFlagB1 = 5;  // not one of the repaired flags
  RepairInputFlags(app);
  EXPECT_EQ(app.m_doorDataDoubleDrawers, 0);
  EXPECT_EQ(app.m_doorDataFrenchDoors, 1);
  EXPECT_EQ(app.m_staticWiresOneSide, 0);
  EXPECT_EQ(app.m_specifyInitialCondTemp, 0);
  EXPECT_EQ(app.m_specifyInitialEvapTemp, 1);
  EXPECT_EQ(app.m_overrideEvapDP, 0);
  EXPECT_EQ(app.m_overrideCondDP, 0);
  EXPECT_EQ(app.m_wireOneSide, 0);
  EXPECT_EQ(app.m_wireOneSideFF, 1);
  EXPECT_EQ(app.m_doorFlagB1, 5);
}

}  // namespace
