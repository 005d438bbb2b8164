/*
 * Copies one state into six parallel arrays at one index, which must lie within 0 to 14.
 */
#include "engine/cycle/StatePoint.h"

void StoreStatePoint(StatePointTable& table, int point, const RefrigStateValues& state,
                     double molarMass) {
  table.m_T[point] = state.T;
  table.m_P[point] = state.P;
  table.m_h[point] = state.h;
  table.m_s[point] = state.s;
  table.m_rho[point] = state.D * molarMass;
  table.m_x[point] = state.q;
}
