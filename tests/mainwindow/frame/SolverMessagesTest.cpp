// A run that ends with a solver failure code tells the user that code's message.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "engine/cycle/SolverResult.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// A run of the upright sample that ends with a solver code shows the code's text in an error
// box and is marked as without a solution.
TEST_F(RunControlFixture, ARunEndingWithASolverCodeShowsItsMessage) {
  struct Case {
    int code;
    std::function<void()> spoil;
    bool namesMap;  // the text ends naming the loop's map
  };
  const std::vector<Case> cases = {
      // A condenser of five times the conductance in little air: its air would leave hotter
      // than the refrigerant enters.
      {SOLVE_COND_UNBALANCED,
       [] {
         App().m_condUAMult = "5";
         App().m_condAirFlow = "25";
       },
       false},
      // Little condenser air lifts the condensing temperature past the map's top.
      {SOLVE_MAP_RANGE, [] { App().m_condAirFlow = "20"; }, true},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
    c.spoil();
    m_prompts.m_messages.clear();
    BeginSimulation();
    EXPECT_EQ(Run().m_lastOutcome.lowerResult, c.code);
    ASSERT_FALSE(m_prompts.m_messages.empty()) << c.code;
    const MessageBoxRecord& box = m_prompts.m_messages.back();
    const std::string map = c.namesMap ? "\r\n   Compressor map: " + App().m_mapFile + "   " : "";
    EXPECT_EQ(box.text, SolverResultMessage(c.code) + map) << c.code;
    EXPECT_EQ(box.Icon(), static_cast<UINT>(MB_ICONERROR)) << c.code;
    EXPECT_TRUE(Run().m_lastOutcome.noSolution) << c.code;
  }
}

}  // namespace
