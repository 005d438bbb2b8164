// The own Helmholtz equation of state for the built-in refrigerants 0 to 5: the alternative
// to the fluid library behind CAnalysisApp::m_useRefprop. Same arguments, kinds and molar
// units as the library path of the state call (RefrigState.h).
#pragma once

#include <string>

// Indices 0 to 5 select that fluid's equation and fits; 6 (R744) replaces only the transport
// fits; any other index changes no data. Only 0 to 5 leave an equation to compute with.
void LoadHelmholtzFluid(int index);

// The state call for kinds 1 to 9. Returns 1 for a two-phase result, otherwise 1 when q is
// not 0 and 0 when it is; REFRIG_STATE_FAILED (arguments untouched) when the state cannot
// be computed, with the reason in HelmholtzLastError(). Writes no transport values.
int HelmholtzFlash(int kind, double* T, double* P, double* D, double* h, double* s, double* cp,
                   double* cv, double* q);

// Reduced Helmholtz energy terms at (delta, tau) by selector: 1 dar/ddelta, 2 dar/dtau,
// 3 da0/dtau, 4 d2ar/ddelta2, 5 d2ar/dtau2, 6 d2a0/dtau2, 7 d2ar/ddelta dtau, 8 a0, 9 ar,
// 10 dew pressure, 11 its iteration slope, 12 bubble pressure, 13 its iteration slope.
double HelmholtzTerm(int which, double delta, double tau);

// Conductivity (mW/(m K)) and viscosity (uPa s) of the saturated phases at T.
void TransportFits(double T, double* kVapour, double* kLiquid, double* muVapour, double* muLiquid);

// True when the selected fluid has transport fits (else TransportFits gives another fluid's).
bool HelmholtzTransportAvailable();

// Failures of the own equation since the last clear: flag and first message.
bool HelmholtzHasError();
const std::string& HelmholtzLastError();
void ClearHelmholtzError();
