// Building blocks of the pure-fluid flashes: range checks and the two kinds of result.
#pragma once

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"
#include "purefluid/PureSaturation.h"
#include "purefluid/PureState.h"

namespace fluidlib {

enum class SinglePhase { Liquid, Vapour };

Error CheckTemperature(const HelmholtzFluid& fluid, double T);
Error CheckPressure(const HelmholtzFluid& fluid, double p);
// States up to this multiple of the saturated liquid's density at the triple point: that
// holds the liquid at the triple temperature and the equation's highest pressure (CO2 at
// 800 MPa: 1.36); beyond it no state is physical and the equation's terms overflow.
// Transport properties take a narrower range (TransportFluid.h).
constexpr double kDensityAllowance = 1.4;
double MaximumDensity(const HelmholtzFluid& fluid, double allowance = kDensityAllowance);
Error CheckDensity(const HelmholtzFluid& fluid, double D);

// Below the triple-point pressure only the vapour exists (the solid is not modelled).
bool BelowTriplePoint(const HelmholtzFluid& fluid, double p);

// A single-phase state; the quality sentinel comes from the phase, or from T and p above
// the critical point.
FlashState SinglePhaseState(const HelmholtzFluid& fluid, double T, double D, SinglePhase phase);
FlashState SinglePhaseState(const HelmholtzFluid& fluid, const PureState& state, SinglePhase phase);

// A state on the saturation boundary evaluated as the phase it belongs to (q = 0 or 1).
FlashState SaturatedState(const HelmholtzFluid& fluid, const PureSaturation& sat, bool vapour);

// A two-phase mixture of vapour fraction q; cp and w undefined, cv along the isochore.
FlashState TwoPhaseState(const HelmholtzFluid& fluid, const PureSaturation& sat, double q);
// The same from the saturated liquid l and vapour v already evaluated.
FlashState TwoPhaseState(const PureSaturation& sat, double q, const PureState& l,
                         const PureState& v);

}  // namespace fluidlib
