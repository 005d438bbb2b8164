/*
 * Rates the single or lower loop's evaporator. The design is gathered from the document, a cold
 * wall first has its panels worked out into m_coldWall, and the shared Rate then turns the design
 * into m_rating.
 */
#include "engine/coils/EvaporatorModel.h"

#include "core/AnalysisApp.h"
#include "engine/coils/CoilResult.h"

int CEvaporatorModel::Solve(int section, double tEvap, double pSuction, double molarFlow) {
  if (m_pDoc == nullptr || m_pApp == nullptr) return COIL_EVAP_DATA_FAULT;
  const EvaporatorDesign design = EvaporatorDesignOf(
      *m_pApp, *m_pDoc, kLowerEvaporator, section == 0 ? Compartment::Low : Compartment::Medium,
      m_inletQuality);
  // Must run before Rate, which takes the tube length, areas and heat of a cold wall from
  // m_coldWall.
  if (design.kind == EvaporatorKind::InteriorColdWall && InteriorCoilColdWall(tEvap) == 0) {
    return COIL_COLD_PLATE_ERROR;
  }
  if (design.kind == EvaporatorKind::MilkColdWall && MilkCoolerColdWall(tEvap) == 0) {
    return COIL_COLD_PLATE_ERROR;
  }
  return Rate(design, tEvap, pSuction, molarFlow);
}

int CEvaporatorModel::InteriorCoilColdWall(double tEvap) {
  if (m_pDoc == nullptr) return 0;
  return RateColdWall(InteriorCoilColdWallOf(*m_pDoc, m_coldWallUA), tEvap, m_coldWall) ? 1 : 0;
}

int CEvaporatorModel::MilkCoolerColdWall(double tEvap) {
  if (m_pDoc == nullptr) return 0;
  return RateColdWall(MilkCoolerColdWallOf(*m_pDoc, m_coldWallUA), tEvap, m_coldWall) ? 1 : 0;
}
