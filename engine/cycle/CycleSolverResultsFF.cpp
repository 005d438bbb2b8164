/*
 * Copies one loop's converged state, field by field, into the fresh food set of result fields,
 * whose names end in FF. The state-point arrays go first, then the scalars for the compressor, the
 * pressure drops and the two coils. Values pass through unchanged: nothing is recomputed, scaled
 * or checked, so the results are only as consistent as the state handed in.
 */
#include "engine/cycle/CycleSolverResultsFF.h"

#include <algorithm>
#include <iterator>

// The field list is kept by hand, so a field added to the loop state does not reach the results
// until it gets a line here. The source is const and stays as it was. m_upperLoop and the two
// coil-model areas of the results are not written here.
void StoreUpperLoopResults(const CycleLoopState& upper, CycleLoopResultsFF& results) {
  // The length of each copy comes from the source array alone, so every destination array needs at
  // least as many elements; a shorter one would be overrun without any error.
  std::copy(std::begin(upper.m_T), std::end(upper.m_T), results.m_TFF);
  std::copy(std::begin(upper.m_P), std::end(upper.m_P), results.m_PFF);
  std::copy(std::begin(upper.m_h), std::end(upper.m_h), results.m_hFF);
  std::copy(std::begin(upper.m_s), std::end(upper.m_s), results.m_sFF);
  std::copy(std::begin(upper.m_rho), std::end(upper.m_rho), results.m_rhoFF);
  std::copy(std::begin(upper.m_x), std::end(upper.m_x), results.m_xFF);
  results.m_mapCapacityFF = upper.m_mapCapacity;
  results.m_compressorPowerFF = upper.m_compressorPower;
  results.m_massFlowFF = upper.m_massFlow;
  results.m_isentropicEffFF = upper.m_isentropicEff;
  results.m_shellHeatFF = upper.m_shellHeat;
  results.m_hDischargeFF = upper.m_hDischarge;
  results.m_tDischargeFF = upper.m_tDischarge;
  results.m_pSuctionFF = upper.m_pSuction;
  results.m_pDischargeFF = upper.m_pDischarge;
  results.m_pressureRatioFF = upper.m_pressureRatio;
  results.m_dpCondenserFF = upper.m_dpCondenser;
  results.m_dpEvaporatorFF = upper.m_dpEvaporator;
  results.m_mapTevapFF = upper.m_mapTevap;
  results.m_mapTcondFF = upper.m_mapTcond;
  results.m_tSuctionFF = upper.m_tSuction;
  results.m_evapInletQualityFF = upper.m_evapInletQuality;
  results.m_compXFF = upper.m_compX;
  results.m_capacityMultFF = upper.m_capacityMult;
  results.m_powerMultFF = upper.m_powerMult;
  results.m_hCondInletFF = upper.m_hCondInlet;
  results.m_condDpDesuperheatFF = upper.m_condDpDesuperheat;
  results.m_condDpSubcoolFF = upper.m_condDpSubcool;
  results.m_dpTwoPhaseFF = upper.m_dpTwoPhase;
  results.m_condAreaFF = upper.m_condArea;
  results.m_evapAreaFF = upper.m_evapArea;
  results.m_condAirflowFF = upper.m_condAirflow;
  results.m_evapAirflowFF = upper.m_evapAirflow;
  results.m_condFanHeatFF = upper.m_condFanHeat;
  results.m_evapFanHeatFF = upper.m_evapFanHeat;
  results.m_condLengthFF = upper.m_condLength;
  results.m_evapLengthFF = upper.m_evapLength;
  results.m_condModelAirflowFF = upper.m_condModelAirflow;
  results.m_evapModelAirflowFF = upper.m_evapModelAirflow;
  results.m_condAirCapacityFF = upper.m_condAirCapacity;
  results.m_evapAirCapacityFF = upper.m_evapAirCapacity;
  results.m_condFracDesuperheatFF = upper.m_condFracDesuperheat;
  results.m_condFracSubcoolFF = upper.m_condFracSubcool;
  results.m_condFracTwoPhaseFF = upper.m_condFracTwoPhase;
  results.m_condUDesuperheatFF = upper.m_condUDesuperheat;
  results.m_condUTwoPhaseFF = upper.m_condUTwoPhase;
  results.m_condUSubcoolFF = upper.m_condUSubcool;
  results.m_condQDesuperheatFF = upper.m_condQDesuperheat;
  results.m_condQTwoPhaseFF = upper.m_condQTwoPhase;
  results.m_condQSubcoolFF = upper.m_condQSubcool;
  // The total is taken over as it stands, not summed from the three zone heats above it.
  results.m_condHeatFF = upper.m_condHeat;
  results.m_condUMeanFF = upper.m_condUMean;
  results.m_evapFracSuperheatFF = upper.m_evapFracSuperheat;
  results.m_evapFracTwoPhaseFF = upper.m_evapFracTwoPhase;
  results.m_evapUSuperheatFF = upper.m_evapUSuperheat;
  results.m_evapUTwoPhaseFF = upper.m_evapUTwoPhase;
  results.m_evapQSuperheatFF = upper.m_evapQSuperheat;
  results.m_evapQTwoPhaseFF = upper.m_evapQTwoPhase;
  // Likewise copied, not rebuilt from the superheat and two-phase parts.
  results.m_capacityFF = upper.m_capacity;
  results.m_evapUMeanFF = upper.m_evapUMean;
  results.m_hxDutyMaxFF = upper.m_hxDutyMax;
  results.m_hxDutyFF = upper.m_hxDuty;
  results.m_dutyCycleFF = upper.m_dutyCycle;
}
