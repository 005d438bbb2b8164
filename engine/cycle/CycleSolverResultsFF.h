// The upper loop's results of a dual-loop run, in the layout of the working fields.
#pragma once

#include "engine/cycle/CycleSolverLoopState.h"

struct CycleLoopResultsFF {
  double m_TFF[kStatePointCount] = {};
  double m_PFF[kStatePointCount] = {};
  double m_hFF[kStatePointCount] = {};
  double m_sFF[kStatePointCount] = {};
  double m_rhoFF[kStatePointCount] = {};
  double m_xFF[kStatePointCount] = {};
  double m_mapCapacityFF = 0;
  double m_compressorPowerFF = 0;
  double m_massFlowFF = 0;
  double m_isentropicEffFF = 0;
  double m_shellHeatFF = 0;
  double m_hDischargeFF = 0;
  double m_tDischargeFF = 0;
  double m_pSuctionFF = 0;
  double m_pDischargeFF = 0;
  double m_pressureRatioFF = 0;
  double m_dpCondenserFF = 0;
  double m_dpEvaporatorFF = 0;
  double m_mapTevapFF = 0;
  double m_mapTcondFF = 0;
  double m_tSuctionFF = 0;
  double m_evapInletQualityFF = 0;
  double m_compXFF = 0;
  double m_capacityMultFF = 0;
  double m_powerMultFF = 0;
  double m_hCondInletFF = 0;
  double m_condDpDesuperheatFF = 0;
  double m_condDpSubcoolFF = 0;
  double m_dpTwoPhaseFF = 0;
  double m_condAreaFF = 0;
  double m_evapAreaFF = 0;
  double m_condAirflowFF = 0;
  double m_evapAirflowFF = 0;
  double m_condFanHeatFF = 0;
  double m_evapFanHeatFF = 0;
  double m_condLengthFF = 0;
  double m_evapLengthFF = 0;
  double m_condModelAirflowFF = 0;
  double m_evapModelAirflowFF = 0;
  double m_condAirCapacityFF = 0;
  double m_evapAirCapacityFF = 0;
  double m_condFracDesuperheatFF = 0;
  double m_condFracSubcoolFF = 0;
  double m_condFracTwoPhaseFF = 0;
  double m_condUDesuperheatFF = 0;
  double m_condUTwoPhaseFF = 0;
  double m_condUSubcoolFF = 0;
  double m_condQDesuperheatFF = 0;
  double m_condQTwoPhaseFF = 0;
  double m_condQSubcoolFF = 0;
  double m_condHeatFF = 0;
  double m_condUMeanFF = 0;
  double m_evapFracSuperheatFF = 0;
  double m_evapFracTwoPhaseFF = 0;
  double m_evapUSuperheatFF = 0;
  double m_evapUTwoPhaseFF = 0;
  double m_evapQSuperheatFF = 0;
  double m_evapQTwoPhaseFF = 0;
  double m_capacityFF = 0;
  double m_evapUMeanFF = 0;
  double m_hxDutyMaxFF = 0;
  double m_hxDutyFF = 0;
  double m_dutyCycleFF = 0;
  double m_condAreaModelFF = 0;  // written by the upper loop itself
  double m_evapAreaModel1 = 0;   // written by the upper loop itself
};

// Stores the upper loop's working fields as its results.
void StoreUpperLoopResults(const CycleLoopState& upper, CycleLoopResultsFF& results);
