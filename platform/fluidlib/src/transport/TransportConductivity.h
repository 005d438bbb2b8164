// Thermal-conductivity terms of a fluid's own correlation, in W/(m K) at T (K) and D (mol/L).
#pragma once

#include "purefluid/HelmholtzFluid.h"
#include "transport/TransportData.h"

namespace fluidlib {

double DiluteGasConductivity(const DiluteConductivity& dilute, double T);

// The background above the dilute gas; molarMass in g/mol.
double BackgroundConductivity(const ResidualConductivity& residual, double T, double D,
                              double molarMass);

// The enhancement near the critical point from the fluid's equation of state; eta is the
// fluid's viscosity at the state (Pa s).
double CriticalConductivity(const CriticalEnhancement& critical, const HelmholtzFluid& fluid,
                            double T, double D, double eta);

}  // namespace fluidlib
