// What the lower- and upper-loop evaporator models share: their members and the rating itself.
// Each model only chooses which inputs it reads and which results it writes.
#pragma once

#include "engine/coils/EvaporatorModelAirSide.h"
#include "engine/coils/EvaporatorModelColdWall.h"
#include "engine/coils/EvaporatorModelMarch.h"
#include "engine/coils/HeatExchangerCorrelations.h"
#include "engine/coils/HeatExchangerRefrigerant.h"

class CAnalysisApp;
class CCycleDoc;

// Results of one rating, in the units of the application's evaporator fields. The model keeps
// them in m_rating; the coil set-up and the reports read them from there.
struct EvaporatorRating {
  double areaEff = 0;  // m2
  double finEfficiency = 0;
  double insideArea = 0;  // m2
  double uSuperheat = 0;  // W/(m2 K), with the UA multiplier
  double uTwoPhase = 0;
  double hAir = 0;  // W/(m2 K)
  double hSuperheat = 0;
  double hTwoPhase = 0;
  // kPa across the coil, which is one circuit's drop, the zone's scaled to the whole circuit;
  // with the multiplier.
  double dpSuperheat = 0;
  double dpTwoPhase = 0;
  double dpTotal = 0;
  int complete = 1;  // 0 when the tube ran out before the refrigerant evaporated
  double exitQuality = 0;
  // Cold wall only.
  double coldPlateArea = 0;        // effective panel area, m2
  double coldPlateTubeLength = 0;  // m
  double coldPlateHeat = 0;        // kJ/h
};

class CEvaporatorModelBase {
 public:
  CAnalysisApp* m_pApp = nullptr;
  CCycleDoc* m_pDoc = nullptr;
  // By RefrigerantIndex: [0..29] molar mass (kg/kmol), [30..59] critical pressure (kPa).
  double m_propTable[60] = {};

  // Of the last call, for the solver: total tube length (ft), air flow (L/s, 0 for a cold
  // wall), total air-side area (m2).
  double m_airflow = 0;
  double m_tubeLength = 0;
  double m_areaM2 = 0;

  // Set by the solver before each call: the evaporator inlet quality (0.3 at the start of a
  // run, then the quality of state point 11) and the cold wall's room-to-refrigerant
  // conductance (W/K).
  double m_inletQuality = 0.3;
  double m_coldWallUA = 0;

  // Working values of the last call.
  SaturatedRefrigerant m_saturated;
  EvaporatorCoilGeometry m_geometry;
  ColdWallResult m_coldWall;
  EvaporatingMarchResult m_march;  // of one circuit
  EvaporatorRating m_rating;

  // Colburn j of evaporator fin code 0 plain, 1 smooth wavy, 2 herringbone.
  static void FinFactors(int code, const PlateFinInputs& in, double* j) {
    EvaporatorFinFactors(code, in, j);
  }

 protected:
  // Rates the evaporator of `design` into m_rating; a cold wall uses m_coldWall. Returns 0,
  // COIL_EVAP_DATA_FAULT (nothing rated), COIL_PROPERTY_ERROR, or COIL_EVAP_PRESSURE_DROP
  // (rated, drop above a quarter of pSuction).
  int Rate(const EvaporatorDesign& design, double tEvap, double pSuction, double molarFlow);
};
