// The outer, condenser and evaporator loops of both refrigerant loops.
#include <algorithm>
#include <cmath>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/coils/CoilResult.h"
#include "engine/cycle/CycleSolver.h"
#include "properties/RefrigState.h"

namespace {

constexpr int kCondenserPassLimit = 20;
// The pass limit of the input file is an int of any size; each pass costs milliseconds.
constexpr int kOuterPassCap = 1000;
constexpr int kEvaporatorMinPasses = 4;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kCondenserLimitK = 350.0;
// The condensing temperature starts at 40 C, or this far above warmer condenser air, since the
// condenser can only reject heat above its air.
constexpr double kCondenserStartK = 313.15;
constexpr double kCondenserStartAboveAirK = 5.0;
// How far a converged loop's coil heat may differ from its refrigerant heat, and how closely
// the condenser loop makes them agree before it stops.
constexpr double kBalanceLimit = 0.01;
constexpr double kCondenserLoopBalance = 0.0005;
// The relaxation share of the new evaporating temperature, and its floor after halvings.
constexpr double kRelaxShare = 0.4;
constexpr double kRelaxShareMin = 0.05;
// How often a run may retry a failed pass with half its step.
constexpr int kStepHalvingsMax = 8;
// The longest step of the evaporating temperature that a full-duty secant may take.
constexpr double kFullDutyStepMaxK = 2.0;
// How far below its air an evaporating temperature must at least lie for the coil step to move
// it towards its answer.
constexpr double kEvaporatingBelowAirK = 0.1;

template <class Model>
void TakeTables(Model& model, CAnalysisApp* app, CCycleDoc* doc) {
  model.m_pApp = app;
  model.m_pDoc = doc;
  for (int i = 0; i < 30; ++i) {
    model.m_propTable[i] = doc->m_dMolarMass[i];
    model.m_propTable[30 + i] = doc->m_dCritPressure[i];
  }
}

// A pass on the way to the answer may rate a coil at a flow or pressure the answer does not
// have: a pressure drop above its limit is judged once the loop has converged.
int DropJudgedLater(int rc, int dropCode, bool& overLimit) {
  if (rc != dropCode) return rc;
  overLimit = true;
  return 0;
}

// The superheat and fan choices of the evaporator block that a cabinet type (1 to 9) uses.
EvaporatorBlock LowerEvaporatorBlock(const CCycleDoc& doc, int type) {
  switch (type) {
    case CabinetType::uprightInteriorCoil:
      return {doc.m_type2SuperheatK, doc.m_type2FanOffWithCompressor, doc.m_type2FanOffDoorOpen};
    case CabinetType::bottleCooler:
      return {doc.m_chestSuperheatK, doc.m_chestFanOffWithCompressor, doc.m_chestFanOffDoorOpen};
    case CabinetType::milkCooler:
      return {doc.m_milkSuperheatK, doc.m_milkFanOffWithCompressor, doc.m_milkFanOffDoorOpen};
    case CabinetType::overUnder:
      return {doc.m_evapSuperheatK, doc.m_evapFanOffWithCompressor, doc.m_evapFanOffDoorOpen};
    default:
      return {doc.m_uprightSuperheatK, doc.m_uprightFanOffWithCompressor,
              doc.m_uprightFanOffDoorOpen};
  }
}

}  // namespace

void CCycleSolver::TakeEvaporatorBlock(const EvaporatorBlock& block) {
  m_superheat = block.superheatK;
  m_countOffCycleHeat = block.fanOffWithCompressor;
  m_fanPulsingFlag = block.fanOffDoorOpen;
}

