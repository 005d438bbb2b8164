// Whether the run reads an input for a model: the one answer that the range checks before a
// run, the input workbook and the input summary take, and where the pages judge a value.
#pragma once

#include "core/InputId.h"

class CAnalysisApp;

// The choices of a model that decide which inputs the run reads, as the door-layout codes,
// the evaporator and condenser choices and the anti-sweat sources give them.
struct InputChoices {
  int type = 0;
  int sections = 0;
  bool frontDoors = true;
  bool frontGlass = false, frontHalf = false;
  bool backDoors = false, backGlass = false, backHalf = false;
  bool upperFrontDoors = true, upperFrontGlass = false, upperFrontHalf = false;
  bool upperBackDoors = false, upperBackGlass = false, upperBackHalf = false;
  bool housingGiven = false;  // the milk cooler's housing area is given, not calculated
  int antiSweat = 0;          // 1 electric, 2 vapor, 0 none
  // 0 cold wall, 1 plain, 2 smooth wavy, 3 herringbone fin, 5 air side given; any other value
  // reads the tube rows at most (4 and more) or nothing (below 0).
  int evapKind = -1;
  int evapKindUpper = -1;
  // 1 wire, 2 smooth wavy, 3 slit, 4 plain, 5 herringbone fin, 6 microchannel, 7 air side
  // given; 0 none (a static or hot-wall condenser).
  int condKind = 0;
  int condKindUpper = 0;
};

InputChoices ChoicesOf(const CAnalysisApp& app);

// Whether the run reads the input, for a model of a cabinet type 1 to 9. An input that the
// rule does not name is read for every type.
bool RunReads(const CAnalysisApp& app, Input id);
// The same with the choices given apart, for a reader that has decoded them before the model
// holds them all.
bool RunReads(const InputChoices& choices, const CAnalysisApp& app, Input id);
