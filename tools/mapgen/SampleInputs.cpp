// Writes one sample input file per cabinet type: the File New model with the cabinet type,
// its refrigerator category and cycle, and the sample compressor maps chosen, so that a user
// can open it and run at once. The File New doors fit the upright cabinets only; the other
// types get doors that fit their cabinet (see data/Samples/README.txt).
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

// Door sizes (in) that pass the door checks in the File New cabinet, 62.25 in high and 26 in
// wide with 6.03 in top and 5.08 in bottom walls, of the types whose File New doors do not.
void FitDoors(CAnalysisApp& app, int type) {
  switch (type) {
    case 4:  // 15 in beside the compressor compartment; front and back doors, below the top wall
      app.m_frontDoorWidth = app.m_backDoorWidth = "14.00";
      app.m_frontDoorHeight = app.m_backDoorHeight = "55.0";
      break;
    case 5:  // the sliding doors' frame covers the 4.76 in side walls
      app.m_doorFrameWidth = "5.0";
      break;
    case 6:  // below the top wall
      app.m_frontDoorHeight = "55.0";
      break;
    case 7:  // 15 in beside the compressor compartment, below the top wall
      app.m_frontDoorWidth = "14.00";
      app.m_frontDoorHeight = "55.0";
      break;
    case 9:  // the separating wall lies 40 in below the top: 40 in doors above, 20 in below
      app.m_upperFrontDoorHeight = app.m_upperBackDoorHeight = "40.0";
      app.m_frontDoorHeight = app.m_backDoorHeight = "20.0";
      break;
    default:
      break;
  }
}

// The two samples beyond one per cabinet type: uprights with coil housing as users rate them.
void WriteRatingSamples(const std::filesystem::path& folder) {
  struct Sample {
    const char* file;
    void (*set)(CAnalysisApp&);
  };
  const Sample samples[] = {
      {"Glass-door merchandiser.zeb",
       [](CAnalysisApp& app) {
         app.m_doorLayout1 = 2;  // full glass door
         app.m_mapFile = "Sample R134a 4cc.cmp";
       }},
      {"Reach-in freezer.zeb",
       [](CAnalysisApp& app) {
         app.m_tempLowCompartment = "-0.4";  // -18 C
         app.m_refrigIndex = 2;              // R290
         app.m_mapFile = "Sample R290 freezer 9cc.cmp";
       }},
  };
  for (const Sample& sample : samples) {
    CAnalysisApp app;
    OnFileNew(app, false);
    app.m_nCabinetType = 1;
    app.m_refrigCategory = 2;
    app.m_cycleType = 0;
    app.m_mapChosen = 1;
    // Two evaporator circuits: one File New circuit of 1/4 in tubing loses more than a quarter
    // of the suction pressure at the flow these compressors pump through it.
    app.m_evapCircuits = 2;
    sample.set(app);
    CArchive ar;
    WriteInputFile(ar, app);
    ar.SaveTo(folder / sample.file);
    std::printf("%s\n", sample.file);
  }
}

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
    // The bottle cooler's small load: with the larger compressor its outer loop swings between
    // two evaporating temperatures on the fluid library instead of converging.
    app.m_mapFile = type == 5 ? kUpperMap : kLowerMap;
    app.m_mapChosen = 1;
    FitDoors(app, type);
    if (type == 9) {
      app.m_mapFileFF = kUpperMap;
      app.m_mapChosenFF = 1;
    }
    CArchive ar;
    WriteInputFile(ar, app);
    ar.SaveTo(folder / kFileNames[type - 1]);
    std::printf("%s\n", kFileNames[type - 1]);
  }
  WriteRatingSamples(folder);
  return 0;
}
