// What the lower- and upper-loop condenser models share: their members and the rating itself.
// Each model only chooses which document fields it reads and which results it writes.
#pragma once

#include "engine/coils/CondenserModelAirSide.h"
#include "engine/coils/HeatExchangerCorrelations.h"
#include "engine/coils/HeatExchangerRefrigerant.h"

class CAnalysisApp;
class CCycleDoc;

// Results of one rating, in the units of the application's condenser fields. The model keeps
// them in m_rating; the coil set-up and the reports read them from there.
struct CondenserRating {
  // Written whenever the input check passes.
  double areaEff = 0;  // m2
  double finEfficiency = 0;
  double insideArea = 0;  // m2
  double uVapour = 0;     // W/(m2 K), with the UA multiplier
  double uTwoPhase = 0;
  double uLiquid = 0;
  double dpVapour = 0;  // kPa, with the pressure-drop multiplier
  double dpTwoPhase = 0;
  double dpLiquid = 0;
  double dpTotal = 0;
  int complete = 1;        // 0 when the tube ran out before the refrigerant condensed
  double exitQuality = 0;  // quality where the tube ran out
  // Written on success only.
  double ua = 0;    // W/K
  double hAir = 0;  // W/(m2 K)
  double hVapour = 0;
  double hTwoPhase = 0;
  double hLiquid = 0;
};

inline constexpr const char* kIncompleteCondensationWarning = "WARNING: Incomplete condensation";

class CCondenserModelBase {
 public:
  CAnalysisApp* m_pApp = nullptr;
  CCycleDoc* m_pDoc = nullptr;
  // By RefrigerantIndex: [0..29] molar mass (kg/kmol), [30..59] critical pressure (kPa).
  double m_propTable[60] = {};

  // Of the last call, for the solver: total tube length (ft), air flow (L/s), air-side area (m2).
  double m_tubeLength = 0;
  double m_airflow = 0;
  double m_areaM2 = 0;

  // Working values of the last call.
  SaturatedRefrigerant m_saturated;
  CondenserCoilGeometry m_geometry;
  CondenserRating m_rating;

  static void FinFactors(int fin, const PlateFinInputs& in, double* j, double* f) {
    PlateFinFactors(fin, in, j, f);
  }

 protected:
  // Rates the coil of `design` into m_rating. Returns 0, COIL_COND_DATA_FAULT (nothing rated),
  // COIL_PROPERTY_ERROR, or COIL_COND_PRESSURE_DROP (rated, drop above 20 % of pCond).
  int Rate(const CondenserDesign& design, double tCond, double pCond, double molarFlow);
};
