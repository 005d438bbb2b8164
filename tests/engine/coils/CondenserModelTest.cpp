#include <gtest/gtest.h>

#include <cmath>

#include "CoilStepFluid.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/CondenserModel.h"
#include "engine/coils/CondenserModelFF.h"
#include "engine/coils/CondenserModelMarch.h"

namespace {

// R134a condensing at 40 C (1016.6 kPa) with 7.14 kg/h of refrigerant.
constexpr double kTCond = 313.15;
constexpr double kPCond = 1016.6;
constexpr double kFlow = 0.07;  // kmol/h

class CondenserModelTest : public DefaultModel {
 protected:
  void SetUp() override {
    DefaultModel::SetUp();
    Attach(model);
    Attach(upper);
  }
  CCondenserModel model;
  CCondenserModelFF upper;
};

bool AllFinite(const CondenserRating& r) {
  for (double v : {r.areaEff, r.finEfficiency, r.insideArea, r.uVapour, r.uTwoPhase, r.uLiquid,
                   r.dpVapour, r.dpTwoPhase, r.dpLiquid, r.dpTotal, r.ua, r.hAir}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A specified air side is the coil's whole outside: its area, efficiency 1, and its U-value as
// the air-side coefficient; each zone's overall U lies below it (resistances in series).
TEST_F(CondenserModelTest, SpecifiedAirSideKeepsItsAreaAndCoefficient) {
  doc.m_condUserAirSide = 1;
  doc.m_condUserAreaM2 = 2.0;
  doc.m_condUserUValueSi = 30.0;
  doc.m_condRowsAlongFlow = 2;
  doc.m_condUAMult = 1;
  ASSERT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_OK);
  const CondenserRating& r = model.m_rating;
  EXPECT_DOUBLE_EQ(r.areaEff, 2.0);
  EXPECT_EQ(r.finEfficiency, 1.0);
  EXPECT_NEAR(r.hAir, 30.0, 1e-9);
  for (double u : {r.uVapour, r.uTwoPhase, r.uLiquid}) {
    EXPECT_GT(u, 0);
    EXPECT_LT(u, 30.0);
  }
  EXPECT_NEAR(r.ua, (0.15 * r.uVapour + 0.8 * r.uTwoPhase + 0.05 * r.uLiquid) * 2.0, 1e-9);
}

// Every air side rates the default coil to finite numbers with a fin efficiency in (0, 1].
TEST_F(CondenserModelTest, EveryAirSideRates) {
  doc.m_condRowsAlongFlow = 2;
  for (int fin = 0; fin <= 4; ++fin) {
    doc.m_condFinType = fin;
    ASSERT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_OK) << fin;
    EXPECT_TRUE(AllFinite(model.m_rating)) << fin;
    EXPECT_GT(model.m_rating.finEfficiency, 0) << fin;
    EXPECT_LE(model.m_rating.finEfficiency, 1) << fin;
    EXPECT_GT(model.m_rating.hTwoPhase, model.m_rating.hVapour) << fin;
  }
  // The wire condenser's tube: legs of the tube length, rows deep by rows wide (ft).
  doc.m_condFinType = 0;
  ASSERT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_OK);
  EXPECT_NEAR(model.m_tubeLength,
              doc.m_wireTubeLengthCm / 30.48 * doc.m_wireRowsH * doc.m_wireRowsW, 1e-4);
}

// More rows are more coil: for every plate fin the air side's conductance never falls as rows
// are added, also past the six rows of the fin correlations' data.
TEST_F(CondenserModelTest, MoreRowsNeverGiveLessAirSideConductance) {
  for (int fin = 1; fin <= 4; ++fin) {
    doc.m_condFinType = fin;
    double previous = 0;
    for (int rows = 1; rows <= 12; ++rows) {
      doc.m_condRowsAlongFlow = rows;
      // A pressure far above the condensing one keeps the drop check out of the way.
      ASSERT_EQ(model.Solve(0, kTCond, 100 * kPCond, kFlow), COIL_OK) << fin << " " << rows;
      const double air = model.m_rating.hAir * model.m_rating.areaEff;
      EXPECT_GE(air, previous) << "fin " << fin << " rows " << rows;
      previous = air;
    }
  }
}

TEST_F(CondenserModelTest, ZeroDesignInputIsADataFaultWithNothingRated) {
  doc.m_wireDiameterMm = 0;
  EXPECT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_COND_DATA_FAULT);
  EXPECT_EQ(model.m_rating.areaEff, 0);
  doc.m_wireDiameterMm = 1.5;
  doc.m_condFanRatedSpeed = 0;  // no air flow can be derived
  EXPECT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_COND_DATA_FAULT);
}

TEST_F(CondenserModelTest, NoRefrigerantFlowIsADataFault) {
  EXPECT_EQ(model.Solve(0, kTCond, kPCond, 0), COIL_COND_DATA_FAULT);
}

// A pressure drop above 20 % of the condensing pressure fails, with the coefficients and drops
// already written but not the overall UA.
TEST_F(CondenserModelTest, ExcessivePressureDropFailsAfterWritingDrops) {
  doc.m_wireTubeWallMm = doc.m_wireTubeODMm * 0.4;  // a narrow bore
  EXPECT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_COND_PRESSURE_DROP);
  EXPECT_GT(model.m_rating.dpTotal, 0.2 * kPCond);
  EXPECT_GT(model.m_rating.uTwoPhase, 0);
  EXPECT_EQ(model.m_rating.ua, 0);
}

