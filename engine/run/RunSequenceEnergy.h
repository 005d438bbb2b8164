// The daily energy of a section, split as the Summary report shows it (kWh/day).
#pragma once

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;
class CCycleSolver;

struct DailyEnergy {
  double compressor = 0;
  double fans = 0;
  double heaters = 0;
  double accessories = 0;
  double defrost = 0;
  double Total() const { return compressor + fans + heaters + accessories + defrost; }
};

// Whether a section's evaporator fan stops with its compressor.
bool EvaporatorFanCycles(const CAnalysisApp& app, const CCycleDoc& doc, const CCycleSolver& solver,
                         int section);

// Section 0 is the single or lower section, 1 the upper section of the over / under model.
DailyEnergy ComputeDailyEnergy(const CAnalysisApp& app, const CCycleDoc& doc,
                               const CCabinetLoads& loads, const CCycleSolver& solver, int section);
