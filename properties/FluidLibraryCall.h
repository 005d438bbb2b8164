// The refrigerant state call through the fluid-property library, and its refrigerant
// selection. The engine reaches them through ComputeRefrigState (RefrigState.h).
#pragma once

class CAnalysisApp;
class CRefpropLib;

// The application's binding of the library, made on first use.
CRefpropLib& FluidLibrary(CAnalysisApp& app);

// Loads refrigerant `index` of the list into the library; a failure is kept by the binding.
void SelectRefrigerant(CAnalysisApp& app, int index);

// Same arguments and results as ComputeRefrigState, always through the library.
int CalcRefrigState(CAnalysisApp& app, int kind, double* T, double* P, double* D, double* h,
                    double* s, double* cp, double* cv, double* q);
