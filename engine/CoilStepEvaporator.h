// Evaporator coil steps of a cycle-solver pass: the fan-coil step (two-phase and superheat
// zones by effectiveness-NTU) and the cold-wall balance step. Units as the condenser step.
#pragma once

#include "engine/CoilStepStatePoint.h"

class CAnalysisApp;
class CCycleDoc;

// Coil code 1 to 20 of the loop's evaporator by cabinet type; 0 for a cabinet type outside
// 1 to 9.
int SelectEvaporatorCoilCode(const CAnalysisApp& app, const CCycleDoc& doc, int loop);

struct EvaporatorCoilSetUp {
  int loop = 0;
  bool coldWall = false;  // codes 19 and 20
  double dpTwoPhase = 0;  // full-area two-phase drop, kPa
  double uSuperheat = 0;
  double uTwoPhase = 0;
  double area = 0;
  double airflow = 0;
  double fanHeat = 0;   // W, released in the cabinet
  double airInK = 0;    // compartment air of the loop
  double roomAirK = 0;  // room air, for the cold wall
};

// Also sets the document's current evaporator fan efficiency of the loop. fanPulsing reduces
// the fan heat by the door-open fraction.
EvaporatorCoilSetUp SetUpEvaporatorCoil(int code, const CAnalysisApp& app, CCycleDoc& doc,
                                        bool fanPulsing);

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

// Fan coil. Returns 0, or COIL_EVAP_ZERO_ELEMENT when the coil has no area, airflow or
// refrigerant flow or a state call failed.
int EvaporatorCoilModelB(const EvaporatorCoilSetUp& coil, const EvaporatorCoilPass& pass,
                         EvaporatorCoilResult& out);

// Cold wall of the lower loop; reads and updates the cold-wall values of the application
// object. Returns 0 or COIL_EVAP_ZERO_ELEMENT (no capacity, panel area or coefficient).
int EvaporatorCoilModelA(CAnalysisApp& app, const EvaporatorCoilSetUp& coil,
                         const EvaporatorCoilPass& pass, EvaporatorCoilResult& out);
