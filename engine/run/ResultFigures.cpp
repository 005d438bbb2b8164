/*
 * Turns a finished run into the numbers and words that its reports show, without changing the
 * inputs or the solver. The figure functions pick a loop by section index, 0 for the single or
 * lower loop and 1 for the upper, and join its solved state with the cabinet loads or document
 * factors of the same section. Loop views hold pointers to the temperatures and coil ratings
 * instead of copies, so they are for use while the solver lives and before it runs again. The coil
 * texts depend on the inputs alone.
 */
#include "engine/run/ResultFigures.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "engine/coils/EvaporatorModelDesign.h"
#include "engine/coils/LoopSection.h"
#include "engine/loads/CabinetLoads.h"

namespace {

// 1 kJ/h is 1000 J in 3600 s, so 3600 kJ/h becomes 1000 W.
constexpr double kWPerKJh = 0.2777777777777778;

// The adjustment factors of each loop.
constexpr LoopField<DetailsLoop, double> kLoopFactors[] = {
    {&DetailsLoop::capacityMult, {&CCycleDoc::m_capacityMult, &CCycleDoc::m_capacityMultFF}},
    {&DetailsLoop::powerMult, {&CCycleDoc::m_powerMult, &CCycleDoc::m_powerMultFF}},
    {&DetailsLoop::speedMult, {&CCycleDoc::m_speedMult, &CCycleDoc::m_speedMultFF}},
    {&DetailsLoop::fe, {&CCycleDoc::m_evapUAMult, &CCycleDoc::m_evapUAMultFF}},
    {&DetailsLoop::fc, {&CCycleDoc::m_condUAMult, &CCycleDoc::m_condUAMultFF}},
};

}  // namespace

// The values of one number column.

SummaryColumn SummaryFigures(const CAnalysisApp& app, const CCycleDoc& doc, const CCabinetLoads& q,
                             const CCycleSolver& v, int s) {
  const bool dual = app.m_nCabinetType == CabinetType::overUnder;
  const CycleLoopState& loop = v.LoopResults(s);
  // Two duty cycles are in play: d0 is the solver's own and weights defrost and the cold wall,
  // while ds belongs to the loop of section s and weights that section's other cycling loads.
  const double d0 = v.m_dutyCycle;
  const double ds = loop.m_dutyCycle;
  SummaryColumn c;
  c.setPoint = ParseNumber(s ? app.m_tempMediumCompartment : app.m_tempLowCompartment);

  double walls = q.m_qTop[s] + q.m_qSides[s] + q.m_qBack[s] + q.m_qFrontDoors[s] +
                 q.m_qBackDoors[s] + q.m_qBottom[s] + q.m_qCompCompartment[s] + q.m_qSeparator[s];
  // These loads have no section index. In the over / under model they would enter both columns, so
  // only a single-section cabinet adds them.
  if (!dual)
    walls += q.m_qHousing + q.m_qFrontPanel + q.m_qBackPanel + q.m_qFrontWall + q.m_qBackWall;
  // Defrost tied to run time counts for that share of the day only: 400 W at a duty of 0.6 gives
  // 240 W.
  const double defrost = app.m_defrostOnRunTime ? v.m_defrostPower * d0 : v.m_defrostPower;
  const double elecAntiSweat =
      app.m_antiSweatCycleWithCompressor ? q.m_qElecAntiSweat[s] * ds : q.m_qElecAntiSweat[s];
  const double accessories = (s ? doc.m_accessoryInsideUpper2 : doc.m_accessoryInsideLower2) * ds +
                             q.m_qDoorAccessories[s] + q.m_qAccessories[s];
  const double evapFan = loop.m_evapFanHeat;
  // A fan that stops with the compressor gives its heat for the running share plus the off-cycle
  // heat: 50 W at a duty of 0.6 with 5 W off cycle gives 35 W. A fan that runs on gives the full
  // 50 W.
  const double fanHeat =
      EvaporatorFanCycles(app, doc, v, s) ? evapFan * ds + v.m_offCycleHeat[s] : evapFan;
  // The order must stay that of kSummaryLoadLabels, since label and value are matched by position
  // alone. Electric defrost goes to section 0 only, so that two columns don't count it twice. The
  // last line holds just the cold wall's heat beyond what the cabinet itself gives it.
  c.loads = {walls,
             q.m_qThermalBreak[s] + q.m_qGasket[s],
             q.m_qDoorSensible[s] + (s ? q.m_qDoorCondensationUpper : q.m_qDoorCondensation),
             s ? q.m_qDoorFrostUpper : q.m_qDoorFrost,
             s ? 0.0 : defrost,
             q.m_qPenetration[s],
             fanHeat,
             accessories,
             elecAntiSweat,
             q.m_qVaporAntiSweat[s] * ds,
             q.m_qGlassDoorAntiSweat[s],
             dual ? 0.0 : (v.m_coldWallHeatW - v.m_coldWallCabinetHeat) * d0};

  const double capacity = loop.m_capacity;
  const double power = loop.m_compressorPower;
  const double molarMass = MolarMassOf(doc, LoopSectionOf(s).Refrigerant(doc));
  c.capacity = capacity * kWPerKJh;
  // Molar flow times g/mol gives kg/h, so the solver's flow is in kmol/h. An index outside the
  // refrigerant table makes this 0.
  c.massFlow = loop.m_massFlow * molarMass;
  // Capacity and power are both in kJ/h here, so their ratio needs no conversion: 3600 over 1200
  // gives 3.
  c.copSteady = capacity / power;
  // The same factor divides the compressor energy in ComputeDailyEnergy; a factor below 1 lowers
  // the COP here and raises the energy there.
  c.copCycling = c.copSteady * v.m_cyclingFactor;
  c.duty = ds;
  c.energy = ComputeDailyEnergy(app, doc, q, v, s);
  return c;
}

