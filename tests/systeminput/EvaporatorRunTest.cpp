// A bottle cooler edited on its evaporator pages runs without windows, and the results move as
// physics says: a larger exit superheat leaves less of the coil for evaporation, so the
// evaporating temperature falls and the compressor works more; more fan power is more fan
// energy and more heat for the cycle to remove.
#include <gtest/gtest.h>

#include <functional>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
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
    SampleRun run(5);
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

}  // namespace
