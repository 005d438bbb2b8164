// The messages of the solver's failure codes, word for word as the user reads them after a run,
// with the iteration report where it belongs; one table of code, text and report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cycle/CycleSolver.h"
#include "engine/cycle/SolverResult.h"
#include "engine/run/RunSequence.h"

namespace {

// One row ties a code to what two functions must answer for it: SolverResultMessage the text,
// SolverResultWantsIterationReport the flag.
struct SolverMessageCase {
  int code;
  // Compared in full, so the leading and trailing blanks, the line ends and the spelling are all
  // part of what is expected.
  const char* text;
  bool iterationReport;  // the counters of the loop follow the text
};

// A code added to the solver gets its row here.
const std::vector<SolverMessageCase>& SolverMessageCases() {
  // Built once, at the first call, and kept until the program ends, so the reference handed out
  // stays valid in both tests.
  static const std::vector<SolverMessageCase> cases = {
      {-1, "   Unable to find a solution    \r\n   Please check the input data", true},
      {-2, "   The solution is aborted.  Pleaser review the cycle parametes.    ", true},
      {-3, "   The evaporator or condenser is too small.  Solution aborted.    ", true},
      {-4,
       "   The evaporator sizes are imbalanced,and the fresh food section will be overchilled    "
       "\r\n   To prevent this, reduce the size of the fresh food section cold plate    ",
       false},
      {-5,
       "   Error in definition of cold plate evaporator    \r\n   Calculated effectiveness greater "
       "than one    ",
       false},
      {-7,
       "   Error in condenser data.  One or more elements has zero value    .\r\n   Please review "
       "and correct the condenser design data.    ",
       false},
      {-8,
       "   Error in evaporator data.  One or more elements has zero value   .\r\n   Please review "
       "and correct the evaporator design data.    ",
       false},
      {-9, "   The condenser temperature is too high.  Review the cycle parameters.    ", true},
      {-10,
       "   Excessive pressure drop in evaporator.  This normally results from     \r\n   too long "
       "a refrigerant tubing or too small a tube diameter.  Please      \r\n   review the "
       "evaporator design.    ",
       false},
      {-11,
       "   Excessive pressure drop in condenser.  This normally results from     \r\n   too long a "
       "refrigerant tubing or too small a tube diameter.  Please    \r\n   review the condenser "
       "design.    ",
       false},
      {-12, "   Faulty evaporator data: one or more design parameters has value 0    ", false},
      {-13, "   Faulty condenser data: one or more design parameters has value 0    ", false},
      {-14, "   The refrigerant properties could not be computed.  Solution aborted.    ", false},
      {-15,
       "   The condenser cannot reject the heat of the cycle: the heat of its air    \r\n   and of "
       "the refrigerant do not balance.    \r\n   Please review the condenser design and its air "
       "flow.    ",
       false},
      {-16,
       "   The evaporator cannot take up the heat of the cycle: the heat of its air    \r\n   and "
       "of the refrigerant do not balance.    \r\n   Please review the evaporator design and its "
       "air flow.    ",
       false},
      {-17,
       "   The operating point lies outside the compressor map.    \r\n   Please extend the map or "
       "choose one for these temperatures.    ",
       false},
  };
  return cases;
}

// The iteration report as the user reads it, put together by hand from the counters.
std::string HandReport(const std::string& text, int loops, int condenser, int evaporator,
                       const std::string& error, bool evapDropSpecified) {
  // The two line ends in a row leave an empty line between the message and the counters. The error
  // comes in as finished text, so that the expected rounding is written out in the test and not
  // computed by the code it checks.
  std::string report = text + "\r\n" + "\r\n   Loop iterations:        \t\t" +
                       std::to_string(loops) + "\r\n   Condenser iterations:   \t\t" +
                       std::to_string(condenser) + "\r\n   Evaporator iterations:   \t\t" +
                       std::to_string(evaporator) + "\r\n   Loop convergence error:\t\t" + error +
                       " C" + "\r\n\r\n   Check the evaporator area or increase the tolerance     ";
  // This line follows the advice on area and tolerance and appears just when the evaporator
  // pressure drop was specified.
  if (evapDropSpecified) report += "\r\n   or reduce the specified evaporator pressure drop    ";
  return report;
}

TEST(SolverMessages, EveryFailureCodeReadsAsWrittenWithItsReport) {
  // No run takes place: the counters are set by hand, which lets every code be checked without a
  // model that fails in that way.
  CCycleSolver solver;
  // Three different counts, 7, 2 and 20, so that a report which swaps two of them doesn't match.
  solver.m_loopIterations = 7;
  solver.m_condIterations = 2;
  solver.m_evapIterations = 20;
  // Chosen to show the rounding: three decimals give 0.046, where cutting off would give 0.045.
  solver.m_loopError = 0.0456;
  for (const SolverMessageCase& c : SolverMessageCases()) {
    EXPECT_EQ(SolverResultMessage(c.code), c.text) << c.code;
    EXPECT_EQ(SolverResultWantsIterationReport(c.code), c.iterationReport) << c.code;
    // The codes -1, -2, -3 and -9 get past this line; each is then checked with and without the
    // specified pressure drop, eight reports in all.
    if (!c.iterationReport) continue;
    for (bool dropSpecified : {false, true}) {
      EXPECT_EQ(FormatIterationReport(c.text, solver, dropSpecified),
                HandReport(c.text, 7, 2, 20, "0.046", dropSpecified))
          << c.code;
    }
  }
}

TEST(SolverMessages, PassCountsAndUnknownCodesSayNothing) {
  // Positive codes, zero and the gap at -6 all have to give an empty text, so a caller can take an
  // empty message as nothing to report.
  for (int code : {1, 3, 30, 0, -6}) EXPECT_EQ(SolverResultMessage(code), "") << code;
  // Every code from -1 to -17 but -6 has its row above.
  for (int code = -1; code >= -17; --code) {
    // -6 has no row in the table and its message is empty, as checked above, so the search would
    // fail for it.
    if (code == -6) continue;
    bool listed = false;
    // The whole table is searched for each code, so the order of its rows doesn't matter. The
    // search covers -1 to -17; a code of -18 would need the loop's limit moved as well as a row.
    for (const SolverMessageCase& c : SolverMessageCases()) listed = listed || c.code == code;
    EXPECT_TRUE(listed) << code;
  }
}

}  // namespace
