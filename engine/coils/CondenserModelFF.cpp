/*
 * Rates the upper loop's condenser from inputs read afresh from the document on each call.
 */
#include "engine/coils/CondenserModelFF.h"

#include "engine/coils/CoilResult.h"

int CCondenserModelFF::Solve(int, double tCond, double pCond, double molarFlow) {
  if (m_pDoc == nullptr) return COIL_COND_DATA_FAULT;
  return Rate(CondenserDesignOf(*m_pDoc, kUpperCondenser), tCond, pCond, molarFlow);
}
