// The door-frame model run on the input model, as the workbook reader runs it.
#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameLeak.h"

namespace {

// Builds a default model of the given cabinet type with all four door flags cleared, so a test
// sets only the inputs it is about, such as m_doorFlagD1 for half doors.
CAnalysisApp NewModel(int cabinetType) {
  CAnalysisApp app;
  OnFileNew(app, false);
  app.m_nCabinetType = cabinetType;
  app.m_doorFlagD1 = app.m_doorFlagD2 = app.m_doorFlagD3 = app.m_doorFlagD4 = 0;
  return app;
}

// The model keeps its results as text, so they are parsed before a comparison of size.
double Number(const std::string& text) {
  return ParseNumber(text);
}

TEST(DoorFrameLeak, HeatLeakOfANewUprightCabinet) {
  CAnalysisApp app = NewModel(CabinetType::uprightCoilHousing);
  app.m_doorModelMode = 1;
  CDoorFrameLeak model;
  EXPECT_EQ(model.Compute(app), "");
  const double leak = Number(app.m_breakerHeatLower);
  // A thermal break leaks more than the plain wall it interrupts, a few Btu/hr-ft-100F.
  EXPECT_GT(leak, 0.0);
  EXPECT_LT(leak, 50.0);
  EXPECT_EQ(app.m_flangeEstimateHeatLeak, app.m_breakerHeatLower);
  // The stored text must already be in the -3 format: parsing it and formatting it again gives the
  // same string.
  EXPECT_EQ(app.m_breakerHeatLower, FormatNumber(leak, -3));
}

TEST(DoorFrameLeak, DoorsWiderThanTheCabinetAreReported) {
  CAnalysisApp app = NewModel(CabinetType::uprightCoilHousing);
  app.m_doorModelMode = 1;
  app.m_frontDoorWidth = "40.0";
  CDoorFrameLeak model;
  EXPECT_EQ(model.Compute(app), "    Doors widths are inconsistent with cabinet design.    ");
  // A failed run also writes the leak field, so no earlier value can be taken for a result.
  EXPECT_EQ(app.m_breakerHeatLower, "0.0");
}

TEST(DoorFrameLeak, WorktopWithoutBackDoorsIgnoresTheBackDoorInputs) {
  // Returns the leak as the stored text, so two equal results agree in every digit kept. Only the
  // back layout and the back door height differ between calls.
  const auto leakOf = [](int backLayout, const char* backHeight) {
    CAnalysisApp app = NewModel(CabinetType::backBar);
    app.m_doorModelMode = 1;
    app.m_doorSections = 2;
    app.m_cabinetWidth = "60.0";
    app.m_verticalMullionThickness = "3.0";
    app.m_doorLayoutBack4 = backLayout;
    app.m_backDoorHeight = backHeight;
    CDoorFrameLeak model;
    EXPECT_EQ(model.Compute(app), "");
    return app.m_breakerHeatLower;
  };
  // Layout 2 is "None" on the worktop's page.
  EXPECT_EQ(leakOf(2, "60.0"), leakOf(2, "58.0"));
  // With the same 58.0 height, layout 0 must change the leak, which shows that the back door
  // inputs do count once there are back doors.
  EXPECT_NE(leakOf(0, "58.0"), leakOf(2, "58.0"));
}

TEST(DoorFrameLeak, FractionsGoOnlyToTheSelectedAntiSweatSources) {
  CAnalysisApp app = NewModel(CabinetType::uprightCoilHousing);
  app.m_doorModelMode = 4;
  app.m_antiSweatUseSource1 = 1;
  app.m_antiSweatUseSource2 = 0;
  // A marker value: source 2 is not selected, so the run must leave this field as it is.
  app.m_antiSweatLowerCycleFraction = "0.3";
  CDoorFrameLeak model;
  EXPECT_EQ(model.Compute(app), "");
  const double fraction = Number(app.m_antiSweatLowerFraction);
  EXPECT_GT(fraction, 0.0);  // part of the frame heater's heat reaches the cabinet
  EXPECT_LT(fraction, 1.0);
  EXPECT_EQ(app.m_antiSweatLowerCycleFraction, "0.3");
  EXPECT_EQ(app.m_flangeEstimateFraction, app.m_antiSweatLowerFraction);

  // No source is selected here, so the 0.7 must survive although the same model object has just
  // computed a fraction for another input. The breaker leak is still computed and equals the first
  // one, so it does not depend on the selected sources.
  CAnalysisApp none = NewModel(CabinetType::uprightCoilHousing);
  none.m_doorModelMode = 4;
  none.m_antiSweatLowerFraction = "0.7";
  EXPECT_EQ(model.Compute(none), "");
  EXPECT_EQ(none.m_antiSweatLowerFraction, "0.7");
  EXPECT_EQ(none.m_breakerHeatLower, app.m_breakerHeatLower);
}

TEST(DoorFrameLeak, OverUnderModelFillsBothSections) {
  CAnalysisApp app = NewModel(CabinetType::overUnder);
  app.m_frontDoorHeight = "28.0";
  app.m_backDoorHeight = "28.0";
  app.m_topDistance = "31.0";
  app.m_doorModelMode = 2;
  CDoorFrameLeak model;
  ASSERT_EQ(model.Compute(app), "");
  EXPECT_GT(Number(app.m_breakerHeatLower), 0.0);
  EXPECT_GT(Number(app.m_breakerHeatUpper), 0.0);

  // The same input goes on to mode 4 with source 2 selected, and the cycle fraction must be filled
  // for both sections.
  app.m_doorModelMode = 4;
  app.m_antiSweatUseSource2 = 1;
  ASSERT_EQ(model.Compute(app), "");
  EXPECT_GT(Number(app.m_antiSweatLowerCycleFraction), 0.0);
  EXPECT_GT(Number(app.m_antiSweatUpperCycleFraction), 0.0);

  // A failed upper section must not take the lower section's value.
  app.m_upperFrontDoorWidth = "40.0";
  app.m_upperBackDoorWidth = "40.0";
  // Only the upper doors were widened. The upper leak was positive after the first run, so the
  // "0.0" below shows that the failure overwrote it, while the lower section keeps a usable leak.
  EXPECT_EQ(model.Compute(app), "    Doors widths are inconsistent with cabinet design.    ");
  EXPECT_GT(Number(app.m_breakerHeatLower), 0.0);
  EXPECT_EQ(app.m_breakerHeatUpper, "0.0");
}

TEST(DoorFrameLeak, HalfDoorsNeedAMullionThickerThanTheCap) {
  CAnalysisApp app = NewModel(CabinetType::uprightCoilHousing);
  app.m_doorModelMode = 1;
  app.m_doorFlagD1 = 1;  // half doors: a horizontal mullion, 2.0 in against a 2.25 in cap
  app.m_frontDoorHeight = "29.0";
  CDoorFrameLeak model;
  EXPECT_EQ(model.Compute(app),
            "    The door mullion must be thicker than the width of the breaker cap.    ");
  // 3.0 in is thicker than the 2.25 in cap, so the same model object now succeeds: an earlier
  // failure does not stick to it.
  app.m_horizontalMullionThickness = "3.0";
  EXPECT_EQ(model.Compute(app), "");
  EXPECT_GT(Number(app.m_breakerHeatLower), 0.0);
}

TEST(DoorFrameLeak, MilkCoolerAndEqualTemperatures) {
  CAnalysisApp milk = NewModel(CabinetType::milkCooler);
  milk.m_doorModelMode = 6;
  CDoorFrameLeak model;
  EXPECT_EQ(model.Compute(milk), "");
  EXPECT_GT(Number(milk.m_breakerHeatLower), 0.0);

  CAnalysisApp equal = NewModel(CabinetType::uprightCoilHousing);
  equal.m_doorModelMode = 1;
  // Copying the text makes the two temperatures exactly equal. Without a difference there is no
  // leak per 100 F to compute, so the run must return an error and "0.0".
  equal.m_tempLowCompartment = equal.m_tempRoom;
  EXPECT_NE(model.Compute(equal), "");
  EXPECT_EQ(equal.m_breakerHeatLower, "0.0");
}

}  // namespace
