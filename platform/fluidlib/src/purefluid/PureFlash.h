// Flashes of a pure fluid: the full state from two of T, p, D, h, s. Quality follows the
// library convention (see fluidlib.h); single-phase states carry the sentinels below.
#pragma once

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"
#include "purefluid/PureSaturation.h"

namespace fluidlib {

inline constexpr double kQualitySubcooled = -998;
inline constexpr double kQualitySuperheated = 998;
inline constexpr double kQualitySupercritical = 999;
// cp and w have no meaning inside the two-phase region.
inline constexpr double kUndefinedProperty = -9.99999e6;

Error PureFlashTP(const HelmholtzFluid& fluid, double T, double p, FlashState& out);
Error PureFlashTD(const HelmholtzFluid& fluid, double T, double D, FlashState& out);
Error PureFlashPD(const HelmholtzFluid& fluid, double p, double D, FlashState& out);
Error PureFlashPH(const HelmholtzFluid& fluid, double p, double h, FlashState& out);
Error PureFlashPS(const HelmholtzFluid& fluid, double p, double s, FlashState& out);

}  // namespace fluidlib
