#include <gtest/gtest.h>

#include <cmath>

#include "CoilStepFluid.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/CoilStepCondenser.h"
#include "engine/coils/CondenserModel.h"
#include "properties/RefrigStateKind.h"

namespace {

// A small fan-cooled condenser: 7.14 kg/h of R134a, 150 L/s of air at 32 C.
class CondenserCoilStepTest : public R134aOwnEquation {
 protected:
  void SetUp() override {
    R134aOwnEquation::SetUp();
    coil.area = 1.0;
    coil.uDesuperheat = 30;
    coil.uTwoPhase = 45;
    coil.uSubcool = 30;
    coil.airflow = 150;
    coil.airInK = 305.15;
    coil.subcoolingK = 3;
  }

  // The solver's pass at a condensing temperature: no pressure drop, gas entering at 350 K.
  CondenserCoilPass PassAt(double tCond, const CondenserCoilResult& previous) const {
    CondenserCoilPass pass;
    pass.pDischarge = State(STATE_SAT_LIQUID_T, tCond, 0).P;
    pass.state2 = State(STATE_TP, 350, pass.pDischarge);
    pass.hCondInlet = pass.state2.h;
    pass.massFlow = 0.07;
    pass.fracDesuperheat = previous.fracDesuperheat;
    pass.fracTwoPhase = previous.fracTwoPhase;
    pass.fracSubcool = previous.fracSubcool;
    return pass;
  }

  // Repeats the step as the condenser loop does until the temperature stops moving.
  bool Converge(CondenserCoilPass& pass, CondenserCoilResult& out) {
    out = CondenserCoilResult{};
    return ConvergeCoilStep(320, [&](double t, double& next) {
      pass = PassAt(t, out);
      if (CondenserCoilModel(coil, pass, out) != COIL_OK) return false;
      next = out.tCondNew;
      return true;
    });
  }

