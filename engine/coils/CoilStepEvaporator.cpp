/*
 * Works out one solver pass for an evaporator, either a fan coil or a cold wall, and proposes the
 * next evaporating temperature. Cabinet type and loop select a coil code, and the set-up uses the
 * code to find the fan fields, ratings and compartment air. The fan-coil model searches for the
 * area that boils the refrigerant and lets the rest superheat the vapour. The cold-wall model has
 * no air stream; it balances the panel against cabinet air and room heat, and carries its mean
 * temperature between passes in the caller's balance. The set-up also writes to the document, so
 * it is not a pure read.
 */
#include "engine/coils/CoilStepEvaporator.h"

#include <algorithm>
#include <cmath>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "engine/coils/CoilResult.h"
#include "engine/coils/CoilStepCommon.h"
#include "engine/coils/CoilStepZoneSearch.h"
#include "engine/coils/HeatExchangerEffectiveness.h"
#include "properties/RefrigStateKind.h"

namespace {

using D = CCycleDoc;
using namespace EvaporatorCoilCode;

// A family of fan coils, one code per fin type: the fan block that blows it, where the step
// leaves the fan's efficiency, and its loop.
struct FanFamily {
  // The pointers to members let one set-up routine read whichever fan block of the document
  // belongs to the code.
  int firstCode;
  double D::*airflowLps;
  double D::*power;
  double D::*efficiency;
  double D::*currentEfficiency;
  int loop;
};

// Order matters here: the check below walks the table and expects ascending codes without gaps.
// Families of loop 0 leave their efficiency in the same document field, the upper section in its
// own.
constexpr FanFamily kFanFamilies[] = {
    {uprightFan, &D::m_uprightAirFlowLps, &D::m_uprightFanPower, &D::m_uprightFanEfficiency,
     &D::m_currentEvapFanEfficiency, 0},
    {interiorCoilFan, &D::m_type2AirFlowLps, &D::m_type2FanPower, &D::m_type2FanEfficiency,
     &D::m_currentEvapFanEfficiency, 0},
    {bottleCoolerFan, &D::m_chestAirFlowLps, &D::m_chestFanPower, &D::m_chestFanEfficiency,
     &D::m_currentEvapFanEfficiency, 0},
    {milkCoolerFan, &D::m_milkAirFlowLps, &D::m_milkFanPower, &D::m_milkFanEfficiency,
     &D::m_currentEvapFanEfficiency, 0},
    {lowerSectionFan, &D::m_evapAirFlowLps, &D::m_evapFanPower, &D::m_evapFanEfficiency,
     &D::m_currentEvapFanEfficiency, 0},
    {upperSectionFan, &D::m_evapAirFlowFFLps, &D::m_evapFanPowerFF, &D::m_evapFanEfficiencyFF,
     &D::m_currentEvapFanEfficiencyFF, 1},
};

// Each family's codes end where the next begins, and the cold walls follow the last.
constexpr bool FamiliesFollowEachOther() {
  // With three fin types the walk goes 1, 4, 7, 10, 13, 16 and ends at 19, the first cold wall. A
  // new fin type or family stops the build until the codes are moved.
  int next = uprightFan;
  for (const FanFamily& f : kFanFamilies) {
    if (f.firstCode != next) return false;
    next = f.firstCode + kEvapFinTypes;
  }
  return next == interiorColdWall && milkColdWall == interiorColdWall + 1;
}
static_assert(FamiliesFollowEachOther());

// Code 5 falls in 4 .. 6 and so finds the interior coil's family. Cold walls, none and unknown
// codes give null, which callers must test before use.
const FanFamily* FanFamilyOf(int code) {
  for (const FanFamily& f : kFanFamilies) {
    if (code >= f.firstCode && code < f.firstCode + kEvapFinTypes) return &f;
  }
  return nullptr;
}

// A fin type outside its codes takes the nearest.
int FanCoilCode(int firstCode, int finType) {
  return firstCode + std::clamp(finType, static_cast<int>(EVAP_FIN_PLAIN),
                                static_cast<int>(EVAP_FIN_HERRINGBONE));
}

// State 11: the expansion keeps the enthalpy of state 7, at the pressure before the two-phase
// zone's share of the drop.
bool EvaporatorInlet(const EvaporatorCoilPass& pass, double dpTwoPhase, double fraction,
                     CoilStatePoint& s11) {
  // The inlet lies upstream of state 12, so the drop is added: 100 kPa at state 12 and a full-area
  // drop of 10 kPa over a fraction of 0.8 give 108 kPa.
  s11.P = pass.state12.P + dpTwoPhase * fraction;
  s11.h = pass.h7;
  return ComputeCoilState(STATE_PH, s11);
}

void AirInC(double tIn, double tOut, EvaporatorCoilResult& out) {
  out.airInC = tIn - 273.15;
  out.airOutC = tOut - 273.15;
}

}  // namespace

