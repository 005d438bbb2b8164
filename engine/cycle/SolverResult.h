// The result of one solver loop: a positive count of outer passes when the loop converged,
// or one of the failure codes below.
#pragma once

#include <string>

enum SolverResult : int {
  SOLVE_NO_SOLUTION = -1,          // outer pass limit exceeded
  SOLVE_ABORTED = -2,              // Escape pressed during the run
  SOLVE_COIL_TOO_SMALL = -3,       // evaporating below 200 K, or a discharge past the fluid
  SOLVE_EVAP_IMBALANCE = -4,       // kept for the message; no loop produces it
  SOLVE_COLD_PLATE_ERROR = -5,     // cold-plate effectiveness above one
  SOLVE_COND_ZERO_ELEMENT = -7,    // kept for the message; no loop produces it
  SOLVE_EVAP_ZERO_ELEMENT = -8,    // kept for the message; no loop produces it
  SOLVE_COND_TOO_HOT = -9,         // condensing temperature above its limit
  SOLVE_EVAP_PRESSURE_DROP = -10,  // refrigerant pressure drop exceeds the evaporator pressure
  SOLVE_COND_PRESSURE_DROP = -11,  // refrigerant pressure drop exceeds the condenser pressure
  SOLVE_EVAP_DATA_FAULT = -12,     // an evaporator design value is 0
  SOLVE_COND_DATA_FAULT = -13,     // a condenser design value is 0
  SOLVE_PROPERTY_ERROR = -14,      // a refrigerant state could not be computed
  SOLVE_COND_UNBALANCED = -15,     // the condenser coil cannot reject the refrigerant's heat
  SOLVE_EVAP_UNBALANCED = -16,     // the evaporator coil cannot take up the refrigerant's heat
  SOLVE_MAP_RANGE = -17,           // the operating point lies too far outside the compressor map
};

// True for the codes after which the run control appends the iteration report.
bool SolverResultWantsIterationReport(int code);

// The message shown for a failure code; empty for a pass count and for any code without one.
std::string SolverResultMessage(int code);
