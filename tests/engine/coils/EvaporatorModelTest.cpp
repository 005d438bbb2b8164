#include <gtest/gtest.h>

#include <cmath>

#include "CoilStepFluid.h"
#include "core/CabinetTypes.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/EvaporatorModel.h"
#include "engine/coils/EvaporatorModelFF.h"
#include "engine/coils/EvaporatorModelMarch.h"
#include "engine/coils/HeatExchangerEffectiveness.h"
#include "properties/RefrigStateKind.h"

namespace {

// R134a evaporating at -25 C (106.5 kPa) with 4.08 kg/h of refrigerant.
constexpr double kTEvap = 248.15;
constexpr double kPSuction = 106.5;
constexpr double kFlow = 0.04;  // kmol/h

class EvaporatorModelTest : public DefaultModel {
 protected:
  void SetUp() override {
    DefaultModel::SetUp();
    Attach(model);
    Attach(upper);
  }
  // An aluminium liner, 1 mm; compartment at -18 C, no room heat.
  void ColdWallOf(int cabinetType) {
    doc.m_nCabinetType = cabinetType;
    doc.m_evapArrangementType2 = doc.m_evapArrangementMilk = 1;
    doc.m_type2LinerConductivitySi = doc.m_milkLinerConductivitySi = 160;
    doc.m_type2LinerThicknessM = doc.m_milkLinerThicknessM = 0.001;
    doc.m_tempLowCompartmentK = 255.15;
    model.m_coldWallUA = 0;
  }
  CEvaporatorModel model;
  CEvaporatorModelFF upper;
};

TEST_F(EvaporatorModelTest, DefaultFanCoilRates) {
  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  const EvaporatorRating& r = model.m_rating;
  for (double v : {r.areaEff, r.uSuperheat, r.uTwoPhase, r.hAir, r.dpSuperheat, r.dpTwoPhase}) {
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 0);
  }
  EXPECT_GT(r.finEfficiency, 0);
  EXPECT_LE(r.finEfficiency, 1);
  // Tube length: row width by rows deep by tubes across (ft).
  EXPECT_NEAR(model.m_tubeLength,
              doc.m_evapRowWidthCm / 30.48 * doc.m_evapRowsDeep * doc.m_evapRowsNormal, 1e-4);
  // The reported zone drops are the model's drops scaled to the whole tube: 20 x the superheat
  // length's, 1/0.95 x the two-phase length's.
  EXPECT_NEAR(r.dpTotal, r.dpSuperheat / 20 + r.dpTwoPhase * 0.95, 1e-9);
}

// With a specified air side the fin inputs may be 0: no data fault, efficiency 1, and the
// specified U-value as the air-side coefficient.
TEST_F(EvaporatorModelTest, SpecifiedAirSideNeedsNoFinData) {
  App().m_evapUserAirSide = 1;
  doc.m_evapUserAreaM2 = 3;
  doc.m_evapUserUValueSi = 25;
  doc.m_evapPlainFinThicknessMm = doc.m_evapWavyFinThicknessMm = 0;
  doc.m_evapBoneFinThicknessMm = 0;
  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  EXPECT_EQ(model.m_rating.finEfficiency, 1);
  EXPECT_DOUBLE_EQ(model.m_rating.areaEff, 3);
  EXPECT_NEAR(model.m_rating.hAir, 25, 1e-9);
  EXPECT_LT(model.m_rating.uTwoPhase, 25);
  App().m_evapUserAirSide = 0;
}

