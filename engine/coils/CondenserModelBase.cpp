/*
 * Rates a condenser coil at one condensing state and refrigerant flow. Rate checks the refrigerant
 * data, obtains the air-side geometry, then finds film coefficients and pressure gradients for
 * vapour and liquid in inch-pound units and for the condensing zone by an SI march along the tube.
 * ZoneU joins each film with the wall and air side, and fixed weights of 15, 80 and 5 percent
 * blend the three zones into one conductance and one pressure drop. Inputs and intermediate values
 * stay in the model's members, so one object holds just its latest call.
 */
#include "engine/coils/CondenserModelBase.h"

#include <cmath>
#include <numbers>

#include "engine/coils/CoilResult.h"
#include "engine/coils/CondenserModelMarch.h"
#include "engine/coils/HeatExchangerTubeFlow.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWPerMKPerBtuHFtF = 1.730735;

// Overall U (Btu/(h ft2 F)) of a zone from its film coefficient (Btu/(h ft2 F)).
double ZoneU(const CondenserCoilGeometry& g, double film) {
  // Film, wall and air side are all taken per foot of tube so that their resistances can be added.
  // A microchannel tube has the wetted perimeter of all its channels.
  const double perLength = film * kPi * g.insideDiameter * (g.microchannel ? g.channels : 1);
  return OverallCoefficient(g.wallPerLength, perLength, g.uaOut / g.tubeLength,
                            g.areaEff / g.tubeLength);
}

}  // namespace

