#include "mapper/model/CompressorMapModel.h"

#include <string_view>
#include <system_error>

#include "core/FileCommandsSafeWrite.h"
#include "core/RefrigerantList.h"
#include "platform/base/Archive.h"
#include "platform/base/ProgramFolder.h"

namespace fs = std::filesystem;

namespace {

struct DefaultTemperatures {
  int rows;
  std::array<const char*, kModelCondRows> cond;
  std::array<const char*, kMapEvapColumns> evap;
};

constexpr DefaultTemperatures kEnglishDefaults = {
    6,
    {"90.0", "100.0", "110.0", "120.0", "130.0", "140.0", "150.0"},
    {"-10.0", "0.0", "10.0", "20.0", "30.0", "40.0", "50.0", "60.0"}};
constexpr DefaultTemperatures kSIDefaults = {
    5,
    {"45.0", "50.0", "55.0", "60.0", "65.0", "70.0", "75.0"},
    {"-20.0", "-15.0", "-10.0", "-5.0", "0.0", "5.0", "10", "15"}};

void Install(CompressorMapModel& model, const DefaultTemperatures& set) {
  model.m_condRows = set.rows;
  model.m_evapColumns = kMapEvapColumns;
  for (std::size_t r = 0; r < set.cond.size(); ++r) {
    model.m_condTemp[2 * r] = set.cond[r];
    model.m_condTemp[2 * r + 1] = set.cond[r];
  }
  for (std::size_t c = 0; c < set.evap.size(); ++c) model.m_evapTemp[c] = set.evap[c];
}

bool Holds(const CompressorMapModel& model, const DefaultTemperatures& set) {
  if (model.m_condRows != set.rows || model.m_evapColumns != kMapEvapColumns) return false;
  for (std::size_t r = 0; r < set.cond.size(); ++r) {
    if (model.m_condTemp[2 * r] != set.cond[r] || model.m_condTemp[2 * r + 1] != set.cond[r])
      return false;
  }
  for (std::size_t c = 0; c < set.evap.size(); ++c) {
    if (model.m_evapTemp[c] != set.evap[c]) return false;
  }
  return true;
}
constexpr int kOfferedBuiltIns = 6;

// The model's texts and the file items in one place for both directions.
template <typename Model, typename Items>
void ForEachFileItem(Model& model, Items& items, auto&& take) {
  take(model.m_manufacturer, items.manufacturer);
  take(model.m_model, items.model);
  take(model.m_ratedCapacity, items.capacityText);
  take(model.m_spareText, items.eer);
  take(model.m_speed, items.speed);
  take(model.m_voltage, items.voltage);
  take(model.m_englishUnits, items.englishUnits);
  take(model.m_siUnits, items.siUnits);
  take(model.m_refrigerant, items.refrigerant);
  take(model.m_condRows, items.condRows);
  take(model.m_evapColumns, items.evapColumns);
  for (std::size_t i = 0; i < items.condTemp.size(); ++i) take(model.m_condTemp[i], items.condTemp[i]);
  take(model.m_evapTemp, items.evapTemp);
  for (int i = 0; i < kMapCells; ++i) {
    const auto cell = static_cast<std::size_t>(i);
    take(model.m_capacity[cell], items.capacity[cell]);
    take(model.m_power[cell], items.power[static_cast<std::size_t>(StagingPowerIndex(i))]);
  }
  take(model.m_suctionIsTemperature, items.suctionIsTemperature);
  take(model.m_liquidIsTemperature, items.liquidIsTemperature);
  take(model.m_suctionValue, items.suctionValue);
  take(model.m_liquidValue, items.liquidValue);
}

}  // namespace

fs::path MapsFolder() { return ProgramFolder() / "Maps"; }

void NewMap(CompressorMapModel& model) {
  model.m_mapLoaded = 1;
  model.m_newMap = 1;
  model.m_manufacturer = "Manufacturer";
  model.m_model = "Model";
  model.m_ratedCapacity = "Capacity";
  model.m_spareText = "5.6";
  model.m_speed = "3450";
  model.m_voltage = "115";
  model.m_englishUnits = 1;
  model.m_siUnits = 0;
  model.m_refrigerant = 0;
  model.m_suctionIsTemperature = 1;
  model.m_liquidIsTemperature = 1;
  model.m_suctionValue = "90.0";
  model.m_liquidValue = "90.0";
  SetFirstAnalysisOptions(model);
  // A map file and the analysis program take at most six condenser rows.
  Install(model, kEnglishDefaults);
  model.m_capacity.fill({});
  model.m_power.fill({});
}

