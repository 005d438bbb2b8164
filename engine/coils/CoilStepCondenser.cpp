/*
 * Sizes a condenser coil for one solver pass and proposes the next condensing temperature. The
 * document's settings are first turned into a coil code; the code then picks the ratings, air and
 * fan data that fill the set-up, and the model works from that set-up and the pass values alone.
 * The model hands out area from the liquid end: subcooling first, then condensing, and
 * desuperheating gets what is left. The area fractions go back to the caller in the result,
 * because a later pass needs them for its pressure drops; nothing is kept here between calls.
 */
#include "engine/coils/CoilStepCondenser.h"

#include <algorithm>

#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/CoilStepCommon.h"
#include "engine/coils/CoilStepZoneSearch.h"
#include "engine/coils/CondenserModelDesign.h"
#include "engine/coils/HeatExchangerEffectiveness.h"
#include "properties/RefrigStateKind.h"

namespace {

using namespace CondenserCoilCode;

// With the codes 1, 7 and 8 this holds for exactly six fin types; another fin type needs the later
// codes moved, or two coils would share a code.
static_assert(lowerMicrochannel == lowerTubeFin + kCondenserFinTypes &&
                  upperTubeFin == lowerMicrochannel + 1,
              "each code stands for one coil");

// Gives none for a fin type out of range, where the evaporator's FanCoilCode takes the nearest fin
// instead.
int TubeFinCode(int firstCode, int finType) {
  return IsCondenserFinType(finType) ? firstCode + finType : none;
}

// The fin of a tube-and-fin coil code of the loop that begins at firstCode; -1 for another code.
int TubeFinOf(int code, int firstCode) {
  const int fin = code - firstCode;
  return IsCondenserFinType(fin) ? fin : -1;
}

}  // namespace

int SelectCondenserCoilCode(const CCycleDoc& doc, int loop) {
  if (loop == 1) return TubeFinCode(upperTubeFin, doc.m_condFinTypeFF);
  if (doc.m_condConfig == COND_MICROCHANNEL) return lowerMicrochannel;
  if (doc.m_condConfig != COND_TUBE_FIN) return none;
  return TubeFinCode(lowerTubeFin, doc.m_condFinType);
}

bool HasCondenserCoilStep(int code) {
  const int lowerFin = TubeFinOf(code, lowerTubeFin);
  return code == lowerMicrochannel || TubeFinOf(code, upperTubeFin) >= 0 ||
         (lowerFin >= 0 && lowerFin != COND_FIN_LOUVER);
}

CondenserCoilSetUp SetUpCondenserCoil(int code, const CondenserRating& lower,
                                      const CondenserRating& upper, const CCycleDoc& doc) {
  CondenserCoilSetUp coil;
  // A code without a step returns the zeroed set-up, which CondenserCoilModel answers with
  // COIL_COND_ZERO_ELEMENT.
  if (!HasCondenserCoilStep(code)) return coil;
  const int upperFin = TubeFinOf(code, upperTubeFin);
  coil.loop = upperFin >= 0 ? 1 : 0;
  const bool up = coil.loop == 1;
  const CondenserRating& model = up ? upper : lower;
  coil.dpDesuperheat = model.dpVapour;
  coil.dpTwoPhase = model.dpTwoPhase;
  coil.dpSubcool = model.dpLiquid;
  // One override value serves all three zones because the model scales each drop by the zone's
  // area fraction: 20 kPa with fractions 0.1, 0.8 and 0.1 gives 2 + 16 + 2 = 20 kPa over the coil.
  if (doc.m_overrideCondDP) {
    coil.dpDesuperheat = coil.dpTwoPhase = coil.dpSubcool =
        up ? doc.m_condDPFFKpa : doc.m_condDPKpa;
  }
  coil.uDesuperheat = model.uVapour;
  coil.uTwoPhase = model.uTwoPhase;
  coil.uSubcool = model.uLiquid;
  coil.area = model.areaEff;
  // The microchannel coil and the louvered fin take the microchannel's share of the air.
  const int fin = up                          ? upperFin
                  : code == lowerMicrochannel ? COND_FIN_LOUVER
                                              : TubeFinOf(code, lowerTubeFin);
  double multiplier = 0;
  if (fin == COND_FIN_WIRE) {
    multiplier = up ? doc.m_wireAirFractionFF : doc.m_wireAirFraction;
  } else if (IsCondenserPlateFin(fin)) {
    multiplier = up ? doc.m_condAirFractionFF : doc.m_condAirFraction;
  } else {
    multiplier = up ? doc.m_microAirFractionFF : doc.m_microAirFraction;
  }
  coil.airflow = CondenserFanAirflow(doc, coil.loop) * multiplier;
  coil.fanHeat = up ? FanHeat(doc.m_condFanPowerFF, doc.m_condFanEfficiencyFF)
                    : FanHeat(doc.m_condFanPower, doc.m_condFanEfficiency);
  coil.airInK = doc.m_tempCondenserAirK;
  coil.subcoolingK = up ? doc.m_subcoolingFFK : doc.m_subcoolingK;
  return coil;
}