  CondenserCoilSetUp coil;
};

// At the converged condensing temperature the refrigerant gives up what the air takes.
TEST_F(CondenserCoilStepTest, ConvergedCoilBalancesRefrigerantAndAir) {
  CondenserCoilPass pass;
  CondenserCoilResult out;
  ASSERT_TRUE(Converge(pass, out));
  const double refrigerant = (pass.hCondInlet - out.state5.h) * pass.massFlow;
  const double air = out.airCapacity * (out.airOut - out.airIn);
  EXPECT_NEAR(air / refrigerant, 1.0, 1e-4);
  EXPECT_NEAR(out.heat / refrigerant, 1.0, 1e-4);
  EXPECT_NEAR(out.fracDesuperheat + out.fracTwoPhase + out.fracSubcool, 1.0, 1e-12);
  EXPECT_LT(out.airIn, out.airAfterSubcool);
  EXPECT_LT(out.airAfterSubcool, out.airAfterTwoPhase);
  EXPECT_LT(out.airAfterTwoPhase, out.airOut);
  EXPECT_NEAR(out.airOutC - out.airInC, out.airOut - out.airIn, 1e-9);
  // Exit liquid: subcooled by the set amount below the saturated liquid.
  EXPECT_NEAR(out.state4.T - out.state5.T, 3.0, 1e-9);
  EXPECT_LT(out.state5.h, out.state4.h);
  EXPECT_LT(out.state4.h, out.state3.h);
  EXPECT_GT(out.tCondNew, coil.airInK);
}

TEST_F(CondenserCoilStepTest, NoSubcoolingLeavesNoSubcoolingZone) {
  coil.subcoolingK = 0;
  const CondenserCoilPass pass = PassAt(318, {});
  CondenserCoilResult out;
  ASSERT_EQ(CondenserCoilModel(coil, pass, out), COIL_OK);
  EXPECT_EQ(out.fracSubcool, 0);
  EXPECT_EQ(out.qSubcool, 0);
  EXPECT_GT(out.fracTwoPhase, 0);
  EXPECT_NEAR(out.fracDesuperheat + out.fracTwoPhase, 1.0, 1e-12);
}

// A coil that cannot carry the duty is all two-phase and moves the temperature a full 10 %.
TEST_F(CondenserCoilStepTest, UndersizedCoilTakesTheFullStep) {
  coil.uTwoPhase = 0.5;
  coil.uSubcool = 0.5;
  const CondenserCoilPass pass = PassAt(318, {});
  CondenserCoilResult out;
  ASSERT_EQ(CondenserCoilModel(coil, pass, out), COIL_OK);
  EXPECT_NEAR(out.fracSubcool + out.fracTwoPhase, 1.0, 1e-12);
  EXPECT_EQ(out.fracDesuperheat, 0);
  EXPECT_NEAR(out.tCondNew, coil.airInK + 1.1 * (out.state3.T - coil.airInK), 1e-9);
}

// Gas entering exactly at its dew point leaves the difference quotient for the vapour's cp
// without a temperature difference; the step still gives finite numbers.
TEST_F(CondenserCoilStepTest, SaturatedInletStaysFinite) {
  CondenserCoilPass pass = PassAt(318, {});
  pass.state2 = State(STATE_SAT_VAPOR_P, 0, pass.pDischarge);
  pass.hCondInlet = pass.state2.h;
  CondenserCoilResult out;
  ASSERT_EQ(CondenserCoilModel(coil, pass, out), COIL_OK);
  EXPECT_TRUE(std::isfinite(out.tCondNew));
  EXPECT_TRUE(std::isfinite(out.heat));
  EXPECT_NEAR(out.fracDesuperheat + out.fracTwoPhase + out.fracSubcool, 1.0, 1e-12);
}

TEST_F(CondenserCoilStepTest, MissingAreaFlowOrAirIsAZeroElement) {
  const CondenserCoilPass pass = PassAt(318, {});
  CondenserCoilResult out;
  for (auto zero :
       {&CondenserCoilSetUp::area, &CondenserCoilSetUp::airflow, &CondenserCoilSetUp::uTwoPhase}) {
    CondenserCoilSetUp broken = coil;
    broken.*zero = 0;
    EXPECT_EQ(CondenserCoilModel(broken, pass, out), COIL_COND_ZERO_ELEMENT);
  }
  CondenserCoilPass noFlow = pass;
  noFlow.massFlow = 0;
  EXPECT_EQ(CondenserCoilModel(coil, noFlow, out), COIL_COND_ZERO_ELEMENT);
}

class CondenserCoilSelectTest : public DefaultModel {};

TEST_F(CondenserCoilSelectTest, CodesFollowConfigurationAndFinType) {
  struct Case {
    int config, finType, finTypeFF, loop, code;
  };
  for (const Case c :
       {Case{1, 0, 0, 0, 1}, Case{1, 3, 0, 0, 4}, Case{1, 5, 0, 0, 6}, Case{3, 0, 0, 0, 7},
        Case{0, 1, 0, 0, 0}, Case{2, 1, 0, 0, 0}, Case{0, 0, 0, 1, 8}, Case{2, 0, 5, 1, 13}}) {
    doc.m_condConfig = c.config;
    doc.m_condFinType = c.finType;
    doc.m_condFinTypeFF = c.finTypeFF;
    EXPECT_EQ(SelectCondenserCoilCode(doc, c.loop), c.code)
        << c.config << " " << c.finType << " " << c.loop;
  }
}

TEST_F(CondenserCoilSelectTest, SetUpLoadsTheLoopsModelAndAirflow) {
  CondenserRating lower;
  lower.dpVapour = 1;
  lower.dpTwoPhase = 2;
  lower.dpLiquid = 3;
  lower.uTwoPhase = 40;
  lower.areaEff = 1.5;
  CondenserRating upper = lower;
  upper.areaEff = 0.7;
  doc.m_condAirFlowLps = 100;
  doc.m_wireAirFraction = 0.5;
  doc.m_condAirFraction = 0.8;
  doc.m_microAirFraction = 0.9;
  doc.m_condAirFlowFFLps = 60;
  doc.m_condAirFractionFF = 0.25;
  doc.m_condFanPower = 12;
  doc.m_condFanEfficiency = 0;  // not given
  doc.m_overrideCondDP = 0;
  EXPECT_NEAR(SetUpCondenserCoil(1, lower, upper, doc).airflow, 50, 1e-12);
  EXPECT_NEAR(SetUpCondenserCoil(3, lower, upper, doc).airflow, 80, 1e-12);
  EXPECT_NEAR(SetUpCondenserCoil(7, lower, upper, doc).airflow, 90, 1e-12);
  const CondenserCoilSetUp up = SetUpCondenserCoil(10, lower, upper, doc);
  EXPECT_EQ(up.loop, 1);
  EXPECT_NEAR(up.airflow, 15, 1e-12);
  EXPECT_EQ(up.area, 0.7);
  // The upper loop's wire and louvered fin take their own shares of its air.
  doc.m_wireAirFractionFF = 0.5;
  doc.m_microAirFractionFF = 0.75;
  EXPECT_NEAR(SetUpCondenserCoil(8, lower, upper, doc).airflow, 30, 1e-12);
  EXPECT_NEAR(SetUpCondenserCoil(13, lower, upper, doc).airflow, 45, 1e-12);
  // No coil step: no condenser, the lower loop's louvered fin, a code beyond the last.
  for (const int code : {0, 6, 14}) {
    EXPECT_FALSE(HasCondenserCoilStep(code)) << code;
    EXPECT_EQ(SetUpCondenserCoil(code, lower, upper, doc).area, 0) << code;
  }
  const CondenserCoilSetUp low = SetUpCondenserCoil(2, lower, upper, doc);
  EXPECT_EQ(low.fanHeat, 12);
  EXPECT_EQ(low.dpSubcool, 3);
  doc.m_overrideCondDP = 1;
  doc.m_condDPKpa = 7;
  const CondenserCoilSetUp overridden = SetUpCondenserCoil(2, lower, upper, doc);
  EXPECT_EQ(overridden.dpDesuperheat, 7);
  EXPECT_EQ(overridden.dpTwoPhase, 7);
  EXPECT_EQ(overridden.dpSubcool, 7);
}

// A fan at half its rated speed moves half the air: the coil step sizes its zones with the
// same air flow the condenser model rates the coil at, for either loop.
TEST_F(CondenserCoilSelectTest, HalfFanSpeedHalvesTheCoilStepsAir) {
  CCondenserModel model;
  Attach(model);
  doc.m_condConfig = 1;
  doc.m_condFinType = 3;
  doc.m_condRowsAlongFlow = 2;
  const CondenserRating rating;
  const double full = SetUpCondenserCoil(4, rating, rating, doc).airflow;
  const double fullUpper = SetUpCondenserCoil(11, rating, rating, doc).airflow;
  ASSERT_GT(full, 0);
  ASSERT_GT(fullUpper, 0);
  doc.m_condFanSpeed = doc.m_condFanRatedSpeed / 2;
  doc.m_condFanSpeedFF = doc.m_condFanRatedSpeedFF / 2;
  const CondenserCoilSetUp half = SetUpCondenserCoil(4, rating, rating, doc);
  EXPECT_NEAR(half.airflow, full / 2, 1e-12 * full);
  EXPECT_NEAR(SetUpCondenserCoil(11, rating, rating, doc).airflow, fullUpper / 2,
              1e-12 * fullUpper);
  ASSERT_EQ(model.Solve(0, 313.15, 1016.6, 0.07), COIL_OK);
  EXPECT_NEAR(half.airflow, model.m_airflow * doc.m_condAirFraction, 1e-12 * full);
}

}  // namespace