int CCondenserModelBase::Rate(const CondenserDesign& d, double tCond, double pCond,
                              double molarFlow) {
  // Cleared before any check, so a refused call leaves no results of the previous coil. The tube
  // length and area members are less strict: they change only once the air side has succeeded.
  m_rating = CondenserRating{};
  m_airflow = d.airflowLps;
  if (d.refrigIndex < 0 || d.refrigIndex >= 30) return COIL_COND_DATA_FAULT;
  const double molarMass = m_propTable[d.refrigIndex];
  // The table holds two blocks of 30, so refrigerant 3 reads entries 3 and 33; the range check
  // above keeps both inside the array.
  const double pCritical = m_propTable[30 + d.refrigIndex];
  if (!SaturatedRefrigerantAt(tCond, molarMass, m_saturated)) return COIL_PROPERTY_ERROR;
  const SaturatedRefrigerant& r = m_saturated;
  if (!HasTransportProperties(r) || !(pCritical > 0) || !(molarFlow > 0)) {
    return COIL_COND_DATA_FAULT;
  }

  const double taF = KelvinToFahrenheit(d.airInK);
  const AirProperties air = AirAt(taF);
  // Both temperatures go in as absolute Rankine values, one from Fahrenheit and one from kelvin.
  const double hRad = RadiationCoefficient(taF + 459.67, tCond * 1.8);
  if (const int rc = CondenserAirSideOf(d, air, hRad, m_geometry); rc != COIL_OK) return rc;
  const CondenserCoilGeometry& g = m_geometry;
  m_tubeLength = g.tubeLength;
  m_areaM2 = g.totalArea / kFt2PerM2;

  // Single-phase zones, inch-pound.
  const double massFlowLb = molarFlow * molarMass * kLbPerKg;
  const double fluxLb = massFlowLb / g.circuits / (kPi * g.insideDiameter * g.insideDiameter / 4);
  const SinglePhaseInTube vapour =
      SinglePhaseFlow(fluxLb, g.insideDiameter, r.rhoV * kLbFt3PerKgM3, r.muV * kLbFtHPerMicroPaS,
                      r.kV * kBtuHFtFPerMilliWMK, r.prandtlV);
  const SinglePhaseInTube liquid =
      SinglePhaseFlow(fluxLb, g.insideDiameter, r.rhoL * kLbFt3PerKgM3, r.muL * kLbFtHPerMicroPaS,
                      r.kL * kBtuHFtFPerMilliWMK, r.prandtlL);
  const double uVapour = ZoneU(g, vapour.coefficient);
  const double uLiquid = ZoneU(g, liquid.coefficient);

  CondenserRating& out = m_rating;
  const double diameterM = g.insideDiameter / kFtPerM;
  const double tubeLengthM = g.tubeLength / kFtPerM;
  out.areaEff = g.areaEff / kFt2PerM2;
  out.finEfficiency = g.finEfficiency;
  out.insideArea = kPi * diameterM * tubeLengthM * (g.microchannel ? g.channels : 1);

  // Condensing zone, SI.
  CondensingMarchInputs march;
  march.diameter = diameterM;
  march.tubeLength = tubeLengthM / (g.microchannel ? 1 : g.circuits);
  march.straightLength = g.straightLength / kFtPerM;
  // The molar flow is per hour: 3.6 kmol/h at 100 kg/kmol is 360 kg/h, or 0.1 kg/s.
  const double massFlowSi = molarFlow * molarMass / 3600;
  march.massFlux = massFlowSi / g.circuits / (kPi * diameterM * diameterM / 4);
  march.circuitFlow = massFlowSi / g.circuits;
  march.latentHeat = r.latentHeat;
  march.rhoV = r.rhoV;
  march.rhoL = r.rhoL;
  march.muV = r.muV * 1e-6;
  march.muL = r.muL * 1e-6;
  march.kL = r.kL * 1e-3;
  march.prandtlL = r.prandtlL;
  march.reducedPressure = r.vapour.P / pCritical;
  march.deltaT = CoilMeanTemperatureDifference(tCond - d.airInK);
  march.airPerLength = g.uaOut / g.tubeLength * kWPerMKPerBtuHFtF;
  march.channels = g.channels;
  march.microchannel = g.microchannel;
  const CondensingMarchResult condensing = CondensingMarch(march);
  // Incomplete condensation is no error here; the rating continues and callers learn of it from
  // this flag.
  out.complete = condensing.complete;
  out.exitQuality = condensing.exitQuality;
  const double uTwoPhase = ZoneU(g, condensing.meanCoefficient * kBtuHFt2FPerWM2K);

  const double uScale = d.uaMult / kBtuHFt2FPerWM2K;
  out.uVapour = uVapour * uScale;
  out.uTwoPhase = uTwoPhase * uScale;
  out.uLiquid = uLiquid * uScale;
  // Tube length covers all circuits of a finned coil, so dividing by their number leaves the drop
  // along one. The two-phase drop needs no such division because the march already followed a
  // single circuit.
  const double dpScale = d.dpMult / kPsiPerKpa / (g.microchannel ? 1 : g.circuits);
  out.dpVapour = vapour.gradientPsiFt * g.tubeLength * dpScale;
  out.dpLiquid = liquid.gradientPsiFt * g.tubeLength * dpScale;
  out.dpTwoPhase = condensing.pressureDrop * kPsiPerPa * d.dpMult / kPsiPerKpa;
  // Zone drops of 10, 20 and 4 kPa give 1.5 + 16 + 0.2 = 17.7 kPa. The conductance below uses the
  // same weights, so the two should change together.
  out.dpTotal = 0.15 * out.dpVapour + 0.8 * out.dpTwoPhase + 0.05 * out.dpLiquid;
  if (0.2 * pCond < out.dpTotal) return COIL_COND_PRESSURE_DROP;

  out.ua = (0.15 * out.uVapour + 0.8 * out.uTwoPhase + 0.05 * out.uLiquid) * out.areaEff;
  out.hAir = g.uaOut / g.areaEff / kBtuHFt2FPerWM2K;
  out.hVapour = vapour.coefficient / kBtuHFt2FPerWM2K;
  out.hTwoPhase = condensing.meanCoefficient;
  out.hLiquid = liquid.coefficient / kBtuHFt2FPerWM2K;
  return COIL_OK;
}
