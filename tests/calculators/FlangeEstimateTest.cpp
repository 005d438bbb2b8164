// The flange, mullion and thermal-break estimate on a new input model: which cases run, the
// type 4 back doors, messages in place of numbers, and the balance of its networks.
#include <gtest/gtest.h>

#include <cmath>

#include "calculators/FlangeEstimate.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "core/NumberText.h"
#include "engine/doorframe/DoorFrameGrids.h"
#include "engine/doorframe/DoorFrameLeak.h"

namespace {

// The values stand in the order of the five m_flange texts set in the first test: liner gap, cap
// width, cap thickness, breaker thickness, conductivity.
const FlangeBreaker kBreaker{0.594, 2.25, 0.005, 0.276, 0.120};

// Each test gets its own model, reset to the defaults, so a size changed in one test cannot reach
// another and the shared App() is not touched.
class FlangeEstimateTest : public ::testing::Test {
 protected:
  void SetUp() override { OnFileNew(app, false); }
  CAnalysisApp app;
};

// The same breaker goes in by two routes: as a struct to the estimator, and as texts in the model
// for CDoorFrameLeak.
TEST_F(FlangeEstimateTest, ThermalBreakMatchesTheEngineModelOfTheSameInputs) {
  app.m_flangeLinerGap = "0.594";
  app.m_flangeCapWidth = "2.25";
  app.m_flangeCapThickness = "0.005";
  app.m_flangeBreakerThickness = "0.276";
  app.m_flangeConductivity = "0.120";
  const FlangeEstimate e = EstimateFlangeHeat(app, kBreaker, 1);
  ASSERT_TRUE(e.computed);
  ASSERT_TRUE(e.message.empty()) << e.message;
  app.m_doorModelMode = 1;
  CDoorFrameLeak model;
  // Compute returns an empty text on success and leaves its heat leak in the model, which is where
  // the next line reads it. The two results are compared as they are stored, not within a
  // tolerance.
  ASSERT_EQ(model.Compute(app), "");
  EXPECT_EQ(e.heatLeak, app.m_flangeEstimateHeatLeak);
  EXPECT_GT(ParseNumber(e.heatLeak), 0.0);

  // A better breaker leaks less.
  FlangeBreaker better = kBreaker;
  better.conductivity = 0.05;
  EXPECT_LT(ParseNumber(EstimateFlangeHeat(app, better, 1).heatLeak), ParseNumber(e.heatLeak));
}

// The last argument picks the case: 1 is the thermal break, 2 the over / under sections and 4 the
// anti-sweat fraction. A case that does not apply to the cabinet type comes back with computed
// false.
TEST_F(FlangeEstimateTest, CasesByModeAndCabinetType) {
  app.m_nCabinetType = CabinetType::uprightCoilHousing;
  EXPECT_FALSE(EstimateFlangeHeat(app, kBreaker, 2).computed);  // over / under only
  EXPECT_FALSE(EstimateFlangeHeat(app, kBreaker, 3).computed);

  const FlangeEstimate fraction = EstimateFlangeHeat(app, kBreaker, 4);
  ASSERT_TRUE(fraction.message.empty()) << fraction.message;
  // A cabinet with one section reports the same fraction in both fields; the over / under test
  // below reads them as two sections.
  EXPECT_EQ(fraction.fractionLower, fraction.fraction);
  const double f = ParseNumber(fraction.fraction);
  EXPECT_GT(f, 0.0);
  EXPECT_LT(f, 1.0);
  // The anti-sweat run passes the thermal break first: its heat leak is the thermal break's.
  EXPECT_EQ(fraction.heatLeak, EstimateFlangeHeat(app, kBreaker, 1).heatLeak);

  app.m_nCabinetType = CabinetType::bottleCooler;
  const FlangeEstimate bottle = EstimateFlangeHeat(app, kBreaker, 4);
  // The message is matched whole, with its four blanks at either end, and the fraction falls back
  // to the text 0.0.
  EXPECT_EQ(bottle.message, "    Not yet available for bottle cooler.    ");
  EXPECT_EQ(bottle.fraction, "0.0");
}

TEST_F(FlangeEstimateTest, OverUnderModelGivesBothSections) {
  // Sections that fit: 4 in strips above, between and below two 25 in doors.
  app.m_nCabinetType = CabinetType::overUnder;
  // The height follows from the strips: 62 - 2 x 25 = 12 in, which is three strips of 4 in.
  app.m_cabinetHeight = "62";
  app.m_frontDoorHeight = "25";
  app.m_upperFrontDoorHeight = "25";
  app.m_upperFrontDoorWidth = "23";
  app.m_upperTopThickness = "5";
  app.m_lowerBottomThickness = "5";
  app.m_topDistance = "28";
  app.m_mullionWallThickness = "6";
  app.m_lowerSideThickness = "2.5";
  app.m_doorLayoutBack9 = 4;
  app.m_doorLayoutExtra2 = 4;
  const FlangeEstimate heat = EstimateFlangeHeat(app, kBreaker, 2);
  ASSERT_TRUE(heat.message.empty()) << heat.message;
  EXPECT_GT(ParseNumber(heat.heatLeakLower), 0.0);
  EXPECT_GT(ParseNumber(heat.heatLeak), 0.0);
  // Different values show that each section has its own result and that one is not copied into
  // both fields.
  EXPECT_NE(heat.heatLeakLower, heat.heatLeak);
  const FlangeEstimate fraction = EstimateFlangeHeat(app, kBreaker, 4);
  ASSERT_TRUE(fraction.message.empty()) << fraction.message;
  for (const std::string& f : {fraction.fraction, fraction.fractionLower}) {
    EXPECT_GT(ParseNumber(f), 0.0);
    EXPECT_LT(ParseNumber(f), 1.0);
  }
  // Here the anti-sweat run repeats the heat leaks of case 2, where the single-section cabinet
  // above repeats that of case 1.
  EXPECT_EQ(fraction.heatLeak, heat.heatLeak);
  EXPECT_EQ(fraction.heatLeakLower, heat.heatLeakLower);
  // The defaults of a new model do not fit an over / under cabinet: the heights message.
  OnFileNew(app, false);
  // The type is set again after the reset, so that only the default sizes differ from the cabinet
  // that fitted.
  app.m_nCabinetType = CabinetType::overUnder;
  EXPECT_EQ(EstimateFlangeHeat(app, kBreaker, 2).message,
            "    Doors heights are inconsistent with cabinet design.    ");
}

TEST_F(FlangeEstimateTest, Type4BackDoorsFollowItsOwnNoneCode) {
  // The type 4 door list reads "None" at index 2; the back-door sizes count only with doors.
  app.m_nCabinetType = CabinetType::backBar;
  app.m_compartmentWidth = "0.0";
  // Sets both fields on every call, so the order in which the two calls of a comparison run does
  // not matter. The message check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  const auto heat = [this](int code, const char* backWidth) {
    app.m_doorLayoutBack4 = code;
    app.m_backDoorWidth = backWidth;
    const FlangeEstimate e = EstimateFlangeHeat(app, kBreaker, 1);
    EXPECT_TRUE(e.message.empty()) << e.message;
    return e.heatLeak;
  };
  // With code 2 a back door 5 in narrower changes nothing; with code 0 the same change must show
  // in the heat leak.
  EXPECT_EQ(heat(2, "23.00"), heat(2, "18.00"));
  EXPECT_NE(heat(0, "23.00"), heat(0, "18.00"));
}

