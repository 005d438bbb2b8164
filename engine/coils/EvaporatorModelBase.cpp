/*
 * Rates an evaporator of either kind into m_rating. Rate looks up the saturated refrigerant, takes
 * the geometry from the fan-coil step or from the cold-wall result already in m_coldWall, and
 * computes superheated and two-phase coefficients in inch-pound units. It then converts to SI for
 * the evaporating march, which yields the two-phase pressure drop and shows whether evaporation
 * completes. The members keep the working values of the last call, so each call overwrites those
 * of the one before.
 */
#include "engine/coils/EvaporatorModelBase.h"

#include <algorithm>
#include <cmath>

#include "engine/coils/CoilResult.h"
#include "engine/coils/HeatExchangerTubeFlow.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kColdWallTubeConductivity = 221.871;  // Btu/(h ft F), 384 W/(m K)

bool IsColdWall(const EvaporatorDesign& d) {
  return d.kind == EvaporatorKind::InteriorColdWall || d.kind == EvaporatorKind::MilkColdWall;
}

// The cold wall's tubing as the coil geometry; the air side comes from the panel step.
int ColdWallGeometry(const EvaporatorDesign& d, const ColdWallResult& wall,
                     EvaporatorCoilGeometry& g) {
  g = EvaporatorCoilGeometry{};
  g.tubeLength = wall.tubeLength * kFtPerM;
  // The whole tube counts as one straight run, so the march spreads about one bend's loss over it.
  g.straightLength = g.tubeLength;
  g.outsideDiameter = d.coldWallTubeODM * kFtPerM;
  g.wallThickness = d.coldWallTubeWallM * kFtPerM;
  g.wallConductivity = kColdWallTubeConductivity;
  g.circuits = 1;
  // Besides zero inputs this rejects a wall so thick that no bore is left, which would make the
  // inside diameter zero or negative.
  if (g.tubeLength * g.wallThickness * g.outsideDiameter == 0 ||
      !(g.outsideDiameter > 2 * g.wallThickness)) {
    return COIL_EVAP_DATA_FAULT;
  }
  g.areaEff = wall.plateArea * kFt2PerM2;
  g.uaOut = wall.conductance;
  g.finEfficiency = wall.efficiency;
  g.totalArea = wall.panelArea;
  return COIL_OK;
}

}  // namespace

