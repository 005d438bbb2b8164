/*
 * Turns a solver loop's integer result into what the user is shown: a message text, and whether
 * the iteration report goes with it. Both functions depend on the code alone and keep no state, so
 * they can be called in any order. They are separate lists, so a new failure code has to be
 * considered in each. A code may well have a message but no report, as SOLVE_PROPERTY_ERROR does.
 */
#include "engine/cycle/SolverResult.h"

// Pass counts are positive and match none of these codes, so a converged run gives false.
bool SolverResultWantsIterationReport(int code) {
  return code == SOLVE_NO_SOLUTION || code == SOLVE_ABORTED || code == SOLVE_COIL_TOO_SMALL ||
         code == SOLVE_COND_TOO_HOT;
}

// Returns the text by value, with line breaks as \r\n inside it. Each enumerator of SolverResult
// has its own case.
std::string SolverResultMessage(int code) {
  // The switch is on a plain int, so the compiler cannot warn when a new enumerator has no case;
  // it would quietly fall to the empty default.
  switch (code) {
    case SOLVE_NO_SOLUTION:
      return "   Unable to find a solution    \r\n"
             "   Please check the input data";
    case SOLVE_ABORTED:
      return "   The solution is aborted.  Pleaser review the cycle parametes.    ";
    // Also the text for a discharge out of range, because StateFailureCode reports that under this
    // same code.
    case SOLVE_COIL_TOO_SMALL:
      return "   The evaporator or condenser is too small.  Solution aborted.    ";
    case SOLVE_EVAP_IMBALANCE:
      return "   The evaporator sizes are imbalanced,and the fresh food section will be "
             "overchilled    \r\n"
             "   To prevent this, reduce the size of the fresh food section cold plate    ";
    case SOLVE_COLD_PLATE_ERROR:
      return "   Error in definition of cold plate evaporator    \r\n"
             "   Calculated effectiveness greater than one    ";
    case SOLVE_COND_ZERO_ELEMENT:
      return "   Error in condenser data.  One or more elements has zero value    .\r\n"
             "   Please review and correct the condenser design data.    ";
    case SOLVE_EVAP_ZERO_ELEMENT:
      return "   Error in evaporator data.  One or more elements has zero value   .\r\n"
             "   Please review and correct the evaporator design data.    ";
    case SOLVE_COND_TOO_HOT:
      return "   The condenser temperature is too high.  Review the cycle parameters.    ";
    case SOLVE_EVAP_PRESSURE_DROP:
      return "   Excessive pressure drop in evaporator.  This normally results from     \r\n"
             "   too long a refrigerant tubing or too small a tube diameter.  Please      \r\n"
             "   review the evaporator design.    ";
    case SOLVE_COND_PRESSURE_DROP:
      return "   Excessive pressure drop in condenser.  This normally results from     \r\n"
             "   too long a refrigerant tubing or too small a tube diameter.  Please    \r\n"
             "   review the condenser design.    ";
    case SOLVE_EVAP_DATA_FAULT:
      return "   Faulty evaporator data: one or more design parameters has value 0    ";
    case SOLVE_COND_DATA_FAULT:
      return "   Faulty condenser data: one or more design parameters has value 0    ";
    case SOLVE_COND_UNBALANCED:
      return "   The condenser cannot reject the heat of the cycle: the heat of its air    \r\n"
             "   and of the refrigerant do not balance.    \r\n"
             "   Please review the condenser design and its air flow.    ";
    case SOLVE_EVAP_UNBALANCED:
      return "   The evaporator cannot take up the heat of the cycle: the heat of its air    \r\n"
             "   and of the refrigerant do not balance.    \r\n"
             "   Please review the evaporator design and its air flow.    ";
    case SOLVE_MAP_RANGE:
      return "   The operating point lies outside the compressor map.    \r\n"
             "   Please extend the map or choose one for these temperatures.    ";
    // StateFailureCode gives this code for state failures other than a discharge out of range.
    case SOLVE_PROPERTY_ERROR:
      return "   The refrigerant properties could not be computed.  Solution aborted.    ";
    // A pass count such as 12, a 0, or the unassigned -6 ends here, so an empty string means there
    // is nothing to show and does not by itself prove convergence.
    default:
      return {};
  }
}
