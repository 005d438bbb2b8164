/*
 * Turns the metric design of a fan coil into inch-pound tube geometry and an air-side conductance.
 * EvaporatorFanCoilOf fills and checks the tube data first, then branches: a finned coil gets its
 * conductance from fin correlations in FinnedAirSide, a specified one from the area and U-value
 * entered.
 */
#include "engine/coils/EvaporatorModelAirSide.h"

#include <cmath>

#include "engine/coils/CoilResult.h"
#include "engine/coils/HeatExchangerCorrelations.h"
#include "engine/coils/HeatExchangerPlateFinCoil.h"
#include "engine/coils/HeatExchangerRefrigerant.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTubeConductivity = 116.7134;  // Btu/(h ft F), 202 W/(m K)

int FinnedAirSide(const EvaporatorDesign& d, const AirProperties& air, double hRad,
                  EvaporatorCoilGeometry& g) {
  PlateFinCoil coil;
  coil.tubesNormal = d.rowsNormal;
  coil.rows = d.rowsDeep;
  coil.tubeOD = g.outsideDiameter;
  coil.pitchNormal = d.pitchNormalCm * kFtPerCm;
  coil.pitchAlong = d.pitchDeepCm * kFtPerCm;
  coil.rowWidth = d.rowWidthCm * kFtPerCm;
  coil.finnedWidth = d.finFraction * coil.rowWidth;
  coil.finPitch = d.finPitchMm * kFtPerMm;
  coil.finThickness = d.finThicknessMm * kFtPerMm;
  coil.waveDepth = d.waveDepthMm * kFtPerMm;
  coil.airVolumeFlow = d.airflowLps * kFt3HPerLps;
  const double kf = d.finConductivitySi * kBtuHFtFPerWMK;
  // One product tests all these inputs, since a single zero factor makes it zero. The design gives
  // a plain fin a wave depth of 1 so that it passes here.
  if (coil.rows * coil.tubesNormal * d.waveDepthMm * coil.finThickness * coil.finnedWidth *
          coil.rowWidth * coil.pitchNormal * g.wallThickness * coil.airVolumeFlow * kf *
          coil.finPitch * coil.pitchAlong * coil.tubeOD ==
      0) {
    return COIL_EVAP_DATA_FAULT;
  }
  PlateFinSurface surface;
  if (!PlateFinSurfaceOf(coil, air, kPi, surface)) return COIL_EVAP_DATA_FAULT;
  g.totalArea = (surface.finArea + surface.tubeArea) / kFt2PerM2;

  PlateFinInputs& in = surface.factors;
  in.tanTheta = d.tanTheta;
  EvaporatorFinFactors(d.airSideCode, in, &g.colburn);

  const double prTerm = std::pow(air.prandtl, 0.333);
  // The wavy correlation works on the fin pitch with its own Reynolds number, the others on the
  // collar diameter.
  const double hOut = d.airSideCode == EVAP_FIN_WAVY
                          ? 0.5 * g.colburn * in.re2s * prTerm * air.conductivity / coil.finPitch
                          : g.colburn * in.re * prTerm * air.conductivity / in.collarDiameter;
  g.finEfficiency = PlateFinEfficiency(hOut, kf, coil);
  // Fins count at their efficiency, tubes in full: 100 ft2 of fin at 0.8 and 10 ft2 of tube give
  // 90 ft2. Radiation joins the conductance below but not the coefficient that set the efficiency.
  g.areaEff = g.finEfficiency * surface.finArea + surface.tubeArea;
  g.uaOut = (hOut + hRad) * g.areaEff;
  return COIL_OK;
}

}  // namespace

int EvaporatorFanCoilOf(const EvaporatorDesign& d, const AirProperties& air, double hRad,
                        EvaporatorCoilGeometry& g) {
  g = EvaporatorCoilGeometry{};
  g.circuits = d.circuits;
  g.wallConductivity = kTubeConductivity;
  g.outsideDiameter = d.tubeODMm * kFtPerMm;
  g.wallThickness = d.tubeWallMm * kFtPerMm;
  const double w = d.rowWidthCm * kFtPerCm;
  // Length over all circuits: a width of 2 ft, 3 rows deep and 8 tubes per row give 48 ft.
  g.tubeLength = w * d.rowsDeep * d.rowsNormal;
  g.straightLength = w;
  // The refrigerant side needs a tube and circuits whatever the air side.
  if (g.tubeLength * g.outsideDiameter * g.wallThickness * d.circuits == 0 ||
      !(g.outsideDiameter > 2 * g.wallThickness)) {
    return COIL_EVAP_DATA_FAULT;
  }
  if (d.kind == EvaporatorKind::FanCoil) return FinnedAirSide(d, air, hRad, g);
  if (d.userAreaM2 * d.userUValueSi == 0) return COIL_EVAP_DATA_FAULT;
  // The entered U-value stands for the whole air side, so hRad is not added and the area is not
  // reduced.
  g.finEfficiency = 1;
  g.areaEff = d.userAreaM2 * kFt2PerM2;
  g.uaOut = g.areaEff * d.userUValueSi * kBtuHFt2FPerWM2K;
  g.totalArea = d.userAreaM2;
  return COIL_OK;
}
