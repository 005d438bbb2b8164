// What the input workbook reader does after the rows were read: inputs whose cells read
// "Calculated" get the values of the heat-leak models, and the map files the workbook names
// are found in the program's "Maps" folder and read.
#pragma once

#include <string>
#include <vector>

#include "excel/WorkbookCells.h"

class CAnalysisApp;
class CCycleDoc;

struct CalculatedCellsOutcome {
  // What the heat-leak models said about the door and mullion geometry while they ran; their
  // values stand all the same.
  std::vector<std::string> notes;
  // One text per "Calculated" cell that could not be given a number, naming its row. Such a
  // field keeps what the reader stored in it, so a read with failures must not be taken.
  std::vector<std::string> failures;
};

// Reads the cells that may say "Calculated" (the thermal-break, gasket and anti-sweat fraction
// rows of the row table) again and replaces their fields in `app` by the
// computed texts. Clear app.m_doorLeaksComputed before the first call of a read.
CalculatedCellsOutcome EvaluateCalculatedCells(CAnalysisApp& app, const CWorkbookCells& cells,
                                               workbook::Worksheet& sheet);

// Runs the thermal-break model (type 5) or the door-frame model (heat leaks, then anti-sweat
// fractions) once per read; returns what the model said, empty when nothing.
std::vector<std::string> RunHeatLeakModels(CAnalysisApp& app);

struct GasketHeatLeakText {
  std::string text;     // Btu/hr-ft-100F, "%.3f"; empty when the inputs give no value
  std::string message;  // why there is no value
};

// The gasket (or, type 5, the wiper) heat leak per foot and per 100 F from the gasket inputs
// of the input model, as the gasket estimator computes it.
GasketHeatLeakText ComputeGasketHeatLeak(const CAnalysisApp& app);

// Finds the map file `name` (title and ".cmp", compared exactly) among the first 200 map files
// of the "Maps" folder in list order and reads it into App()'s map blocks; section 0 is the
// only or lower compressor, 1 the upper. On success the section's list index (1-based, as the
// map list pages count) and chosen flag are set; a listed file that cannot be read clears
// both. False when the name is not a plain file name, is not listed (the fields then stay as
// they were) or cannot be read.
bool LoadCompressorMapByName(CCycleDoc& doc, const std::string& name, int section);
