#include "core/CompressorMapFile.h"

#include "core/AnalysisApp.h"
#include "platform/base/Archive.h"

namespace {

// The staging block's fields in the application object, in one place for both directions.
template <typename App, typename Map>
void ForEachStagingField(App& app, Map& map, auto&& take) {
  take(app.m_cmpManufacturer, map.manufacturer);
  take(app.m_cmpModel, map.model);
  take(app.m_cmpCapacityText, map.capacityText);
  take(app.m_cmpEER, map.eer);
  take(app.m_cmpSpeed, map.speed);
  take(app.m_cmpVoltage, map.voltage);
  take(app.m_cmpEnglishUnits, map.englishUnits);
  take(app.m_cmpSIUnits, map.siUnits);
  take(app.m_cmpRefrigerant, map.refrigerant);
  take(app.m_cmpCondRows, map.condRows);
  take(app.m_cmpEvapColumns, map.evapColumns);
  take(app.m_cmpCondTemp, map.condTemp);
  take(app.m_cmpEvapTemp, map.evapTemp);
  take(app.m_cmpCapacity, map.capacity);
  take(app.m_cmpPower, map.power);
  take(app.m_cmpSuctionIsTemperature, map.suctionIsTemperature);
  take(app.m_cmpLiquidIsTemperature, map.liquidIsTemperature);
  take(app.m_cmpSuctionValue, map.suctionValue);
  take(app.m_cmpLiquidValue, map.liquidValue);
}

std::string CountError(const char* what, int count, int most) {
  return "The map file gives " + std::to_string(count) + " " + what + "; a map has 1 to " +
         std::to_string(most) + ".";
}

// The items of a map file in file order, in three runs: the readers check the counts after
// the header and take defaults for files that end before the rating items.
template <typename Map, typename Item>
void MapHeaderItems(Map& map, Item&& item) {
  item(map.manufacturer), item(map.model), item(map.capacityText), item(map.eer);
  item(map.speed), item(map.voltage);
  item(map.englishUnits), item(map.siUnits), item(map.refrigerant);
  item(map.condRows), item(map.evapColumns);  // rows before columns
}

template <typename Map, typename Item>
void MapTableItems(Map& map, Item&& item) {
  for (auto& text : map.condTemp) item(text);
  for (auto& text : map.evapTemp) item(text);
  for (auto& text : map.capacity) item(text);
  for (int cell = 0; cell < kMapCells; ++cell) item(map.power[StagingPowerIndex(cell)]);
}

template <typename Map, typename Item>
void MapRatingItems(Map& map, Item&& item) {
  item(map.suctionIsTemperature), item(map.liquidIsTemperature);
  item(map.suctionValue), item(map.liquidValue);
}

}  // namespace

CompressorMapStaging StagingBlockOf(const CAnalysisApp& app) {
  CompressorMapStaging map;
  ForEachStagingField(app, map, [](const auto& field, auto& copy) { copy = field; });
  return map;
}

void SetStagingBlock(CAnalysisApp& app, const CompressorMapStaging& map) {
  ForEachStagingField(app, map, [](auto& field, const auto& copy) { field = copy; });
}

std::string ReadCompressorMap(CArchive& ar, CompressorMapStaging& map,
                              MapRatingDefaults defaults) {
  const auto read = [&ar](auto& item) { ar >> item; };
  try {
    MapHeaderItems(map, read);
    if (map.condRows < 1 || map.condRows > kMapCondRows)
      return CountError("condenser temperatures", map.condRows, kMapCondRows);
    if (map.evapColumns < 1 || map.evapColumns > kMapEvapColumns)
      return CountError("evaporator temperatures", map.evapColumns, kMapEvapColumns);
    MapTableItems(map, read);
  } catch (const CArchiveException& e) {
    return std::string("The map file ends before its power table: ") + e.what();
  }
  // Files written before the rating items existed end here and take these.
  map.suctionIsTemperature = 1;
  map.liquidIsTemperature = 1;
  map.suctionValue = map.liquidValue = defaults == MapRatingDefaults::Utility ? "90.0"
                                       : map.englishUnits != 0                ? "90"
                                                                              : "32.22";
  try {
    MapRatingItems(map, read);
  } catch (const CArchiveException&) {
  }
  return {};
}

void WriteCompressorMap(CArchive& ar, const CompressorMapStaging& map) {
  const auto write = [&ar](const auto& item) { ar << item; };
  MapHeaderItems(map, write);
  MapTableItems(map, write);
  MapRatingItems(map, write);
}
