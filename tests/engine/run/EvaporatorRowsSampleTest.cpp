#include <gtest/gtest.h>

#include "core/CabinetTypes.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

// The upright sample with its evaporator one to twelve rows deep, for each fin type: every run
// converges within the default pass limit, and each row added gives more capacity, so the
// compressor runs less and the daily energy never rises.
TEST(EvaporatorRowsSample, MoreRowsConvergeAndNeverUseMoreEnergy) {
  for (int fin = 0; fin <= 2; ++fin) {
    double previous = 0;
    for (int rows = 1; rows <= 12; ++rows) {
      SampleRun run(CabinetType::uprightCoilHousing);
      ASSERT_TRUE(run.readOk);
      App().m_uprightFinType = fin;
      App().m_evapRowsDeep = rows;
      const RunOutcome out = run.Run();
      ASSERT_TRUE(out.Succeeded()) << "fin " << fin << " rows " << rows << " result "
                                   << out.lowerResult;
      const double energy = out.energy.Total();
      if (rows > 1) {
        EXPECT_LE(energy, previous * (1 + 1e-4)) << "fin " << fin << " rows " << rows;
      }
      previous = energy;
    }
  }
}

}  // namespace