int CCycleSolver::RunCycle() {
  m_runningLoop = 0;
  CCycleDoc& doc = *m_pDoc;
  CAnalysisApp& app = *m_pApp;
  TakeTables(m_condenser, m_pApp, m_pDoc);
  TakeTables(m_evaporator, m_pApp, m_pDoc);
  for (int i = 0; i < 30; ++i) m_molarMass[i] = doc.m_dMolarMass[i];
  for (int i = 0; i < 8; ++i) m_stateArg[i] = &m_arg[i];

  const int type = doc.m_nCabinetType;
  if (IsCabinetType(type)) {
    m_tEvap = StartEvaporatingTemperature(doc.m_tempLowCompartmentK, m_compressorMapLower);
  }
  if (type == CabinetType::overUnder) {
    m_tEvapUpper = StartEvaporatingTemperature(doc.m_tempMediumCompartmentK, m_compressorMapLower);
  }
  m_tCond = m_tCondUpper =
      std::max(kCondenserStartK, doc.m_tempCondenserAirK + kCondenserStartAboveAirK);
  if (app.m_specifyInitialEvapTemp) m_tEvap = m_tEvapUpper = doc.m_initialEvaporatorTempK;
  if (app.m_specifyInitialCondTemp) m_tCond = m_tCondUpper = doc.m_initialCondenserTempK;

  if (IsCabinetType(type)) {
    EvaporatorBlock block = LowerEvaporatorBlock(doc, type);
    // A cold wall has no fan: none runs with the compressor, pulsed while it stands or stops
    // for an open door, whatever the fan page of its cabinet type says.
    if (IsColdWallCoilCode(SelectEvaporatorCoilCode(app, doc, 0))) {
      block.fanOffWithCompressor = block.fanOffDoorOpen = 0;
    }
    TakeEvaporatorBlock(block);
  }
  m_mapLiquidSpec = doc.m_mapLiquidValue;
  m_mapReturnSpec = doc.m_mapSuctionValue;
  m_mapLiquidIsTemp = doc.m_mapLiquidIsTemperature;
  m_mapReturnIsTemp = doc.m_mapSuctionIsTemperature;

  m_condFracDesuperheat = m_condFracStart[0] = 0.4;
  m_condFracSubcool = m_condFracStart[1] = 0.0;
  m_condFracTwoPhase = m_condFracStart[2] = 0.6;
  m_evapFracSuperheat = m_evapFracSuperheatStart = 0.05;
  m_evapFracTwoPhase = m_evapFracTwoPhaseStart = 0.95;
  m_T[SP_SUCTION_AFTER_IHX] = m_tSuctionGuess = 305.37;
  m_dpCondenser = m_dpEvaporator = 0.0;
  m_capacity = 0.0;
  m_dutyCycle = 0.5;
  m_coldWallHeat = m_coldWallHeatKJ = m_coldWallHeatW = m_coldWallCabinetHeat = 0.0;
  m_coldWallMeanT = m_tEvap;
  m_coldWallBalance = ColdWallBalance{m_tEvap, 0.0, 0.0};
  m_evapInletQualityLoop[0] = m_evapInletQualityLoop[1] = 0.3;
  m_evapDPSuperheatZone[1] = 1.0;
  m_evaporatorFF.m_rating.dpTwoPhase = 1.0;

  ComputeWallHeatTerms();
  m_stateFailed = m_dischargeOutOfRange = false;
  return RunPasses(0);
}

int CCycleSolver::RunCycleFF() {
  m_runningLoop = 1;
  CCycleDoc& doc = *m_pDoc;
  PrepareCycleFF(0);
  TakeTables(m_condenserFF, m_pApp, m_pDoc);
  TakeTables(m_evaporatorFF, m_pApp, m_pDoc);
  for (int i = 0; i < 8; ++i) m_stateArg[i] = &m_arg[i];

  TakeEvaporatorBlock(
      {doc.m_evapSuperheatFFK, doc.m_evapFanOffWithCompressorFF, doc.m_evapFanOffDoorOpenFF});
  m_condFracDesuperheat = 0.4;
  m_condFracSubcool = 0.0;
  m_condFracTwoPhase = 0.6;
  m_T[SP_SUCTION_AFTER_IHX] = m_tSuctionGuessUpper = 305.37;
  m_tEvapUpper = StartEvaporatingTemperature(doc.m_tempMediumCompartmentK, m_compressorMapUpper);
  m_dpCondenser = m_dpEvaporator = 0.0;
  m_coldWallHeatKJ = m_coldWallBalance.heatKJ = 0.0;
  m_mapLiquidSpec = doc.m_mapLiquidValueFF;
  m_mapReturnSpec = doc.m_mapSuctionValueFF;
  m_mapLiquidIsTemp = doc.m_mapLiquidIsTemperatureFF;
  m_mapReturnIsTemp = doc.m_mapSuctionIsTemperatureFF;
  m_stateFailed = m_dischargeOutOfRange = false;

  const int rc = RunPasses(1);
  if (rc > 0) PrepareCycleFF(1);
  return rc;
}

double CCycleSolver::StartEvaporatingTemperature(double cabinetK,
                                                 const CompressorMapGrid& map) const {
  // 10 K below the cabinet, but not below the map's coldest column unless the cabinet is.
  CompressorMapGrid si = map;
  ConvertCompressorMapToSI(si);
  const double start = cabinetK - 10.0;
  if (si.m_cols < 1 || start >= si.m_tevapAxis[0]) return start;
  return std::min(si.m_tevapAxis[0], cabinetK - 2.0);
}

