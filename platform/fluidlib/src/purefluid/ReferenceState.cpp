/*
 * Fixes the zero points of enthalpy and entropy by solving for a saturated liquid, evaluating h
 * and s there and shifting the fluid's ideal-gas offsets by the difference. The saturation point
 * comes from the attached curve where that covers it, otherwise from iteration.
 */
#include "purefluid/ReferenceState.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "ErrorCodes.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

constexpr double kNormalPressure = 101.325;  // kPa
constexpr double kAshraeTemperature = 233.15;  // -40 degC

struct Definition {
  std::string_view name;
  ReferenceState state;
};
constexpr std::array<Definition, 5> kNames{{{"DEF", ReferenceState::Iir},
                                            {"IIR", ReferenceState::Iir},
                                            {"NBP", ReferenceState::Nbp},
                                            {"ASH", ReferenceState::Ash},
                                            {"NSH", ReferenceState::Iir}}};

// Sets h and s (J/mol, J/(mol K)) of the saturated liquid sat.
void SetLiquid(MultiparameterFluid& fluid, const PureSaturation& sat, double h0, double s0) {
  const PureState liquid = EvaluatePure(fluid, sat.T, sat.Dl);
  const double R = fluid.GasConstant();
  // A constant added to the ideal-gas Helmholtz energy shifts s alone, by -R times it; a term
  // linear in tau shifts h alone, by R Tr times its factor. The two targets can therefore be set
  // independently.
  fluid.AddReferenceOffsets(-(s0 - liquid.s) / R,
                            (h0 - liquid.h) / (R * fluid.ReducingTemperature()));
}

}  // namespace

std::optional<ReferenceState> ParseReferenceState(std::string_view name) {
  while (!name.empty() && (name.back() == ' ' || name.back() == '\0')) name.remove_suffix(1);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  for (const Definition& d : kNames)
    if (std::ranges::equal(name, d.name, [](char a, char b) {
          // Only the caller's letter is raised to upper case, so the names in kNames must be upper
          // case to match.
          return std::toupper(static_cast<unsigned char>(a)) == b;
        }))
      return d.state;
  return std::nullopt;
}

Error ApplyIirReference(MultiparameterFluid& fluid) {
  return ApplyReference(fluid, ReferenceState::Iir);
}

Error ApplyReference(MultiparameterFluid& fluid, ReferenceState state) {
  PureSaturation sat;
  if (state == ReferenceState::Nbp) {
    if (Error error = SaturateAtP(fluid, kNormalPressure, sat))
      return {kBadArgument, fluid.Name() + " has no normal boiling point (" + error.message + ")"};
  } else {
    const double T = state == ReferenceState::Iir ? 273.15 : kAshraeTemperature;
    // If T lies outside the fluid's saturation range the error is passed on and the offsets stay
    // as they were.
    if (Error error = SaturateAtT(fluid, T, sat)) return error;
  }
  // 200 kJ/kg = 200 J/g and 1 kJ/(kg K) = 1 J/(g K); molar mass in g/mol.
  const bool iir = state == ReferenceState::Iir;
  // For a molar mass of 50 g/mol the IIR targets are 10000 J/mol and 50 J/(mol K).
  SetLiquid(fluid, sat, iir ? 200.0 * fluid.MolarMass() : 0, iir ? 1.0 * fluid.MolarMass() : 0);
  return {};
}

}  // namespace fluidlib
