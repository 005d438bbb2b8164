/*
 * Turns a condenser design into the air-side conductance, areas and refrigerant-tube geometry that
 * a rating needs. CondenserAirSideOf clears the result, passes it to the one branch that matches
 * the design's air-side kind, then checks that a refrigerant passage remains. The plate-fin, wire
 * and microchannel branches convert their inputs to feet, refuse zero inputs, and work from air
 * flow to film coefficient, fin efficiency and uaOut; the specified branch takes area and U-value
 * as given. A fault can leave the result partly filled, so the return code has to be tested before
 * the geometry is used.
 */
#include "engine/coils/CondenserModelAirSide.h"

#include <cmath>
#include <numbers>

#include "engine/coils/CoilResult.h"
#include "engine/coils/HeatExchangerCorrelations.h"
#include "engine/coils/HeatExchangerPlateFinCoil.h"
#include "engine/coils/HeatExchangerRefrigerant.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kCopperConductivity = 221.87;  // Btu/(h ft F), 384 W/(m K)

// Tube-and-fin tube: inside diameter, wall conductance and circuits.
void TubeOf(double odFt, double wallFt, int circuits, CondenserCoilGeometry& g) {
  // The wall counts twice: 10 mm outside with a 0.5 mm wall leaves 9 mm. The plate-fin and wire
  // branches do not test for a result of zero or less themselves; the check at the end of
  // CondenserAirSideOf does.
  g.insideDiameter = odFt - 2 * wallFt;
  // The wall is treated as a flat plate as wide as the inside circumference, so callers must have
  // ruled out a zero thickness.
  g.wallPerLength = kCopperConductivity * kPi * g.insideDiameter / wallFt;
  g.circuits = circuits;
}

// Microchannel tube: the channels' hydraulic diameter, one circuit per tube.
void MicrochannelTubeOf(const CondenserDesign& d, CondenserCoilGeometry& g) {
  const double wc = d.microCoreWidthCm * kFtPerCm;
  g.tubeLength = wc * d.microTubes * d.microPasses;
  g.straightLength = wc;
  g.insideDiameter = d.microHydraulicDiameterMm * kFtPerMm;
  // A conductance this large leaves the wall with practically no resistance beside the two films.
  g.wallPerLength = 100000;
  g.circuits = d.microTubes;
  g.channels = d.microChannels;
  g.microchannel = true;
}

// Efficiency of a straight fin with an adiabatic tip. It tends to 1 for small mr and is 0.76 at mr
// = 1; mr = 0 would give 0/0, so callers pass a positive value.
double FinEfficiency(double mr) {
  return std::tanh(mr) / mr;
}