void CCycleSolver::KeepEvaporatingBelowAir(int loop) {
  // An evaporator takes heat only from warmer air: from an evaporating temperature at or above
  // its air the coil step walks away from the air, never back. Such a pass (a start given
  // above the cabinet, or a step past its air) starts from the usual start instead.
  const CCycleDoc& doc = *m_pDoc;
  const auto keep = [this](double& t, double airK, const CompressorMapGrid& map) {
    if (!(t < airK - kEvaporatingBelowAirK)) t = StartEvaporatingTemperature(airK, map);
  };
  if (loop == 1) {
    keep(m_tEvapUpper, doc.m_tempMediumCompartmentK, m_compressorMapUpper);
    return;
  }
  keep(m_tEvap, doc.m_tempLowCompartmentK, m_compressorMapLower);
  if (doc.m_nCabinetType == CabinetType::overUnder) {
    keep(m_tEvapUpper, doc.m_tempMediumCompartmentK, m_compressorMapLower);
  }
}

double CCycleSolver::RelaxEvaporating(double& tEvap, double t0, int loop) {
  double& share = m_relaxShare[loop];
  const double residual = tEvap - t0;
  double step = share * residual;
  // Two reversals in a row are a swing between two values, not the approach to one. A swing
  // is judged on the residual: a relaxed step within the tolerance may still swing outside it.
  const bool reversed = step * m_relaxStep[loop] < 0 && std::fabs(residual) > m_pDoc->m_tolLoop;
  m_relaxReversals[loop] = reversed ? m_relaxReversals[loop] + 1 : 0;
  if (m_relaxReversals[loop] >= 2) {
    share = std::max(kRelaxShareMin, 0.5 * share);
    step = share * residual;
    m_relaxReversals[loop] = 0;
  }
  step = FullDutyStep(loop, t0, residual, step);
  m_relaxStep[loop] = step;
  tEvap = t0 + step;
  // The loop's error is what is left to the evaporator's own answer, not the relaxed share of
  // it, nor less than a longer step the loop still takes towards that answer.
  return std::max(std::fabs(residual), std::fabs(step));
}

double CCycleSolver::FullDutyStep(int loop, double t0, double residual, double relaxed) {
  // A compressor too small for its cabinet runs all the time, and the loop then creeps towards
  // its answer by a residual that shrinks only slowly from pass to pass: the relaxed steps
  // would run out of passes long before. The secant of the residual over the last two passes
  // says how far the answer lies.
  PassResidual& last = m_lastResidual[loop];
  const bool pinned = m_dutyCycle >= 1.0;
  double step = relaxed;
  if (pinned && last.valid && t0 != last.t) {
    const double slope = (residual - last.residual) / (t0 - last.t);
    const double secant = slope < 0 ? -residual / slope : 0.0;
    if (secant * relaxed > 0 && std::fabs(secant) > std::fabs(relaxed))
      step = std::copysign(std::min(std::fabs(secant), kFullDutyStepMaxK), relaxed);
  }
  last = {pinned, t0, residual};
  return step;
}

double CCycleSolver::CondenserImbalance() const {
  const double refrigerant = (m_hCondInlet - m_h[SP_COND_OUTLET]) * m_massFlow;
  return (m_condHeat - refrigerant) / refrigerant;
}

int CCycleSolver::CheckConvergedLoop(int loop) {
  m_condBalance[loop] = m_evapBalance[loop] = 0.0;
  if (loop == 0 && m_condAtLimit) return SOLVE_COND_TOO_HOT;
  if (!m_mapInReach) return SOLVE_MAP_RANGE;
  if (m_condDropOverLimit) return SOLVE_COND_PRESSURE_DROP;
  if (m_evapDropOverLimit) return SOLVE_EVAP_PRESSURE_DROP;
  if (m_coilStepRan[0]) {
    m_condBalance[loop] = CondenserImbalance();
    if (!(std::fabs(m_condBalance[loop]) <= kBalanceLimit) ||
        m_condAirOut > m_T[SP_COND_INLET]) {
      return SOLVE_COND_UNBALANCED;
    }
  }
  if (m_coilStepRan[1]) {
    m_evapBalance[loop] = (m_evapCoilHeat - m_capacity) / m_capacity;
    // The two-phase refrigerant cools along the coil as its pressure falls: the air may leave
    // below the inlet's temperature, not below the coldest refrigerant it meets.
    const double coldest = std::min(m_T[SP_EVAP_INLET], m_T[SP_EVAP_SAT_VAPOR]);
    if (!(std::fabs(m_evapBalance[loop]) <= kBalanceLimit) || m_evapAirOut < coldest) {
      return SOLVE_EVAP_UNBALANCED;
    }
  }
  return 0;
}

