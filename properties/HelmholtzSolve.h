// Pieces the state routines of the own equation of state share: the failure they throw to
// their entry point, the density step and the two-phase state.
#pragma once

#include <string>

#include "properties/HelmholtzFluidData.h"
#include "properties/HelmholtzSaturation.h"

struct HelmholtzFailure {
  std::string message;
};

// Throws HelmholtzFailure when the fluid data cannot serve a state call.
void RequireHelmholtzEquation();

// This many steps end an iteration as not converged.
inline constexpr int HELMHOLTZ_MAX_STEPS = 500;
inline constexpr double HELMHOLTZ_TOLERANCE = 1e-6;

// Density (mol/L) at T and P on the branch of the start density D (liquid or vapour, never
// the unstable root between them); stops when |delta step| <= tolerance.
double HelmholtzDensityStep(const HelmholtzEquation& eq, double T, double P, double D,
                            double deltaTolerance);

// Throws unless value is a finite number (and positive where asked).
double RequireNumber(double value, const char* what, bool positive = true);

// A number in the C locale for messages.
std::string FormatValue(double value);

struct HelmholtzStateValues {
  double T = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
};

// The two-phase state from X taken as a temperature (1), enthalpy (2) or entropy (3), between
// the saturated states sat of the equation at one pressure.
HelmholtzStateValues HelmholtzTwoPhaseState(int by, const HelmholtzSaturation& sat, double X);
