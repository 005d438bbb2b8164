#include "calculators/BreakerEstimate.h"

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "engine/doorframe/ThermalBreakBottleCooler.h"

BreakerEstimate EstimateBreakerHeat(const CAnalysisApp& app, const BreakerSizes& sizes) {
  BottleBreakerInputs in;
  in.breakerThickness = sizes.breakerThickness;
  in.ledgeDepth = sizes.ledgeDepth;
  in.bracketThickness = sizes.bracketThickness;
  in.bracketHeight = sizes.bracketHeight;
  in.standoffHeight = sizes.standoffHeight;
  in.breakerConductivity = sizes.conductivity;
  in.tCabinetF = ParseNumber(app.m_tempLowCompartment);
  in.tRoomF = ParseNumber(app.m_tempRoom);
  const BottleBreakerResult r = ComputeBottleBreakerHeat(in);
  return {r.error, r.heatLeak, r.antiSweatFraction};
}
