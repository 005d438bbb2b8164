#include "systeminput/MapFileScan.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/RunSequence.h"

namespace {

std::string RefrigerantName(const CAnalysisApp& app, int index) {
  const int named = std::min(app.m_nRefrigCount, static_cast<int>(app.m_strRefrigNames.size()));
  if (index < 0 || index >= named) return {};
  std::string name = app.m_strRefrigNames[static_cast<std::size_t>(index)];
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return name;
}

MapFileRow ReadRow(CCycleDoc& doc, const std::string& title) {
  MapFileRow row;
  row.texts[0] = title;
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
  row.texts[2] = RefrigerantName(app, app.m_cmpRefrigerant);
  row.texts[3] = app.m_cmpVoltage;
  row.texts[4] = app.m_cmpSpeed;
  row.texts[5] = app.m_cmpCapacityText;
  row.texts[6] = app.m_cmpEER;
  return row;
}

}  // namespace

int CompareListTexts(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int ca = std::tolower(static_cast<unsigned char>(a[i]));
    const int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

MapFolderScan ScanMapFiles(CCycleDoc& doc, std::size_t capacity) {
  MapFolderScan scan;
  const std::filesystem::path folder = App().m_szProgramFolder / "Maps";
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return scan;
  scan.folderFound = true;

  std::vector<std::string> titles;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path name = it->path().filename();
    if (name.extension() != ".cmp" && name.string() != ".cmp") continue;
    if (!it->is_regular_file(ec)) continue;
    const std::string file = name.string();
    titles.push_back(file.substr(0, file.size() - 4));
  }
  std::sort(titles.begin(), titles.end(), [](const std::string& a, const std::string& b) {
    const int order = CompareListTexts(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  if (titles.size() > capacity) titles.resize(capacity);
  scan.rows.reserve(titles.size());
  for (const std::string& title : titles) scan.rows.push_back(ReadRow(doc, title));
  return scan;
}
