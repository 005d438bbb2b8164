// Selecting a fluid or mixture from the names SETUPdll receives.
#pragma once

#include <memory>
#include <string_view>

#include "Substance.h"

namespace fluidlib {

// files: names joined by '|'; mixtureFile names the interaction parameters of a mixture;
// reference: the reference state of enthalpy and entropy (ReferenceState.h).
std::unique_ptr<Substance> SetUpSubstance(int componentCount, std::string_view files,
                                          std::string_view mixtureFile, std::string_view reference,
                                          Error& error);

}  // namespace fluidlib
