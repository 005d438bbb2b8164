/*
 * Works out a section's daily energy in kWh from average powers, and tells whether its evaporator
 * fan stops with the compressor. Loads that follow the compressor are weighted with the loop's
 * duty cycle, the others count for the whole day. Values that belong to the whole cabinet are
 * split or given to one section, so that the two sections add up correctly.
 */
#include "engine/run/RunSequenceEnergy.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"

namespace {

// 1 W over 24 hours is 0.024 kWh.
constexpr double kWhPerDayPerW = 0.024;
constexpr double kWPerKJh = 0.2777777777777778;

}  // namespace

bool EvaporatorFanCycles(const CAnalysisApp& app, const CCycleDoc& doc, const CCycleSolver& solver,
                         int section) {
  // After a dual-loop run the solver's flag is the upper loop's; the inputs say each loop's.
  if (doc.m_nCabinetType != CabinetType::overUnder) return solver.m_countOffCycleHeat != 0;
  return (section ? app.m_evapFanOffWithCompressorFF : app.m_evapFanOffWithCompressor) != 0;
}

DailyEnergy ComputeDailyEnergy(const CAnalysisApp& app, const CCycleDoc& doc,
                               const CCabinetLoads& loads, const CCycleSolver& solver,
                               int section) {
  const bool dual = doc.m_nCabinetType == CabinetType::overUnder;
  const int s = section;
  const CycleLoopState& loop = solver.LoopResults(s);
  const double d = loop.m_dutyCycle;
  const double compressorPower = loop.m_compressorPower;
  const double condFan = loop.m_condFanHeat;
  const double evapFan = loop.m_evapFanHeat;

  DailyEnergy e;
  // Power is in kJ/h: 1800 is 500 W, which at a duty of 0.5 and a cycling factor of 1 gives 6 kWh
  // a day.
  e.compressor = d * compressorPower * kWhPerDayPerW / solver.m_cyclingFactor * kWPerKJh;

  if (EvaporatorFanCycles(app, doc, solver, s)) {
    e.fans = (condFan + evapFan) * d * kWhPerDayPerW + solver.m_offCycleEnergy[s];
  } else {
    // The condenser fan follows the duty cycle in both cases; only the evaporator fan runs on
    // here.
    e.fans = (condFan * d + evapFan) * kWhPerDayPerW;
  }

  e.heaters = loads.m_glassDoorAntiSweatPower[s] * kWhPerDayPerW;
  if (loads.m_hasElectricAntiSweat) {
    e.heaters += loads.m_elecAntiSweatPower[s] * kWhPerDayPerW *
                 (app.m_antiSweatCycleWithCompressor ? d : 1.0);
  }

  const double inside2 = s ? doc.m_accessoryInsideUpper2 : doc.m_accessoryInsideLower2;
  const double inside = inside2 * d + loads.m_qDoorAccessories[s] + loads.m_qAccessories[s];
  const double outside = loads.m_cycAccessoryOut * d + loads.m_accessoryOut;
  // Outside accessories serve the whole cabinet, so each of two sections takes half.
  e.accessories = ((dual ? outside * 0.5 : outside) + inside) * kWhPerDayPerW;

  const double defrost =
      app.m_defrostOnRunTime ? solver.m_defrostPower * solver.m_dutyCycle : solver.m_defrostPower;
  // Charged to section 0 alone, as in the Summary's load lines.
  e.defrost = s == 0 ? defrost * kWhPerDayPerW : 0.0;
  return e;
}