// Parallel circuits share the flow: a coil of N circuits rates as one of its circuits alone
// with 1/N of the tubes, the air and the refrigerant. Its evaporating coefficient, its march
// and its pressure drops are that one circuit's, not those of a tube as long as all circuits.
TEST_F(EvaporatorModelTest, NCircuitsRateAsOneCircuitWithItsShareOfTheCoil) {
  const auto rate = [&](int circuits, int tubes, double airflowLps, double flow) {
    doc.m_evapCircuits = circuits;
    doc.m_evapRowsNormal = tubes;
    doc.m_uprightAirFlowLps = airflowLps;
    EXPECT_EQ(model.Solve(0, kTEvap, kPSuction, flow), COIL_OK);
    return model.m_rating;
  };
  const double airflow = doc.m_uprightAirFlowLps;
  const int tubes = doc.m_evapRowsNormal;
  const EvaporatorRating one = rate(1, tubes, airflow, kFlow);
  for (int n : {2, 4}) {
    const EvaporatorRating all = rate(n, n * tubes, n * airflow, n * kFlow);
    EXPECT_NEAR(all.areaEff, n * one.areaEff, 1e-9 * all.areaEff) << n;
    EXPECT_EQ(all.complete, one.complete) << n;
    EXPECT_NEAR(all.exitQuality, one.exitQuality, 1e-9) << n;
    for (const auto field : {&EvaporatorRating::uSuperheat, &EvaporatorRating::uTwoPhase,
                             &EvaporatorRating::hTwoPhase, &EvaporatorRating::dpSuperheat,
                             &EvaporatorRating::dpTwoPhase, &EvaporatorRating::dpTotal}) {
      EXPECT_GT(one.*field, 0);
      EXPECT_NEAR(all.*field, one.*field, 1e-9 * one.*field) << n;
    }
  }
}

// The air cools along the coil, from the compartment towards the refrigerant, leaving 3/4 of
// the way to it: the evaporating march's heat per length is the two-phase conductance per
// length times the log mean of the entering difference and a quarter of it, less than the
// entering difference. Energy then fixes the evaporating length, L q = m hfg (1 - x0), and the
// tube returns once every row width of it.
TEST_F(EvaporatorModelTest, AirCoolsAlongTheCoilAndTheTubeBendsEveryRowWidth) {
  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  const EvaporatorRating& r = model.m_rating;
  const EvaporatingMarchResult& march = model.m_march;
  ASSERT_EQ(r.complete, 1);
  const double tubeM = model.m_tubeLength / 3.28084;
  const double uaPerLength = r.areaEff * r.uTwoPhase / doc.m_evapUAMult / tubeM;  // W/(m K)
  const double entering = doc.m_tempLowCompartmentK - kTEvap;
  const double expected = uaPerLength * 0.75 * entering / std::log(4.0);
  const double circuitFlow = kFlow * doc.m_dMolarMass[0] / 3600 / doc.m_evapCircuits;  // kg/s
  const double heatPerLength =
      circuitFlow * model.m_saturated.latentHeat * 1000 * (1 - model.m_inletQuality) / march.length;
  EXPECT_LT(heatPerLength, uaPerLength * entering);
  EXPECT_NEAR(heatPerLength / expected, 1.0, 0.002);
  const double rowWidthM = doc.m_evapRowWidthCm / 100;
  EXPECT_GT(march.bends, 3);
  EXPECT_NEAR(march.bends * rowWidthM / march.length, 1.0, 1e-9);
}

// More rows are more coil: for every fin type the air side's conductance and the heat the
// two-phase zone takes from the air at a fixed temperature difference never fall as rows are
// added, also past the six rows of the fin correlations' data.
TEST_F(EvaporatorModelTest, MoreRowsNeverGiveLessCapacity) {
  doc.m_evapCircuits = 1;
  const double airCapacity = 1272.6 / doc.m_tempLowCompartmentK * doc.m_uprightAirFlowLps;
  for (int fin = 0; fin <= 2; ++fin) {
    doc.m_uprightFinType = fin;
    double previousAir = 0;
    double previousHeat = 0;
    for (int rows = 1; rows <= 12; ++rows) {
      doc.m_evapRowsDeep = rows;
      ASSERT_EQ(model.Solve(0, kTEvap, kPSuction * 100, kFlow), COIL_OK) << fin << " " << rows;
      const EvaporatorRating& r = model.m_rating;
      const double air = r.hAir * r.areaEff;
      const double heat =
          EffectivenessFromNtu(r.areaEff, r.uTwoPhase, airCapacity, 100 * airCapacity) *
          airCapacity * (doc.m_tempLowCompartmentK - kTEvap);
      EXPECT_GE(air, previousAir) << "fin " << fin << " rows " << rows;
      EXPECT_GE(heat, previousHeat) << "fin " << fin << " rows " << rows;
      previousAir = air;
      previousHeat = heat;
    }
  }
}