int CondenserCoilModel(const CondenserCoilSetUp& coil, const CondenserCoilPass& pass,
                       CondenserCoilResult& out) {
  // Clearing the result first matters: a zone that gets no area is skipped below, and its heat and
  // fraction must then read 0.
  out = CondenserCoilResult{};
  const double tIn = coil.airInK;
  const double area = coil.area;
  const double m = pass.massFlow;
  // The area, the air temperature and the air capacity rate are divisors further down, so this
  // test has to come before them.
  if (!CoilCanExchange(area, coil.airflow, coil.uTwoPhase, m, tIn)) return COIL_COND_ZERO_ELEMENT;

  // Zone pressures with the fractions of the previous pass.
  out.state3.P = pass.pDischarge - coil.dpDesuperheat * pass.fracDesuperheat;
  out.state4.P = out.state3.P - coil.dpTwoPhase * pass.fracTwoPhase;
  if (!ComputeCoilState(STATE_SAT_VAPOR_P, out.state3) ||
      !ComputeCoilState(STATE_SAT_LIQUID_P, out.state4)) {
    return COIL_PROPERTY_ERROR;
  }
  // Subcooling is counted from the saturated liquid's temperature at the zone's start, while the
  // pressure is that at its end.
  out.state5.T = out.state4.T - coil.subcoolingK;
  out.state5.P = out.state4.P - coil.dpSubcool * pass.fracSubcool;
  if (!ComputeCoilState(STATE_TP, out.state5)) return COIL_PROPERTY_ERROR;
  out.cpLiquid = out.state5.cp;

  const CoilStatePoint& s2 = pass.state2;
  // Gas entering below its dew point has no desuperheating: the zones start at state 2.
  const bool belowDewPoint = out.state3.T > s2.T;
  const double t3 = belowDewPoint ? s2.T : out.state3.T;
  const double h3 = belowDewPoint ? s2.h : out.state3.h;
  // The desuperheating zone's vapour cp; at an inlet exactly saturated that of the saturated
  // vapour, which the difference quotient cannot give.
  const double cpVapour = s2.T != out.state3.T
                              ? (pass.hCondInlet - out.state3.h) / (s2.T - out.state3.T)
                              : out.state3.cp;
  const double t4 = out.state4.T;
  const double t5 = out.state5.T;

  const double cAir = AirCapacityRate(tIn, coil.airflow);
  out.airCapacity = cAir;

  // Subcooling zone.
  double aSub = 0;
  // The heat of this zone is fixed by the set subcooling, so only its area is unknown. Without
  // subcooling it takes no area.
  if (coil.subcoolingK > 0) {
    const double cLiquid = out.cpLiquid * m;
    out.qSubcool = (t4 - t5) * cLiquid;
    const double dt = t4 - tIn;
    const double cMin = std::min(cAir, cLiquid);
    // The effectiveness the zone must reach: with 5 K of subcooling, liquid entering 10 K above
    // the air and the liquid as the smaller capacity rate, 5 / 10 = 0.5. If even the whole coil
    // does not exceed this, there is nothing to search for and the zone takes all of it.
    const double needed = out.qSubcool / (dt * cMin);
    if (EffectivenessFromNtu(area, coil.uSubcool, cMin, std::max(cAir, cLiquid)) <= needed) {
      aSub = area;
    } else {
      aSub = SearchZoneArea({.start = 0.1 * area,
                             .limit = area,
                             .u = coil.uSubcool,
                             .airPerArea = cAir / area,
                             .otherCapacity = cLiquid,
                             .deltaT = dt,
                             .heat = out.qSubcool,
                             .maxShrink = 0.5,
                             .inclusiveStop = true});
    }
    out.fracSubcool = aSub / area;
  }

  // Two-phase zone on the rest of the coil.
  double aTwoPhase = 0;
  // A subcooling zone that fills the coil leaves this zone and the next at zero.
  if (out.fracSubcool < 1) {
    out.qTwoPhase = (h3 - out.state4.h) * m;
    const double rest = area - aSub;
    // Condensing refrigerant hardly changes temperature, so its capacity rate is set to 100 times
    // the air's. That makes the air the smaller rate, with a capacity ratio of 0.01.
    const double cRest = 100 * cAir * rest / area;
    const double dt = t3 - tIn;
    const double cMin = std::min(cAir * rest / area, cRest);
    const double needed = out.qTwoPhase / (dt * cMin);
    // Written as a negation so that NaN also ends here. The search divides by the zone's heat and
    // must not be given 0.
    if (!(out.qTwoPhase > 0) ||
        EffectivenessFromNtu(rest, coil.uTwoPhase, cMin, std::max(cAir * rest / area, cRest)) <=
            needed) {
      aTwoPhase = rest;
    } else {
      aTwoPhase = SearchZoneArea({.start = 0.9 * rest,
                                  .limit = rest,
                                  .u = coil.uTwoPhase,
                                  .airPerArea = cAir / area,
                                  .otherCapacity = cRest,
                                  .deltaT = dt,
                                  .heat = out.qTwoPhase,
                                  .maxShrink = 0.75,
                                  .inclusiveStop = false});
    }
    out.fracTwoPhase = aTwoPhase / area;
  }

  // Desuperheating zone on what is left.
  if (out.fracSubcool + out.fracTwoPhase < 1) {
    // Unlike the other two, this zone has a known area and an unknown heat. Its heat is therefore
    // what the coil can move, not what the refrigerant has to give up, and the difference is what
    // drives the new condensing temperature.
    const double rest = area - aSub - aTwoPhase;
    const double cVapour = cpVapour * m;
    const double cZone = cAir * rest / area;
    const double cMin = std::min(cZone, cVapour);
    out.qDesuperheat =
        (s2.T - tIn) *
        EffectivenessFromNtu(rest, coil.uDesuperheat, cMin, std::max(cZone, cVapour)) * cMin;
    out.fracDesuperheat = 1 - out.fracSubcool - out.fracTwoPhase;
  }

  out.heat = out.qSubcool + out.qDesuperheat + out.qTwoPhase;
  out.uMean = (coil.uDesuperheat * out.fracDesuperheat + coil.uTwoPhase * out.fracTwoPhase +
               coil.uSubcool * out.fracSubcool) *
              3.6;

  // Refrigerant heat above the coil's raises the temperature: with air at 305 K, t3 at 315 K and
  // heats of 1050 and 1000, the ratio is 1.05 and the result 305 + 10 * 1.05 = 315.5 K.
  out.tCondNew = NextSaturationTemperature(tIn, t3, (pass.hCondInlet - out.state5.h) * m, out.heat);

  const double dtAir = out.heat / cAir;
  // Splits the air's rise by zone heat, as if the air met the zones one after the other, although
  // each zone above was sized with the entering air. A rise of 10 K for 5000 kJ/h puts 1 K on a
  // subcooling zone of 500 kJ/h. No heat means no rise, without a division by 0.
  const double share = out.heat > 0 ? dtAir / out.heat : 0;
  out.airIn = tIn;
  out.airAfterSubcool = tIn + share * out.qSubcool;
  out.airAfterTwoPhase = out.airAfterSubcool + share * out.qTwoPhase;
  out.airOut = out.airAfterTwoPhase + share * out.qDesuperheat;
  out.airInC = tIn - 273.15;
  out.airOutC = dtAir + tIn - 273.15;
  return COIL_OK;
}
