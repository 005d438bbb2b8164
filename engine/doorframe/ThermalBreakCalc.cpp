/*
 * Connects the application's text fields to the bottle-cooler breaker calculation: numbers are
 * parsed from the model, solved for, and the two results are written back as text.
 */
#include "engine/doorframe/ThermalBreakCalc.h"

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "engine/doorframe/ThermalBreakBottleCooler.h"

std::string CBreakerHeatCalc::Run(CAnalysisApp& app) {
  BottleBreakerInputs in;
  in.breakerConductivity = ParseNumber(app.m_bottleBreakerConductivity);
  in.breakerThickness = ParseNumber(app.m_bottleBreakerThickness);
  in.ledgeDepth = ParseNumber(app.m_bottleLedgeDepth);
  in.bracketHeight = ParseNumber(app.m_bottleBracketHeight);
  in.bracketThickness = ParseNumber(app.m_bottleBracketThickness);
  in.standoffHeight = ParseNumber(app.m_bottleStandoffHeight);
  in.tCabinetF = ParseNumber(app.m_tempLowCompartment);
  in.tRoomF = ParseNumber(app.m_tempRoom);

  // Lengths go in as inches, since the grid builder itself divides by 12.
  const BottleBreakerResult result = ComputeBottleBreakerHeat(in);
  // This exit has to stay ahead of the assignments below, or a failed run would overwrite earlier
  // results.
  if (!result.error.empty()) return result.error;

  const std::string heat = FormatNumber(result.heatLeak, -3);
  const std::string fraction = FormatNumber(result.antiSweatFraction, -3);
  app.m_breakerHeatLower = heat;
  app.m_flangeEstimateHeatLeak = heat;
  app.m_antiSweatLowerFraction = fraction;
  app.m_antiSweatLowerCycleFraction = fraction;
  return {};
}