int CCycleSolver::PassFailure(int rc) const {
  // A coil whose pressure drop is above its limit leaves the pass's states beyond reach: the
  // drop is the reason the pass failed. An abort is the user's.
  if (rc == SOLVE_ABORTED) return rc;
  if (m_condDropOverLimit) return SOLVE_COND_PRESSURE_DROP;
  if (m_evapDropOverLimit) return SOLVE_EVAP_PRESSURE_DROP;
  return rc;
}

int CCycleSolver::RunPasses(int loop) {
  CCycleDoc& doc = *m_pDoc;
  CAnalysisApp& app = *m_pApp;
  m_relaxShare[loop] = kRelaxShare;
  m_relaxStep[loop] = 0.0;
  m_relaxReversals[loop] = 0;
  m_lastResidual[loop] = PassResidual{};
  m_condAtLimit = m_condDropOverLimit = m_evapDropOverLimit = false;
  m_mapInReach = true;
  m_coilStepRan[0] = m_coilStepRan[1] = false;
  m_passStart[loop] = PassStart{};
  for (int pass = 1;; ++pass) {
    if (loop == 0) m_loopIterations = pass;
    // A loop that ran out of passes off the map did so because the map cannot serve it.
    if (pass > std::min(app.m_maxIterations, kOuterPassCap)) {
      return PassFailure(m_mapInReach ? SOLVE_NO_SOLUTION : SOLVE_MAP_RANGE);
    }
    KeepEvaporatingBelowAir(loop);
    RecordPassStart(loop, pass);

    SetUpState(loop);
    if (m_stateFailed) {
      if (RetryShorterStep(loop)) continue;
      return PassFailure(StateFailureCode());
    }
    int rc = SolveCondenserModel(loop);
    if (rc != 0) return PassFailure(rc);
    int condPasses = 0;
    rc = SolveCondenserLoop(loop, condPasses);
    if (rc != 0) {
      if (RetryShorterStep(loop)) continue;
      return PassFailure(rc);
    }
    m_condFracStart[0] = m_condFracDesuperheat;
    m_condFracStart[1] = m_condFracSubcool;
    m_condFracStart[2] = m_condFracTwoPhase;

    rc = SolveEvaporatorModel(loop);
    if (rc != 0) return PassFailure(rc);
    const double t0 = m_tEvap;
    const double t0u = m_tEvapUpper;
    int evapPasses = 0;
    rc = SolveEvaporatorLoop(loop, evapPasses);
    if (rc != 0) {
      if (RetryShorterStep(loop)) continue;
      return PassFailure(rc);
    }
    m_evapFracSuperheatStart = m_evapFracSuperheat;
    m_evapFracTwoPhaseStart = m_evapFracTwoPhase;
    m_evapInletQuality = m_x[SP_EVAP_INLET];

    bool converged = false;
    if (loop == 0) {
      m_loopError = RelaxEvaporating(m_tEvap, t0, 0);
      m_tEvapUpper = t0u + m_relaxShare[0] * (m_tEvapUpper - t0u);
      m_evapInletQualityLoop[0] = m_x[SP_EVAP_INLET];
      UpdateAfterPass(0);
      converged = m_loopError <= doc.m_tolLoop && pass >= 3;
    } else {
      m_evapInletQualityLoop[1] = m_x[SP_EVAP_INLET];
      m_loopErrorFF = RelaxEvaporating(m_tEvapUpper, t0u, 1);
      m_loopIterationsFF = pass;
      m_condIterationsFF = condPasses;
      m_evapIterationsFF = evapPasses;
      UpdateAfterPass(1);
      converged = m_loopErrorFF <= doc.m_tolLoop;
    }
    if (m_stateFailed) {
      if (RetryShorterStep(loop)) continue;
      return PassFailure(StateFailureCode());
    }
    if (converged) {
      m_P[SP_SUCTION] = m_P[SP_SUCTION_AFTER_IHX];
      const int check = CheckConvergedLoop(loop);
      return check != 0 ? check : pass;
    }
  }
}

