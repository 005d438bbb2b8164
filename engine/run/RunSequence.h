// One simulation run without windows: the road of the run command from the converted inputs
// to the solved loops. The run command of the main view calls it after its checks and
// questions; tests and benchmarks call it directly. Inputs and map blocks are those of the
// application object App(), which the document reads and writes. It prepares the model and
// checks the maps itself, so it stands on its own after any checks of the caller.
#pragma once

#include <string>
#include <vector>

#include "engine/run/RunSequenceEnergy.h"

class CCycleDoc;
class CCabinetLoads;
class CCycleSolver;
class AbortPoller;

// Results of the map loading, the map check and the refrigerant set-up that stop a run
// before any loop: positive, apart from the solver's codes.
enum RunStopCode : int {
  RUN_MAP_UNREADABLE = 1,         // the lower (or only) map cannot be opened
  RUN_MAP_REFRIGERANT = 2,        // the lower map is for another refrigerant
  RUN_MAP_UNREADABLE_UPPER = 3,   // the upper map cannot be opened
  RUN_MAP_REFRIGERANT_UPPER = 4,  // the upper map is for another refrigerant
  RUN_MAP_DATA_FAULT = 5,         // the lower map's numbers cannot be interpolated
  RUN_MAP_DATA_FAULT_UPPER = 6,   // the upper map's numbers cannot be interpolated
  RUN_PROPERTY_SETUP = 7,         // the refrigerant could not be set up
  RUN_NO_LOADS = 8,               // the cabinet loads could not be computed
};

struct RunOutcome {
  // Nonzero when the run stopped before the loops (RunStopCode); the loops' codes then stay 0.
  int stopCode = 0;
  int lowerResult = 0;  // SolverResult of the single or lower loop
  int upperResult = 0;  // SolverResult of the upper loop; 0 when there is none
  // The code that decides the results workbook: of the upper loop in a dual-loop cycle whose
  // lower loop converged, else of the lower loop.
  int lastResult = 0;
  // Every failure in words, in the order met (first loop first).
  std::vector<std::string> messages;
  // A loop ended without a solution: the reports and the results workbook say "No Solution".
  bool noSolution = false;
  // The duty cycle reached 1: the cycle cannot meet the load.
  bool capacityWarning = false;
  DailyEnergy energy;  // of the single or lower section
  DailyEnergy energyUpper;

  bool Succeeded() const { return stopCode == 0 && lastResult > 0; }
};

inline constexpr const char* kCapacityWarning =
    "WARNING: REFRIGERATION CAPACITY INSUFFICIENT TO MEET THE LOAD";

// Converts the inputs and computes the cabinet loads of the cabinet type.
void PrepareModel(CCycleDoc& doc, CCabinetLoads& loads, int cabinetType);

// 0 when the map exists and is for the loop's refrigerant (its rating values then go into the
// document's rating fields of the loop), 1 when it cannot be read, 2 for another refrigerant.
int CheckMapRefrigerant(CCycleDoc& doc, const std::string& fileName, int loop);

// Reads the run's map or maps into the solver's map grids; 0 or a RunStopCode.
int LoadCompressorMaps(CCycleDoc& doc, CCycleSolver& solver);

// A loop failure's message followed by the counters of the single or lower loop, which the
// run shows for the pass limit, an abort, a too small coil and a too hot condenser.
std::string FormatIterationReport(const std::string& message, const CCycleSolver& solver,
                                  bool evapDropSpecified);

// The message of a RunStopCode.
std::string RunStopMessage(int code);

// The whole run. The poller may be null (no abort).
RunOutcome RunSimulation(CCycleDoc& doc, CCabinetLoads& loads, CCycleSolver& solver,
                         AbortPoller* poller);