int PlateFin(const CondenserDesign& d, const AirProperties& air, double hRad,
             CondenserCoilGeometry& g) {
  PlateFinCoil coil;
  coil.tubesNormal = d.tubesNormal;
  coil.rows = d.rowsAlongFlow;
  coil.tubeOD = d.tubeODMm * kFtPerMm;
  coil.pitchNormal = d.pitchNormalCm * kFtPerCm;
  coil.pitchAlong = d.pitchAlongCm * kFtPerCm;
  coil.rowWidth = d.rowWidthCm * kFtPerCm;
  coil.finnedWidth = coil.rowWidth * d.finFraction;
  coil.finPitch = d.finPitchMm * kFtPerMm;
  coil.finThickness = d.finThicknessMm * kFtPerMm;
  coil.waveDepth = d.waveDepthMm * kFtPerMm;
  coil.airVolumeFlow = d.airflowLps * d.airFraction * kFt3HPerLps;
  const double tw = d.tubeWallMm * kFtPerMm;
  const double kf = d.finConductivitySi * kBtuHFtFPerWMK;
  // One zero factor makes the whole product zero, so a single comparison covers all the inputs
  // that are divided by or scaled with later.
  double required = coil.tubesNormal * coil.rows * coil.tubeOD * tw * coil.pitchNormal *
                    coil.pitchAlong * coil.rowWidth * coil.finnedWidth * coil.finPitch *
                    coil.finThickness * kf * coil.airVolumeFlow * d.circuits;
  // The extra dimensions join the product only for the fin type that uses them, so a plain fin
  // with no slit or wave data still passes.
  if (d.airSideCode == COND_FIN_WAVY) required *= d.waveDepthMm;
  if (d.airSideCode == COND_FIN_SLIT) required *= d.slitHeightMm * d.slitWidthMm * d.slitsPerRow;
  if (d.airSideCode == COND_FIN_HERRINGBONE) required *= d.boneDepthMm * d.boneHalfWaveMm;
  if (required == 0) return COIL_COND_DATA_FAULT;

  PlateFinSurface surface;
  if (!PlateFinSurfaceOf(coil, air, kPi, surface)) return COIL_COND_DATA_FAULT;
  g.tubeLength = coil.rowWidth * coil.tubesNormal * coil.rows;
  g.straightLength = coil.rowWidth;
  TubeOf(coil.tubeOD, tw, d.circuits, g);

  PlateFinInputs& in = surface.factors;
  // Only herringbone fins are sure to have a half wave here; the guard spares the other types a
  // division by zero. A depth of 1.5 over a half wave of 4.5 gives 0.33.
  in.tanTheta = d.boneHalfWaveMm > 0 ? d.boneDepthMm / d.boneHalfWaveMm : 0;
  in.slitWidth = d.slitWidthMm * kFtPerMm;
  in.slitHeight = d.slitHeightMm * kFtPerMm;
  in.slitsPerRow = d.slitsPerRow;
  PlateFinFactors(d.airSideCode, in, &g.colburn, &g.friction);

  // The j factor becomes a Nusselt number, j Re Pr^(1/3), and then a coefficient. Reynolds number
  // and length must share the collar diameter as their basis.
  const double hOut =
      g.colburn * in.re * std::pow(air.prandtl, 0.333) * air.conductivity / in.collarDiameter;
  // The efficiency uses the convective coefficient alone; radiation is added only in uaOut. The
  // wire and louver branches include it in both.
  g.finEfficiency = PlateFinEfficiency(hOut, kf, coil);
  g.areaEff = g.finEfficiency * surface.finArea + surface.tubeArea;
  g.totalArea = surface.finArea + surface.tubeArea;
  g.uaOut = (hOut + hRad) * g.areaEff;
  return COIL_OK;
}

int WireFin(const CondenserDesign& d, const AirProperties& air, double hRad,
            CondenserCoilGeometry& g) {
  // Counts are held as doubles, so the long products below cannot overflow an int.
  const double nd = d.wireRowsH;
  const double nr = d.wireRowsW;
  // Zero is a valid setting and gives one wire layer, 1 gives two. That is why nc is left out of
  // the zero test.
  const double nc = d.wireOneSide + 1;
  const double nw = d.wireCount;
  const double len = d.wireTubeLengthCm * kFtPerCm;
  const double pd = d.wirePitchHCm * kFtPerCm;
  const double pn = d.wirePitchWCm * kFtPerCm;
  const double od = d.wireTubeODMm * kFtPerMm;
  const double tw = d.wireTubeWallMm * kFtPerMm;
  const double dw = d.wireDiameterMm * kFtPerMm;
  const double kw = d.wireConductivitySi * kBtuHFtFPerWMK;
  const double lw = d.wireLengthCm * kFtPerCm;
  const double v = d.airflowLps * d.wireAirFraction * kFt3HPerLps;
  if (nd * nr * nw * len * pd * pn * od * tw * dw * kw * lw * v == 0) {
    return COIL_COND_DATA_FAULT;
  }
  double aFront = 0;
  double aMin = 0;
  // Direction 0 sends the air along the wires and across the tubes, 1 along the tubes and across
  // the wires, and any other value across both. A cylinder met end-on blocks its circular section,
  // one met sideways its diameter times its length.
  switch (d.wireDirection) {
    case 0:
      aFront = len * nd * pd;
      aMin = aFront - od * len * nd - (kPi * dw * dw / 4) * nd * nc;
      break;
    case 1:
      aFront = (nd * pd) * (nr * pn);
      aMin = aFront - (kPi * od * od / 4) * nd * nr - dw * nd * nc * lw;
      break;
    default:
      aFront = lw * len;
      // The wire term leaves out the width already covered by tubes, so crossings are not
      // subtracted twice. With lw 1, len 2, ten tubes of 0.02 and fifty wires of 0.005 ft: 2 - 0.4
      // - 0.8 * 0.25 = 1.4 ft2.
      aMin = aFront - len * nr * od - (lw - nr * od) * nw * dw;
      break;
  }
  // Written as a negation so that NaN is refused along with zero and negative areas; the mass
  // velocity below divides by aMin.
  if (!(aMin > 0)) return COIL_COND_DATA_FAULT;
  const double at = kPi * od * len * nd * nr;
  const double aw = kPi * dw * lw * nw * nd * nc;
  g.tubeLength = len * nd * nr;
  g.straightLength = len;
  // The wire coil is one serpentine, so its single circuit carries the whole refrigerant flow.
  TubeOf(od, tw, 1, g);

  const double gMax = air.density * v / aMin;
  const double reT = od * gMax / air.viscosity;
  const double reW = dw * gMax / air.viscosity;
  double nuT = CylinderNusselt(reT, air.prandtl);
  double nuW = CylinderNusselt(reW, air.prandtl);
  // These factors must follow the directions of the switch above: 1.3 for cross flow, a
  // Reynolds-dependent one for flow along the axis. At a Reynolds number of 1000 the latter is
  // about 0.81.
  nuT *= d.wireDirection == 1 ? 0.063 * std::pow(reT, 0.37) : 1.3;
  nuW *= d.wireDirection != 0 ? 1.3 : 0.063 * std::pow(reW, 0.37);
  const double hT = air.conductivity * nuT / od + hRad;
  const double hW = air.conductivity * nuW / dw + 4.4 * hRad;
  // A wire is a pin fin heated by the tubes on either side, so its fin length is half the tube
  // pitch.
  const double mL = std::sqrt(4 * hW / (dw * kw)) * pn / 2;
  g.finEfficiency = FinEfficiency(mL);
  g.areaEff = g.finEfficiency * aw + at;
  g.totalArea = aw + at;
  // Wires and tubes have different coefficients, so uaOut is summed by part and is not one
  // coefficient times areaEff.
  g.uaOut = hW * g.finEfficiency * aw + hT * at;
  return COIL_OK;
}

