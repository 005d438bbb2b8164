// Transport correlations of refrigerant blends fitted to measurements on the blend itself,
// for the nominal compositions they were measured at.
#pragma once

#include <memory>
#include <vector>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"

namespace fluidlib {

struct BlendTransport;

// The blend whose correlation describes these components at composition z (mole fractions
// within 0.001 of its nominal ones), or nullptr.
const BlendTransport* FindBlendTransport(
    const std::vector<std::shared_ptr<const HelmholtzFluid>>& components, const Composition& z);

// Viscosity in Pa s and thermal conductivity in W/(m K) at T (K) and D (mol/L).
void EvaluateBlendTransport(const BlendTransport& blend, double T, double D, double& eta,
                            double& tcx);

}  // namespace fluidlib
