// A bottle cooler whose condenser is switched on the condenser pages from a wire-and-tube
// condenser to a tube-and-plate-fin coil runs without windows: the plate-fin coil offers far more
// air-side area and conductance, so the refrigerant condenses closer to the room air and the
// compressor works less.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "systeminput/CondenserSheet.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

struct CondenserRunResult {
  RunOutcome outcome;
  double condensingK;
  double airSideAreaM2;
  double uaOut;
};

class CondenserRun : public SheetFixture {
 protected:
  CondenserRunResult EditAndRun(const std::function<void(CCondenser&)>& script) {
    SampleRun run(5);
    EXPECT_TRUE(run.readOk);
    App().m_cycleType = 0;
    const WizardOutcome sheet = Run<CCondenser>(script);
    EXPECT_EQ(sheet.result, ID_WIZFINISH);
    const RunOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.Succeeded()) << RunStopMessage(outcome.stopCode);
    const CCondenserModel& condenser = run.solver.m_condenser;
    return {outcome, run.solver.m_tCond, condenser.m_areaM2, condenser.m_geometry.uaOut};
  }
};

// Both condensers have the same fan and a similar frontal size (about 36 x 25 cm).
TEST_F(CondenserRun, PlateFinCoilCondensesCoolerThanWireAndTube) {
  const CondenserRunResult wire = EditAndRun([](CCondenser& sheet) {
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
  });
  const CondenserRunResult plate = EditAndRun([](CCondenser& sheet) {
    sheet.m_condDef.PressButton(1167);
    sheet.m_condDef.PressButton(1171);  // plain fin
    PressAndSettle(sheet, ID_WIZNEXT);
    CTubeData& tube = sheet.m_tubeData;
    TypeInto(tube, 2117, "2");
    TypeInto(tube, 1204, "0.375");
    TypeInto(tube, 1205, "0.016");
    TypeInto(tube, 1206, "16.0");
    TypeInto(tube, 1207, "12");
    TypeInto(tube, 1208, "1.0");
    TypeInto(tube, 1209, "3");
    TypeInto(tube, 1210, "0.866");
    TypeInto(tube, 1211, "0.9");
    PressAndSettle(sheet, ID_WIZNEXT);
    CCondFinPage& fin = sheet.m_fins.m_plain;
    ASSERT_EQ(sheet.GetActivePage(), &fin);
    TypeInto(fin, 1224, "0.006");
    TypeInto(fin, 1985, "14");
    TypeInto(fin, 1226, "118");
    TypeInto(fin, 1227, "0.95");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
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

}  // namespace
