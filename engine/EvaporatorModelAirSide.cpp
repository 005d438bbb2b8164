#include "engine/EvaporatorModelAirSide.h"

#include <cmath>

#include "engine/CoilResult.h"
#include "engine/HeatExchangerCorrelations.h"
#include "engine/HeatExchangerRefrigerant.h"

namespace {

constexpr double kPi = 3.1415926;
constexpr double kTubeConductivity = 116.7134;  // Btu/(h ft F), 202 W/(m K)

int FinnedAirSide(const EvaporatorDesign& d, const AirProperties& air, double hRad,
                  EvaporatorCoilGeometry& g) {
  const double nt = d.rowsNormal;
  const double n = d.rowsDeep;
  const double od = g.outsideDiameter;
  const double pt = d.pitchNormalCm * kFtPerCm;
  const double pl = d.pitchDeepCm * kFtPerCm;
  const double w = d.rowWidthCm * kFtPerCm;
  const double wf = d.finFraction * w;
  const double fp = d.finPitchMm * kFtPerMm;
  const double df = d.finThicknessMm * kFtPerMm;
  const double kf = d.finConductivitySi * kBtuHFtFPerWMK;
  const double v = d.airflowLps * kFt3HPerLps;
  if (n * nt * d.waveDepthMm * df * wf * w * pt * g.wallThickness * v * kf * fp * pl * od == 0) {
    return COIL_EVAP_DATA_FAULT;
  }
  const double aMin = (pt - od) * (1 - df / fp) * nt * wf;
  if (!(aMin > 0)) return COIL_EVAP_DATA_FAULT;
  const double at = kPi * od * n * nt * (wf * (1 - df / fp) + w - wf);
  const double af = 2 * (wf / fp) * (pt * pl - kPi * od * od / 4) * n * nt;
  const double ao = af + at;
  g.totalArea = ao / kFt2PerM2;

  PlateFinInputs in;
  in.finThickness = df;
  in.collarDiameter = od + 2 * df;
  in.hydraulicDiameter = 4 * aMin * (n * pl) / ao;
  const double gMax = air.density * v / aMin;
  in.re = gMax * in.collarDiameter / air.viscosity;
  in.re2s = 2 * (fp - df) * gMax / air.viscosity;
  in.reWave = gMax * d.waveDepthMm * kFtPerMm / air.viscosity;
  in.pitchNormal = pt;
  in.pitchAlong = pl;
  in.finPitch = fp;
  in.rows = d.rowsDeep;
  in.tanTheta = d.tanTheta;
  in.depth = n * pl;
  in.finArea = af;
  in.tubeArea = at;
  in.tubeOD = od;
  EvaporatorFinFactors(d.airSideCode, in, &g.colburn);

  const double prTerm = std::pow(air.prandtl, 0.333);
  const double hOut = d.airSideCode == 1
                          ? 0.5 * g.colburn * in.re2s * prTerm * air.conductivity / fp
                          : g.colburn * in.re * prTerm * air.conductivity / in.collarDiameter;
  const double ml = 0.5 * std::sqrt(pt * pt + pl * pl) * std::sqrt(2 * hOut / (kf * df));
  g.finEfficiency = std::tanh(ml) / ml;
  g.areaEff = g.finEfficiency * af + at;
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
  g.tubeLength = w * d.rowsDeep * d.rowsNormal;
  g.straightLength = w;
  // The refrigerant side needs a tube and circuits whatever the air side.
  if (g.tubeLength * g.outsideDiameter * g.wallThickness * d.circuits == 0 ||
      !(g.outsideDiameter > 2 * g.wallThickness)) {
    return COIL_EVAP_DATA_FAULT;
  }
  if (d.kind == EvaporatorKind::FanCoil) return FinnedAirSide(d, air, hRad, g);
  if (d.userAreaM2 * d.userUValueSi == 0) return COIL_EVAP_DATA_FAULT;
  g.finEfficiency = 1;
  g.areaEff = d.userAreaM2 * kFt2PerM2;
  g.uaOut = g.areaEff * d.userUValueSi * kBtuHFt2FPerWM2K;
  g.totalArea = d.userAreaM2;
  return COIL_OK;
}
