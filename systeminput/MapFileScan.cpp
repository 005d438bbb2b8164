#include "systeminput/MapFileScan.h"

#include <algorithm>
#include <optional>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/MapFolderListing.h"
#include "core/MapFolderRead.h"
#include "core/NumberText.h"
#include "core/UnitConversion.h"

namespace {

std::string RefrigerantName(const CAnalysisApp& app, int index) {
  const int named = std::min(app.m_nRefrigCount, static_cast<int>(app.m_strRefrigNames.size()));
  if (index < 0 || index >= named) return {};
  std::string name = app.m_strRefrigNames[static_cast<std::size_t>(index)];
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return name;
}

// The rated capacity in Btu/h whatever the map's unit, so that the list compares like with
// like and matches the EER, which is in Btu/h per W. A map in SI units rates it in kcal/h of the
// international table calorie: 1 kcal/h = 4186.8 J / 3600 s = 1.163 W.
std::string CapacityBtuPerHour(const CAnalysisApp& app) {
  constexpr double kWattsPerKcalPerHour = 1.163;
  const std::string& text = app.m_cmpCapacityText;
  if (app.m_cmpEnglishUnits) return text;
  const std::optional<double> kcalPerHour = ParseLeadingNumber(text);
  if (!kcalPerHour) return text;
  return FormatNumber(ToEnglishUnits(UNIT_POWER, *kcalPerHour * kWattsPerKcalPerHour), -1);
}

MapFileRow ReadRow(CCycleDoc& doc, const MapFileName& name) {
  MapFileRow row;
  row.texts[0] = name.title;
  row.file = name.file;
  if (!ReadCompressorMapFile(doc, row.FileName())) {
    row.fault = "the file cannot be opened";
  } else if (doc.MapReadFailed()) {
    row.fault = doc.m_strMapReadError;
  }
  if (!row.fault.empty()) {
    // Said where the model would stand.
    row.texts[1] = "(unreadable)";
    return row;
  }
  const CAnalysisApp& app = App();
  row.texts[1] = app.m_cmpModel;
  row.refrigerant = app.m_cmpRefrigerant;
  row.texts[2] = RefrigerantName(app, app.m_cmpRefrigerant);
  row.texts[3] = app.m_cmpVoltage;
  row.texts[4] = app.m_cmpSpeed;
  row.texts[5] = CapacityBtuPerHour(app);
  row.texts[6] = app.m_cmpEER;
  return row;
}

}  // namespace

MapFolderScan ScanMapFiles(CCycleDoc& doc, std::size_t capacity) {
  MapFolderScan scan;
  const std::optional<std::vector<MapFileName>> files =
      ListMapFiles(App().m_szProgramFolder / "Maps", capacity);
  if (!files) return scan;
  scan.folderFound = true;
  scan.rows.reserve(files->size());
  for (const MapFileName& name : *files) scan.rows.push_back(ReadRow(doc, name));
  return scan;
}
