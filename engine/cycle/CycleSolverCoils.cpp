// The solver's side of the coil steps: hands the pass's states to the condenser and
// evaporator coil steps and takes their zones, heats and new saturation temperatures.
#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/coils/CoilStepCondenser.h"
#include "engine/coils/CoilStepEvaporator.h"
#include "engine/cycle/CycleSolver.h"

namespace {

// Filled by position, so a change in either struct's field order shifts values silently; q becomes
// the coil point's x.
CoilStatePoint ToCoil(const RefrigStateValues& v) {
  return {v.T, v.P, v.D, v.h, v.s, v.cp, v.q};
}

RefrigStateValues FromCoil(const CoilStatePoint& c) {
  return {c.T, c.P, c.D, c.h, c.s, c.cp, 0.0, c.x};
}

}  // namespace

int CCycleSolver::SelectCondenserCoil(int loop) {
  const int code = SelectCondenserCoilCode(*m_pDoc, loop);
  // Recorded before the early return, so that the balance checks skip a loop without a coil step;
  // its condensing temperature then stays as SolveCondenserLoop preset it.
  m_coilStepRan[0] = HasCondenserCoilStep(code);
  if (!m_coilStepRan[0]) return 0;
  const CondenserCoilSetUp coil =
      SetUpCondenserCoil(code, m_condenser.m_rating, m_condenserFF.m_rating, *m_pDoc);
  m_condDpDesuperheat = coil.dpDesuperheat;
  // Shared with the evaporator: SelectEvaporatorCoil overwrites it later in the same pass.
  m_dpTwoPhase = coil.dpTwoPhase;
  m_condDpSubcool = coil.dpSubcool;
  m_condUDesuperheat = coil.uDesuperheat;
  m_condUTwoPhase = coil.uTwoPhase;
  m_condUSubcool = coil.uSubcool;
  m_condArea = coil.area;
  m_condAirflow = coil.airflow;
  m_condFanHeat = coil.fanHeat;

  CondenserCoilPass pass;
  pass.pDischarge = m_pDischarge;
  pass.massFlow = m_massFlow;
  pass.hCondInlet = m_hCondInlet;
  pass.state2 = ToCoil(m_condInletState);
  // The zone fractions of the previous step are the start of this one; the results replace them
  // below.
  pass.fracDesuperheat = m_condFracDesuperheat;
  pass.fracTwoPhase = m_condFracTwoPhase;
  pass.fracSubcool = m_condFracSubcool;
  CondenserCoilResult out;
  const int rc = CondenserCoilModel(coil, pass, out);
  // A failed step leaves the state table, zones and heats as they were, though the set-up values
  // above are already replaced.
  if (rc != 0) return rc;

  // SolveCondenserLoop reads these points next, for the condenser's pressure drop and its heat
  // balance.
  Store(SP_COND_SAT_VAPOR, FromCoil(out.state3));
  Store(SP_COND_SAT_LIQUID, FromCoil(out.state4));
  Store(SP_COND_OUTLET, FromCoil(out.state5));
  m_cpLiquid = out.cpLiquid;
  m_condAirCapacity = out.airCapacity;
  m_condFracDesuperheat = out.fracDesuperheat;
  m_condFracTwoPhase = out.fracTwoPhase;
  m_condFracSubcool = out.fracSubcool;
  m_condQDesuperheat = out.qDesuperheat;
  m_condQTwoPhase = out.qTwoPhase;
  m_condQSubcool = out.qSubcool;
  m_condHeat = out.heat;
  m_condUMean = out.uMean;
  // Only a proposal: SolveCondenserLoop checks it against the temperature limits before the next
  // step uses it.
  m_tCondNew = out.tCondNew;
  m_condAirIn = out.airIn;
  m_condAirAfterSubcool = out.airAfterSubcool;
  m_condAirAfterTwoPhase = out.airAfterTwoPhase;
  m_condAirOut = out.airOut;
  m_condAirInC[loop] = out.airInC;
  m_condAirOutC[loop] = out.airOutC;
  return 0;
}