// Louver-fin microchannel coil; the geometry is taken in ft so that the air side stays in
// inch-pound units.
int Microchannel(const CondenserDesign& d, const AirProperties& air, double hRad,
                 CondenserCoilGeometry& g) {
  const double tt = d.microTubeWidthMm * kFtPerMm;
  const double td = d.microTubeHeightMm * kFtPerMm;
  const double tp = d.microTubePitchCm * kFtPerCm;
  const double pp = d.microPassPitchCm * kFtPerCm;
  const double wc = d.microCoreWidthCm * kFtPerCm;
  const double np = d.microPasses;
  const double nt = d.microTubes;
  const double lp = d.louverPitchMm * kFtPerMm;
  const double ll = d.louverLengthMm * kFtPerMm;
  const double fp = d.louverFinPitchMm * kFtPerMm;
  const double df = d.louverFinThicknessMm * kFtPerMm;
  const double kf = d.louverFinConductivitySi * kBtuHFtFPerWMK;
  const double dh = d.microHydraulicDiameterMm * kFtPerMm;
  const double v = d.airflowLps * d.microAirFraction * kFt3HPerLps;
  if (tt * td * tp * wc * np * nt * d.microChannels * lp * ll * fp * df * kf * dh * d.louverAngle *
          v ==
      0) {
    return COIL_COND_DATA_FAULT;
  }
  const double finHeight = tp - tt;
  // Fin depth per pass, the gaps between passes included. Two passes 20 deep at a pitch of 25 give
  // (5 + 40) / 2 = 22.5; a single pass gives the tube's own depth.
  const double finDepth = ((pp - td) * (np - 1) + td * np) / np;
  // Free area of one tube pitch: the cell less the folded fins, wc / fp of them, and less the
  // tube. It is multiplied by the tube count for aMin.
  const double freeFlow = tp * wc - df * (finHeight + fp - 2 * df) * wc / fp - tt * wc;
  // A fin no taller than its own thickness would make the fin area zero or negative.
  if (!(freeFlow > 0) || !(finHeight > df)) return COIL_COND_DATA_FAULT;
  // Two flat sides, less the strips the fins cover, plus the rounded edges, which together form
  // one full circle of diameter tt.
  const double at = wc * (2 * (1 - df / fp) * (td - tt) + kPi * tt) * nt * np;
  const double af = 2 * wc * finDepth * (finHeight - df) / fp * nt * np;
  const double aMin = freeFlow * nt;
  MicrochannelTubeOf(d, g);

  LouverFinInputs in;
  in.reLouver = air.density * v / aMin * lp / air.viscosity;
  in.angleDeg = d.louverAngle;
  in.louverPitch = lp;
  in.finPitch = fp;
  in.finHeight = finHeight;
  in.finDepth = finDepth;
  in.louverLength = ll;
  in.tubePitch = tp;
  in.finThickness = df;
  g.colburn = LouverFinColburn(in);
  g.friction = LouverFinFriction(in);
  const double hOut =
      g.colburn * in.reLouver * std::pow(air.prandtl, 0.333) * air.conductivity / lp;
  const double h = hOut + hRad;
  // This is the perimeter over the cross-section of a rectangular fin, edges included. The fin
  // meets a tube at both ends, hence the half height in the next step.
  const double m = std::sqrt(2 * h * (df + finDepth) / (kf * df * finDepth));
  g.finEfficiency = FinEfficiency(m * finHeight / 2);
  g.areaEff = g.finEfficiency * af + at;
  g.totalArea = af + at;
  g.uaOut = h * g.areaEff;
  return COIL_OK;
}

