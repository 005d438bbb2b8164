// What the Temperatures, Accessories and Anti-sweat pages change reaches the cabinet loads of a
// windowless run, by the amounts worked by hand: conduction to the room scales with the
// room-to-cabinet difference, electric anti-sweat heat adds energy times fraction, accessories
// inside add their power.
#include <gtest/gtest.h>

#include "OnePageSheetRun.h"
#include "SheetDriver.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "engine/loads/CabinetLoads.h"
#include "tests/engine/loads/CabinetLoadsFixture.h"

namespace {

class HeatInputLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    // A worktop: top, sides, back and door face the room; the bottom and the compressor
    // compartment wall face the compressor space.
    App().m_nCabinetType = CabinetType::worktop;
  }

  // The loads of the model as it stands, without any window.
  void ComputeLoads() {
    m_doc.ConvertInputs();
    m_loads.LoadInputs(m_doc);
    m_loads.ComputeGeneral();
    ASSERT_TRUE(m_loads.m_inputError.empty()) << m_loads.m_inputError;
  }
  double RoomFacing() const {
    const CCabinetLoads& c = m_loads;
    return c.m_qTop[0] + c.m_qSides[0] + c.m_qBack[0] + c.m_qFrontDoors[0] + c.m_qBackDoors[0] +
           c.m_qGasket[0] + c.m_qThermalBreak[0];
  }

  CCycleDoc m_doc{std::filesystem::path(VEMO_TEST_DATA_DIR) / "no-refrigerant-list.txt"};
  CCabinetLoads m_loads;
  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(HeatInputLoads, WarmerRoomRaisesTheRoomFacingConductionByTheTemperatureRatio) {
  ComputeLoads();
  ASSERT_NEAR(m_loads.m_qTop[0], cabinet_fixture::kWorktopTopWall,
              cabinet_fixture::kWorktopTopWallTolerance);
  const double roomFacing = RoomFacing();
  const double bottom = m_loads.m_qBottom[0];
  const double compartmentWall = m_loads.m_qCompCompartment[0];
  const double total = m_loads.m_qTotal[0];

  RunOnePageSheet<CTemperatures>(prompts, windows, RunTemperatures, [](CTemperatures& sheet) {
    TypeInto(sheet.m_page, 1376, "100");
    sheet.PressButton(ID_WIZFINISH);
  });
  ComputeLoads();
  // (100 - 38) / (90 - 38) of each conduction path to the room.
  const double ratio = 62.0 / 52.0;
  EXPECT_NEAR(m_loads.m_qTop[0], cabinet_fixture::kWorktopTopWall * ratio,
              cabinet_fixture::kWorktopTopWallTolerance * ratio);
  EXPECT_NEAR(RoomFacing(), roomFacing * ratio, 1e-9);
  EXPECT_DOUBLE_EQ(m_loads.m_qBottom[0], bottom);
  EXPECT_DOUBLE_EQ(m_loads.m_qCompCompartment[0], compartmentWall);
  EXPECT_GT(m_loads.m_qTotal[0], total);
  EXPECT_NEAR(m_loads.m_qTotal[0] - total, roomFacing * (ratio - 1.0), 1e-9);
}

TEST_F(HeatInputLoads, ElectricAntiSweatAndInsideAccessoriesAddTheirHeatToTheCabinet) {
  ComputeLoads();
  const double total = m_loads.m_qTotal[0];
  ASSERT_EQ(m_loads.m_qElecAntiSweat[0], 0.0);

  RunOnePageSheet<CAntisweat>(prompts, windows, RunAntiSweat, [](CAntisweat& sheet) {
    sheet.m_page.PressButton(1405);
    TypeInto(sheet.m_page, 1384, "20");
    TypeInto(sheet.m_page, 1385, "0.35");
    sheet.PressButton(ID_WIZFINISH);
  });
  ComputeLoads();
  // 20 W of which 0.35 leaks in; the vapor source stays unused.
  EXPECT_NEAR(m_loads.m_qElecAntiSweat[0], 7.0, 1e-12);
  EXPECT_EQ(m_loads.m_qVaporAntiSweat[0], 0.0);
  EXPECT_NEAR(m_loads.m_qTotal[0] - total, 7.0, 1e-9);

  RunOnePageSheet<CControls>(prompts, windows, RunAccessories, [](CControls& sheet) {
    TypeInto(sheet.m_page, 1428, "9");
    sheet.PressButton(ID_WIZFINISH);
  });
  ComputeLoads();
  EXPECT_NEAR(m_loads.m_qTotal[0] - total, 7.0 + 9.0, 1e-9);
}

}  // namespace
