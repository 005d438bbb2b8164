// The checks that a model passes before the engine runs it: values the engine cannot use or
// that contradict each other. Windowless; the run command shows the message and opens the
// input section.
#pragma once

#include <string>

#include "core/InputSection.h"

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;

struct InputCheckOutcome {
  int code = 0;         // message code of the last failing check; 0 when none failed
  int section = InputSection::kNone;  // the section that holds the faulty value
  int page = 0;  // the page of the section's sheet that holds it, counted from 0
  std::string message;  // the message of the code; empty when none failed
  bool Failed() const { return section != InputSection::kNone; }
};

// A failed door check: its code, what it compared in figures with where each is typed (empty
// for a check that tells no figures), and the page of the Doors sheet that holds the box to
// change.
struct DoorCheckFailure {
  int code = 0;
  std::string figures;
  int page = 0;
};

// The code of the cabinet's outer dimensions without a value; its message names them.
inline constexpr int kMissingCabinetDimensionCode = 99;
// The code of a cycle type outside its codes.
inline constexpr int kUnknownCycleTypeCode = 65;

// Runs every check in order on the freshly converted SI model, the input texts and the inner
// areas of the cabinet loads; the last failing check decides the message, the last one that
// names a section decides the section. The ranges of the inputs come after the older checks; an
// outer dimension without a value comes last and speaks before all others.
InputCheckOutcome RunInputChecks(const CAnalysisApp& app, const CCycleDoc& doc,
                                 const CCabinetLoads& loads);

// The door and mullion geometry in inches from the input texts, and the glass U-value of each
// door that the loads take as glass; the last failing check, or code 0.
DoorCheckFailure CheckDoorFit(const CAnalysisApp& app, const CCycleDoc& doc,
                              const CCabinetLoads& loads);

// The message that names the cabinet's outer dimensions without a value; empty when all three
// have one.
std::string MissingCabinetDimensionMessage(const CAnalysisApp& app);

// The code of the check of the minimum superheat, which the evaporator section also tells.
inline constexpr int kMinimumSuperheatCheck = 1;

// Whether an input that the run reads lies beyond a bound of its row that the older check of this
// code owns: 57 for a superheat above 15 F. The bound stands in the row, for every door.
bool BeyondOlderBound(const CAnalysisApp& app, int code);

// The message of a check's code; empty for a code that no check sets and for the missing
// dimensions, whose message the outcome holds.
std::string InputCheckMessage(int code);
