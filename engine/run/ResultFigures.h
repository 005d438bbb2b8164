// The figures of a run's results that the reports on screen and the results workbook show, so
// that both always show the same numbers.
#pragma once

#include <array>
#include <string>

#include "engine/cycle/CycleSolver.h"
#include "engine/run/RunSequenceEnergy.h"

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;

inline constexpr int kLoadLines = 12;

// The Summary's load lines, as SummaryColumn::loads holds them.
inline constexpr std::array<const char*, kLoadLines> kSummaryLoadLabels = {
    "Wall and Closed Door Loads", "Thermal Break and Gasket Loads", "Door Opening Loads",
    "Frosting Loads",             "Electric Defrost",               "Penetrations",
    "Fan Heat",                   "Accessories",                    "Electric Antisweat",
    "Refrigerant Line Antisweat", "Glass Door Antisweat",           "Ambient to Coldwall, Increment"};

// One number column of the Summary: a section and its loop.
struct SummaryColumn {
  double setPoint = 0;
  std::array<double, kLoadLines> loads{};  // W, "Wall and Closed Door Loads" to the cold wall
  double capacity = 0;                     // W
  double massFlow = 0;                     // kg/h
  double copSteady = 0;
  double copCycling = 0;
  double duty = 0;
  DailyEnergy energy;
  double TotalLoad() const {
    double sum = 0;
    for (double v : loads) sum += v;
    return sum;
  }
};

// Section 0 is the single or lower section, 1 the upper section of the over / under model.
SummaryColumn SummaryFigures(const CAnalysisApp& app, const CCycleDoc& doc, const CCabinetLoads& q,
                             const CCycleSolver& v, int s);

struct CycleLoopView {
  const double *T, *P, *h, *s, *rho, *x;
  double massFlow, capacity, condHeat, shellHeat, mapCapacity, power, pressureRatio, isentropic;
  int refrigerant;
};

CycleLoopView CycleLoopFigures(const CCycleDoc& doc, const CCycleSolver& v, bool upper);
// g/mol of a refrigerant index; 0 for an index outside the table.
double MolarMassOf(const CCycleDoc& doc, int index);

struct DetailsLoop {
  int loopIterations, condIterations, evapIterations;
  double capacityMult, powerMult, speedMult, hxDutyMax, hxDuty;
  double fe, fc;  // UA multipliers of evaporator and condenser
  double evapAreaModel, condAreaModel, evapArea, condArea, evapLength, condLength;
  double evapAirflow, condAirflow, evapAirCapacity, condAirCapacity;
  double evapAirIn, condAirIn, evapAirOut, condAirOut;  // C
  double evapFracSuperheat, evapFracTwoPhase, condFracDesuperheat, condFracTwoPhase,
      condFracSubcool;
  double evapUMean, condUMean;
  const double* T;
  const EvaporatorRating* evap;
  const CondenserRating* cond;
  int evapUser, condUser;
  // Mean refrigerant temperatures (C) over the regimes of each coil.
  double EvaporatorMeanTemperature() const;
  double CondenserMeanTemperature() const;
  // From the coils' stored coefficients, not divided by the UA multipliers.
  double EvaporatorNtu() const;
  double CondenserNtu() const;
};

DetailsLoop DetailsLoopFigures(const CAnalysisApp& app, const CCycleDoc& d, const CCycleSolver& v,
                               bool upper);

// The condenser's kind by its configuration, fin type and user air-side flag.
std::string CondenserKindText(int config, int finType, int userAirSide);

// A loop's evaporator as the run models it: the fin of its cabinet type's own page, an air side
// given directly, or a cold wall. The report names the upper evaporator's fin without "Tube and",
// the results workbook with it.
std::string EvaporatorKindText(const CAnalysisApp& app, const CCycleDoc& doc, bool upper,
                               bool tubeWordsForUpper);