int CEvaporatorModelBase::Rate(const EvaporatorDesign& d, double tEvap, double pSuction,
                               double molarFlow) {
  m_rating = EvaporatorRating{};
  m_march = EvaporatingMarchResult{};
  // Copied before the checks below, so the panel figures are available even when the rating then
  // stops with a fault.
  if (IsColdWall(d)) {
    m_rating.coldPlateArea = m_coldWall.plateArea;
    m_rating.coldPlateTubeLength = m_coldWall.tubeLength;
    m_rating.coldPlateHeat = m_coldWall.heat;
  }
  m_airflow = d.airflowLps;
  if (d.kind == EvaporatorKind::None) return COIL_EVAP_DATA_FAULT;
  // The second half of m_propTable holds critical pressures: an index of 30 would read one of them
  // as a molar mass.
  if (d.refrigIndex < 0 || d.refrigIndex >= 30) return COIL_EVAP_DATA_FAULT;
  const double molarMass = m_propTable[d.refrigIndex];
  if (!SaturatedRefrigerantAt(tEvap, molarMass, m_saturated)) return COIL_PROPERTY_ERROR;
  const SaturatedRefrigerant& r = m_saturated;
  // Written as a negated comparison so that a NaN flow is refused together with zero and negative
  // ones.
  if (!HasTransportProperties(r) || !(molarFlow > 0)) return COIL_EVAP_DATA_FAULT;

  const double taF = KelvinToFahrenheit(d.airInK);
  const AirProperties air = AirAt(taF);
  const double hRad = RadiationCoefficient(taF + 459.67, tEvap * 1.8);
  const int rc = IsColdWall(d) ? ColdWallGeometry(d, m_coldWall, m_geometry)
                               : EvaporatorFanCoilOf(d, air, hRad, m_geometry);
  if (rc != COIL_OK) return rc;
  const EvaporatorCoilGeometry& g = m_geometry;
  m_areaM2 = g.totalArea;

  // Refrigerant side, inch-pound; fixed zone lengths of the model.
  const double di = g.outsideDiameter - 2 * g.wallThickness;
  // Wall conductance per foot of tube, treating the wall as a flat sheet as wide as the inner
  // circumference.
  const double wall = g.wallConductivity * kPi * di / g.wallThickness;
  const double flowArea = kPi * di * di / 4;
  const double length = g.tubeLength;
  // Circuits run in parallel: each carries its share of the flow along its share of the tube.
  const double circuitLength = length / g.circuits;
  // The split is fixed, not solved: of a 40 ft circuit, 2 ft are superheated and 38 ft two-phase.
  const double superheatLength = 0.05 * circuitLength;
  const double twoPhaseLength = 0.95 * circuitLength;
  // A quality outside 0..1 from the state call would leave the march without an end.
  const double inletQuality =
      std::clamp(std::isnan(d.inletQuality) ? 0.0 : d.inletQuality, 0.0, 1.0);
  const double qualityChange = 1 - inletQuality;
  const double uaPerLength = g.uaOut / length;
  const double areaPerLength = g.areaEff / length;

  const double massFlowLb = molarFlow * molarMass * kLbPerKg;
  const double flux = massFlowLb / g.circuits / flowArea;
  const SinglePhaseInTube vapour =
      SinglePhaseFlow(flux, di, r.rhoV * kLbFt3PerKgM3, r.muV * kLbFtHPerMicroPaS,
                      r.kV * kBtuHFtFPerMilliWMK, r.prandtlV);
  const double dpSuperheat = vapour.gradientPsiFt * superheatLength;
  const double uSuperheat =
      OverallCoefficient(wall, vapour.coefficient * kPi * di, uaPerLength, areaPerLength);
  // Pierre's evaporation coefficient.
  const double reLiquid = flux * di / (r.muL * kLbFtHPerMicroPaS);
  // Uses only the quality still to be evaporated: an inlet at 0.3 leaves 0.7 of the latent heat,
  // spread over the two-phase length.
  const double boilingNumber = r.latentHeat * 0.4302104 * 778.16 * qualityChange / twoPhaseLength;
  const double hTwoPhase = 0.0082 * (r.kL * kBtuHFtFPerMilliWMK / di) * std::pow(reLiquid, 0.8) *
                           std::pow(boilingNumber, 0.4);
  const double uTwoPhase =
      OverallCoefficient(wall, hTwoPhase * kPi * di, uaPerLength, areaPerLength);

  EvaporatorRating& out = m_rating;
  // The UA multiplier acts on these reported coefficients only; the march below uses the
  // unmultiplied uTwoPhase.
  out.uSuperheat = uSuperheat / kBtuHFt2FPerWM2K * d.uaMult;
  out.uTwoPhase = uTwoPhase / kBtuHFt2FPerWM2K * d.uaMult;
  out.areaEff = g.areaEff / kFt2PerM2;
  out.finEfficiency = g.finEfficiency;
  out.insideArea = length * kPi * di / kFt2PerM2;
  m_tubeLength = length;

  // Two-phase march, SI.
  EvaporatingMarchInputs march;
  march.inletQuality = inletQuality;
  march.diameter = di / kFtPerM;
  march.twoPhaseLength = twoPhaseLength / kFtPerM;
  march.straightRun = g.straightLength / kFtPerM;
  // From lb/(h ft2) to kg/(m2 s), per circuit like the flow on the next line.
  march.massFlux = flux * kFt2PerM2 / kLbPerKg / 3600;
  march.circuitFlow = molarFlow * molarMass / 3600 / g.circuits;
  march.latentHeat = r.latentHeat * 1000;
  march.rhoV = r.rhoV;
  march.rhoL = r.rhoL;
  march.muV = r.muV * 1e-6;
  march.muL = r.muL * 1e-6;
  march.prandtlL = r.prandtlL;
  // W per metre of circuit. A cold wall spreads its known heat evenly: 3600 kJ/h is 1000 W, or 100
  // W/m over 10 m. A fan coil derives it from the coefficient and the temperature difference. If
  // the result is not positive, the march stops at once and reports an incomplete evaporation.
  march.heatPerLength =
      IsColdWall(d) ? m_coldWall.heat * 0.2777777777777778 / march.twoPhaseLength
                    : areaPerLength * uTwoPhase * 1055.056 * kFtPerM * 0.0005 *
                          CoilMeanTemperatureDifference(d.airInK - tEvap);
  m_march = EvaporatingMarch(march);
  const EvaporatingMarchResult& evaporating = m_march;
  out.complete = evaporating.complete;
  out.exitQuality = evaporating.exitQuality;
  const double dpTwoPhase = evaporating.pressureDrop * kPsiPerPa;

  out.hAir = g.uaOut / g.areaEff / kBtuHFt2FPerWM2K;
  out.hTwoPhase = hTwoPhase / kBtuHFt2FPerWM2K;
  out.hSuperheat = vapour.coefficient / kBtuHFt2FPerWM2K;
  const double k = d.dpMult / kPsiPerKpa;
  out.dpTotal = (dpTwoPhase + dpSuperheat) * k;
  // Each zone's drop is scaled up to the full circuit, by 1/0.05 here and 1/0.95 for the two-phase
  // zone. The two therefore do not add up to dpTotal, which sums the unscaled drops.
  out.dpSuperheat = 20 * dpSuperheat * k;
  out.dpTwoPhase = 1.0526315789473684 * dpTwoPhase * k;
  // At 200 kPa suction the limit is 50 kPa, and exactly 50 still passes. The rating stays filled
  // in either case.
  return 0.25 * pSuction < out.dpTotal ? COIL_EVAP_PRESSURE_DROP : COIL_OK;
}