TEST_F(EvaporatorModelTest, ZeroGeometryIsADataFault) {
  doc.m_evapRowsDeep = 0;
  EXPECT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_EVAP_DATA_FAULT);
}

// An inlet quality of 1 leaves nothing to evaporate: no two-phase drop, only the superheat's.
TEST_F(EvaporatorModelTest, DryInletSkipsTheMarch) {
  model.m_inletQuality = 1;
  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  EXPECT_EQ(model.m_rating.dpTwoPhase, 0);
  EXPECT_NEAR(model.m_rating.dpTotal * 20, model.m_rating.dpSuperheat, 1e-12);
}

// A quality outside 0..1 (a state call's flag for a one-phase state) must neither hang the
// march nor poison the results.
TEST_F(EvaporatorModelTest, OutOfRangeInletQualityStaysBounded) {
  for (double q : {-998.0, 998.0, std::nan("")}) {
    model.m_inletQuality = q;
    const int rc = model.Solve(0, kTEvap, kPSuction, kFlow);
    EXPECT_TRUE(rc == COIL_OK || rc == COIL_EVAP_PRESSURE_DROP) << q;
    EXPECT_TRUE(std::isfinite(model.m_rating.dpTotal)) << q;
    EXPECT_TRUE(std::isfinite(model.m_rating.uTwoPhase)) << q;
  }
}

TEST_F(EvaporatorModelTest, ExcessivePressureDropFails) {
  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  const double dp = model.m_rating.dpTotal;
  EXPECT_EQ(model.Solve(0, kTEvap, dp * 3.9, kFlow), COIL_EVAP_PRESSURE_DROP);
  EXPECT_EQ(model.Solve(0, kTEvap, dp * 4.1, kFlow), COIL_OK);
}

