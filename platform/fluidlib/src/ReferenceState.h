// The reference state of every fluid the library loads.
#pragma once

#include "MultiparameterFluid.h"
#include "Substance.h"

namespace fluidlib {

// IIR: h = 200 kJ/kg and s = 1 kJ/(kg K) for the saturated liquid at 0 degC.
Error ApplyIirReference(MultiparameterFluid& fluid);

}  // namespace fluidlib
