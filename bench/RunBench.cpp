// A whole simulation run of the sample models, without windows, as the run command makes it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/RunSequence.h"
#include "platform/base/Archive.h"
#include "properties/RefpropLib.h"

namespace {

const std::filesystem::path kProgramFolder = VEMO_PROGRAM_DIR;

void RunSample(benchmark::State& state, const char* sample, int useLibrary) {
  CAnalysisApp& app = App();
  app.m_szProgramFolder = kProgramFolder;
  CArchive ar(kProgramFolder / "Samples" / sample);
  if (!ReadInputFile(ar, app, sample).Succeeded()) {
    state.SkipWithError("sample input file not readable");
    return;
  }
  app.m_useRefprop = useLibrary;
  CRefpropLib::SetLibraryName((kProgramFolder / "libvemofluid.so").string());
  CCycleDoc doc(kProgramFolder / "Refrigerants.txt");
  CCabinetLoads loads;
  CCycleSolver solver;
  long calls = 0;
  long runs = 0;
  for (auto _ : state) {
    const long before = solver.m_stateCalls;
    const RunOutcome out = RunSimulation(doc, loads, solver, nullptr);
    if (!out.Succeeded()) {
      state.SkipWithError(out.messages.empty() ? "run failed" : out.messages.front().c_str());
      return;
    }
    calls += solver.m_stateCalls - before;
    ++runs;
  }
  // The solver's own state calls; the coil models make theirs besides.
  state.counters["solver_state_calls_per_run"] = runs ? double(calls) / double(runs) : 0.0;
}

void DefaultModelOwnEquation(benchmark::State& state) {
  RunSample(state, "Upright with coil housing.zeb", 0);
}
void DefaultModelFluidLibrary(benchmark::State& state) {
  RunSample(state, "Upright with coil housing.zeb", 1);
}
void OverUnderModelOwnEquation(benchmark::State& state) {
  RunSample(state, "Over under dual-temp model.zeb", 0);
}

}  // namespace

BENCHMARK(DefaultModelOwnEquation)->Unit(benchmark::kMillisecond);
BENCHMARK(DefaultModelFluidLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(OverUnderModelOwnEquation)->Unit(benchmark::kMillisecond);
