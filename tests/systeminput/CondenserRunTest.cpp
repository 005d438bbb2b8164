// A bottle cooler whose condenser is switched on the condenser pages from a wire-and-tube
// condenser to a tube-and-plate-fin coil runs without windows: the plate-fin coil offers far more
// air-side area and conductance, so the refrigerant condenses closer to the room air and the
// compressor works less; a small coil that splits the refrigerant over two wide circuits, though,
// is held back by its condensing film and condenses hotter.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/CabinetTypes.h"
#include "systeminput/CondenserSheet.h"
#include "engine/cycle/StatePoint.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

struct CondenserRunResult {
  RunOutcome outcome;
  double condensingK;
  double airSideAreaM2;
  double uaOut;
};

// The wire-and-tube condenser of the comparisons, about 36 x 25 cm across the air.
void SwitchToWireAndTube(CCondenser& sheet) {
  sheet.m_condDef.PressButton(1167);
  sheet.m_condDef.PressButton(1170);  // wire
  PressAndSettle(sheet, ID_WIZNEXT);
  CWireTube& tube = sheet.m_wireTube;
  sheet.m_wireTube.PressButton(1186);  // air along W
  TypeInto(tube, 1189, "0.1875");
  TypeInto(tube, 1190, "0.028");
  TypeInto(tube, 1191, "14.2");
  TypeInto(tube, 1192, "10");
  TypeInto(tube, 1193, "1.0");
  TypeInto(tube, 1194, "2");
  TypeInto(tube, 1195, "1.0");
  TypeInto(tube, 1196, "0.9");
  PressAndSettle(sheet, ID_WIZNEXT);
  CWireFin& fin = sheet.m_wireFin;
  TypeInto(fin, 1197, "0.06");
  TypeInto(fin, 1198, "60");
  TypeInto(fin, 1200, "10.0");
  TypeInto(fin, 1201, "25.0");
  fin.PressButton(1203);
  PressAndSettle(sheet, ID_WIZFINISH);
}

// A plain-fin coil of 3/8 in tubes at 1.0 x 0.866 in pitch.
struct PlainFinCoil {
  const char* circuits;
  const char* rowWidthIn;
  const char* tubesNormal;
  const char* rows;
  const char* finsPerInch;
};

void SwitchToPlainFin(CCondenser& sheet, const PlainFinCoil& coil) {
  sheet.m_condDef.PressButton(1167);
  sheet.m_condDef.PressButton(1171);  // plain fin
  PressAndSettle(sheet, ID_WIZNEXT);
  CTubeData& tube = sheet.m_tubeData;
  TypeInto(tube, 2117, coil.circuits);
  TypeInto(tube, 1204, "0.375");
  TypeInto(tube, 1205, "0.016");
  TypeInto(tube, 1206, coil.rowWidthIn);
  TypeInto(tube, 1207, coil.tubesNormal);
  TypeInto(tube, 1208, "1.0");
  TypeInto(tube, 1209, coil.rows);
  TypeInto(tube, 1210, "0.866");
  TypeInto(tube, 1211, "0.9");
  PressAndSettle(sheet, ID_WIZNEXT);
  CCondFinPage& fin = sheet.m_fins.m_plain;
  ASSERT_EQ(sheet.GetActivePage(), &fin);
  TypeInto(fin, 1224, "0.006");
  TypeInto(fin, 1985, coil.finsPerInch);
  TypeInto(fin, 1226, "118");
  TypeInto(fin, 1227, "0.95");
  PressAndSettle(sheet, ID_WIZFINISH);
}

class CondenserRun : public SheetFixture {
 protected:
  // Runs the sample bottle cooler with its condenser edited by `script`; `inspect` sees the
  // finished run.
  CondenserRunResult EditAndRun(
      const std::function<void(CCondenser&)>& script,
      const std::function<void(const SampleRun&)>& inspect = [](const SampleRun&) {}) {
    SampleRun run(CabinetType::bottleCooler);
    EXPECT_TRUE(run.readOk);
    App().m_cycleType = CycleType::singleEvaporator;
    const WizardOutcome sheet = Run<CCondenser>(script);
    EXPECT_EQ(sheet.result, ID_WIZFINISH);
    const RunOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.Succeeded()) << RunStopMessage(outcome.stopCode);
    inspect(run);
    const CCondenserModel& condenser = run.solver.m_condenser;
    return {outcome, run.solver.m_tCond, condenser.m_areaM2, condenser.m_geometry.uaOut};
  }
};

