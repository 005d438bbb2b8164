// One fluid's transport model, whichever kind it is: its own correlation or extended
// corresponding states on a reference fluid.
#pragma once

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"
#include "transport/TransportData.h"
#include "transport/TransportEcs.h"

namespace fluidlib {

struct FluidModel {
  const HelmholtzFluid* fluid = nullptr;
  const FluidTransport* data = nullptr;
};

Error FindFluidModel(const HelmholtzFluid& fluid, FluidModel& out);

// The state must lie within the fluid's equation of state: from the triple point to its
// highest temperature, densities from zero to somewhat above the liquid at the triple point.
Error CheckTransportState(const HelmholtzFluid& fluid, double T, double D);

// Pa s and W/(m K) of the dilute gas.
double DiluteViscosityOf(const FluidModel& model, double T);
double DiluteConductivityOf(const FluidModel& model, double T);

// Everything above the dilute gas but the critical enhancement, by the fluid's own model.
Error ResidualsOf(const FluidModel& model, double T, double D, double& etaResidual,
                  double& tcxResidual);

const CriticalEnhancement& CriticalEnhancementOf(const FluidModel& model);

// Density shape factors on the given reference; 1 where the fluid's ECS parameters belong to
// another reference or the fluid has its own correlation.
double ViscosityPsiOf(const FluidModel& model, std::string_view reference, double D);
double ConductivityPsiOf(const FluidModel& model, std::string_view reference, double D);

}  // namespace fluidlib
