// The checks that a model passes before the engine runs it: values the engine cannot use or
// that contradict each other. Windowless; the run command shows the message and opens the
// input section.
#pragma once

#include <string>

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;

struct InputCheckOutcome {
  int code = 0;     // message code of the last failing check; 0 when none failed
  int section = 0;  // InputSection that holds the faulty value; 0 when none
  bool Failed() const { return section != 0; }
};

// Runs every check in order on the freshly converted SI model, the input texts and the inner
// areas of the cabinet loads; the last failing check decides the message, the last one that
// names a section decides the section.
InputCheckOutcome RunInputChecks(const CAnalysisApp& app, const CCycleDoc& doc,
                                 const CCabinetLoads& loads);

// The door and mullion geometry in inches from the input texts; the message code of the last
// failing check, or 0.
int CheckDoorGeometry(const CAnalysisApp& app, const CCycleDoc& doc);

// The superheat of the only or lower evaporator of a cabinet type (K).
double LowerEvaporatorSuperheatK(const CCycleDoc& doc, int cabinetType);

// The message of a check's code; empty for a code that no check sets.
std::string InputCheckMessage(int code);
