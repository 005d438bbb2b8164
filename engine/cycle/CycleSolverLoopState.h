// The working fields of one refrigerant loop: what a pass of the solver computes and what
// the upper loop of a dual-loop cycle overwrites. The lower loop's copy is kept aside while
// the upper loop runs.
#pragma once

#include "engine/cycle/StatePoint.h"

struct CycleLoopState : StatePointTable {
  // Compressor (kJ/h, kmol/h, kPa, K, J/mol).
  double m_mapCapacity = 0;
  double m_compressorPower = 0;
  double m_massFlow = 0;
  double m_isentropicEff = 0;
  double m_shellHeat = 0;
  double m_hDischarge = 0;
  double m_tDischarge = 0;
  double m_pSuction = 0;
  double m_pDischarge = 0;
  double m_pressureRatio = 0;
  double m_dpCondenser = 0;
  double m_dpEvaporator = 0;
  double m_mapTevap = 0;
  double m_mapTcond = 0;
  double m_tSuction = 0;
  double m_evapInletQuality = 0;
  double m_compX = 1;
  double m_capacityMult = 1;
  double m_powerMult = 1;
  double m_hCondInlet = 0;

  // Coil inputs (kPa, m2, L/s) and fan heats (W).
  double m_condDpDesuperheat = 0;
  double m_condDpSubcool = 0;
  double m_dpTwoPhase = 0;
  double m_condArea = 0;
  double m_evapArea = 0;
  double m_condAirflow = 0;
  double m_evapAirflow = 0;
  double m_condFanHeat = 0;
  double m_evapFanHeat = 0;

  // Model results (m, L/s, m2) and air capacity rates (kJ/(h K)).
  double m_condLength = 0;
  double m_evapLength = 0;
  double m_condModelAirflow = 0;
  double m_evapModelAirflow = 0;
  double m_condAreaModel = 0;
  double m_evapAreaModel = 0;
  double m_condAirCapacity = 0;
  double m_evapAirCapacity = 0;

  // Condenser zones: area fractions, coefficients W/(m2 K), heats kJ/h.
  double m_condFracDesuperheat = 0.4;
  double m_condFracSubcool = 0;
  double m_condFracTwoPhase = 0.6;
  double m_condUDesuperheat = 0;
  double m_condUTwoPhase = 0;
  double m_condUSubcool = 0;
  double m_condQDesuperheat = 0;
  double m_condQTwoPhase = 0;
  double m_condQSubcool = 0;
  double m_condHeat = 0;
  double m_condUMean = 0;

  // Evaporator zones.
  double m_evapFracSuperheat = 0.05;
  double m_evapFracTwoPhase = 0.95;
  double m_evapUSuperheat = 0;
  double m_evapUTwoPhase = 0;
  double m_evapQSuperheat = 0;
  double m_evapQTwoPhase = 0;
  double m_capacity = 0;
  double m_evapUMean = 0;

  // Suction-line interchanger (kJ/h).
  double m_hxDutyMax = 0;
  double m_hxDuty = 0;

  double m_dutyCycle = 0.5;
};