int SelectEvaporatorCoilCode(const CAnalysisApp& app, const CCycleDoc& doc, int loop) {
  // The upper loop has its own fan family whatever the cabinet type.
  if (loop == 1) return FanCoilCode(upperSectionFan, doc.m_evapFinTypeFF);
  switch (app.m_nCabinetType) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: return FanCoilCode(uprightFan, doc.m_uprightFinType);
    case CabinetType::uprightInteriorCoil:
      // A nonzero arrangement means a cold wall, for which the fin type is not read.
      return doc.m_evapArrangementType2 != 0 ? interiorColdWall
                                             : FanCoilCode(interiorCoilFan, doc.m_type2FinType);
    case CabinetType::bottleCooler: return FanCoilCode(bottleCoolerFan, doc.m_chestFinType);
    case CabinetType::milkCooler:
      return doc.m_evapArrangementMilk != 0 ? milkColdWall
                                            : FanCoilCode(milkCoolerFan, doc.m_milkFinType);
    case CabinetType::overUnder: return FanCoilCode(lowerSectionFan, doc.m_evapFinType);
    default:
      return none;
  }
}

bool IsColdWallCoilCode(int code) {
  return code == interiorColdWall || code == milkColdWall;
}

EvaporatorCoilSetUp SetUpEvaporatorCoil(int code, const EvaporatorRating& lower,
                                        const EvaporatorRating& upper, CCycleDoc& doc,
                                        bool fanPulsing, double doorOpenFraction) {
  EvaporatorCoilSetUp coil;
  const FanFamily* fan = FanFamilyOf(code);
  coil.coldWall = IsColdWallCoilCode(code);
  // Any other code returns the zeroed set-up, which both models answer with
  // COIL_EVAP_ZERO_ELEMENT.
  if (!fan && !coil.coldWall) return coil;
  coil.loop = fan ? fan->loop : 0;
  const bool up = coil.loop == 1;
  const EvaporatorRating& model = up ? upper : lower;
  coil.dpTwoPhase =
      doc.m_overrideEvapDP ? (up ? doc.m_evapDPFFKpa : doc.m_evapDPKpa) : model.dpTwoPhase;
  coil.uSuperheat = model.uSuperheat;
  coil.uTwoPhase = model.uTwoPhase;
  coil.area = model.areaEff;
  coil.coldPlateArea = model.coldPlateArea;
  coil.airInK = up ? doc.m_tempMediumCompartmentK : doc.m_tempLowCompartmentK;
  coil.roomAirK = doc.m_tempRoomAirK;
  // Past this point `fan` is not null. A cold wall keeps airflow and fan heat at 0 and leaves the
  // document's current fan efficiency as it was.
  if (coil.coldWall) return coil;  // no fan
  coil.airflow = doc.*fan->airflowLps;
  coil.fanHeat = FanHeat(doc.*fan->power, doc.*fan->efficiency);
  // Stores the efficiency as entered, so a 0 stays 0 here although FanHeat counted it as 1.
  doc.*fan->currentEfficiency = doc.*fan->efficiency;
  // Only the heat is cut, not the airflow: a door-open fraction of 0.1 leaves 90 % of the fan
  // heat.
  if (fanPulsing) coil.fanHeat *= 1 - doorOpenFraction;
  return coil;
}