// One loop's figures: the lower loop's working fields or the upper loop's copies.

CycleLoopView CycleLoopFigures(const CCycleDoc& doc, const CCycleSolver& v, bool upper) {
  const int s = upper ? 1 : 0;
  const CycleLoopState& l = v.LoopResults(s);
  // Filled by position: a new or moved member of CycleLoopView needs the same change here, because
  // neighbouring doubles would swap without a compile error.
  return {l.m_T,
          l.m_P,
          l.m_h,
          l.m_s,
          l.m_rho,
          l.m_x,
          l.m_massFlow,
          l.m_capacity,
          l.m_condHeat,
          l.m_shellHeat,
          l.m_mapCapacity,
          l.m_compressorPower,
          l.m_pressureRatio,
          l.m_isentropicEff,
          LoopSectionOf(s).Refrigerant(doc)};
}

double MolarMassOf(const CCycleDoc& doc, int index) {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  return index >= 0 && index < static_cast<int>(doc.m_dMolarMass.size())
             ? doc.m_dMolarMass[static_cast<std::size_t>(index)]
             : 0.0;
}

DetailsLoop DetailsLoopFigures(const CAnalysisApp& app, const CCycleDoc& d, const CCycleSolver& v,
                               bool upper) {
  const int s = upper ? 1 : 0;
  const CycleLoopState& l = v.LoopResults(s);
  // Also filled by position. The zeros only keep the places of the three map factors and, after
  // the two exchanger duties, of fe and fc.
  DetailsLoop out{upper ? v.m_loopIterationsFF : v.m_loopIterations,
                  upper ? v.m_condIterationsFF : v.m_condIterations,
                  upper ? v.m_evapIterationsFF : v.m_evapIterations,
                  0,  // the factors follow from kLoopFactors
                  0,
                  0,
                  l.m_hxDutyMax,
                  l.m_hxDuty,
                  0,
                  0,
                  upper ? v.m_evapAreaModel1 : l.m_evapAreaModel,
                  upper ? v.m_condAreaModelFF : l.m_condAreaModel,
                  l.m_evapArea,
                  l.m_condArea,
                  l.m_evapLength,
                  l.m_condLength,
                  l.m_evapModelAirflow,
                  l.m_condModelAirflow,
                  l.m_evapAirCapacity,
                  l.m_condAirCapacity,
                  v.m_evapAirInC[s],
                  v.m_condAirInC[s],
                  v.m_evapAirOutC[s],
                  v.m_condAirOutC[s],
                  l.m_evapFracSuperheat,
                  l.m_evapFracTwoPhase,
                  l.m_condFracDesuperheat,
                  l.m_condFracTwoPhase,
                  l.m_condFracSubcool,
                  l.m_evapUMean,
                  l.m_condUMean,
                  l.m_T,
                  upper ? &v.m_evaporatorFF.m_rating : &v.m_evaporator.m_rating,
                  upper ? &v.m_condenserFF.m_rating : &v.m_condenser.m_rating,
                  upper ? app.m_evapUserAirSideFF : app.m_evapUserAirSide,
                  upper ? app.m_condUserAirSideFF : app.m_condUserAirSide};
  // Has to follow the initialisation above, whose five zeros it replaces with the document's
  // factors for this loop.
  TakeLoopFields(out, d, LoopSectionOf(s), kLoopFactors);
  return out;
}

