// Bubble and dew points of a mixture at a given temperature or pressure.
#pragma once

#include "Substance.h"
#include "mixtures/MixtureModel.h"

namespace fluidlib {

// Two phases in equilibrium: liquid x at Dl, vapour y at Dv.
struct MixtureEquilibrium {
  double T = 0, p = 0, Dl = 0, Dv = 0;
  Composition x{}, y{};
};

// kph 1: bubble point (z is the liquid), 2: dew point (z is the vapour). start, when given,
// is a nearby equilibrium of the same kind and composition to begin from.
Error MixtureSaturationAtT(const MixtureModel& model, double T, const Composition& z, int kph,
                           MixtureEquilibrium& out, const MixtureEquilibrium* start = nullptr);
// lnPressureSlope, when positive, is d ln p / dT along the boundary near p, known from
// points found before; else it is estimated from the components' vapour pressures.
Error MixtureSaturationAtP(const MixtureModel& model, double p, const Composition& z, int kph,
                           MixtureEquilibrium& out, const MixtureEquilibrium* start = nullptr,
                           double lnPressureSlope = 0);

// Nonnegative mole fractions of the model's components that add up to one.
Error CheckMixtureComposition(const MixtureModel& model, const Composition& z);

// Equilibrium ratios K = y/x = phiL/phiV at T and p for phases x and y; the densities are
// updated in place (and used as starting values when positive). missing is set to 1 when no
// liquid density exists, 2 when no vapour density exists.
Error EquilibriumRatios(const MixtureModel& model, double T, double p, const Composition& x,
                        const Composition& y, double& Dl, double& Dv, Composition& lnK,
                        int& missing);

}  // namespace fluidlib