void CCycleSolver::RecordPassStart(int loop, int pass) {
  PassStart& start = m_passStart[loop];
  if (!start.retried) start.previous = start.current;
  start.hasPrevious = pass > 1;
  start.retried = false;
  start.current = loop ? m_tEvapUpper : m_tEvap;
  start.currentUpper = m_tEvapUpper;
}

bool CCycleSolver::RetryShorterStep(int loop) {
  // A discharge beyond the refrigerant's equation on the way to the answer comes from a step
  // too long for the condensing temperature of the pass before (the first pass can walk the
  // evaporator to its floor with the flow it started with): that pass is no answer, and the
  // step is taken again at half its length. Only where even short steps fail are the coils
  // too small.
  PassStart& start = m_passStart[loop];
  if (!m_dischargeOutOfRange || !start.hasPrevious || start.halvings >= kStepHalvingsMax)
    return false;
  ++start.halvings;
  start.retried = true;
  const double t = start.previous + 0.5 * (start.current - start.previous);
  if (loop == 0) {
    m_tEvap = t;
    m_tEvapUpper = start.currentUpper;
  } else {
    m_tEvapUpper = t;
  }
  m_stateFailed = m_dischargeOutOfRange = false;
  return true;
}

int CCycleSolver::SolveCondenserModel(int loop) {
  m_condDropOverLimit = false;
  const auto judgeLater = [this](int rc) {
    return DropJudgedLater(rc, COIL_COND_PRESSURE_DROP, m_condDropOverLimit);
  };
  if (loop == 0) {
    const int rc = judgeLater(m_condenser.Solve(0, m_tCond, m_pDischarge, m_massFlow));
    if (rc != 0) return rc;
    m_condLength = m_condenser.m_tubeLength / kFeetPerMetre;
    m_condModelAirflow = m_condenser.m_airflow;
    m_condAreaModel = m_condenser.m_areaM2;
  } else {
    const int rc = judgeLater(m_condenserFF.Solve(0, m_tCondUpper, m_pDischarge, m_massFlow));
    if (rc != 0) return rc;
    m_condLength = m_condenserFF.m_tubeLength / kFeetPerMetre;
    m_condModelAirflow = m_condenserFF.m_airflow;
    m_condAreaModelFF = m_condenserFF.m_areaM2;
  }
  return 0;
}

int CCycleSolver::SolveCondenserLoop(int loop, int& passes) {
  CCycleDoc& doc = *m_pDoc;
  // Every tolerance runs the coil step at least once: it sets the condenser's states.
  double& tCond = loop ? m_tCondUpper : m_tCond;
  double& tSuctionGuess = loop ? m_tSuctionGuessUpper : m_tSuctionGuess;
  for (int j = 1; j <= kCondenserPassLimit; ++j) {
    if (loop == 1 && AbortRequested()) return SOLVE_ABORTED;
    tSuctionGuess = m_T[SP_SUCTION_AFTER_IHX];
    passes = j;
    if (loop == 0) m_condIterations = j;
    SetUpState(loop);

    const double lineRate = loop ? doc.m_antiSweatUpperCycleRate : doc.m_antiSweatLowerCycleRate;
    m_antiSweatLineHeat = doc.m_antiSweatUseSource2 ? lineRate : 0.0;
    m_hCondInlet = m_hDischarge - m_antiSweatLineHeat * 3.6 / m_massFlow;
    m_condInletState = StatePH(m_pDischarge, m_hCondInlet, m_tDischarge);
    m_condInletState.P = m_pDischarge;
    m_condInletState.h = m_hCondInlet;
    Store(SP_COND_INLET, m_condInletState);

    // A condenser without a coil step keeps the loop's condensing temperature.
    m_tCondNew = tCond;
    const int rc = SelectCondenserCoil(loop);
    if (rc != 0) return rc;
    if (m_stateFailed) return StateFailureCode();
    const double previous = tCond;
    const double found = m_tCondNew;
    if (loop == 0) {
      if (found > 380.0) return SOLVE_COND_TOO_HOT;
      m_condAtLimit = m_tCondNew > kCondenserLimitK;
      if (m_condAtLimit) m_tCondNew = kCondenserLimitK;
      tCond = m_tCondNew;
    } else {
      tCond = m_tCondNew;
      if (found > kCondenserLimitK) return SOLVE_COND_TOO_HOT;
    }
    m_dpCondenser = m_P[SP_COND_INLET] - m_P[SP_COND_SAT_VAPOR];
    // Close to its air a tolerance in K leaves the coil's heat apart from the refrigerant's by
    // more than the run may show; the loop goes on until they also agree.
    const bool balanced =
        !m_coilStepRan[0] || std::fabs(CondenserImbalance()) <= kCondenserLoopBalance;
    if (std::fabs(previous - found) <= doc.m_tolCondenser && balanced) break;
  }
  return 0;
}

