// The range of every input that the engine takes as a physical quantity: a value outside it
// gives a result no cabinet can have (negative loads, a fan heat from a zero efficiency, heat
// from the cold suction gas into the warm liquid). The input table's row of an input states its
// name, unit and range, and the rule of what the run reads says where it is judged; here each
// check adds the section it opens.
#pragma once

#include <string>

#include "core/InputId.h"

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;
struct InputCheckOutcome;

// Message codes of the range checks; the other checks use codes below the first.
inline constexpr int kFirstRangeCheckCode = 100;

// The sizes that the cabinet loads derived from several inputs: the walls inside the cabinet, a
// glass door's frame inside the door, the sliding doors' opening, the doors' open time within
// the hour, fins thinner than their pitch. They run before the older checks, whose messages
// stand where both fail. Each failing check sets its code and section.
void RunInputSizeChecks(const CAnalysisApp& app, const CCabinetLoads& loads,
                        InputCheckOutcome& out);

// The range of each input text. They run after the older checks, so that an input out of its
// range names itself rather than a door or a wall that it makes impossible; where an older check
// refuses 0 or a value above the range, its message stands. An input is judged wherever the run
// reads it. Each failing check sets its code and section.
void RunInputRangeChecks(const CAnalysisApp& app, InputCheckOutcome& out);

// Whether an input lies above its row's range, read as its range check reads it; the door checks
// refuse a glass U-value with it, so that the bound is stated once, in the row.
bool AboveItsRange(const CAnalysisApp& app, Input input);

// The message of a range check's code; empty for another code.
std::string InputRangeCheckMessage(int code);
