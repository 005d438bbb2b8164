// What the lower- and upper-loop condenser models share: their members and the rating itself.
// Each model only chooses which document fields it reads and which results it writes.
#pragma once

#include "engine/HeatExchangerCorrelations.h"

class CAnalysisApp;
class CCycleDoc;
struct CondenserDesign;
struct CondenserResultFields;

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

  static void FinFactors(int fin, const PlateFinInputs& in, double* j, double* f) {
    PlateFinFactors(fin, in, j, f);
  }

 protected:
  int Rate(const CondenserDesign& design, const CondenserResultFields& out, double tCond,
           double pCond, double molarFlow);
};
