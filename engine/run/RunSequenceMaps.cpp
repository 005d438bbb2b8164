// Reading the run's compressor maps from the program's "Maps" folder.
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CompressorMapValues.h"
#include "core/CycleDoc.h"
#include "core/MapFolderRead.h"
#include "core/NumberText.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/run/RunSequence.h"

namespace {

// The numeric map of one compressor, filled from the active block of the map read last.
CompressorMapGrid NumericMapGrid(CAnalysisApp& app, CompressorSection section) {
  StoreCompressorMapValues(app, section);
  const bool upper = section == CompressorSection::Upper;
  const auto& cond = upper ? app.m_mapCondTempValueFF : app.m_mapCondTempValue;
  const auto& evap = upper ? app.m_mapEvapTempValueFF : app.m_mapEvapTempValue;
  const auto& capacity = upper ? app.m_mapCapacityValueFF : app.m_mapCapacityValue;
  const auto& power = upper ? app.m_mapPowerValueFF : app.m_mapPowerValue;
  CompressorMapGrid map;
  map.m_rows = app.m_cmpCondRows;
  map.m_cols = app.m_cmpEvapColumns;
  map.m_english = app.m_cmpEnglishUnits;
  map.m_unitsSI = app.m_cmpSIUnits;
  for (std::size_t i = 0; i < kMapMaxRows; ++i) {
    map.m_tcondAxis[i] = cond[i];
    for (std::size_t j = 0; j < kMapMaxCols; ++j) {
      map.m_capacity[i][j] = capacity[i][j];
      map.m_power[i][j] = power[i][j];
    }
  }
  for (std::size_t j = 0; j < kMapMaxCols; ++j) map.m_tevapAxis[j] = evap[j];
  return map;
}

}  // namespace

int CheckMapRefrigerant(CCycleDoc& doc, const std::string& fileName, int loop) {
  const CAnalysisApp& app = App();
  if (!ReadCompressorMapFile(doc, fileName)) return 1;
  const int suctionIsTemperature = app.m_cmpSuctionIsTemperature;
  const int liquidIsTemperature = app.m_cmpLiquidIsTemperature;
  const double suction = ParseNumber(app.m_cmpSuctionValue);
  const double liquid = ParseNumber(app.m_cmpLiquidValue);
  if (loop == 0) {
    doc.m_mapSuctionIsTemperature = suctionIsTemperature;
    doc.m_mapLiquidIsTemperature = liquidIsTemperature;
    doc.m_mapSuctionValue = suction;
    doc.m_mapLiquidValue = liquid;
    return app.m_refrigIndex == app.m_cmpRefrigerant ? 0 : 2;
  }
  doc.m_mapSuctionIsTemperatureFF = suctionIsTemperature;
  doc.m_mapLiquidIsTemperatureFF = liquidIsTemperature;
  doc.m_mapSuctionValueFF = suction;
  doc.m_mapLiquidValueFF = liquid;
  return app.m_refrigIndexFF == app.m_cmpRefrigerant ? 0 : 2;
}

int LoadCompressorMaps(CCycleDoc& doc, CCycleSolver& solver) {
  CAnalysisApp& app = App();
  if (!ReadCompressorMapFile(doc, app.m_mapFile)) return RUN_MAP_UNREADABLE;
  if (doc.MapReadFailed()) return RUN_MAP_DATA_FAULT;
  solver.m_compressorMapLower = NumericMapGrid(app, CompressorSection::Lower);
  if (!CompressorMapFault(solver.m_compressorMapLower).empty()) return RUN_MAP_DATA_FAULT;
  if (app.m_cmpRefrigerant != app.m_refrigIndex) return RUN_MAP_REFRIGERANT;
  if (app.m_cycleType != CycleType::dualLoop) return 0;

  if (!ReadCompressorMapFile(doc, app.m_mapFileFF)) return RUN_MAP_UNREADABLE_UPPER;
  if (doc.MapReadFailed()) return RUN_MAP_DATA_FAULT_UPPER;
  solver.m_compressorMapUpper = NumericMapGrid(app, CompressorSection::Upper);
  if (!CompressorMapFault(solver.m_compressorMapUpper).empty()) return RUN_MAP_DATA_FAULT_UPPER;
  if (app.m_cmpRefrigerant != app.m_refrigIndexFF) return RUN_MAP_REFRIGERANT_UPPER;
  return 0;
}
