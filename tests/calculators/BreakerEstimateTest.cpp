// The bottle-cooler thermal-break network as the estimator runs it: worked values and the
// network's energy balance with and without the unit heater.
#include <gtest/gtest.h>

#include "calculators/BreakerEstimate.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/NumberText.h"
#include "engine/doorframe/ThermalBreakBottleCooler.h"

namespace {

struct BreakerCase {
  BottleBreakerInputs in;
  const char* heat;
  const char* fraction;
};

TEST(BreakerEstimate, WorkedValuesAndEnergyBalance) {
  const BreakerCase cases[] = {
      {{0.11, 0.125, 0.719, 2.00, 0.063, 0.266, 90.0, 38.0}, "3.795", "0.780"},
      {{0.5, 0.2, 1.5, 3.0, 0.1, 0.5, 90.0, 38.0}, "7.928", "0.782"},
  };
  for (const BreakerCase& c : cases) {
    const BottleBreakerResult r = ComputeBottleBreakerHeat(c.in);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(FormatNumber(r.heatLeak, -3), c.heat);
    EXPECT_EQ(FormatNumber(r.antiSweatFraction, -3), c.fraction);
    // Heat in = heat out, and with the heater its 1 Btu/hr per ft comes out as well.
    EXPECT_NEAR(r.qRoom + r.qCabinet, 0.0, 1e-9 * r.qRoom);
    EXPECT_NEAR(r.qRoomHeated + r.qCabinetHeated + 1.0, 0.0, 1e-9 * (1.0 + r.qRoom));
  }
  const BottleBreakerResult first = ComputeBottleBreakerHeat(cases[0].in);
  EXPECT_EQ(FormatNumber(first.qRoom, -4), "1.9735");
  EXPECT_EQ(FormatNumber(first.qCabinet, -4), "-1.9735");
  EXPECT_EQ(FormatNumber(first.qCabinetHeated, -4), "-2.7532");
}

TEST(BreakerEstimate, DegenerateInputsGiveAMessageNotANumber) {
  const BottleBreakerInputs good{0.11, 0.125, 0.719, 2.00, 0.063, 0.266, 90.0, 38.0};
  BottleBreakerInputs equal = good;
  equal.tCabinetF = 90.0;
  BottleBreakerInputs zeroK = good;
  zeroK.breakerConductivity = 0.0;
  BottleBreakerInputs negativeColumn = good;
  negativeColumn.ledgeDepth = 0.2;
  BottleBreakerInputs empty{};
  for (const BottleBreakerInputs& in : {equal, zeroK, negativeColumn, empty}) {
    EXPECT_FALSE(ComputeBottleBreakerHeat(in).error.empty());
  }
}

// The estimator's route: the sizes it is given between the room and the lower compartment of
// the input model, the first worked case above.
TEST(BreakerEstimate, TakesTheTemperaturesOfTheInputModel) {
  CAnalysisApp app;
  OnFileNew(app, false);
  app.m_tempRoom = "90";
  app.m_tempLowCompartment = "38";
  const BreakerSizes sizes{0.125, 0.719, 0.063, 2.00, 0.266, 0.11};
  const BreakerEstimate e = EstimateBreakerHeat(app, sizes);
  ASSERT_TRUE(e.message.empty()) << e.message;
  EXPECT_EQ(FormatNumber(e.heatLeak, -3), "3.795");
  EXPECT_EQ(FormatNumber(e.fraction, -3), "0.780");

  app.m_tempLowCompartment = "90";
  EXPECT_FALSE(EstimateBreakerHeat(app, sizes).message.empty());
}

}  // namespace
