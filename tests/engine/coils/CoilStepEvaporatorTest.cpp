#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CoilStepFluid.h"
#include "CrossFlowExchanger.h"
#include "core/CabinetTypes.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/CoilStepEvaporator.h"
#include "properties/RefrigStateKind.h"

namespace {

// A freezer fan coil: 7.14 kg/h of R134a, 50 L/s of air at -18 C, 5 K superheat, liquid
// from the condenser at 32 C.
class EvaporatorCoilStepTest : public R134aOwnEquation {
 protected:
  void SetUp() override {
    R134aOwnEquation::SetUp();
    coil.area = 2.0;
    coil.uSuperheat = 10;
    coil.uTwoPhase = 20;
    coil.airflow = 50;
    coil.airInK = 255.15;
    coil.roomAirK = 305.15;
    h7 = State(STATE_SAT_LIQUID_T, 305.15, 0).h;
  }

  EvaporatorCoilPass PassAt(double tEvap, const EvaporatorCoilResult& previous) const {
    EvaporatorCoilPass pass;
    pass.massFlow = 0.07;
    pass.tEvap = tEvap;
    pass.state12 = State(STATE_SAT_VAPOR_T, tEvap, 0);
    pass.state13 = State(STATE_TP, tEvap + kSuperheat, pass.state12.P);
    pass.h7 = h7;
    pass.fracSuperheat = previous.fracSuperheat;
    pass.fracTwoPhase = previous.fracTwoPhase;
    pass.fracTwoPhaseStart = previous.fracTwoPhase;
    return pass;
  }

  // Repeats the step until the evaporating temperature stands; false when it does not.
  bool Converge(EvaporatorCoilPass& pass, EvaporatorCoilResult& out) const {
    out = EvaporatorCoilResult{};
    return ConvergeCoilStep(240, [&](double t, double& next) {
      pass = PassAt(t, out);
      if (EvaporatorCoilModelB(coil, pass, out) != COIL_OK) return false;
      next = out.tEvapNew;
      return true;
    });
  }

