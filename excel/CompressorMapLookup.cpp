// Finding a map file named in an input workbook.
#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/MapFolderListing.h"
#include "core/MapFolderRead.h"
#include "excel/CalculatedCells.h"

namespace {
constexpr std::size_t kListedMaps = 200;
}  // namespace

bool LoadCompressorMapByName(CCycleDoc& doc, const std::string& name, int section) {
  CAnalysisApp& app = App();
  const std::filesystem::path plain(name);
  if (name.empty() || plain != plain.filename() || name == "." || name == "..") return false;
  const auto titles = ListMapFileTitles(app.m_szProgramFolder / "Maps", kListedMaps);
  if (!titles) return false;
  int& listIndex = section == 0 ? app.m_mapListIndex : app.m_mapListIndexFF;
  int& chosen = section == 0 ? app.m_mapChosen : app.m_mapChosenFF;
  for (std::size_t i = 0; i < titles->size(); ++i) {
    // Exact, case and all: the run opens the map by this very name.
    if ((*titles)[i] + ".cmp" != name) continue;
    if (!ReadCompressorMapFile(doc, name)) {
      listIndex = 0;
      chosen = 0;
      return false;
    }
    listIndex = static_cast<int>(i) + 1;
    chosen = 1;
    return true;
  }
  return false;
}