void SetFirstAnalysisOptions(CompressorMapModel& model) {
  model.m_plotType = 0;
  model.m_smoothingMethod = 0;
  model.m_fitEachRow = 0;
  model.m_fitAllPoints = 1;
}

void SetDefaultTemperatures(CompressorMapModel& model, bool english, bool si) {
  if (english) {
    Install(model, kEnglishDefaults);
  } else if (si) {
    Install(model, kSIDefaults);
  }
}

bool HasDefaultTemperatures(const CompressorMapModel& model) {
  return Holds(model, kEnglishDefaults) || Holds(model, kSIDefaults);
}

CompressorMapStaging MapFileItemsOf(const CompressorMapModel& model) {
  CompressorMapStaging items;
  ForEachFileItem(model, items, [](const auto& field, auto& item) { item = field; });
  return items;
}

void TakeMapFileItems(CompressorMapModel& model, const CompressorMapStaging& items) {
  ForEachFileItem(model, items, [](auto& field, const auto& item) { field = item; });
}

std::vector<char> MapFileBytes(const CompressorMapModel& model) {
  CArchive ar;
  WriteCompressorMap(ar, MapFileItemsOf(model));
  return ar.Bytes();
}

MapCommandResult ReadMapFile(CompressorMapModel& model, const fs::path& file) {
  CompressorMapStaging items = MapFileItemsOf(model);
  std::string problem;
  try {
    CArchive ar(file);
    problem = ReadCompressorMap(ar, items, MapRatingDefaults::Utility);
  } catch (const CArchiveException& e) {
    return {false, std::string("The map file could not be read: ") + e.what()};
  }
  if (!problem.empty()) {
    return {false, file.filename().string() + " is not a compressor map that can be read.\n" +
                       problem};
  }
  TakeMapFileItems(model, items);
  model.m_newMap = 0;
  model.m_mapLoaded = 1;
  return {true, {}};
}

MapCommandResult WriteMapFile(const CompressorMapModel& model, const fs::path& file) {
  std::string problem = WriteFileReplacing(file, MapFileBytes(model));
  return {problem.empty(), problem};
}

fs::path MapSaveAsTarget(const fs::path& chosen) {
  static constexpr std::string_view kExtension = ".cmp";
  std::string name = chosen.filename().string();
  const std::size_t first = name.find('.');
  if (first != std::string::npos) {
    const std::size_t second = name.find('.', first + 1);
    if (second != std::string::npos) {
      // A cut name keeps the map extension, or neither Open nor the analysis program finds it.
      const bool hadExtension = name.ends_with(kExtension);
      name.erase(second);
      if (hadExtension && !name.ends_with(kExtension)) name += kExtension;
    }
  }
  return chosen.parent_path() / name;
}

std::string MapReplaceQuestion(const fs::path& target) {
  return "A map file's name ends at its second dot, so the map is saved as " +
         target.filename().string() + " in " + target.parent_path().string() +
         ", which already exists.\nDo you want to replace it?";
}

std::string MapDeleteQuestion(const fs::path& file) {
  return "Do you really want to delete file " + file.filename().string() + "?";
}

MapCommandResult DeleteMapFile(const fs::path& file) {
  std::error_code error;
  const bool removed = fs::remove(file, error);
  if (removed) return {true, {}};
  return {false, "The file " + file.string() + " could not be deleted."};
}

std::vector<std::string> MapRefrigerantNames(CompressorMapModel& model) {
  std::vector<std::string> names;
  const auto list = ReadRefrigerantListFile(ProgramFolder() / "Refrigerants.txt");
  model.m_refrigFileRead = list.has_value() ? 1 : 0;
  if (list) {
    for (int i = 0; i < list->count && i < kRefrigTableSize; ++i)
      names.push_back(list->records[static_cast<std::size_t>(i)].m_name);
    return names;
  }
  for (int i = 0; i < kOfferedBuiltIns; ++i)
    names.push_back(BuiltInRefrigerants()[static_cast<std::size_t>(i)].m_name);
  return names;
}
