// The refrigeration-cycle solver: finds the steady operating point of one refrigerant loop
// per call by nested fixed-point iterations on the condensing and evaporating temperatures.
#pragma once

#include "engine/coils/CoilStepEvaporator.h"
#include "engine/coils/CondenserModel.h"
#include "engine/coils/CondenserModelFF.h"
#include "engine/coils/EvaporatorModel.h"
#include "engine/coils/EvaporatorModelFF.h"
#include "engine/cycle/AbortPoller.h"
#include "engine/cycle/CompressorMap.h"
#include "engine/cycle/CycleSolverLoopState.h"
#include "engine/cycle/CycleSolverResultsFF.h"
#include "engine/cycle/SolverResult.h"

class CAnalysisApp;
class CCycleDoc;
struct CabinetLoadHandOver;

inline constexpr int kRefrigerantTableSize = 60;

// The evaporator choices of a loop that the solver takes at the start of a run.
struct EvaporatorBlock {
  double superheatK;
  int fanOffWithCompressor;
  int fanOffDoorOpen;
};

class CCycleSolver : public CycleLoopState, public CycleLoopResultsFF {
 public:
  CCycleSolver();

  int RunCycle();
  int RunCycleFF();

  // A loop's figures: the working fields of the single or lower loop (0), the upper loop's
  // copy (1).
  const CycleLoopState& LoopResults(int loop) const {
    return loop == 1 ? m_upperLoop : static_cast<const CycleLoopState&>(*this);
  }

  // The loads of the cabinet heat-load model, taken before a run.
  void TakeCabinetLoads(const CabinetLoadHandOver& loads);

  // Compressor and state points.
  void SetUpState(int loop);
  void ComputeWallHeatTerms();
  double CycleStatePoints(double effectiveness, double pLiquid, double hLiquid, double pEvapOut,
                          double hEvapOut);
  void PrepareCycleFF(int stage);
  void UpdateAfterPass(int loop);

  // Coil steps of a pass: the loop's condenser or evaporator coil gives a new condensing or
  // evaporating temperature. Return 0 or a failure code.
  int SelectCondenserCoil(int loop);
  int SelectEvaporatorCoil(int loop);

  CAnalysisApp* m_pApp = nullptr;
  CCycleDoc* m_pDoc = nullptr;
  // Watches for an abort request during a run; none means the run cannot be aborted.
  AbortPoller* m_pAbortPoller = nullptr;

  CCondenserModel m_condenser;
  CCondenserModelFF m_condenserFF;
  CEvaporatorModel m_evaporator;
  CEvaporatorModelFF m_evaporatorFF;

  double m_molarMass[kRefrigerantTableSize] = {};
  double m_arg[8] = {};
  double* m_stateArg[8] = {};

  // Loop temperatures (K).
  double m_tEvap = 0;
  double m_tEvapUpper = 0;
  double m_tCond = 313.15;
  double m_tCondUpper = 313.15;
  double m_tCondNew = 0;
  double m_tEvapNew = 0;
  double m_superheat = 0;
  int m_countOffCycleHeat = 0;
  int m_fanPulsingFlag = 0;
  double m_tSuctionGuess = 305.37;
  double m_tSuctionGuessUpper = 305.37;

  double m_condFracStart[3] = {0.4, 0, 0.6};
  double m_evapFracSuperheatStart = 0.05;
  double m_evapFracTwoPhaseStart = 0.95;

  double m_antiSweatLineHeat = 0;  // W
  double m_liquidLineHeat = 0;     // W, always 0

  // Compressor step.
  double m_hSuction = 0;
  double m_dSuction = 0;
  double m_kSuction = 0;
  double m_cyclingFactor = 1;
  double m_mapLiquidSpec = 0;
  double m_mapReturnSpec = 0;
  int m_mapLiquidIsTemp = 1;
  int m_mapReturnIsTemp = 1;
  double m_ratedLiquidT = 0;
  double m_ratedReturnT = 0;
  double m_hReturnRated = 0;
  double m_dReturnRated = 0;
  double m_hLiquidRated = 0;
  double m_hIsentropicRated = 0;
  CompressorMapGrid m_map;
  bool m_mapInReach = true;  // the last map read lay within the map's reach
  double m_mapPower = 0;
  double m_cpLiquid = 0;

  // The loops' compressor maps as numbers in the map's own units, put here before a run.
  CompressorMapGrid m_compressorMapLower;
  CompressorMapGrid m_compressorMapUpper;

  // The evaporator models' superheat-zone pressure drop of each loop (kPa), and the inlet
  // quality handed back to each model.
  double m_evapDPSuperheatZone[2] = {};
  double m_evapInletQualityLoop[2] = {0.3, 0.3};

  // Pulsed-fan heat of the off time (W) and its daily energy (kWh/day), by section.
  double m_offCycleHeat[2] = {};
  double m_offCycleEnergy[2] = {};

  // Cold wall (W/K, W, kJ/h, K); the balance carries from pass to pass.
  ColdWallBalance m_coldWallBalance;
  double m_coldWallMeanT = 0;
  double m_coldWallUA = 0;
  double m_coldWallUACab = 0;
  double m_coldWallCabinetHeat = 0;
  double m_coldWallHeatW = 0;
  double m_coldWallHeat = 0;
  double m_coldWallHeatKJ = 0;

  // Air temperatures along the coils (K), and entering / leaving in C per loop.
  double m_condAirIn = 0;
  double m_condAirAfterSubcool = 0;
  double m_condAirAfterTwoPhase = 0;
  double m_condAirOut = 0;
  double m_evapAirIn = 0;
  double m_evapAirAfterSuperheat = 0;
  double m_evapAirOut = 0;
  double m_condAirInC[2] = {};
  double m_condAirOutC[2] = {};
  double m_evapAirInC[2] = {};
  double m_evapAirOutC[2] = {};

