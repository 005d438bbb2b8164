// A whole run of a sample model of the program's data folder, as the run command makes it.
#pragma once

#include <filesystem>
#include <string>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "engine/CabinetLoads.h"
#include "engine/CycleSolver.h"
#include "engine/RunSequence.h"
#include "platform/base/Archive.h"

inline const std::filesystem::path kSourceDataFolder =
    std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";

class SampleRun {
 public:
  // Reads the sample input file of a cabinet type (1 to 9) into the application object.
  explicit SampleRun(int cabinetType) : doc(kSourceDataFolder / "Refrigerants.txt") {
    CAnalysisApp& app = App();
    for (const auto& entry : std::filesystem::directory_iterator(kSourceDataFolder / "Samples")) {
      CArchive ar(entry.path());
      if (ReadInputFile(ar, app).Succeeded() && app.m_nCabinetType == cabinetType) {
        readOk = true;
        break;
      }
    }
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
