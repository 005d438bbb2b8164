// Input files may hold any count; the checks before a run stop one the engine cannot take and
// open the section that holds it.
#include <gtest/gtest.h>

#include <climits>

#include "core/CabinetTypes.h"
#include "engine/run/InputChecks.h"
#include "tests/engine/RunSequenceFixture.h"

namespace {

TEST(InputChecksCounts, ACountOutsideTheEnginesRangeStopsTheRunInItsSection) {
  struct Case {
    int CAnalysisApp::*field;
    int value;
    int section;
  };
  const Case cases[] = {
      {&CAnalysisApp::m_condRowsAlongFlow, -7, 9},
      {&CAnalysisApp::m_wireCount, INT_MAX, 9},
      {&CAnalysisApp::m_evapRowsDeep, INT_MIN, 8},
      {&CAnalysisApp::m_evapCircuits, 10001, 8},
      {&CAnalysisApp::m_maxIterations, -5, 12},
      {&CAnalysisApp::m_antiSweatEstOpenings2, -1, 6},
      {&CAnalysisApp::m_microChannelsFF, 1 << 30, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SampleRun run(CabinetType::uprightCoilHousing);
    ASSERT_TRUE(run.readOk);
    App().*c.field = c.value;
    PrepareModel(run.doc, run.loads, 1);
    const InputCheckOutcome checks = RunInputChecks(App(), run.doc, run.loads);
    EXPECT_EQ(checks.code, 61);
    EXPECT_EQ(checks.section, c.section);
    EXPECT_NE(InputCheckMessage(61).find("10000"), std::string::npos);
  }
  // Door sections beyond any cabinet reach the door checks without overflow.
  SampleRun run(CabinetType::uprightCoilHousing);
  App().m_doorSections = INT_MIN;
  PrepareModel(run.doc, run.loads, 1);
  EXPECT_TRUE(RunInputChecks(App(), run.doc, run.loads).Failed());
}

}  // namespace