double DetailsLoop::EvaporatorMeanTemperature() const {
  // Each regime's mean is half the sum of its end temperatures, weighted by its fraction of the
  // coil; the half is taken once for all. Temperatures are in kelvin and the fractions must add up
  // to 1 for the offset to hold. With T[11] = T[12] = 263.15, T[13] = 273.15 and fractions 0.2 and
  // 0.8 the result is -9 C.
  return ((T[13] + T[12]) * evapFracSuperheat + (T[11] + T[12]) * evapFracTwoPhase) * 0.5 - 273.15;
}

double DetailsLoop::CondenserMeanTemperature() const {
  // Points 2 to 3 are the desuperheating, 3 to 4 the two-phase and 4 to 5 the subcooling regime,
  // weighted as in the evaporator.
  return ((T[5] + T[4]) * condFracSubcool + (T[2] + T[3]) * condFracDesuperheat +
          (T[4] + T[3]) * condFracTwoPhase) *
             0.5 -
         273.15;
}

double DetailsLoop::EvaporatorNtu() const {
  // The fraction-weighted U times area, over the air's capacity rate. The 3.6 turns W into kJ/h: a
  // U of 25 on an area of 4 with a rate of 360 gives 1.
  return (evap->uSuperheat * evapFracSuperheat + evap->uTwoPhase * evapFracTwoPhase) * evapArea *
         3.6 / evapAirCapacity;
}

double DetailsLoop::CondenserNtu() const {
  return (cond->uLiquid * condFracSubcool + cond->uVapour * condFracDesuperheat +
          cond->uTwoPhase * condFracTwoPhase) *
         condArea * 3.6 / condAirCapacity;
}

std::string EvaporatorKindText(const CAnalysisApp& app, const CCycleDoc& doc, bool upper,
                               bool tubeWordsForUpper) {
  const EvaporatorBlockDesign block =
      upper ? UpperEvaporatorBlock(app, doc) : CabinetEvaporatorBlock(app, doc);
  // The order decides: a cold wall wins over a user-given air side, and both win over the fin
  // type, which may still hold a choice that the model doesn't use.
  if (block.coldWall != EvaporatorKind::None) return "Cold wall";
  const bool tube = !upper || tubeWordsForUpper;
  if (block.userAirSide)
    return tube ? "Tube and user-specified area and U-value" : "User-specified area and U-value";
  static constexpr std::array<const char*, kEvapFinTypes> kFins = {
      "plain fin", "smooth wavy fin", "herringbone fin"};
  // Guards the table index below; an unknown fin type gives an empty text.
  if (!IsEvapFinType(block.finType)) return {};
  std::string fin = kFins[static_cast<std::size_t>(block.finType)];
  if (tube) return "Tube and " + fin;
  // The names start in lower case to follow "Tube and "; standing alone, "plain fin" becomes
  // "Plain fin". This needs a lower-case letter first in each table entry.
  fin[0] = static_cast<char>(fin[0] - 'a' + 'A');
  return fin;
}

std::string CondenserKindText(int config, int finType, int userAirSide) {
  if (config == COND_MICROCHANNEL) return "Microchannel";
  if (config != COND_TUBE_FIN) return {};
  // By CondenserFinType; the louvered fin has no words.
  static constexpr std::array<const char*, COND_FIN_LOUVER> kFins = {
      "Tube and wire Fin", "Tube and smooth wavy fin", "Tube and slit fin", "Tube and plain fin",
      "Tube and herringbone fin"};
  // The table ends just before COND_FIN_LOUVER, so that type would index one past its end and has
  // to be kept out.
  std::string text = IsCondenserFinType(finType) && finType != COND_FIN_LOUVER
                         ? kFins[static_cast<std::size_t>(finType)]
                         : "";
  // Replaces whatever the fin type gave, even the empty text. A microchannel coil has returned by
  // now, so the flag doesn't change its name.
  if (userAirSide) text = "User-specified area and U-value";
  return text;
}
