/*
 * Feeds raw bytes to each file reader and then uses what was read, so that bad values surface in
 * later calculations and not only in the parse. Readers that take a stream or an archive get the
 * bytes from memory; those that take a path get them through a file in a scratch folder. The input
 * file and compressor map exercises share one document and the global model, which they reset
 * first. The data folders must be set before any of this, because the shared document loads its
 * refrigerant list when it is first needed.
 */
#include "fuzz/ReaderExercises.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "FluidFile.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "core/InputFile.h"
#include "core/RefrigerantList.h"
#include "engine/cycle/CompressorMap.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/InputChecks.h"
#include "engine/run/RunSequence.h"
#include "mixtures/MixtureBuilder.h"
#include "mixtures/MixtureFile.h"
#include "platform/base/Archive.h"

namespace readers {
namespace {

// Read by the constructor of Program, which runs once; a later change would not reload the
// refrigerant list.
DataFolders g_folders;

// A folder of this process for the files that the readers take by path.
class ScratchFolder {
 public:
  // The process id keeps fuzzing processes that run side by side from overwriting each other's
  // files. Maps is created because the compressor map is written there.
  ScratchFolder()
      : m_path(std::filesystem::temp_directory_path() /
               ("vemo-readers-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(m_path / "Maps");
  }
  ~ScratchFolder() {
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::filesystem::path &Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

const ScratchFolder &Scratch() {
  // Created on first use and removed at normal process exit, so the exercises of one process reuse
  // the same folder.
  static const ScratchFolder folder;
  return folder;
}

// A new file each time: truncating the old one would make some file systems flush it to disk.
void WriteFile(const std::filesystem::path &file, std::span<const char> bytes) {
  std::error_code ignored;
  std::filesystem::remove(file, ignored);
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::istringstream Stream(std::span<const char> bytes) {
  return std::istringstream(std::string(bytes.begin(), bytes.end()));
}

// The document of every exercise, with the shipped refrigerant list, and the model as File New
// leaves it, so that each exercise starts from the same state.
struct Program {
  Program() : doc(g_folders.data / "Refrigerants.txt") {
    OnFileNew(App(), false);
    App().m_useRefprop = 0;
    App().m_szProgramFolder = g_folders.data;
    // The copy is taken last, after the settings above, so that Reset brings those back too.
    pristine = std::make_unique<CAnalysisApp>(App());
  }
  // Restores the global model only; the document's own members keep what the last exercise left in
  // them.
  void Reset() { App() = *pristine; }

  CCycleDoc doc;
  std::unique_ptr<CAnalysisApp> pristine;
};

Program &TheProgram() {
  static Program program;
  return program;
}

// Keeps a value from being optimised away.
volatile double g_sink = 0;
void Use(double value) { g_sink = value; }

}  // namespace

void SetDataFolders(const DataFolders &folders) {
  g_folders = folders;
  // The last argument makes this replace a value already in the environment.
  setenv("VEMO_FLUID_DIR", folders.fluids.c_str(), 1);
}

bool ExerciseInputFile(std::span<const char> bytes, bool run) {
  Program &program = TheProgram();
  program.Reset();
  CAnalysisApp &app = App();
  CArchive ar(std::vector<char>(bytes.begin(), bytes.end()));
  program.doc.m_nSerializeMode = SERIALIZE_READ_INPUT;
  program.doc.Serialize(ar);
  if (!program.doc.m_lastInputRead.Succeeded()) return false;

  // Set again after the read, so that the run uses these values whatever the read did to the
  // model.
  app.m_szProgramFolder = g_folders.data;
  app.m_useRefprop = 0;
  auto loads = std::make_unique<CCabinetLoads>();
  PrepareModel(program.doc, *loads, app.m_nCabinetType);
  const InputCheckOutcome checks = RunInputChecks(app, program.doc, *loads);
  // A model that fails the checks is never run, yet its file still counts as accepted, since the
  // read succeeded.
  if (run && !checks.Failed()) {
    auto solver = std::make_unique<CCycleSolver>();
    const RunOutcome outcome = RunSimulation(program.doc, *loads, *solver, nullptr);
    Use(outcome.energy.Total());
  }
  return true;
}

bool ExerciseCompressorMap(std::span<const char> bytes) {
  Program &program = TheProgram();
  program.Reset();
  CAnalysisApp &app = App();
  WriteFile(Scratch().Path() / "Maps" / "exercise.cmp", bytes);
  app.m_szProgramFolder = Scratch().Path();
  app.m_mapFile = "exercise.cmp";
  app.m_cycleType = CycleType::singleEvaporator;
  auto solver = std::make_unique<CCycleSolver>();
  const int loaded = LoadCompressorMaps(program.doc, *solver);
  // RUN_MAP_REFRIGERANT is let through like 0, so the grid is exercised in that case as well; any
  // other code means the map was rejected.
  if (loaded != 0 && loaded != RUN_MAP_REFRIGERANT) return false;
  CompressorMapGrid &grid = solver->m_compressorMapLower;
  // Must come before the interpolation, whose nine temperature pairs are in kelvin.
  ConvertCompressorMapToSI(grid);
  for (double tCond : {280.0, 320.0, 360.0}) {
    for (double tEvap : {230.0, 260.0, 280.0}) {
      Use(InterpolateCompressorGrid(grid, grid.m_capacity, tCond, tEvap) +
          InterpolateCompressorGrid(grid, grid.m_power, tCond, tEvap));
    }
  }
  return true;
}

bool ExerciseRefrigerantList(std::span<const char> bytes) {
  std::istringstream in = Stream(bytes);
  const RefrigerantList list = ParseRefrigerantList(in, BuiltInRefrigerantList());
  Use(static_cast<double>(RefrigerantListNotice(list).size()));
  // The document takes the list from its file, into both name lists.
  const std::filesystem::path file = Scratch().Path() / "Refrigerants.txt";
  WriteFile(file, bytes);
  CCycleDoc doc(file);
  // Acceptance needs at least one refrigerant, and the same count from the direct parse and from
  // the document that read the file.
  return list.count > 0 && doc.m_nRefrigTableCount == list.count;
}

bool ExerciseFluidFile(std::span<const char> bytes) {
  std::istringstream in = Stream(bytes);
  fluidlib::Error error;
  const auto fluid = fluidlib::ParseFluidFile(in, "exercise.fld", error);
  if (!fluid) return false;
  for (double tau : {0.5, 1.0, 2.0}) {
    // The densities run from nearly ideal gas at 0.001 to well above critical at 2.5, so both ends
    // of the equation are evaluated.
    for (double delta : {1e-3, 0.5, 1.0, 2.5}) {
      const fluidlib::HelmholtzDerivatives r = fluid->Residual(tau, delta);
      const fluidlib::HelmholtzDerivatives i = fluid->IdealGas(tau, delta);
      Use(r.a + r.a_dd + r.a_tt + i.a + i.a_tt);
    }
  }
  const double Tc = fluid->CriticalTemperature();
  // Fractions below 1 keep the estimates under the critical temperature, above which there is no
  // saturation state.
  for (double fraction : {0.6, 0.8, 0.95}) {
    Use(fluid->SaturationPressureEstimate(fraction * Tc) +
        fluid->SaturatedLiquidDensityEstimate(fraction * Tc));
  }
  return true;
}

bool ExerciseMixtureFile(std::span<const char> bytes) {
  std::istringstream in = Stream(bytes);
  fluidlib::MixtureParameters parameters;
  // A true result means failure here, the reverse of the exercises' own return value.
  if (fluidlib::ParseMixtureFile(in, "exercise.bnc", parameters)) return false;
  for (const fluidlib::MixtureDeparture &departure : parameters.departures) {
    for (double tau : {0.7, 1.3}) {
      for (double delta : {0.1, 1.0, 2.0}) Use(departure.Evaluate(tau, delta).a_dd);
    }
  }
  // The two fluids are read once and kept for later calls; their order fixes that x[0] is R32 and
  // x[1] is R125.
  static const std::vector<std::shared_ptr<const fluidlib::HelmholtzFluid>> components = [] {
    std::vector<std::shared_ptr<const fluidlib::HelmholtzFluid>> fluids;
    for (const char *name : {"R32.fld", "R125.fld"}) {
      fluidlib::Error error;
      fluids.push_back(fluidlib::ReadFluidFile(g_folders.fluids / name, error));
    }
    return fluids;
  }();
  // The mixture file has already parsed by now, so a fluid that could not be read, or a model that
  // cannot be built, does not turn it into a rejected one.
  if (!components[0] || !components[1]) return true;
  fluidlib::Error error;
  const auto model = fluidlib::BuildMixtureModel(components, parameters, error);
  if (!model) return true;
  // The fractions always sum to 1, and 0.0 covers the limit where R32 is absent.
  for (double x1 : {0.0, 0.3, 0.7}) {
    fluidlib::Composition x{};
    x[0] = x1;
    x[1] = 1 - x1;
    const fluidlib::ReducingValues r = model->Reducing(x, true);
    for (double T : {250.0, 320.0}) {
      // The equation takes reduced variables: with Tr = 320 and vr = 0.1, T = 250 and D = 10 give
      // tau = 1.28 and delta = 1.
      for (double D : {0.1, 10.0}) Use(model->Residual(r.Tr / T, D * r.vr, x, nullptr).a_dd);
    }
  }
  return true;
}

}  // namespace readers
