/*
 * Checks what OnFileNew leaves in a CAnalysisApp by comparing chosen fields with literal values.
 * Two tables pair a pointer to member with an expected text or int, and both tests loop over them.
 * One test starts from a new object, passes false and also expects the loaded and new-run marks to
 * be set. The other overwrites the fields first, passes true, and expects the table defaults back
 * while those marks and the fields without a default stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"

namespace {

// The member pointer names a field without tying the row to an object, so the same row serves to
// write a field and to read it. Texts are compared character for character: "41.00" does not match
// "41.0".
struct TextDefault {
  std::string CAnalysisApp::*field;
  const char* expected;
};

// Spot checks against the factory-default table, odd texts included.
const TextDefault kTextDefaults[] = {
    {&CAnalysisApp::m_tempMedium, "41.00"},
    {&CAnalysisApp::m_evapWavyFinDepthFF, "0,071"},
    {&CAnalysisApp::m_milkTubeOD, "0.3125"},
    {&CAnalysisApp::m_type2TubeOD, "0.3125"},
    {&CAnalysisApp::m_evapBoneFinsPerInchFF, "4.48"},
    {&CAnalysisApp::m_desuperheatZones, "10"},
    {&CAnalysisApp::m_initialEvaporatorTemp, "-10.0"},
    {&CAnalysisApp::m_strFileTitle, "???"},
    {&CAnalysisApp::m_evapPlainFinSpare, ""},
    {&CAnalysisApp::m_wedgeValue7, ""},
    {&CAnalysisApp::m_upperBackWallResistivity, "6.36"},
    {&CAnalysisApp::m_mapFile, ""},
    {&CAnalysisApp::m_staticWireLength, "125"},
    {&CAnalysisApp::m_evapFanPulsedPowerFF, "9.0"},
};

struct IntDefault {
  int CAnalysisApp::*field;
  int expected;
};

const IntDefault kIntDefaults[] = {
    {&CAnalysisApp::m_nCabinetType, CabinetType::uprightCoilHousing},
    {&CAnalysisApp::m_refrigCategory, RefrigeratorCategory::singleLoop},
    {&CAnalysisApp::m_mapListIndex, -1},   {&CAnalysisApp::m_mapListIndexFF, -1},
    {&CAnalysisApp::m_maxIterations, 20},  {&CAnalysisApp::m_wireCount, 42},
    {&CAnalysisApp::m_condConfig, 1},      {&CAnalysisApp::m_evapRowsDeep, 8},
    {&CAnalysisApp::m_bEnglishUnits, 1},   {&CAnalysisApp::m_bSyncFrontBackDoors, 1},
    {&CAnalysisApp::m_staticTubeRows, 26}, {&CAnalysisApp::m_dualEvapColdwall, 1},
    {&CAnalysisApp::m_manualDefrost, 1},   {&CAnalysisApp::m_condRowsAlongFlowFF, 4},
};

std::unique_ptr<CAnalysisApp> FreshApp() {
  return std::make_unique<CAnalysisApp>();
}

TEST(InputDefaults, FileNewSetsTheFactoryDefaults) {
  auto app = FreshApp();
  OnFileNew(*app, false);
  // row.field is evaluated before the .* operator, so this reads the field of *app that the row
  // points to.
  for (const auto& row : kTextDefaults) EXPECT_EQ((*app).*row.field, row.expected);
  for (const auto& row : kIntDefaults) EXPECT_EQ((*app).*row.field, row.expected);
  EXPECT_EQ(app->m_outsideFilmCabinet, 1.37);
  EXPECT_EQ(app->m_outsideFilmLow, 1.0);
  EXPECT_EQ(app->m_strDescription,
            "New run.  Enter a description of the analysis here.  The description will be printed "
            "with the output report.");
  EXPECT_EQ(app->m_bDataLoaded, 1);
  EXPECT_EQ(app->m_bNewRun, 1);
}

TEST(InputDefaults, QuietFileNewResetsDefaultsButNotRunStateOrUndefaultedFields) {
  auto app = FreshApp();
  for (const auto& row : kTextDefaults) (*app).*row.field = "typed";
  // 77 equals no expected value in kIntDefaults, so a field that OnFileNew skips fails the
  // comparison below.
  for (const auto& row : kIntDefaults) (*app).*row.field = 77;
  app->m_bDataLoaded = 0;
  app->m_bNewRun = 0;
  app->m_doorFlagD1 = 1;
  app->m_doorFlagD4 = 1;
  // This field has no factory default and must stay 6, while m_condRowsAlongFlowFF in the table
  // goes back to 4.
  app->m_condRowsAlongFlow = 6;
  app->m_antiSweatDoorFlag5 = 1;
  app->m_currentEvapFanEfficiency = "0.3";
  app->m_cmpModel = "model";

  OnFileNew(*app, true);

  for (const auto& row : kTextDefaults) EXPECT_EQ((*app).*row.field, row.expected);
  for (const auto& row : kIntDefaults) EXPECT_EQ((*app).*row.field, row.expected);
  EXPECT_EQ(app->m_bDataLoaded, 0);
  EXPECT_EQ(app->m_bNewRun, 0);
  EXPECT_EQ(app->m_doorFlagD1, 1);
  EXPECT_EQ(app->m_doorFlagD4, 1);
  EXPECT_EQ(app->m_condRowsAlongFlow, 6);
  EXPECT_EQ(app->m_antiSweatDoorFlag5, 1);
  EXPECT_EQ(app->m_currentEvapFanEfficiency, "0.3");
  EXPECT_EQ(app->m_cmpModel, "model");
}

}  // namespace