  static constexpr double kSuperheat = 5;
  EvaporatorCoilSetUp coil;
  double h7 = 0;
};

// At the converged evaporating temperature the air gives up what the refrigerant takes.
TEST_F(EvaporatorCoilStepTest, ConvergedCoilBalancesRefrigerantAndAir) {
  EvaporatorCoilPass pass;
  EvaporatorCoilResult out;
  ASSERT_TRUE(Converge(pass, out));
  const double t = out.tEvapNew;
  const double air = out.airCapacity * (out.airIn - out.airOut);
  EXPECT_NEAR(air / out.capacity, 1.0, 1e-4);
  EXPECT_NEAR(out.fracSuperheat + out.fracTwoPhase, 1.0, 1e-12);
  EXPECT_GT(out.fracSuperheat, 0);
  EXPECT_NEAR(out.capacity, out.qSuperheat + out.qTwoPhase, 1e-9);
  // Inlet after the expansion: two-phase, at the liquid's enthalpy.
  EXPECT_GT(out.state11.x, 0);
  EXPECT_LT(out.state11.x, 1);
  EXPECT_NEAR(out.state11.h, h7, 1e-6);
  EXPECT_LT(out.airOut, out.airAfterSuperheat);
  EXPECT_LT(out.airAfterSuperheat, out.airIn);
  EXPECT_LT(t, coil.airInK);
}

// The superheat zone is an exchanger between the air and the vapour entering it saturated:
// at the converged temperature its area carries the vapour's superheat as the exact
// cross-flow effectiveness of that area gives it from the two inlet temperatures.
TEST_F(EvaporatorCoilStepTest, SuperheatZoneTakesTheAreaItsInletTemperaturesNeed) {
  EvaporatorCoilPass pass;
  EvaporatorCoilResult out;
  ASSERT_TRUE(Converge(pass, out));
  ASSERT_GT(out.fracSuperheat, 0);
  const CoilStatePoint& s12 = pass.state12;
  const CoilStatePoint& s13 = pass.state13;
  const double cVapour = (s13.h - s12.h) / (s13.T - s12.T) * pass.massFlow;
  const double cZone = out.fracSuperheat * out.airCapacity;
  const double cMin = std::min(cVapour, cZone);
  const double ntu = 3.6 * out.fracSuperheat * coil.area * coil.uSuperheat / cMin;
  const double exact = ExactCrossFlowUnmixed(ntu, cMin / std::max(cVapour, cZone));
  EXPECT_NEAR(exact * cMin * (coil.airInK - s12.T) / out.qSuperheat, 1.0, 0.03);
}

// A coil that cannot meet the two-phase duty is all two-phase, has no superheat zone, and
// moves the temperature a full 10 % of its distance to the air.
TEST_F(EvaporatorCoilStepTest, UndersizedCoilTakesTheFullStep) {
  coil.uTwoPhase = 0.5;
  const EvaporatorCoilPass pass = PassAt(245, {});
  EvaporatorCoilResult out;
  ASSERT_EQ(EvaporatorCoilModelB(coil, pass, out), COIL_OK);
  EXPECT_EQ(out.fracTwoPhase, 1);
  EXPECT_EQ(out.fracSuperheat, 0);
  EXPECT_NEAR(out.tEvapNew, coil.airInK + 1.1 * (245 - coil.airInK), 1e-9);
}

// Without superheat the outlet is the saturated vapour; the step still gives finite numbers.
TEST_F(EvaporatorCoilStepTest, NoSuperheatStaysFinite) {
  EvaporatorCoilPass pass = PassAt(245, {});
  pass.state13 = pass.state12;
  EvaporatorCoilResult out;
  ASSERT_EQ(EvaporatorCoilModelB(coil, pass, out), COIL_OK);
  EXPECT_TRUE(std::isfinite(out.tEvapNew));
  EXPECT_NEAR(out.qSuperheat, 0, 1e-9);
}

TEST_F(EvaporatorCoilStepTest, MissingAreaFlowOrAirIsAZeroElement) {
  const EvaporatorCoilPass pass = PassAt(245, {});
  EvaporatorCoilResult out;
  for (auto zero : {&EvaporatorCoilSetUp::area, &EvaporatorCoilSetUp::airflow,
                    &EvaporatorCoilSetUp::uTwoPhase}) {
    EvaporatorCoilSetUp broken = coil;
    broken.*zero = 0;
    EXPECT_EQ(EvaporatorCoilModelB(broken, pass, out), COIL_EVAP_ZERO_ELEMENT);
  }
}

// The cold wall splits its zones by their heats and moves at most 5 K per pass.
TEST_F(EvaporatorCoilStepTest, ColdWallFollowsHeatsAndLimitsItsStep) {
  coil.coldWall = true;
  coil.coldPlateArea = 0.01;  // far too small: the step wants a large move
  EvaporatorCoilPass pass = PassAt(245, {});
  pass.fracSuperheat = 0.05;
  pass.fracTwoPhase = 0.95;
  pass.coldWallUA = 0.5;
  pass.coldWallUACab = 0.3;
  ColdWallBalance balance{245, 0, 0};
  EvaporatorCoilResult out;
  ASSERT_EQ(EvaporatorCoilModelA(balance, coil, pass, out), COIL_OK);
  EXPECT_NEAR(out.tEvapNew, 240, 1e-12);
  EXPECT_NEAR(out.fracSuperheat, out.qSuperheat / out.capacity, 1e-12);
  EXPECT_NEAR(out.fracSuperheat + out.fracTwoPhase, 1, 1e-12);
  EXPECT_NEAR(out.coldWallHeat, (305.15 - 245) * 0.5, 1e-12);
  EXPECT_NEAR(out.coldWallHeatKJ, out.coldWallHeat * 3.6, 1e-12);
  EXPECT_NEAR(out.coldWallCabinetHeat, (305.15 - 255.15) * 0.3, 1e-12);
  // The next pass starts from the wall's new mean temperature.
  EXPECT_LT(balance.meanT, 250.15);
  EXPECT_GT(balance.meanT, out.state11.T);
  coil.coldPlateArea = 0;
  EXPECT_EQ(EvaporatorCoilModelA(balance, coil, pass, out), COIL_EVAP_ZERO_ELEMENT);
}

class EvaporatorCoilSelectTest : public DefaultModel {};

TEST_F(EvaporatorCoilSelectTest, CodesFollowCabinetTypeAndArrangement) {
  struct Case {
    int cabinet, arrangement, finType, loop, code;
  };
  for (const Case c : {Case{CabinetType::uprightCoilHousing, 0, 0, 0, 1},
                       Case{CabinetType::baseModel, 0, 2, 0, 3},
                       Case{CabinetType::uprightInteriorCoil, 0, 1, 0, 5},
                       Case{CabinetType::uprightInteriorCoil, 1, 1, 0, 19},
                       Case{CabinetType::bottleCooler, 0, 0, 0, 7},
                       Case{CabinetType::milkCooler, 0, 2, 0, 12},
                       Case{CabinetType::milkCooler, 1, 0, 0, 20},
                       Case{CabinetType::overUnder, 0, 1, 0, 14},
                       Case{CabinetType::overUnder, 0, 2, 1, 18},
                       Case{10, 0, 0, 0, 0}}) {  // 10: no cabinet type
    App().m_nCabinetType = c.cabinet;
    doc.m_evapArrangementType2 = doc.m_evapArrangementMilk = c.arrangement;
    doc.m_uprightFinType = doc.m_type2FinType = doc.m_chestFinType = c.finType;
    doc.m_milkFinType = doc.m_evapFinType = doc.m_evapFinTypeFF = c.finType;
    EXPECT_EQ(SelectEvaporatorCoilCode(App(), doc, c.loop), c.code) << c.cabinet;
  }
}

TEST_F(EvaporatorCoilSelectTest, SetUpLoadsFanBlockAndPulsing) {
  EvaporatorRating lower;
  lower.dpTwoPhase = 4;
  lower.uTwoPhase = 20;
  lower.areaEff = 2;
  EvaporatorRating upper = lower;
  upper.areaEff = 1;
  doc.m_overrideEvapDP = 0;
  doc.m_chestAirFlowLps = 40;
  doc.m_chestFanPower = 10;
  doc.m_chestFanEfficiency = 0.5;
  EvaporatorCoilSetUp coil = SetUpEvaporatorCoil(8, lower, upper, doc, true, 0.25);
  EXPECT_EQ(coil.airflow, 40);
  EXPECT_NEAR(coil.fanHeat, 10 / 0.5 * 0.75, 1e-12);
  EXPECT_EQ(doc.m_currentEvapFanEfficiency, 0.5);
  EXPECT_EQ(coil.dpTwoPhase, 4);
  doc.m_evapFanPowerFF = 6;
  doc.m_evapFanEfficiencyFF = 0;  // not given
  coil = SetUpEvaporatorCoil(17, lower, upper, doc, false, 0.25);
  EXPECT_EQ(coil.loop, 1);
  EXPECT_EQ(coil.fanHeat, 6);
  EXPECT_EQ(coil.area, 1);
  coil = SetUpEvaporatorCoil(19, lower, upper, doc, true, 0.25);
  EXPECT_TRUE(coil.coldWall);
  EXPECT_EQ(coil.fanHeat, 0);
  doc.m_overrideEvapDP = 1;
  doc.m_evapDPKpa = 9;
  EXPECT_EQ(SetUpEvaporatorCoil(1, lower, upper, doc, false, 0).dpTwoPhase, 9);
}

}  // namespace
