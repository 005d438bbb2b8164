#include "core/MapFolderRead.h"

#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "platform/base/Archive.h"

bool ReadCompressorMapFile(CCycleDoc& doc, const std::string& fileName) {
  const CAnalysisApp& app = App();
  // The name comes from the input file: only a plain name inside the Maps folder is read.
  const std::filesystem::path name(fileName);
  if (fileName.empty() || name != name.filename() || name == "." || name == "..") return false;
  const std::filesystem::path path = app.m_szProgramFolder / "Maps" / name;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  try {
    CArchive ar(path);
    doc.m_nSerializeMode = SERIALIZE_READ_MAP;
    doc.Serialize(ar);
  } catch (const CArchiveException&) {
    return false;
  }
  doc.ApplyCompressorMap();
  return true;
}
