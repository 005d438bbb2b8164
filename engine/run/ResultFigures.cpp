#include "engine/run/ResultFigures.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "engine/loads/CabinetLoads.h"

namespace {

constexpr double kWPerKJh = 0.2777777777777778;

// One loop's figures for the report.

DetailsLoop LowerDetails(const CAnalysisApp& app, const CCycleDoc& d, const CCycleSolver& v) {
  return {v.m_loopIterations,
          v.m_condIterations,
          v.m_evapIterations,
          d.m_capacityMult,
          d.m_powerMult,
          d.m_speedMult,
          v.m_hxDutyMax,
          v.m_hxDuty,
          d.m_evapUAMult,
          d.m_condUAMult,
          v.m_evapAreaModel,
          v.m_condAreaModel,
          v.m_evapArea,
          v.m_condArea,
          v.m_evapLength,
          v.m_condLength,
          v.m_evapModelAirflow,
          v.m_condModelAirflow,
          v.m_evapAirCapacity,
          v.m_condAirCapacity,
          v.m_evapAirInC[0],
          v.m_condAirInC[0],
          v.m_evapAirOutC[0],
          v.m_condAirOutC[0],
          v.m_evapFracSuperheat,
          v.m_evapFracTwoPhase,
          v.m_condFracDesuperheat,
          v.m_condFracTwoPhase,
          v.m_condFracSubcool,
          v.m_evapUMean,
          v.m_condUMean,
          v.m_T,
          &v.m_evaporator.m_rating,
          &v.m_condenser.m_rating,
          app.m_evapUserAirSide,
          app.m_condUserAirSide};
}

DetailsLoop UpperDetails(const CAnalysisApp& app, const CCycleDoc& d, const CCycleSolver& v) {
  return {v.m_loopIterationsFF,
          v.m_condIterationsFF,
          v.m_evapIterationsFF,
          d.m_capacityMultFF,
          d.m_powerMultFF,
          d.m_speedMultFF,
          v.m_hxDutyMaxFF,
          v.m_hxDutyFF,
          d.m_evapUAMultFF,
          d.m_condUAMultFF,
          v.m_evapAreaModel1,
          v.m_condAreaModelFF,
          v.m_evapAreaFF,
          v.m_condAreaFF,
          v.m_evapLengthFF,
          v.m_condLengthFF,
          v.m_evapModelAirflowFF,
          v.m_condModelAirflowFF,
          v.m_evapAirCapacityFF,
          v.m_condAirCapacityFF,
          v.m_evapAirInC[1],
          v.m_condAirInC[1],
          v.m_evapAirOutC[1],
          v.m_condAirOutC[1],
          v.m_evapFracSuperheatFF,
          v.m_evapFracTwoPhaseFF,
          v.m_condFracDesuperheatFF,
          v.m_condFracTwoPhaseFF,
          v.m_condFracSubcoolFF,
          v.m_evapUMeanFF,
          v.m_condUMeanFF,
          v.m_TFF,
          &v.m_evaporatorFF.m_rating,
          &v.m_condenserFF.m_rating,
          app.m_evapUserAirSideFF,
          app.m_condUserAirSideFF};
}

}  // namespace

// The values of one number column.