int EvaporatorCoilModelB(const EvaporatorCoilSetUp& coil, const EvaporatorCoilPass& pass,
                         EvaporatorCoilResult& out) {
  out = EvaporatorCoilResult{};
  const double ta = coil.airInK;
  const double area = coil.area;
  const double m = pass.massFlow;
  if (!CoilCanExchange(area, coil.airflow, coil.uTwoPhase, m, ta)) return COIL_EVAP_ZERO_ELEMENT;
  // Uses the fraction the last evaporator loop ended with, where the cold-wall model takes the
  // current one.
  if (!EvaporatorInlet(pass, coil.dpTwoPhase, pass.fracTwoPhaseStart, out.state11)) {
    return COIL_PROPERTY_ERROR;
  }
  const CoilStatePoint& s11 = out.state11;
  const CoilStatePoint& s12 = pass.state12;
  const CoilStatePoint& s13 = pass.state13;
  // Superheat zone's vapour; without superheat that of the saturated vapour, which the
  // difference quotient cannot give.
  const double cVapour = (s13.T != s12.T ? (s13.h - s12.h) / (s13.T - s12.T) : s12.cp) * m;
  const double cAir = AirCapacityRate(ta, coil.airflow);
  out.airCapacity = cAir;

  // These heats come from the refrigerant's enthalpies alone; `heat` below is what the coil can
  // move, and the two meet only when the evaporating temperature has settled.
  out.capacity = (s13.h - s11.h) * m;
  out.qTwoPhase = (s12.h - s11.h) * m;
  out.qSuperheat = out.capacity - out.qTwoPhase;

  // Two-phase zone.
  const double dt = ta - s11.T;
  // Boiling refrigerant hardly changes temperature, so it is given 100 times the air's capacity
  // rate. Boiling 4000 kJ/h with a 10 K difference and an air rate of 1000 kJ/(h K) then needs an
  // effectiveness of 0.4; a coil that reaches less is all two-phase, and its superheat fraction
  // stays 0.
  const double whole = EffectivenessFromNtu(area, coil.uTwoPhase, cAir, 100 * cAir);
  double heat = out.qTwoPhase;
  if (!(out.qTwoPhase > 0) || whole < out.qTwoPhase / (dt * cAir)) {
    out.fracTwoPhase = 1;
    heat = whole * out.qTwoPhase;
  } else {
    // Starting at the limit, the search has no room to grow and can at first only shrink. That
    // suits this branch, where the whole coil has been found large enough.
    const double a = SearchZoneArea({.start = area,
                                     .limit = area,
                                     .u = coil.uTwoPhase,
                                     .airPerArea = cAir / area,
                                     .otherCapacity = 100 * cAir,
                                     .deltaT = dt,
                                     .heat = out.qTwoPhase,
                                     .maxShrink = 0.75,
                                     .inclusiveStop = false});
    out.fracTwoPhase = a / area;
    if (out.fracTwoPhase < 1) {
      const double rest = area - a;
      const double cRest = rest * cAir / area;
      const double cMin = std::min(cRest, cVapour);
      // Effectiveness-NTU takes the inlet temperatures: air and saturated vapour.
      heat += (ta - s12.T) *
              EffectivenessFromNtu(rest, coil.uSuperheat, cMin, std::max(cRest, cVapour)) * cMin;
    }
    out.fracSuperheat = 1 - out.fracTwoPhase;
  }

  out.heat = heat;
  const double dtAir = heat / cAir;
  out.airIn = ta;
  // The air meets the superheat zone first. Its drop is shared by area fraction, not by zone heat
  // as in the condenser: 8 K in all and a fraction of 0.1 give 0.8 K.
  out.airAfterSuperheat = ta - dtAir * out.fracSuperheat;
  out.airOut = ta - dtAir;
  AirInC(ta, out.airOut, out);

  // Refrigerant heat above the coil's lowers the temperature: with air at 280 K, state 12 at 270 K
  // and heats of 1050 and 1000, the result is 280 - 10 * 1.05 = 269.5 K.
  out.tEvapNew = NextSaturationTemperature(ta, s12.T, out.capacity, heat);
  out.uMean = (coil.uSuperheat * out.fracSuperheat + coil.uTwoPhase * out.fracTwoPhase) * 3.6;
  return COIL_OK;
}

