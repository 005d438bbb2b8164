/*
 * Checks the mapping from solver result codes to user text: which codes have a message, the exact
 * wording of three of them, and which codes also ask for the iteration report.
 */
#include <gtest/gtest.h>

#include "engine/cycle/SolverResult.h"

namespace {

TEST(SolverResult, EveryFailureCodeHasItsMessageAndNothingElseHasOne) {
  for (int code = -13; code <= -1; ++code) {
    // Inside the failure range -6 is the one code without a text, so it must give an empty string.
    if (code == -6) {
      EXPECT_EQ(SolverResultMessage(code), "");
    } else {
      EXPECT_NE(SolverResultMessage(code), "") << code;
    }
  }
  // The named constants are checked as well, so one moved to a value without a text fails here.
  for (int code : {SOLVE_PROPERTY_ERROR, SOLVE_COND_UNBALANCED, SOLVE_EVAP_UNBALANCED,
                   SOLVE_MAP_RANGE}) {
    EXPECT_NE(SolverResultMessage(code), "") << code;
  }
  EXPECT_EQ(SolverResultMessage(12), "");
  EXPECT_EQ(SolverResultMessage(-114), "");
}

TEST(SolverResult, MessagesKeepTheirExactText) {
  // The padding spaces and the \r\n break are part of the comparison.
  EXPECT_EQ(SolverResultMessage(SOLVE_ABORTED),
            "   The solution is aborted.  Pleaser review the cycle parametes.    ");
  EXPECT_EQ(SolverResultMessage(SOLVE_NO_SOLUTION),
            "   Unable to find a solution    \r\n   Please check the input data");
  EXPECT_EQ(SolverResultMessage(SOLVE_COND_TOO_HOT),
            "   The condenser temperature is too high.  Review the cycle parameters.    ");
}

TEST(SolverResult, IterationReportFollowsOnlyTheLoopFailures) {
  for (int code : {-1, -2, -3, -9}) EXPECT_TRUE(SolverResultWantsIterationReport(code)) << code;
  for (int code : {-4, -5, -7, -8, -10, -11, -12, -13, 5}) {
    EXPECT_FALSE(SolverResultWantsIterationReport(code)) << code;
  }
}

}  // namespace
