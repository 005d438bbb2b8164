// Writes one sample input file per cabinet type: the File New model with the cabinet type,
// its refrigerator category and cycle, and the sample compressor maps chosen, so that a user
// can open it and run at once.
//
//   sampleinputs <output folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "platform/base/Archive.h"

namespace {

constexpr const char* kLowerMap = "Sample R134a 2.5cc.cmp";
constexpr const char* kUpperMap = "Sample R134a 2cc.cmp";

const char* const kFileNames[9] = {
    "Upright with coil housing.zeb",
    "Upright with interior coil.zeb",
    "Roll-in with coil housing.zeb",
    "Back bar keg cooler.zeb",
    "Horizontal bottle cooler.zeb",
    "Worktop undercounter.zeb",
    "Base model.zeb",
    "Milk cooler.zeb",
    "Over under dual-temp model.zeb",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sampleinputs <output folder>\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  for (int type = 1; type <= 9; ++type) {
    CAnalysisApp app;
    OnFileNew(app, false);
    app.m_nCabinetType = type;
    app.m_refrigCategory = type == 9 ? 1 : type == 5 ? 3 : 2;
    app.m_cycleType = type == 9 ? 1 : 0;
    app.m_mapFile = kLowerMap;
    app.m_mapChosen = 1;
    if (type == 9) {
      app.m_mapFileFF = kUpperMap;
      app.m_mapChosenFF = 1;
    }
    CArchive ar;
    WriteInputFile(ar, app);
    ar.SaveTo(folder / kFileNames[type - 1]);
    std::printf("%s\n", kFileNames[type - 1]);
  }
  return 0;
}
