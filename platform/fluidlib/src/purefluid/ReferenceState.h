// The reference states of enthalpy and entropy that callers can select by name.
#pragma once

#include <optional>
#include <string_view>

#include "Substance.h"
#include "purefluid/MultiparameterFluid.h"

namespace fluidlib {

enum class ReferenceState {
  Iir,  // h = 200 kJ/kg, s = 1 kJ/(kg K) for the saturated liquid at 0 degC
  Nbp,  // h = 0, s = 0 for the saturated liquid at the normal boiling point (101.325 kPa)
  Ash,  // h = 0, s = 0 for the saturated liquid at -40 degC (ASHRAE)
};

// "DEF" (every fluid's default, the IIR convention), "IIR", "NBP" or "ASH", in any case and
// with padding blanks. "NSH" names no datum of the published interface, which answers a name
// it does not define with the default one; so does this. None for any other name.
std::optional<ReferenceState> ParseReferenceState(std::string_view name);

// Every fluid file is read with the IIR convention (the default).
Error ApplyIirReference(MultiparameterFluid& fluid);

// Moves the fluid's ideal-gas offsets so that h and s take the state's values.
Error ApplyReference(MultiparameterFluid& fluid, ReferenceState state);

}  // namespace fluidlib
