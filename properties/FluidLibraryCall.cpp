// The library path of the refrigerant state call.
#include "properties/FluidLibraryCall.h"

#include <cmath>

#include "core/AnalysisApp.h"
#include "properties/RefpropLib.h"
#include "properties/RefrigState.h"
#include "properties/RefrigStateKind.h"

namespace {

struct Arguments {
  double T, P, D, h, s, cp, cv, q;
};

// The state code of each kind, 1 to 10.
constexpr int kStateCode[] = {0, 1, 2, 3, 4, 5, 6, 7, 6, 8};

}  // namespace

CRefpropLib& FluidLibrary(CAnalysisApp& app) {
  if (!app.m_refprop) app.m_refprop = std::make_shared<CRefpropLib>();
  return *app.m_refprop;
}

void SelectRefrigerant(CAnalysisApp& app, int index) {
  FluidLibrary(app).LoadFluid(index);
}

int CalcRefrigState(CAnalysisApp& app, int kind, double* T, double* P, double* D, double* h,
                    double* s, double* cp, double* cv, double* q) {
  CRefpropLib& lib = FluidLibrary(app);
  Arguments a{*T, *P, *D, *h, *s, *cp, *cv, *q};
  const double givenPressure = a.P;

  if (kind >= STATE_SAT_VAPOR_T && kind <= STATE_TRANSPORT_TD) {
    lib.m_temperature = a.T;
    lib.m_pressure = a.P;
    lib.m_density = a.D;
    lib.m_enthalpy = a.h;
    lib.m_entropy = a.s;
    if (!lib.ComputeState(kStateCode[kind - 1])) return REFRIG_STATE_FAILED;
    if (kind != STATE_TRANSPORT_TD) {
      if (kind != STATE_SAT_VAPOR_T && kind != STATE_SAT_LIQUID_T && kind != STATE_TP)
        a.T = lib.m_temperature;
      if (kind == STATE_SAT_VAPOR_T || kind == STATE_SAT_LIQUID_T) a.P = lib.m_pressure;
      if (kind != STATE_PD) a.D = lib.m_density;
      if (kind != STATE_PH && kind != STATE_PH_ALT) a.h = lib.m_enthalpy;
      if (kind != STATE_PS) a.s = lib.m_entropy;
      a.cp = lib.m_cp;
      a.cv = lib.m_cv;
      a.q = lib.m_quality;
    }
    if (kind == STATE_SAT_VAPOR_T || kind == STATE_SAT_LIQUID_P) {
      if (!lib.ComputeState(8)) return REFRIG_STATE_FAILED;
      (kind == STATE_SAT_VAPOR_T ? app.m_kSatVapor : app.m_kSatLiquid) = lib.m_conductivity;
      (kind == STATE_SAT_VAPOR_T ? app.m_muSatVapor : app.m_muSatLiquid) = lib.m_viscosity;
    } else if (kind == STATE_TRANSPORT_TD) {
      app.m_kTransport = lib.m_conductivity;
      app.m_muTransport = lib.m_viscosity;
    }
  }

  // In the two-phase region cp is the quality-weighted mean of the saturated phases.
  const double quality = a.q;
  if (quality > 0 && quality < 1) {
    lib.m_pressure = givenPressure;
    if (!lib.ComputeState(2)) return REFRIG_STATE_FAILED;
    const double cpVapour = lib.m_cp;
    if (!lib.ComputeState(3)) return REFRIG_STATE_FAILED;
    a.cp = (1 - quality) * lib.m_cp + quality * cpVapour;
  }
  if (!(a.q >= 0)) a.q = 0;  // also a quality that is not a number
  if (a.q > 1) a.q = 1;

  *T = a.T;
  *P = a.P;
  *D = a.D;
  *h = a.h;
  *s = a.s;
  *cp = a.cp;
  *cv = a.cv;
  *q = a.q;
  return quality > 0 ? 1 : 0;
}