int CCycleSolver::SelectEvaporatorCoil(int loop) {
  const int code = SelectEvaporatorCoilCode(*m_pApp, *m_pDoc, loop);
  // Cleared first, so neither a missing coil nor a failed step leaves a stale flag for
  // CheckConvergedLoop.
  m_coilStepRan[1] = false;
  if (code == 0) return 0;
  const EvaporatorCoilSetUp coil =
      SetUpEvaporatorCoil(code, m_evaporator.m_rating, m_evaporatorFF.m_rating, *m_pDoc,
                          m_fanPulsingFlag != 0, m_doorOpenFraction[loop]);
  m_dpTwoPhase = coil.dpTwoPhase;
  m_evapUSuperheat = coil.uSuperheat;
  m_evapUTwoPhase = coil.uTwoPhase;
  m_evapAirflow = coil.airflow;
  m_evapFanHeat = coil.fanHeat;

  const double molarMass = LoopMolarMass();
  const auto tablePoint = [&](int i) {
    // The table's density is divided by the molar mass: 5.1 at a molar mass of 102 gives 0.05. A
    // molar mass of zero gives zero density instead of a division by zero.
    return CoilStatePoint{
        m_T[i], m_P[i], molarMass > 0 ? m_rho[i] / molarMass : 0.0, m_h[i], m_s[i], 0.0, m_x[i]};
  };
  EvaporatorCoilPass pass;
  pass.massFlow = m_massFlow;
  pass.tEvap = loop ? m_tEvapUpper : m_tEvap;
  // SolveEvaporatorLoop stores both points just before this call, so they match tEvap.
  pass.state12 = tablePoint(SP_EVAP_SAT_VAPOR);
  pass.state13 = tablePoint(SP_EVAP_OUTLET);
  pass.h7 = m_h[SP_IHX_LIQUID_OUT];
  pass.fracSuperheat = m_evapFracSuperheat;
  pass.fracTwoPhase = m_evapFracTwoPhase;
  // Set at the end of an outer pass, so it holds still while fracTwoPhase moves with each coil
  // step.
  pass.fracTwoPhaseStart = m_evapFracTwoPhaseStart;
  pass.coldWallUA = m_coldWallUA;
  pass.coldWallUACab = m_coldWallUACab;
  EvaporatorCoilResult out;
  const int rc = coil.coldWall ? EvaporatorCoilModelA(m_coldWallBalance, coil, pass, out)
                               : EvaporatorCoilModelB(coil, pass, out);
  if (rc != 0) return rc;
  m_evapArea = coil.area;

  Store(SP_EVAP_INLET, FromCoil(out.state11));
  m_evapAirCapacity = out.airCapacity;
  m_evapFracSuperheat = out.fracSuperheat;
  m_evapFracTwoPhase = out.fracTwoPhase;
  m_evapQSuperheat = out.qSuperheat;
  m_evapQTwoPhase = out.qTwoPhase;
  m_capacity = out.capacity;
  // Compared with m_capacity at convergence: 1005 against 1000 is 0.005 apart, within the limit of
  // 0.01.
  m_evapCoilHeat = out.heat;
  // A cold wall leaves this false, so its air-side balance is not checked.
  m_coilStepRan[1] = !coil.coldWall;
  m_evapUMean = out.uMean;
  m_tEvapNew = out.tEvapNew;
  m_evapAirIn = out.airIn;
  m_evapAirAfterSuperheat = out.airAfterSuperheat;
  m_evapAirOut = out.airOut;
  m_evapAirInC[loop] = out.airInC;
  m_evapAirOutC[loop] = out.airOutC;
  // For a single-evaporator cycle UpdateAfterPass takes the wall heat less the cabinet's part off
  // the capacity: 60 W and 40 W cost 20 x 3.6 = 72 kJ/h.
  if (coil.coldWall) {
    m_coldWallMeanT = m_coldWallBalance.meanT;
    m_coldWallHeat = out.coldWallHeat;
    m_coldWallHeatKJ = out.coldWallHeatKJ;
    m_coldWallCabinetHeat = out.coldWallCabinetHeat;
    m_coldWallHeatW = out.coldWallHeatW;
  }
  return 0;
}
