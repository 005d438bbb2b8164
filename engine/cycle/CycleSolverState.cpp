// The solver's refrigerant state calls, through its eight argument slots.
#include "core/CycleDoc.h"
#include "engine/coils/LoopSection.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/cycle/SolverResult.h"
#include "properties/RefrigState.h"

// Loads the five inputs into the first slots, runs the property routine and returns a copy of all
// eight slots. The slots are reused by the next call, so callers must work from the returned copy.
RefrigStateValues CCycleSolver::State(int kind, double T, double P, double D, double h, double s) {
  m_arg[0] = T;
  m_arg[1] = P;
  m_arg[2] = D;
  m_arg[3] = h;
  m_arg[4] = s;
  ++m_stateCalls;
  if (ComputeRefrigState(kind, m_stateArg[0], m_stateArg[1], m_stateArg[2], m_stateArg[3],
                         m_stateArg[4], m_stateArg[5], m_stateArg[6],
                         m_stateArg[7]) == REFRIG_STATE_FAILED) {
    // Only set here, never cleared, so one failed call stays visible after later calls succeed.
    // The values are still returned.
    m_stateFailed = true;
  }
  return {m_arg[0], m_arg[1], m_arg[2], m_arg[3], m_arg[4], m_arg[5], m_arg[6], m_arg[7]};
}

RefrigStateValues CCycleSolver::StateTP(double T, double P) {
  return State(STATE_TP, T, P, 0, 0, 0);
}

RefrigStateValues CCycleSolver::StatePH(double P, double h, double tGuess) {
  return State(STATE_PH, tGuess, P, 0, h, 0);
}

// A discharge out of range takes precedence over the general property error.
int CCycleSolver::StateFailureCode() const {
  return m_dischargeOutOfRange ? SOLVE_COIL_TOO_SMALL : SOLVE_PROPERTY_ERROR;
}

// An index outside the table gives 0 instead of reading past its end.
double CCycleSolver::LoopMolarMass() const {
  const int index = LoopSectionOf(m_runningLoop).Refrigerant(*m_pDoc);
  return index >= 0 && index < kRefrigerantTableSize ? m_molarMass[index] : 0.0;
}

void CCycleSolver::Store(int point, const RefrigStateValues& state) {
  StoreStatePoint(*this, point, state, LoopMolarMass());
}