// The user's area and U-value; the refrigerant tube is that of the configuration.
int Specified(const CondenserDesign& d, CondenserCoilGeometry& g) {
  if (d.config == COND_TUBE_FIN) {
    const double od = d.tubeODMm * kFtPerMm;
    const double tw = d.tubeWallMm * kFtPerMm;
    const double w = d.rowWidthCm * kFtPerCm;
    if (od * tw * w * d.tubesNormal * d.rowsAlongFlow * d.circuits == 0 || !(od > 2 * tw)) {
      return COIL_COND_DATA_FAULT;
    }
    g.tubeLength = w * d.tubesNormal * d.rowsAlongFlow;
    g.straightLength = w;
    TubeOf(od, tw, d.circuits, g);
  } else {
    const double wc = d.microCoreWidthCm * kFtPerCm;
    const double dh = d.microHydraulicDiameterMm * kFtPerMm;
    if (wc * dh * d.microTubes * d.microPasses * d.microChannels == 0) {
      return COIL_COND_DATA_FAULT;
    }
    MicrochannelTubeOf(d, g);
  }
  if (d.userAreaM2 * d.userUValueSi == 0) return COIL_COND_DATA_FAULT;
  // The given area counts as fully effective, and the U-value stands for the whole air side, so no
  // radiation is added. For example, 2 m2 at 50 W/(m2 K) is 100 W/K, or about 190 Btu/(h F).
  g.areaEff = d.userAreaM2 * kFt2PerM2;
  g.totalArea = g.areaEff;
  g.uaOut = g.areaEff * d.userUValueSi * kBtuHFt2FPerWM2K;
  g.finEfficiency = 1;
  return COIL_OK;
}

}  // namespace

int CondenserAirSideOf(const CondenserDesign& d, const AirProperties& air, double hRad,
                       CondenserCoilGeometry& out) {
  // The caller may pass a geometry it keeps between calls, so values of an earlier coil must not
  // survive here.
  out = CondenserCoilGeometry{};
  // A kind without a branch, None included, keeps this fault code.
  int rc = COIL_COND_DATA_FAULT;
  switch (d.airSide) {
    case CondenserAirSideKind::PlateFin:
      rc = PlateFin(d, air, hRad, out);
      break;
    case CondenserAirSideKind::Wire:
      rc = WireFin(d, air, hRad, out);
      break;
    case CondenserAirSideKind::Microchannel:
      rc = Microchannel(d, air, hRad, out);
      break;
    case CondenserAirSideKind::Specified:
      rc = Specified(d, out);
      break;
    case CondenserAirSideKind::None:
      break;
  }
  // A wall as thick as the tube's radius leaves no refrigerant passage.
  if (rc == COIL_OK && !(out.insideDiameter > 0)) rc = COIL_COND_DATA_FAULT;
  return rc;
}