  // Cabinet loads (W) and inner wall areas (m2), taken before the run.
  double m_loadTotal = 0;
  double m_loadUpper = 0;
  double m_defrostPower = 0;
  double m_defrostHeat = 0;
  double m_defrostHeatUpper = 0;
  // Vapor-line anti-sweat heat that reaches the cabinet while the compressor runs, by section.
  double m_vaporAntiSweatHeat[2] = {};
  double m_doorFrost = 0;
  double m_doorFrostUpper = 0;
  double m_areaBack = 0;
  double m_areaFront = 0;
  double m_areaSides = 0;
  double m_areaTop = 0;
  double m_doorOpenFraction[2] = {};  // of the single or lower section, of the upper section

  // Duty cycle (kJ/h terms).
  double m_dutyLoad = 0;
  double m_dutyLoadUpper = 0;
  double m_dutyCapacity = 0;
  double m_dutyCycleSaved = 0;

  int m_loopIterations = 0;
  int m_condIterations = 0;
  int m_evapIterations = 0;
  int m_loopIterationsFF = 0;
  int m_condIterationsFF = 0;
  int m_evapIterationsFF = 0;
  double m_loopError = 0;
  double m_loopErrorFF = 0;

  // How far the coil's heat and the refrigerant's heat differed at the end of a loop's run,
  // relative to the refrigerant's (0 for a coil without an air-side step), by loop.
  double m_condBalance[2] = {};
  double m_evapBalance[2] = {};
  // What the air gave up to the fan-coil evaporator in the last coil step (kJ/h).
  double m_evapCoilHeat = 0;

  // State calls made since the solver was built; a benchmark figure.
  long m_stateCalls = 0;

 private:
  // The state call through the argument slots; the state is left in m_arg.
  RefrigStateValues State(int kind, double T, double P, double D, double h, double s);
  RefrigStateValues StateTP(double T, double P);
  RefrigStateValues StatePH(double P, double h, double tGuess = 0);
  double LoopMolarMass() const;
  void Store(int point, const RefrigStateValues& state);

  void TakeEvaporatorBlock(const EvaporatorBlock& block);
  // The parts that both loops share; loop 0 is the single or lower loop, 1 the upper.
  int RunPasses(int loop);
  int SolveCondenserModel(int loop);
  int SolveCondenserLoop(int loop, int& passes);
  int SolveEvaporatorModel(int loop);
  int SolveEvaporatorLoop(int loop, int& passes);
  bool AbortRequested();
  // The start of the evaporating temperature of a section at a cabinet temperature.
  double StartEvaporatingTemperature(double cabinetK, const CompressorMapGrid& map) const;
  // An evaporating temperature of the loop's pass at or above its section's air goes back to
  // the usual start.
  void KeepEvaporatingBelowAir(int loop);
  // The condenser coil's heat less the refrigerant's, relative to the refrigerant's.
  double CondenserImbalance() const;
  // 0 when the converged loop's coils balance and its map was read within reach.
  int CheckConvergedLoop(int loop);
  // Relaxes the outer loop's evaporating temperatures; a step that reverses the previous one
  // twice in a row halves the share of the new value, so that a two-pass swing settles.
  // Returns the loop's error, the step taken.
  double RelaxEvaporating(double& tEvap, double t0, int loop);
  // With the compressor at full duty: a secant step over the last two passes where it reaches
  // further than the relaxed step, capped; else the relaxed step.
  double FullDutyStep(int loop, double t0, double residual, double relaxed);

  CycleLoopState m_savedLower;
  // The loop whose passes run: 0 the single or lower loop, 1 the upper loop.
  int m_runningLoop = 0;
  RefrigStateValues m_condInletState;
  bool m_stateFailed = false;
  // The compressor's discharge enthalpy lay beyond the refrigerant's equation while its
  // suction did not: the coils are too small for the load, not the properties at fault.
  bool m_dischargeOutOfRange = false;
  // The result code of a failed state call.
  int StateFailureCode() const;
  // The condenser or evaporator model of the last pass found a refrigerant pressure drop above
  // its limit.
  bool m_condDropOverLimit = false;
  bool m_evapDropOverLimit = false;
  // The code of a failed pass: that of a coil's pressure drop when one is above its limit.
  int PassFailure(int rc) const;
  // Loop 0 only: the last condenser pass found a condensing temperature above its limit.
  bool m_condAtLimit = false;
  // Share of the new evaporating temperature in the outer loop's relaxation, and the last
  // relaxed step, by loop.
  double m_relaxShare[2] = {0.4, 0.4};
  double m_relaxStep[2] = {};
  int m_relaxReversals[2] = {};
  // The evaporating temperature a pass started from and its residual (new less start), by
  // loop; valid when that pass ran at full duty.
  struct PassResidual {
    bool valid = false;
    double t = 0;
    double residual = 0;
  };
  PassResidual m_lastResidual[2] = {};
  // The evaporating temperature each pass of the outer loop started from, by loop, for a pass
  // that must be taken again with a shorter step.
  struct PassStart {
    double previous = 0;
    double current = 0;
    double currentUpper = 0;
    bool hasPrevious = false;
    bool retried = false;
    int halvings = 0;
  };
  PassStart m_passStart[2] = {};
  void RecordPassStart(int loop, int pass);
  // Takes the failed pass's step again at half its length; false when the failure is no step
  // too long (or the halvings are spent), so the run ends with its code.
  bool RetryShorterStep(int loop);
  bool m_coilStepRan[2] = {};  // condenser, evaporator fan coil: a coil step ran this pass
};
