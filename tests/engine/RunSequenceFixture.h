// A whole run of a sample model of the program's data folder, as the run command makes it.
#pragma once

#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/RunSequence.h"
#include "platform/base/Archive.h"
#include "properties/RefpropLib.h"
#include "tests/support/FreshModel.h"

inline const std::filesystem::path kSourceDataFolder =
    std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";

// The sample input file of each cabinet type (1 to 9), as the sample generator names them.
inline constexpr const char* kSampleFileOfType[9] = {
    "Upright with coil housing.zeb",  "Upright with interior coil.zeb",
    "Roll-in with coil housing.zeb",  "Back bar keg cooler.zeb",
    "Horizontal bottle cooler.zeb",   "Worktop undercounter.zeb",
    "Base model.zeb",                 "Milk cooler.zeb",
    "Over under dual-temp model.zeb",
};

inline std::string SampleFileOfType(int cabinetType) {
  return kSampleFileOfType[cabinetType - CabinetType::uprightCoilHousing];
}

// A sample opened in a freshly started program: nothing of an earlier run or test carries over.
class SampleRun : private FreshProgram {
 public:
  // Reads the sample input file of a cabinet type (1 to 9) into the application object.
  explicit SampleRun(int cabinetType) : SampleRun(SampleFileOfType(cabinetType)) {}

  // Reads a sample input file of the data folder by its name into the application object.
  explicit SampleRun(const std::string& fileName) : doc(kSourceDataFolder / "Refrigerants.txt") {
    CAnalysisApp& app = App();
    CArchive ar(kSourceDataFolder / "Samples" / fileName);
    readOk = ReadInputFile(ar, app).Succeeded();
    app.m_szProgramFolder = kSourceDataFolder;
    app.m_useRefprop = 0;
  }

  // Property calls through the fluid library of the program tree instead of the own equation.
  static void UseFluidLibrary() {
    CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
    App().m_useRefprop = 1;
  }

  RunOutcome Run(AbortPoller* poller = nullptr) {
    return RunSimulation(doc, loads, solver, poller);
  }

  bool readOk = false;
  CCycleDoc doc;
  CCabinetLoads loads;
  CCycleSolver solver;
};
