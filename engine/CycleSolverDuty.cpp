// The compressor duty cycle at the end of an outer pass.
#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/CoilStepCommon.h"
#include "engine/CycleSolver.h"

namespace {

// Load over net capacity; a coil that cannot even carry its own heat runs all the time.
double DutyOf(double load, double capacity) {
  return capacity > 0.0 ? load / capacity : 1.0;
}

}  // namespace

void CCycleSolver::UpdateAfterPass(int loop) {
  const CCycleDoc& doc = *m_pDoc;
  const CAnalysisApp& app = *m_pApp;
  const double q = m_capacity;
  const double fan = m_evapFanHeat * 3.6;
  const double defrost = m_defrostPower * 3.6;
  m_offCycleHeat[0] = m_offCycleHeat[1] = 0.0;
  m_offCycleEnergy[0] = m_offCycleEnergy[1] = 0.0;

  double load = 0.0;
  double capacity = 0.0;
  double duty = 0.0;
  if (doc.m_cycleConfig == 0) {
    load = m_loadTotal * 3.6;
    m_dutyLoad = load;
    capacity = q - fan - defrost - doc.m_accessoryInsideLower2 * 3.6 -
               (m_coldWallHeatW - m_coldWallCabinetHeat) * 3.6;
    if (app.m_antiSweatCycleWithCompressor) capacity -= m_defrostHeat * 3.6;
    if (app.m_defrostOnRunTime == 0) {
      load += defrost;
      capacity += defrost;
    }
  } else if (doc.m_cycleConfig == 1 && loop == 0) {
    load = m_loadTotal * 3.6;
    m_dutyLoad = load;
    capacity = q - fan - defrost - doc.m_accessoryInsideLower2 * 3.6;
    if (app.m_antiSweatCycleWithCompressor) capacity -= m_defrostHeat * 3.6;
  } else if (doc.m_cycleConfig == 1) {
    load = m_loadUpper * 3.6;
    m_dutyLoadUpper = load;
    capacity = q - fan - doc.m_accessoryInsideUpper2 * 3.6;
    if (app.m_antiSweatCycleWithCompressor) capacity -= m_defrostHeatUpper * 3.6;
  } else {
    return;
  }
  duty = DutyOf(load, capacity);

  if (m_countOffCycleHeat) {
    // The same fan-efficiency rule as the coil's fan heat: 0 (never set, e.g. a cold wall) is 1.
    const double pulsed =
        3.6 * (loop ? FanHeat(doc.m_evapFanPulsedPowerFF, doc.m_currentEvapFanEfficiencyFF)
                    : FanHeat(doc.m_evapFanPulsedPower, doc.m_currentEvapFanEfficiency));
    const double fraction = loop ? doc.m_evapFanPulsedFractionFF : doc.m_evapFanPulsedFraction;
    capacity += fan;
    load += fan * duty + (1.0 - duty) * pulsed * fraction;
    duty = DutyOf(load, capacity);
    const double offCycleHeat = (1.0 - duty) * pulsed * fraction / 3.6;
    m_offCycleHeat[loop] = offCycleHeat;
    m_offCycleEnergy[loop] = offCycleHeat * 0.024;
  } else {
    load += fan;
    capacity += fan;
    duty = DutyOf(load, capacity);
  }
  m_dutyCapacity = capacity;
  m_dutyCycle = duty > 1.0 ? 1.0 : duty;
}
