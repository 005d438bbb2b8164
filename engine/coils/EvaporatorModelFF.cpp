/*
 * Rates the upper loop's evaporator by gathering its design and passing it to the shared Rate; no
 * cold-wall step is needed, since its block never selects one.
 */
#include "engine/coils/EvaporatorModelFF.h"

#include "engine/coils/CoilResult.h"

int CEvaporatorModelFF::Solve(int, double tEvap, double pSuction, double molarFlow) {
  if (m_pDoc == nullptr || m_pApp == nullptr) return COIL_EVAP_DATA_FAULT;
  // The upper loop's coil cools the medium-temperature compartment.
  const EvaporatorDesign design =
      EvaporatorDesignOf(*m_pApp, *m_pDoc, kUpperEvaporator, Compartment::Medium, m_inletQuality);
  return Rate(design, tEvap, pSuction, molarFlow);
}
