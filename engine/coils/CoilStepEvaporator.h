// Evaporator coil steps of a cycle-solver pass: the fan-coil step (two-phase and superheat
// zones by effectiveness-NTU) and the cold-wall balance step. Units as the condenser step.
#pragma once

#include "engine/coils/CoilStepStatePoint.h"
#include "engine/coils/EvaporatorModelBase.h"

class CAnalysisApp;
class CCycleDoc;

// The coil codes of the evaporators. A fan coil's code is its family's first code plus its
// EvapFinType; a cold wall, which has no fan, has one code.
namespace EvaporatorCoilCode {
enum : int {
  none = 0,
  uprightFan = 1,  // the upright evaporator of the types that have it
  interiorCoilFan = 4,
  bottleCoolerFan = 7,
  milkCoolerFan = 10,
  lowerSectionFan = 13,  // the over / under model's
  upperSectionFan = 16,
  interiorColdWall = 19,
  milkColdWall = 20,
};
}  // namespace EvaporatorCoilCode

// The coil code of the loop's evaporator by cabinet type; none for a number that is no cabinet
// type.
int SelectEvaporatorCoilCode(const CAnalysisApp& app, const CCycleDoc& doc, int loop);

bool IsColdWallCoilCode(int code);

struct EvaporatorCoilSetUp {
  int loop = 0;
  bool coldWall = false;
  double dpTwoPhase = 0;  // full-area two-phase drop, kPa
  double uSuperheat = 0;  // the model's zone coefficients
  double uTwoPhase = 0;
  double area = 0;
  double airflow = 0;
  double fanHeat = 0;        // W, released in the cabinet
  double airInK = 0;         // compartment air of the loop
  double roomAirK = 0;       // room air, for the cold wall
  double coldPlateArea = 0;  // effective cold-wall panel area, m2
};

// Loads the coil of `code` from the last ratings of the lower and upper evaporator models
// (CEvaporatorModel::m_rating, CEvaporatorModelFF::m_rating) and the document; also sets the
// document's current evaporator fan efficiency of the loop. fanPulsing reduces the fan heat by
// doorOpenFraction, the door-open fraction of the code's section. A fan efficiency of 0 counts
// as 1, so that the fan heat stays finite.
EvaporatorCoilSetUp SetUpEvaporatorCoil(int code, const EvaporatorRating& lower,
                                        const EvaporatorRating& upper, CCycleDoc& doc,
                                        bool fanPulsing, double doorOpenFraction);

struct EvaporatorCoilPass {
  double massFlow = 0;       // kmol/h
  double tEvap = 0;          // K
  CoilStatePoint state12;    // saturated vapour
  CoilStatePoint state13;    // evaporator outlet
  double h7 = 0;             // liquid after the interchanger, J/mol
  double fracSuperheat = 0;  // current fractions
  double fracTwoPhase = 0;
  double fracTwoPhaseStart = 0;  // as the last evaporator loop ended
  double coldWallUA = 0;         // W/K
  double coldWallUACab = 0;      // W/K
};

struct EvaporatorCoilResult {
  CoilStatePoint state11;  // inlet after the expansion
  double airCapacity = 0;
  double fracSuperheat = 0;
  double fracTwoPhase = 0;
  double qSuperheat = 0;
  double qTwoPhase = 0;
  double capacity = 0;
  double heat = 0;  // what the air gives up to the coil, kJ/h (fan coil)
  double uMean = 0;
  double tEvapNew = 0;
  double airIn = 0;
  double airAfterSuperheat = 0;
  double airOut = 0;
  double airInC = 0;
  double airOutC = 0;
  double coldWallHeat = 0;         // W
  double coldWallHeatKJ = 0;       // kJ/h
  double coldWallCabinetHeat = 0;  // W
  double coldWallHeatW = 0;        // W
};

// Fan coil. Returns 0; COIL_EVAP_ZERO_ELEMENT when the coil has no area, airflow, U-value or
// refrigerant flow; COIL_PROPERTY_ERROR when the state call failed.
int EvaporatorCoilModelB(const EvaporatorCoilSetUp& coil, const EvaporatorCoilPass& pass,
                         EvaporatorCoilResult& out);

// Cold-wall values that carry from one pass to the next; the run starts with meanT at the
// evaporating temperature and the heats at 0.
struct ColdWallBalance {
  double meanT = 0;   // mean refrigerant temperature of the wall, K
  double heat = 0;    // room heat into the wall refrigerant, W
  double heatKJ = 0;  // the same, kJ/h
};

// Cold wall of the lower loop; reads and updates `balance`. Returns 0, COIL_EVAP_ZERO_ELEMENT
// (no capacity, panel area or coefficient) or COIL_PROPERTY_ERROR.
int EvaporatorCoilModelA(ColdWallBalance& balance, const EvaporatorCoilSetUp& coil,
                         const EvaporatorCoilPass& pass, EvaporatorCoilResult& out);
