// The critical point of a fluid's own equation, where the critical isotherm has a horizontal
// inflection. Published critical constants can differ from it slightly; the phase logic
// needs the equation's own.
#pragma once

#include "Substance.h"
#include "purefluid/MultiparameterFluid.h"

namespace fluidlib {

// Finds the point near the fluid's stated critical point and makes it the fluid's critical
// point.
Error LocateCriticalPoint(MultiparameterFluid& fluid);

}  // namespace fluidlib
