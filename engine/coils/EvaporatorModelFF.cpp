#include "engine/coils/EvaporatorModelFF.h"

#include "engine/coils/CoilResult.h"

int CEvaporatorModelFF::Solve(int, double tEvap, double pSuction, double molarFlow) {
  if (m_pDoc == nullptr) return COIL_EVAP_DATA_FAULT;
  return Rate(UpperEvaporatorDesign(*m_pDoc, m_inletQuality), tEvap, pSuction, molarFlow);
}
