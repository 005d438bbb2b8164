// What the lower- and upper-loop evaporator models share: their members and the rating itself.
#pragma once

#include "engine/HeatExchangerCorrelations.h"

class CAnalysisApp;
class CCycleDoc;
struct EvaporatorDesign;
struct EvaporatorResultFields;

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

  // Colburn j of evaporator fin code 0 plain, 1 smooth wavy, 2 herringbone.
  static void FinFactors(int code, const PlateFinInputs& in, double* j) {
    EvaporatorFinFactors(code, in, j);
  }

 protected:
  int Rate(const EvaporatorDesign& design, const EvaporatorResultFields& out, double tEvap,
           double pSuction, double molarFlow);
};
