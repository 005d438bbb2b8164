// The compressor of a loop: suction and discharge, the map read at the loop's temperatures,
// the refrigerant flow, the power and the discharge state.
#include "core/CycleDoc.h"
#include "engine/cycle/CycleSolver.h"
#include "properties/RefrigState.h"

void CCycleSolver::SetUpState(int loop) {
  const CCycleDoc& doc = *m_pDoc;
  m_cyclingFactor = doc.m_cyclingLoss ? 1.0 - 0.01 * doc.m_cyclesPerHour : 1.0;

  m_map = loop ? m_compressorMapUpper : m_compressorMapLower;

  const double tEvap = loop ? m_tEvapUpper : m_tEvap;
  const double tCond = loop ? m_tCondUpper : m_tCond;
  const double pEvap = State(STATE_SAT_VAPOR_T, tEvap, 0, 0, 0, 0).P;
  // The condensing temperature is the dew point, as the condenser coil step returns it, so
  // that a mixture's glide does not stand between the two.
  const double pCond = State(STATE_SAT_VAPOR_T, tCond, 0, 0, 0, 0).P;
  m_pDischarge = pCond + m_dpCondenser;
  m_pSuction = pEvap - m_dpEvaporator;
  m_pressureRatio = m_pDischarge / m_pSuction;

  const double tSuction = loop ? m_tSuctionGuessUpper : m_tSuctionGuess;
  const RefrigStateValues suction = StateTP(tSuction, m_pSuction);
  m_dSuction = suction.D;
  m_kSuction = suction.cp / suction.cv;
  m_hSuction = suction.h;

  m_mapTevap = tEvap;
  m_mapTcond = tCond;
  m_tSuction = tSuction;
  m_compX = loop ? doc.m_speedMultFF : doc.m_speedMult;
  m_capacityMult = loop ? doc.m_capacityMultFF : doc.m_capacityMult;
  m_powerMult = loop ? doc.m_powerMultFF : doc.m_powerMult;

  // Rating values of an SI map are in C, of an English map in F; a value that is not a
  // temperature is a subcooling or superheat. The 0.01 K keeps a zero one off saturation.
  if (m_map.m_unitsSI == 0) {
    m_ratedLiquidT = m_mapLiquidIsTemp ? (m_mapLiquidSpec - 32.0) * 5.0 / 9.0 + 273.15
                                       : m_mapTcond - m_mapLiquidSpec * 5.0 / 9.0 - 0.01;
    m_ratedReturnT = m_mapReturnIsTemp ? (m_mapReturnSpec - 32.0) * 5.0 / 9.0 + 273.15
                                       : m_mapReturnSpec * 5.0 / 9.0 + m_mapTevap + 0.01;
  } else {
    m_ratedLiquidT =
        m_mapLiquidIsTemp ? m_mapLiquidSpec + 273.15 : m_mapTcond - m_mapLiquidSpec - 0.01;
    m_ratedReturnT =
        m_mapReturnIsTemp ? m_mapReturnSpec + 273.15 : m_mapTevap + m_mapReturnSpec + 0.01;
  }

  const RefrigStateValues returnGas = m_ratedReturnT <= m_mapTevap
                                          ? State(STATE_SAT_VAPOR_T, m_ratedReturnT, 0, 0, 0, 0)
                                          : StateTP(m_ratedReturnT, m_pSuction);
  m_hReturnRated = returnGas.h;
  m_dReturnRated = returnGas.D;
  m_hIsentropicRated = State(STATE_PS, 0, m_pDischarge, 0, 0, returnGas.s).h;
  // A rating liquid warmer than the bubble point at the discharge pressure would be vapour:
  // the map's liquid is then saturated.
  // A liquid a hair below its bubble point may come back from the flash as vapour; it is then
  // taken from the saturated liquid along its heat capacity.
  const RefrigStateValues bubble = State(STATE_SAT_LIQUID_P, 0, m_pDischarge, 0, 0, 0);
  const double tLiquid = m_ratedLiquidT - 0.01;
  m_hLiquidRated = bubble.h;
  if (tLiquid < bubble.T) {
    const RefrigStateValues liquid = StateTP(tLiquid, m_pDischarge);
    m_hLiquidRated =
        liquid.D >= 0.9 * bubble.D ? liquid.h : bubble.h - bubble.cp * (bubble.T - tLiquid);
  }

  ConvertCompressorMapToSI(m_map);
  const CompressorMapReading reading = ReadCompressorMap(m_map, m_mapTcond, m_mapTevap);
  m_mapInReach = reading.inReach;
  const double mapCapacity = reading.capacity;
  const double mapPower = reading.power;

  const double speedFactor = CompressorSpeedFactor(m_compX);
  m_mapCapacity = mapCapacity * speedFactor * m_capacityMult * 4.1868;
  m_mapPower = mapPower * speedFactor * CompressorSpeedPowerFactor(m_compX) * m_powerMult * 3.6;

  const double mapFlow = m_mapCapacity / (m_hReturnRated - m_hLiquidRated);
  m_isentropicEff = mapFlow * (m_hIsentropicRated - m_hReturnRated) / m_mapPower;
  m_massFlow = mapFlow * m_dSuction / m_dReturnRated;
  m_compressorPower = (m_hIsentropicRated - m_hReturnRated) * m_massFlow / m_isentropicEff;
  m_shellHeat = (1.0 - m_isentropicEff) * m_compressorPower * 0.477;
  m_hDischarge = (m_compressorPower - m_shellHeat) / m_massFlow + m_hSuction;

  const bool failedBefore = m_stateFailed;
  const RefrigStateValues discharge = StatePH(m_pDischarge, m_hDischarge, m_tDischarge);
  if (m_stateFailed && !failedBefore) m_dischargeOutOfRange = true;
  m_tDischarge = discharge.T;

  RefrigStateValues suctionPoint = suction;
  suctionPoint.T = m_tSuction;
  suctionPoint.P = m_pSuction;
  suctionPoint.h = m_hSuction;
  Store(SP_SUCTION, suctionPoint);
  Store(SP_DISCHARGE, discharge);
}