// Both condensers have the same fan and a similar frontal size (about 36 x 25 cm).
TEST_F(CondenserRun, PlateFinCoilCondensesCoolerThanWireAndTube) {
  const CondenserRunResult wire = EditAndRun(SwitchToWireAndTube);
  const CondenserRunResult plate = EditAndRun(
      [](CCondenser& sheet) { SwitchToPlainFin(sheet, {"3", "16.0", "12", "3", "14"}); });
  EXPECT_EQ(App().m_condFinType, 3);
  // By hand, in inches: the wires, 60 a side on both sides of each of the 10 tube legs, and the
  // bare tubes, 10 legs by 2 rows.
  const double pi = std::numbers::pi;
  const double wireAreaIn2 = pi * 0.06 * 10.0 * 60 * 10 * 2 + pi * 0.1875 * 14.2 * 10 * 2;
  EXPECT_NEAR(wire.airSideAreaM2, wireAreaIn2 * 0.0254 * 0.0254, 1e-3);
  EXPECT_GT(plate.airSideAreaM2, 1.5 * wire.airSideAreaM2);
  EXPECT_GT(plate.uaOut, wire.uaOut);
  EXPECT_LT(plate.condensingK, wire.condensingK - 0.5);
  EXPECT_LT(plate.outcome.energy.compressor, wire.outcome.energy.compressor);
}

// What limits a coil's condensing zone, and how much it condenses by the effectiveness method
// with its zone UA and its share of the air.
struct CondensingZone {
  double filmPerLength;  // refrigerant film conductance per tube length, W/(m K)
  double airPerLength;   // air side, W/(m K)
  double handTwoPhaseHeat;  // kJ/h
  double twoPhaseHeat;
  double refrigerantHeat;  // kJ/h, from the state points
  double airHeat;
  double fractionSum;
};

CondensingZone CondensingZoneOf(const SampleRun& run) {
  const CCycleSolver& s = run.solver;
  const CCondenserModel& c = s.m_condenser;
  constexpr double kMPerFt = 0.3048;
  constexpr double kWPerMKPerBtuHFtF = 1.730735;
  CondensingZone z;
  z.filmPerLength =
      c.m_rating.hTwoPhase * std::numbers::pi * c.m_geometry.insideDiameter * kMPerFt;
  z.airPerLength = c.m_geometry.uaOut / c.m_geometry.tubeLength * kWPerMKPerBtuHFtF;
  // The air warms at most 1 % as much as the condensing refrigerant would: counterflow
  // effectiveness at a capacity ratio of 0.01.
  const double cZone = s.m_condAirCapacity * s.m_condFracTwoPhase;
  const double ntu = 3.6 * s.m_condUTwoPhase * s.m_condArea * s.m_condFracTwoPhase / cZone;
  const double r = 0.01;
  const double e = std::exp(-ntu * (1 - r));
  const double effectiveness = (1 - e) / (1 - r * e);
  z.handTwoPhaseHeat = effectiveness * cZone * (s.m_T[SP_COND_SAT_VAPOR] - s.m_condAirIn);
  z.twoPhaseHeat = s.m_condQTwoPhase;
  z.refrigerantHeat = s.m_massFlow * (s.m_h[SP_COND_INLET] - s.m_h[SP_COND_OUTLET]);
  z.airHeat = s.m_condAirCapacity * (s.m_condAirOut - s.m_condAirIn);
  z.fractionSum = s.m_condFracDesuperheat + s.m_condFracTwoPhase + s.m_condFracSubcool;
  return z;
}

// A small plate-fin coil of two circuits has twice the wire coil's area and three times its
// air-side conductance, yet condenses hotter: its refrigerant, split over two 3/8 in circuits,
// flows at about 7 kg/(m2 s), and the condensing film, not the air, limits the coil. The wire
// coil's one 3/16 in circuit carries about 93 kg/(m2 s), and there the air side limits.
TEST_F(CondenserRun, SmallTwoCircuitPlateFinCoilIsLimitedByItsCondensingFilm) {
  CondensingZone wireZone{};
  CondensingZone plateZone{};
  const CondenserRunResult wire = EditAndRun(
      SwitchToWireAndTube, [&](const SampleRun& run) { wireZone = CondensingZoneOf(run); });
  const CondenserRunResult plate = EditAndRun(
      [](CCondenser& sheet) { SwitchToPlainFin(sheet, {"2", "14.2", "10", "2", "12"}); },
      [&](const SampleRun& run) { plateZone = CondensingZoneOf(run); });
  EXPECT_GT(plate.airSideAreaM2, 2 * wire.airSideAreaM2);
  EXPECT_GT(plate.uaOut, 2.5 * wire.uaOut);
  EXPECT_GT(plate.condensingK, wire.condensingK + 2.0);

  EXPECT_LT(plateZone.filmPerLength, plateZone.airPerLength / 3);
  EXPECT_GT(wireZone.filmPerLength, 2 * wireZone.airPerLength);
  for (const CondensingZone& z : {wireZone, plateZone}) {
    EXPECT_NEAR(z.twoPhaseHeat, z.handTwoPhaseHeat, 0.01 * z.handTwoPhaseHeat);
    EXPECT_NEAR(z.airHeat, z.refrigerantHeat, 0.005 * z.refrigerantHeat);
    EXPECT_NEAR(z.fractionSum, 1.0, 1e-9);
  }
}

}  // namespace
