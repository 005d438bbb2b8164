// The compressor duty cycle at the end of an outer pass.
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/coils/CoilStepCommon.h"
#include "engine/cycle/CycleSolver.h"

namespace {

// Load over net capacity; a coil that cannot even carry its own heat runs all the time.
double DutyOf(double load, double capacity) {
  return capacity > 0.0 ? load / capacity : 1.0;
}

}  // namespace

// Every heat that reaches the evaporator's air is removed: heat that flows all the time is load,
// heat that flows only while the compressor runs (defrost on run time, cycled heaters, the
// vapor-line anti-sweat) takes its share of the capacity, so that load = capacity x duty.
void CCycleSolver::UpdateAfterPass(int loop) {
  const CCycleDoc& doc = *m_pDoc;
  const CAnalysisApp& app = *m_pApp;
  if (!IsCycleType(doc.m_cycleConfig)) return;
  const bool upper = doc.m_cycleConfig == CycleType::dualLoop && loop == 1;
  const int s = upper ? 1 : 0;
  m_offCycleHeat[s] = 0.0;
  m_offCycleEnergy[s] = 0.0;

  double load = (upper ? m_loadUpper : m_loadTotal) * 3.6;
  (upper ? m_dutyLoadUpper : m_dutyLoad) = load;
  double capacity = m_capacity -
                    (upper ? doc.m_accessoryInsideUpper2 : doc.m_accessoryInsideLower2) * 3.6 -
                    m_vaporAntiSweatHeat[s] * 3.6;
  if (app.m_antiSweatCycleWithCompressor) {
    capacity -= (upper ? m_defrostHeatUpper : m_defrostHeat) * 3.6;
  }
  if (!upper) {
    if (doc.m_cycleConfig == CycleType::singleEvaporator) capacity -= (m_coldWallHeatW - m_coldWallCabinetHeat) * 3.6;
    if (app.m_defrostOnRunTime) {
      capacity -= m_defrostPower * 3.6;
    } else {
      load += m_defrostPower * 3.6;
    }
  }

  const double fan = m_evapFanHeat * 3.6;
  double duty = 0.0;
  if (m_countOffCycleHeat) {
    // The fan runs with the compressor and at its pulsed share while the compressor stands:
    // d C = L + F d + (1 - d) P f, solved for d.
    const double pulsedPower =
        upper ? FanHeat(doc.m_evapFanPulsedPowerFF, doc.m_currentEvapFanEfficiencyFF)
              : FanHeat(doc.m_evapFanPulsedPower, doc.m_currentEvapFanEfficiency);
    const double pulsed =
        3.6 * pulsedPower * (upper ? doc.m_evapFanPulsedFractionFF : doc.m_evapFanPulsedFraction);
    duty = DutyOf(load + pulsed, capacity - fan + pulsed);
    // A compressor that never stops leaves no off time for the pulsed fan.
    const double offCycleHeat = duty < 1.0 ? (1.0 - duty) * pulsed / 3.6 : 0.0;
    m_offCycleHeat[s] = offCycleHeat;
    m_offCycleEnergy[s] = offCycleHeat * 0.024;
  } else {
    duty = DutyOf(load + fan, capacity);
  }
  m_dutyCapacity = capacity;
  m_dutyCycle = duty > 1.0 ? 1.0 : duty;
}