SummaryColumn SummaryFigures(const CAnalysisApp& app, const CCycleDoc& doc, const CCabinetLoads& q,
                             const CCycleSolver& v, int s) {
  const bool dual = app.m_nCabinetType == 9;
  const double d0 = v.m_dutyCycle;
  const double ds = s ? v.m_dutyCycleFF : d0;
  SummaryColumn c;
  c.setPoint = ParseNumber(s ? app.m_tempMediumCompartment : app.m_tempLowCompartment);

  double walls = q.m_qTop[s] + q.m_qSides[s] + q.m_qBack[s] + q.m_qFrontDoors[s] +
                 q.m_qBackDoors[s] + q.m_qBottom[s] + q.m_qCompCompartment[s] + q.m_qSeparator[s];
  if (!dual)
    walls += q.m_qHousing + q.m_qFrontPanel + q.m_qBackPanel + q.m_qFrontWall + q.m_qBackWall;
  const double defrost = app.m_defrostOnRunTime ? v.m_defrostPower * d0 : v.m_defrostPower;
  const double elecAntiSweat =
      app.m_antiSweatCycleWithCompressor ? q.m_qElecAntiSweat[s] * ds : q.m_qElecAntiSweat[s];
  const double accessories = (s ? doc.m_accessoryInsideUpper2 : doc.m_accessoryInsideLower2) * ds +
                             q.m_qDoorAccessories[s] + q.m_qAccessories[s];
  const double evapFan = s ? v.m_evapFanHeatFF : v.m_evapFanHeat;
  const double fanHeat =
      EvaporatorFanCycles(app, doc, v, s) ? evapFan * ds + v.m_offCycleHeat[s] : evapFan;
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

  const double capacity = s ? v.m_capacityFF : v.m_capacity;
  const double power = s ? v.m_compressorPowerFF : v.m_compressorPower;
  const int refrigerant = s ? doc.m_refrigIndexFF : doc.m_refrigIndex;
  const double molarMass =
      refrigerant >= 0 && refrigerant < static_cast<int>(doc.m_dMolarMass.size())
          ? doc.m_dMolarMass[static_cast<std::size_t>(refrigerant)]
          : 0.0;
  c.capacity = capacity * kWPerKJh;
  c.massFlow = (s ? v.m_massFlowFF : v.m_massFlow) * molarMass;
  c.copSteady = capacity / power;
  c.copCycling = c.copSteady * v.m_cyclingFactor;
  c.duty = ds;
  c.energy = ComputeDailyEnergy(app, doc, q, v, s);
  return c;
}

// One loop's figures: the lower loop's working fields or the upper loop's copies.

CycleLoopView CycleLoopFigures(const CCycleDoc& doc, const CCycleSolver& v, bool upper) {
  if (upper) {
    return {v.m_TFF,
            v.m_PFF,
            v.m_hFF,
            v.m_sFF,
            v.m_rhoFF,
            v.m_xFF,
            v.m_massFlowFF,
            v.m_capacityFF,
            v.m_condHeatFF,
            v.m_shellHeatFF,
            v.m_mapCapacityFF,
            v.m_compressorPowerFF,
            v.m_pressureRatioFF,
            v.m_isentropicEffFF,
            doc.m_refrigIndexFF};
  }
  return {v.m_T,
          v.m_P,
          v.m_h,
          v.m_s,
          v.m_rho,
          v.m_x,
          v.m_massFlow,
          v.m_capacity,
          v.m_condHeat,
          v.m_shellHeat,
          v.m_mapCapacity,
          v.m_compressorPower,
          v.m_pressureRatio,
          v.m_isentropicEff,
          doc.m_refrigIndex};
}

double MolarMassOf(const CCycleDoc& doc, int index) {
  return index >= 0 && index < static_cast<int>(doc.m_dMolarMass.size())
             ? doc.m_dMolarMass[static_cast<std::size_t>(index)]
             : 0.0;
}

DetailsLoop DetailsLoopFigures(const CAnalysisApp& app, const CCycleDoc& d, const CCycleSolver& v,
                               bool upper) {
  return upper ? UpperDetails(app, d, v) : LowerDetails(app, d, v);
}

double DetailsLoop::EvaporatorMeanTemperature() const {
  return ((T[13] + T[12]) * evapFracSuperheat + (T[11] + T[12]) * evapFracTwoPhase) * 0.5 - 273.15;
}

double DetailsLoop::CondenserMeanTemperature() const {
  return ((T[5] + T[4]) * condFracSubcool + (T[2] + T[3]) * condFracDesuperheat +
          (T[4] + T[3]) * condFracTwoPhase) *
             0.5 -
         273.15;
}

double DetailsLoop::EvaporatorNtu() const {
  return (evap->uSuperheat * evapFracSuperheat + evap->uTwoPhase * evapFracTwoPhase) * evapArea *
         3.6 / evapAirCapacity;
}

double DetailsLoop::CondenserNtu() const {
  return (cond->uLiquid * condFracSubcool + cond->uVapour * condFracDesuperheat +
          cond->uTwoPhase * condFracTwoPhase) *
         condArea * 3.6 / condAirCapacity;
}

std::string CondenserKindText(int config, int finType, int userAirSide) {
  if (config == 3) return "Microchannel";
  if (config != 1) return {};
  static constexpr std::array<const char*, 5> kFins = {
      "Tube and wire Fin", "Tube and smooth wavy fin", "Tube and slit fin", "Tube and plain fin",
      "Tube and herringbone fin"};
  std::string text = finType >= 0 && finType < 5 ? kFins[static_cast<std::size_t>(finType)] : "";
  if (userAirSide) text = "User-specified area and U-value";
  return text;
}
