#include "core/CompressorMapValues.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "core/CompressorMapFile.h"
#include "core/NumberText.h"

namespace {

struct NumericMap {
  std::array<double, kMapCondRows>& cond;
  std::array<double, kMapEvapColumns>& evap;
  std::array<std::array<double, kMapEvapColumns>, kMapCondRows>& capacity;
  std::array<std::array<double, kMapEvapColumns>, kMapCondRows>& power;
};

NumericMap MapOf(CAnalysisApp& app, CompressorSection section) {
  if (section == CompressorSection::Upper) {
    return {app.m_mapCondTempValueFF, app.m_mapEvapTempValueFF, app.m_mapCapacityValueFF,
            app.m_mapPowerValueFF};
  }
  return {app.m_mapCondTempValue, app.m_mapEvapTempValue, app.m_mapCapacityValue,
          app.m_mapPowerValue};
}

}  // namespace

void StoreCompressorMapValues(CAnalysisApp& app, CompressorSection section) {
  const NumericMap map = MapOf(app, section);
  // A file not written by the map utility may claim more rows or columns than the map holds.
  const int rows = std::clamp(app.m_cmpCondRows, 0, kMapCondRows);
  const int columns = std::clamp(app.m_cmpEvapColumns, 0, kMapEvapColumns);
  map.cond.fill(0.0);
  map.evap.fill(0.0);
  for (auto& row : map.capacity) row.fill(0.0);
  for (auto& row : map.power) row.fill(0.0);
  for (int c = 0; c < columns; ++c) {
    map.evap[static_cast<std::size_t>(c)] = ParseNumber(app.m_mapEvapTemp[static_cast<std::size_t>(c)]);
  }
  for (int r = 0; r < rows; ++r) {
    const auto row = static_cast<std::size_t>(r);
    map.cond[row] = ParseNumber(app.m_mapCondTemp[row]);
    for (int c = 0; c < columns; ++c) {
      const auto column = static_cast<std::size_t>(c);
      const std::size_t cell = kMapEvapColumns * row + column;
      map.capacity[row][column] = ParseNumber(app.m_mapCapacity[cell]);
      map.power[row][column] = ParseNumber(app.m_mapPower[cell]);
    }
  }
}
