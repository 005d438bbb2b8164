// Viscosity terms of a fluid's own correlation, in Pa s at T (K) and D (mol/L).
#pragma once

#include "transport/TransportData.h"

namespace fluidlib {

double DiluteGasViscosity(const DiluteViscosity& dilute, double T);

// Lennard-Jones collision integral Omega(2,2)* of Neufeld, Janzen and Aziz (1972).
double NeufeldCollisionIntegral(double Tstar);

// Everything above the dilute gas: the initial-density term and the higher-density terms.
double ResidualViscosity(const ViscosityCorrelation& correlation, double T, double D);

}  // namespace fluidlib
