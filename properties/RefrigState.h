// The one refrigerant state call of the engine and the dialogs. Units are molar: T in K,
// P in kPa, D in mol/L, h in J/mol, s, cp and cv in J/(mol K), q the vapour fraction.
#pragma once

#include <string>

#include "properties/RefrigStateKind.h"

// Returned by the state call when the state could not be computed.
inline constexpr int REFRIG_STATE_FAILED = -1;

// Routes the call to the fluid library (CAnalysisApp::m_useRefprop nonzero) or to the own
// equation of state (zero). Returns 1 for a vapour, two-phase or supercritical state and 0
// for liquid. When the state cannot be computed (library or routine missing, fluid not
// selected, library error, no convergence, above the critical temperature) it returns
// REFRIG_STATE_FAILED, leaves every argument as it was passed, and the failure is kept
// for RefrigStateError(); a run stops on it rather than computing on.
int ComputeRefrigState(int kind, double* T, double* P, double* D, double* h, double* s, double* cp,
                       double* cv, double* q);

// True when the routine in use had a failure (state call or fluid selection) since the
// last ClearRefrigStateError(); lets a caller check once after a series of calls.
bool RefrigStateHasError();

// The message of the first failure since the last clear, empty when there was none.
const std::string& RefrigStateError();

void ClearRefrigStateError();