// A coil too short to condense everything reports where it stopped; a long one completes.
TEST_F(CondenserModelTest, IncompleteCondensationIsFlaggedNotFailed) {
  ASSERT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_OK);
  EXPECT_EQ(model.m_rating.complete, 0);
  EXPECT_GT(model.m_rating.exitQuality, 0);
  EXPECT_LT(model.m_rating.exitQuality, 1);
  doc.m_wireTubeLengthCm *= 20;
  ASSERT_EQ(model.Solve(0, kTCond, kPCond, kFlow / 4), COIL_OK);
  EXPECT_EQ(model.m_rating.complete, 1);
}

// Parallel circuits share the flow: a coil of two circuits rates as one of its circuits alone
// with half the tubes, half the air and half the refrigerant. Its condensing zone runs out of
// tube and loses pressure as that one circuit does, not over the length of both.
TEST_F(CondenserModelTest, TwoCircuitsRateAsOneCircuitWithHalfTheCoil) {
  doc.m_condFinType = 3;
  doc.m_condRowsAlongFlow = 2;
  struct Rated {
    CondenserRating rating;
    double tubeLength;
  };
  const auto rate = [&](int circuits, int tubes, double airflowLps, double flow) {
    doc.m_condCircuits = circuits;
    doc.m_condTubesNormal = tubes;
    doc.m_condAirFlowLps = airflowLps;
    EXPECT_EQ(model.Solve(0, kTCond, kPCond, flow), COIL_OK);
    return Rated{model.m_rating, model.m_tubeLength};
  };
  const double airflow = doc.m_condAirFlowLps;
  const Rated both = rate(2, 8, airflow, kFlow);
  const Rated one = rate(1, 4, airflow / 2, kFlow / 2);
  ASSERT_NEAR(both.tubeLength, 2 * one.tubeLength, 1e-9);
  EXPECT_EQ(one.rating.complete, 0);
  EXPECT_EQ(both.rating.complete, one.rating.complete);
  EXPECT_NEAR(both.rating.exitQuality, one.rating.exitQuality, 1e-9);
  for (const auto field : {&CondenserRating::uVapour, &CondenserRating::uTwoPhase,
                           &CondenserRating::uLiquid, &CondenserRating::dpVapour,
                           &CondenserRating::dpTwoPhase, &CondenserRating::dpLiquid,
                           &CondenserRating::dpTotal, &CondenserRating::hTwoPhase}) {
    EXPECT_GT(one.rating.*field, 0);
    EXPECT_NEAR(both.rating.*field, one.rating.*field, 1e-9 * one.rating.*field);
  }
}

TEST_F(CondenserModelTest, StaticAndHotWallCondensersAreNotRated) {
  for (int config : {0, 2}) {
    doc.m_condConfig = config;
    EXPECT_EQ(model.Solve(0, kTCond, kPCond, kFlow), COIL_OK);
    EXPECT_EQ(model.m_tubeLength, 0);
    EXPECT_EQ(model.m_rating.areaEff, 0);
  }
}

// The upper-loop model reads the upper-section fields only.
TEST_F(CondenserModelTest, UpperModelReadsTheUpperSection) {
  doc.m_condConfigFF = 1;
  doc.m_condUserAirSideFF = 1;
  doc.m_condUserAreaFFM2 = 1.25;
  doc.m_condUserUValueFFSi = 40;
  doc.m_condTubeODFFMm = 9.5;
  doc.m_condTubeWallFFMm = 0.7;
  doc.m_condRowWidthFFCm = 40;
  doc.m_condTubesNormalFF = 8;
  doc.m_condRowsAlongFlowFF = 2;
  doc.m_condCircuitsFF = 1;
  doc.m_condUAMultFF = 1;
  doc.m_condDPMultFF = 1;
  doc.m_condUserAreaM2 = 9;  // lower-section value, not to be read
  ASSERT_EQ(upper.Solve(0, kTCond, kPCond, kFlow), COIL_OK);
  EXPECT_DOUBLE_EQ(upper.m_rating.areaEff, 1.25);
  EXPECT_NEAR(upper.m_rating.hAir, 40, 1e-9);
  EXPECT_NEAR(upper.m_tubeLength, 40 / 30.48 * 8 * 2, 1e-4);
}

// With the air as warm as the refrigerant nothing condenses, and the march ends at once.
TEST(CondensingMarch, AirAsWarmAsRefrigerantEndsTheMarch) {
  CondensingMarchInputs in;
  in.diameter = 0.005;
  in.tubeLength = 10;
  in.straightLength = 0.4;
  in.massFlux = 100;
  in.circuitFlow = 0.002;
  in.latentHeat = 163;
  in.rhoV = 50;
  in.rhoL = 1150;
  in.muV = 12.5e-6;
  in.muL = 160e-6;
  in.kL = 0.075;
  in.prandtlL = 3.4;
  in.reducedPressure = 0.25;
  in.deltaT = 0;
  in.airPerLength = 3;
  const CondensingMarchResult out = CondensingMarch(in);
  EXPECT_EQ(out.complete, 0);
  EXPECT_EQ(out.exitQuality, 1);
  EXPECT_EQ(out.pressureDrop, 0);
}

}  // namespace
