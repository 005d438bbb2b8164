/*
 * Readies a solver for its runs: the constructor aims the state-call slots at the solver's own
 * argument array, and the cabinet loads are copied in one by one, so the passes work from the
 * solver's own fields.
 */
#include "engine/cycle/CycleSolver.h"

#include "engine/loads/CabinetLoadHandOver.h"

CCycleSolver::CCycleSolver() {
  for (int i = 0; i < 8; ++i) m_stateArg[i] = &m_arg[i];
}

bool CCycleSolver::AbortRequested() {
  return m_pAbortPoller != nullptr && m_pAbortPoller->AbortRequested();
}

void CCycleSolver::TakeCabinetLoads(const CabinetLoadHandOver& loads) {
  m_areaBack = loads.areaBack;
  m_areaFront = loads.areaFront;
  m_areaSides = loads.areaSides;
  m_areaTop = loads.areaTop;
  m_defrostPower = loads.defrostPower;
  m_loadTotal = loads.loadTotal;
  m_loadUpper = loads.loadUpper;
  m_doorFrost = loads.doorFrost;
  m_doorFrostUpper = loads.doorFrostUpper;
  m_defrostHeat = loads.elecAntiSweatHeat;
  m_defrostHeatUpper = loads.elecAntiSweatHeatUpper;
  // Index 0 is the single or lower section, 1 the upper, as in UpdateAfterPass.
  m_vaporAntiSweatHeat[0] = loads.vaporAntiSweatHeat;
  m_vaporAntiSweatHeat[1] = loads.vaporAntiSweatHeatUpper;
  m_doorOpenFraction[0] = loads.doorOpenFraction;
  m_doorOpenFraction[1] = loads.doorOpenFractionUpper;
}
