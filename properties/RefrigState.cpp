#include "properties/RefrigState.h"

#include "core/AnalysisApp.h"
#include "properties/FluidLibraryCall.h"
#include "properties/Helmholtz.h"
#include "properties/HelmholtzState.h"
#include "properties/RefpropLib.h"

namespace {

// The own equation has no transport model: the saturated phases take the fits at T.
void StoreSaturatedTransport(CAnalysisApp& app, int kind, double T) {
  double kVapour = 0, kLiquid = 0, muVapour = 0, muLiquid = 0;
  TransportFits(T, &kVapour, &kLiquid, &muVapour, &muLiquid);
  if (kind == STATE_SAT_VAPOR_T) {
    app.m_kSatVapor = kVapour;
    app.m_muSatVapor = muVapour;
  } else {
    app.m_kSatLiquid = kLiquid;
    app.m_muSatLiquid = muLiquid;
  }
}

}  // namespace

int ComputeRefrigState(int kind, double* T, double* P, double* D, double* h, double* s, double* cp,
                       double* cv, double* q) {
  CAnalysisApp& app = App();
  if (app.m_useRefprop) return CalcRefrigState(app, kind, T, P, D, h, s, cp, cv, q);
  // Kinds 1 and 4 feed the coil models' transport values; without them there is no state.
  const bool saturated = kind == STATE_SAT_VAPOR_T || kind == STATE_SAT_LIQUID_P;
  if (saturated && !HelmholtzTransportAvailable()) {
    HelmholtzFail(
        "The Helmholtz routines have no transport properties for the selected refrigerant. Use "
        "the fluid-property library for it.");
    return REFRIG_STATE_FAILED;
  }
  const int result = HelmholtzFlash(kind, T, P, D, h, s, cp, cv, q);
  if (result != REFRIG_STATE_FAILED && saturated) StoreSaturatedTransport(app, kind, *T);
  return result;
}

bool RefrigStateHasError() {
  CAnalysisApp& app = App();
  return app.m_useRefprop ? FluidLibrary(app).HasError() : HelmholtzHasError();
}

const std::string& RefrigStateError() {
  CAnalysisApp& app = App();
  return app.m_useRefprop ? FluidLibrary(app).LastError() : HelmholtzLastError();
}

void ClearRefrigStateError() {
  FluidLibrary(App()).ClearError();
  ClearHelmholtzError();
}
