#include "ReferenceState.h"

#include "PureSaturation.h"
#include "PureState.h"

namespace fluidlib {

Error ApplyIirReference(MultiparameterFluid& fluid) {
  constexpr double kT0 = 273.15;
  PureSaturation sat;
  if (Error error = SaturateAtT(fluid, kT0, sat)) return error;
  const PureState liquid = EvaluatePure(fluid, kT0, sat.Dl);
  // 200 kJ/kg = 200 J/g and 1 kJ/(kg K) = 1 J/(g K); molar mass in g/mol.
  const double h0 = 200.0 * fluid.MolarMass(), s0 = 1.0 * fluid.MolarMass();
  const double R = fluid.GasConstant();
  fluid.AddReferenceOffsets(-(s0 - liquid.s) / R,
                            (h0 - liquid.h) / (R * fluid.ReducingTemperature()));
  return {};
}

}  // namespace fluidlib