int CCycleSolver::SolveEvaporatorModel(int loop) {
  // The liquid line keeps the condenser outlet state (its heat term is 0).
  m_h[SP_LIQUID_LINE] = m_h[SP_COND_OUTLET] - m_liquidLineHeat;
  m_evapDropOverLimit = false;
  const auto judgeLater = [this](int rc) {
    return DropJudgedLater(rc, COIL_EVAP_PRESSURE_DROP, m_evapDropOverLimit);
  };
  if (loop == 1) {
    m_evaporatorFF.m_inletQuality = m_evapInletQualityLoop[1];
    const int rc = judgeLater(m_evaporatorFF.Solve(0, m_tEvapUpper, m_pSuction, m_massFlow));
    if (rc != 0) return rc;
    m_evapDPSuperheatZone[1] = m_evaporatorFF.m_rating.dpSuperheat;
    m_evapAreaModel1 = m_evaporatorFF.m_areaM2;
    m_evapLength = m_evaporatorFF.m_tubeLength / kFeetPerMetre;
    m_evapModelAirflow = m_evaporatorFF.m_airflow;
    return 0;
  }
  m_evaporator.m_inletQuality = m_evapInletQualityLoop[0];
  m_evaporator.m_coldWallUA = m_coldWallUA;
  const int rc = judgeLater(m_evaporator.Solve(0, m_tEvap, m_pSuction, m_massFlow));
  if (rc != 0) return rc;
  m_evapDPSuperheatZone[0] = m_evaporator.m_rating.dpSuperheat;
  m_evapLength = m_evaporator.m_tubeLength / kFeetPerMetre;
  m_evapModelAirflow = m_evaporator.m_airflow;
  m_evapAreaModel = m_evaporator.m_areaM2;
  return 0;
}

int CCycleSolver::SolveEvaporatorLoop(int loop, int& passes) {
  CCycleDoc& doc = *m_pDoc;
  const int passLimit = loop ? 20 : 30;
  double& tEvap = loop ? m_tEvapUpper : m_tEvap;
  double& tSuctionGuess = loop ? m_tSuctionGuessUpper : m_tSuctionGuess;
  double error = 1.0;
  for (int j = 1; (error > doc.m_tolEvaporator && j <= passLimit) || j <= kEvaporatorMinPasses;
       ++j) {
    if (AbortRequested()) return SOLVE_ABORTED;
    passes = j;
    if (loop == 0) m_evapIterations = j;

    Store(SP_EVAP_SAT_VAPOR, State(STATE_SAT_VAPOR_T, tEvap, 0, 0, 0, 0));
    m_T[SP_EVAP_SAT_VAPOR] = tEvap;

    double dp = 0.0;
    double fraction = 0.0;
    if (loop == 0) {
      dp = doc.m_overrideEvapDP ? doc.m_evapDPKpa : m_evapDPSuperheatZone[0];
      fraction = m_evapFracSuperheatStart;
    } else {
      dp = doc.m_overrideEvapDP ? doc.m_evapDPFFKpa : m_evapDPSuperheatZone[1];
      fraction = m_evapFracSuperheat;
    }
    Store(SP_EVAP_OUTLET, StateTP(tEvap + m_superheat, m_P[SP_EVAP_SAT_VAPOR] - dp * fraction));

    CycleStatePoints(loop ? doc.m_ihxEffectivenessFF : doc.m_ihxEffectiveness, m_P[SP_COND_OUTLET],
                     m_h[SP_LIQUID_LINE], m_P[SP_EVAP_OUTLET], m_h[SP_EVAP_OUTLET]);
    m_tEvapNew = tEvap;
    const int rc = SelectEvaporatorCoil(loop);
    if (rc != 0) return rc;
    if (m_stateFailed) return StateFailureCode();

    error = std::fabs(tEvap - m_tEvapNew);
    tEvap = m_tEvapNew;
    m_dpEvaporator = m_P[SP_EVAP_SAT_VAPOR] - m_P[SP_EVAP_OUTLET];
    tSuctionGuess = m_T[SP_SUCTION_AFTER_IHX];
    if (m_tEvapNew < 215.0) error = 0.0;
    if (loop == 0 && m_tEvapNew < 200.0) return SOLVE_COIL_TOO_SMALL;
  }
  return 0;
}
