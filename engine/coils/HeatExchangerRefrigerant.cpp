/*
 * Fills one record of saturated properties on a mass basis from two state calls, and lets a caller
 * test it before dividing by its values. The second call needs the pressure found by the first.
 */
#include "engine/coils/HeatExchangerRefrigerant.h"

#include "core/AnalysisApp.h"
#include "properties/RefrigStateKind.h"

bool SaturatedRefrigerantAt(double tSat, double molarMass, SaturatedRefrigerant& out) {
  out = SaturatedRefrigerant{};
  out.molarMass = molarMass;
  out.vapour.T = tSat;
  if (!ComputeCoilState(STATE_SAT_VAPOR_T, out.vapour)) return false;
  out.liquid.P = out.vapour.P;
  if (!ComputeCoilState(STATE_SAT_LIQUID_P, out.liquid)) return false;
  const CAnalysisApp& app = App();
  out.muV = app.m_muSatVapor;
  out.muL = app.m_muSatLiquid;
  out.kV = app.m_kSatVapor;
  out.kL = app.m_kSatLiquid;
  const double m = molarMass;
  // State values are per kmol, so densities multiply by the molar mass while heats and enthalpies
  // divide by it.
  out.rhoV = out.vapour.D * m;
  out.rhoL = out.liquid.D * m;
  out.cpV = out.vapour.cp / m;
  out.cpL = out.liquid.cp / m;
  out.latentHeat = (out.vapour.h - out.liquid.h) / m;
  // cp in kJ/(kg K), mu in uPa s and k in mW/(m K): the scale factors cancel.
  out.prandtlV = out.cpV * out.muV / out.kV;
  out.prandtlL = out.cpL * out.muL / out.kL;
  return true;
}

bool HasTransportProperties(const SaturatedRefrigerant& r) {
  // NaN fails these comparisons too.
  return r.molarMass > 0 && r.rhoV > 0 && r.rhoL > 0 && r.muV > 0 && r.muL > 0 && r.kV > 0 &&
         r.kL > 0 && r.latentHeat > 0;
}