TEST_F(FlangeEstimateTest, InconsistentDoorsGiveTheMessage) {
  app.m_frontDoorWidth = "40.0";  // wider than the cabinet
  const FlangeEstimate e = EstimateFlangeHeat(app, kBreaker, 1);
  EXPECT_EQ(e.message, "    Doors widths are inconsistent with cabinet design.    ");
  EXPECT_EQ(e.heatLeak, "0.0");
  // A breaker with no conductivity and no cap width may end in 0.0 or in a finite number; both are
  // accepted.
  FlangeBreaker none = kBreaker;
  none.conductivity = 0.0;
  none.capWidth = 0.0;
  // Back to a width that fits, or the width message would come first and hide the degenerate
  // breaker.
  app.m_frontDoorWidth = "23.00";
  const FlangeEstimate degenerate = EstimateFlangeHeat(app, none, 1);
  EXPECT_TRUE(degenerate.heatLeak == "0.0" || std::isfinite(ParseNumber(degenerate.heatLeak)));
  // The text is searched as well, so the check does not rest on how ParseNumber reads a text that
  // is no number.
  EXPECT_EQ(degenerate.heatLeak.find("nan"), std::string::npos);
}

// Solves the two networks directly, without a model, so that the balance is checked on unrounded
// numbers.
TEST(FlangeNetworks, HeatInEqualsHeatOut) {
  const DoorFrameBreaker b{0.594, 2.25, 0.005, 0.276, 0.120, 0.03, 26.0};
  const DoorFrameSection wall{2.0, 2.06, 1.0 / (12.0 * 5.0), 0.8, false};
  const DoorFrameMullion mullion{2.5, 3.0, 1.0 / (12.0 * 5.0), 0.25};
  for (const bool heater : {false, true}) {
    const DoorFrameGridHeat s = SolveFrameSection(b, wall, 90.0, 38.0, heater);
    ASSERT_TRUE(s.error.empty()) << s.error;
    // qRoom counts heat coming in and qCabinet heat going out, so they are equal without the
    // heater, and with it the cabinet side gains the heater's 1. The tolerance is relative to the
    // heat that passes.
    EXPECT_NEAR(s.qRoom + (heater ? 1.0 : 0.0), s.qCabinet, 1e-9 * s.qCabinet);
    const DoorFrameGridHeat m = SolveMullion(b, mullion, 90.0, 38.0, heater);
    ASSERT_TRUE(m.error.empty()) << m.error;
    EXPECT_NEAR(m.qRoom + (heater ? 1.0 : 0.0), m.qCabinet, 1e-9 * m.qCabinet);
  }
}

}  // namespace