int EvaporatorCoilModelA(ColdWallBalance& balance, const EvaporatorCoilSetUp& coil,
                         const EvaporatorCoilPass& pass, EvaporatorCoilResult& out) {
  out = EvaporatorCoilResult{};
  const double ta = coil.airInK;
  const double m = pass.massFlow;
  if (!(m > 0) || !(coil.coldPlateArea > 0)) return COIL_EVAP_ZERO_ELEMENT;

  // Has to run before meanT is updated below, because the room heat follows from the wall
  // temperature of the previous pass. A room at 305 K, a wall at 265 K and 0.5 W/K give 20 W, or
  // 72 kJ/h.
  balance.heat = (coil.roomAirK - balance.meanT) * pass.coldWallUA;
  balance.heatKJ = balance.heat * 3.6;
  out.coldWallHeat = out.coldWallHeatW = balance.heat;
  out.coldWallHeatKJ = balance.heatKJ;
  // Runs from room to cabinet air, so it does not depend on the wall's temperature.
  out.coldWallCabinetHeat = (coil.roomAirK - ta) * pass.coldWallUACab;

  if (!EvaporatorInlet(pass, coil.dpTwoPhase, pass.fracTwoPhase, out.state11)) {
    return COIL_PROPERTY_ERROR;
  }
  const CoilStatePoint& s11 = out.state11;
  const double t12 = pass.state12.T;
  const double t13 = pass.state13.T;
  // Each zone counts with the mean of its end temperatures, weighted by its area fraction. With
  // T11, T12 and T13 at 262, 260 and 266 K and fractions of 0.9 and 0.1, that is 0.9 * 261 + 0.1 *
  // 263 = 261.2 K. The fractions must add up to 1, or the mean is scaled with them.
  balance.meanT = ((t13 + t12) * pass.fracSuperheat + (s11.T + t12) * pass.fracTwoPhase) * 0.5;
  out.uMean = (coil.uTwoPhase * pass.fracTwoPhase + coil.uSuperheat * pass.fracSuperheat) * 3.6;

  out.capacity = (pass.state13.h - s11.h) * m;
  out.qTwoPhase = (pass.state12.h - s11.h) * m;
  out.qSuperheat = out.capacity - out.qTwoPhase;
  // Both values are divisors below. The balance has already been updated when this returns.
  if (!(out.capacity > 0) || !(out.uMean > 0)) return COIL_EVAP_ZERO_ELEMENT;
  // The zones take the coil in proportion to their heats.
  out.fracSuperheat = out.qSuperheat / out.capacity;
  out.fracTwoPhase = 1 - out.fracSuperheat;

  const double tEvap = pass.tEvap;
  // The panel must take from the cabinet what the room does not supply, which fixes the mean
  // temperature it needs; tEvap moves by the same amount. With tEvap 260, meanT 261, air 275 K,
  // 1000 - 100 = 900 kJ/h and area times U of 75, the panel needs 275 - 12 = 263 K, so tEvap goes
  // to 262 K.
  const double proposed = tEvap - balance.meanT -
                          (out.capacity - balance.heatKJ) / (coil.coldPlateArea * out.uMean) + ta;
  // Limits a pass to 5 K either way, which keeps a poor early balance from throwing the solver far
  // off.
  out.tEvapNew = std::clamp(proposed, tEvap - 5, tEvap + 5);
  // With no air stream there is no air temperature change to report; `heat` and `airCapacity` stay
  // 0.
  out.airIn = ta;
  out.airOut = ta;
  out.airAfterSuperheat = ta;
  AirInC(ta, ta, out);
  return COIL_OK;
}
