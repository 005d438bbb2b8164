// A bottle cooler edited on its evaporator pages runs without windows, and the results move as
// physics says: a larger exit superheat leaves less of the coil for evaporation, so the
// evaporating temperature falls and the compressor works more; more fan power is more fan
// energy and more heat for the cycle to remove. The coil typed on the tube and fin pages is the
// coil the run rates: its areas and conductance match a hand calculation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/CabinetTypes.h"
#include "platform/ui/Prompts.h"
#include "systeminput/EvaporatorSheets.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

using ChestSheet = CChest;

struct RunResult {
  RunOutcome outcome;
  double evaporatingK;
};

class EvaporatorRun : public SheetFixture {
 protected:
  // Opens the sample, lets the user type on the design page and finish, then runs.
  RunResult EditAndRun(const std::function<void(CChestDef&)>& typing) {
    SampleRun run(CabinetType::bottleCooler);
    EXPECT_TRUE(run.readOk);
    const WizardOutcome sheet = Run<ChestSheet>([typing](ChestSheet& sheet) {
      typing(sheet.m_chestDef);
      for (int k = 0; k < 2; ++k) PressAndSettle(sheet, ID_WIZNEXT);
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    EXPECT_EQ(sheet.result, ID_WIZFINISH);
    const RunOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.Succeeded()) << RunStopMessage(outcome.stopCode);
    return {outcome, run.solver.m_tEvap};
  }
};

TEST_F(EvaporatorRun, SuperheatAndFanPowerMoveTheResultsTheWayPhysicsSays) {
  const RunResult base = EditAndRun([](CChestDef& page) {
    TypeInto(page, 1731, "3.0");
    TypeInto(page, 1736, "9.4");
  });
  const RunResult superheat = EditAndRun([](CChestDef& page) {
    TypeInto(page, 1731, "12.0");
    TypeInto(page, 1736, "9.4");
  });
  const RunResult fans = EditAndRun([](CChestDef& page) {
    TypeInto(page, 1731, "3.0");
    TypeInto(page, 1736, "30");
  });

  EXPECT_LT(superheat.evaporatingK, base.evaporatingK - 0.05);
  EXPECT_GT(superheat.outcome.energy.compressor, base.outcome.energy.compressor);

  EXPECT_GT(fans.outcome.energy.fans, base.outcome.energy.fans);
  EXPECT_GT(fans.outcome.energy.compressor, base.outcome.energy.compressor);
  EXPECT_GT(fans.outcome.energy.Total(), base.outcome.energy.Total());
}

// Tube and plain-fin geometry as typed (inch-pound texts).
struct TypedCoil {
  int rowsNormal = 8;
  int rowsDeep = 3;
  double tubeOD = 0.375;      // in
  double rowWidth = 16.0;     // in
  double pitchNormal = 1.0;   // in
  double pitchDeep = 0.75;    // in
  double finThickness = 0.006;  // in
  double finsPerInch = 10.0;
  double finConductivity = 118.0;  // Btu/hr-ft-F
  double finnedFraction = 0.9;
};

std::string Text(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

TEST_F(EvaporatorRun, TypedCoilGivesTheHandCalculatedAreaAndConductance) {
  const TypedCoil c;
  SampleRun run(CabinetType::bottleCooler);
  ASSERT_TRUE(run.readOk);
  const WizardOutcome sheet = Run<ChestSheet>([&c](ChestSheet& sheet) {
    sheet.m_chestDef.PressButton(1733);  // plain fin
    PressAndSettle(sheet, ID_WIZNEXT);
    CTubeEvap& tube = sheet.m_coil.m_tube;
    ASSERT_EQ(sheet.GetActivePage(), &tube);
    TypeInto(tube, 2116, "2");
    TypeInto(tube, 1043, Text(c.tubeOD));
    TypeInto(tube, 1044, "0.016");
    TypeInto(tube, 1045, Text(c.rowWidth));
    TypeInto(tube, 1046, std::to_string(c.rowsNormal));
    TypeInto(tube, 1047, Text(c.pitchNormal));
    TypeInto(tube, 1048, std::to_string(c.rowsDeep));
    TypeInto(tube, 1049, Text(c.pitchDeep));
    PressAndSettle(sheet, ID_WIZNEXT);
    CPlainFin& fin = sheet.m_coil.m_plainFin;
    ASSERT_EQ(sheet.GetActivePage(), &fin);
    TypeInto(fin, 1050, Text(c.finThickness));
    TypeInto(fin, 2005, Text(c.finsPerInch));
    TypeInto(fin, 1052, Text(c.finConductivity));
    TypeInto(fin, 1053, Text(c.finnedFraction));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  ASSERT_EQ(sheet.result, ID_WIZFINISH);
  const RunOutcome outcome = run.Run();
  ASSERT_TRUE(outcome.Succeeded()) << RunStopMessage(outcome.stopCode);

  // By hand, in feet: the tubes' bare length between the fins, and both faces of the fin
  // plates less the tube holes.
  const double pi = std::numbers::pi;
  const double ft = 1.0 / 12.0;
  const double od = c.tubeOD * ft;
  const double width = c.rowWidth * ft;
  const double finned = c.finnedFraction * width;
  const double finPitch = ft / c.finsPerInch;
  const double t = c.finThickness * ft;
  const double pn = c.pitchNormal * ft;
  const double pd = c.pitchDeep * ft;
  const int tubes = c.rowsNormal * c.rowsDeep;
  const double tubeArea = pi * od * tubes * (finned * (1 - t / finPitch) + width - finned);
  const double finArea = 2 * (finned / finPitch) * (pn * pd - pi * od * od / 4) * tubes;
  const double ft2PerM2 = 1 / (0.3048 * 0.3048);

  const CEvaporatorModel& evaporator = run.solver.m_evaporator;
  EXPECT_NEAR(evaporator.m_areaM2, (tubeArea + finArea) / ft2PerM2, 1e-6 * evaporator.m_areaM2);

  // The fin efficiency of a circular fin of half the diagonal pitch, from the convective part
  // of the air-side coefficient (the radiative part at the air and evaporating temperatures taken
  // off), and the conductance it gives.
  const double btuPerW = 1 / 5.678263;  // Btu/(hr ft2 F) per W/(m2 K)
  const EvaporatorRating& rating = evaporator.m_rating;
  const double airR = run.doc.m_tempLowCompartmentK * 1.8;
  const double tubeR = run.solver.m_tEvap * 1.8;
  const double hRad = 1.713e-9 * 0.2 * (airR * airR + tubeR * tubeR) * (airR + tubeR);
  const double hOut = rating.hAir * btuPerW - hRad;
  const double mr = 0.5 * std::hypot(pn, pd) * std::sqrt(2 * hOut / (c.finConductivity * t));
  const double efficiency = std::tanh(mr) / mr;
  EXPECT_NEAR(rating.finEfficiency, efficiency, 0.005);
  const double uaHand = rating.hAir * btuPerW * (efficiency * finArea + tubeArea);  // Btu/(hr F)
  EXPECT_NEAR(evaporator.m_geometry.uaOut, uaHand, 0.005 * uaHand);
  EXPECT_GT(rating.finEfficiency, 0.5);
  EXPECT_LT(rating.finEfficiency, 1.0);
}

}  // namespace