// Cold wall of the upright cabinet with interior coil: one back panel, hand-worked fin
// efficiency of the liner between the tube legs.
TEST_F(EvaporatorModelTest, ColdWallPanelFollowsFinTheory) {
  ColdWallOf(CabinetType::uprightInteriorCoil);
  doc.m_type2BackAreaM2 = 0.6;
  doc.m_type2BackDimensionM = 0.6;
  doc.m_type2BackTubes = 4;
  doc.m_type2TopAreaM2 = doc.m_type2SideAreaM2 = 0;
  ASSERT_EQ(model.InteriorCoilColdWall(kTEvap), 1);
  // h = 4.723 x 7^0.333 + (255.15^2 + 248.15^2)(255.15 + 248.15) x 1.63304e-7 = 19.44 kJ/(h m2 K);
  // kt = 160 x 3.6 x 0.001 = 0.576; legs 1 m; a = 2 sqrt(0.576 / 19.44) = 0.3443 m;
  // b = 0.6 sqrt(19.44 / 0.576) / 5 = 0.6972; E = a (tanh b + 3 tanh(b / 2)) = 0.5535 m2.
  const double h = 4.723 * std::pow(7.0, 0.333) +
                   (255.15 * 255.15 + 248.15 * 248.15) * (255.15 + 248.15) * 1.63304e-7;
  const double a = 2 * std::sqrt(0.576 / h);
  const double b = 0.6 * std::sqrt(h / 0.576) / 5;
  const double e = a * (std::tanh(b) + 3 * std::tanh(b / 2));
  EXPECT_NEAR(e, 0.5535, 1e-4);
  EXPECT_NEAR(model.m_coldWall.plateArea, e, 1e-12);
  EXPECT_NEAR(model.m_coldWall.tubeLength, 4.0, 1e-12);
  EXPECT_NEAR(model.m_coldWall.heat, h * e * 7.0, 1e-9);

  ASSERT_EQ(model.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  EXPECT_EQ(model.m_airflow, 0);
  EXPECT_NEAR(model.m_rating.finEfficiency, e / 0.6, 1e-12);
  EXPECT_NEAR(model.m_areaM2, 0.6, 1e-12);
}

// The cold wall's tubing takes up a fixed heat; a tube that cannot evaporate the flow ends
// at the quality that heat reaches: x = x0 + Q / (m hfg).
TEST_F(EvaporatorModelTest, ColdWallExitQualityConservesEnergy) {
  ColdWallOf(CabinetType::milkCooler);
  doc.m_milkSideAreaM2 = 0.5;
  doc.m_milkSideHeightM = 0.5;
  doc.m_milkSideTubes = 3;
  doc.m_milkFrontAreaM2 = 0;
  model.m_inletQuality = 0.3;
  const double flow = 0.2;  // kmol/h, more than the wall can evaporate
  const int rc = model.Solve(0, kTEvap, kPSuction * 100, flow);
  ASSERT_EQ(rc, COIL_OK);
  ASSERT_EQ(model.m_rating.complete, 0);
  double T = kTEvap, P = 0, D = 0, hv = 0, hl = 0, s = 0, cp = 0, cv = 0, q = 0;
  ASSERT_NE(ComputeRefrigState(STATE_SAT_VAPOR_T, &T, &P, &D, &hv, &s, &cp, &cv, &q),
            REFRIG_STATE_FAILED);
  ASSERT_NE(ComputeRefrigState(STATE_SAT_LIQUID_P, &T, &P, &D, &hl, &s, &cp, &cv, &q),
            REFRIG_STATE_FAILED);
  const double heatKJh = model.m_coldWall.heat;
  const double latentKJh = (hv - hl) * flow;  // J/mol x kmol/h = kJ/h
  EXPECT_NEAR(model.m_rating.exitQuality, 0.3 + heatKJh / latentKJh, 0.0011);
}

TEST_F(EvaporatorModelTest, UpperModelReadsTheUpperSection) {
  doc.m_evapUserAirSideFF = 1;
  doc.m_evapUserAreaFFM2 = 1.5;
  doc.m_evapUserUValueFFSi = 20;
  doc.m_evapTubeODFFMm = 9.5;
  doc.m_evapTubeWallFFMm = 0.7;
  doc.m_evapRowWidthFFCm = 30;
  doc.m_evapRowsNormalFF = 6;
  doc.m_evapRowsDeepFF = 2;
  doc.m_evapCircuitsFF = 1;
  doc.m_evapUAMultFF = 1;
  doc.m_evapDPMultFF = 1;
  // The upper model has no cabinet-type selection.
  doc.m_nCabinetType = CabinetType::uprightInteriorCoil;
  doc.m_evapArrangementType2 = 1;
  ASSERT_EQ(upper.Solve(0, kTEvap, kPSuction, kFlow), COIL_OK);
  EXPECT_DOUBLE_EQ(upper.m_rating.areaEff, 1.5);
  EXPECT_NEAR(upper.m_rating.hAir, 20, 1e-9);
  EXPECT_NEAR(upper.m_tubeLength, 30 / 30.48 * 12, 1e-4);
}

// With a uniform heat flow the march length is the heat needed over the heat per length:
// L = m hfg (x - x0) / q, so a tube of half the needed length ends half way.
TEST(EvaporatingMarch, EndsWhereTheHeatRunsOut) {
  EvaporatingMarchInputs in;
  in.inletQuality = 0.2;
  in.diameter = 0.006;
  in.straightRun = 1e9;
  in.massFlux = 80;
  in.circuitFlow = 0.002;
  in.latentHeat = 215000;
  in.rhoV = 5.3;
  in.rhoL = 1370;
  in.muV = 9.5e-6;
  in.muL = 400e-6;
  in.prandtlL = 4.5;
  in.heatPerLength = 40;
  const double needed = in.circuitFlow * in.latentHeat * 0.8 / in.heatPerLength;  // 8.6 m
  in.twoPhaseLength = needed / 2;
  EvaporatingMarchResult out = EvaporatingMarch(in);
  EXPECT_EQ(out.complete, 0);
  EXPECT_NEAR(out.exitQuality, 0.6, 0.0011);
  in.twoPhaseLength = needed * 1.01;
  out = EvaporatingMarch(in);
  EXPECT_EQ(out.complete, 1);
  EXPECT_GT(out.pressureDrop, 0);
  // No heat at all: the march stops at the inlet instead of running on.
  in.heatPerLength = 0;
  out = EvaporatingMarch(in);
  EXPECT_EQ(out.complete, 0);
  EXPECT_NEAR(out.exitQuality, 0.2, 1e-12);
}

}  // namespace
