// The fluid or mixture that the last successful SETUPdll selected. The library is
// process-wide state by nature: its callers select a fluid once and then evaluate states of
// it by plain function calls, so the selection lives here for the whole process. The
// routines are not re-entrant, as the callers expect of this kind of library.
#pragma once

#include <memory>

#include "Substance.h"

namespace fluidlib {

// nullptr until a SETUPdll succeeds, and again after one fails.
const Substance* SelectedSubstance();
void SelectSubstance(std::unique_ptr<Substance> substance);

}  // namespace fluidlib
