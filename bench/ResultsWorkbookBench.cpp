// Writing the results workbook of a sample run (the run itself is not timed): filling the cell
// model and saving the .xlsx file. It must stay well under 200 ms.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/RunSequence.h"
#include "excel/ResultsWorkbook.h"
#include "platform/base/Archive.h"

namespace {

const std::filesystem::path kProgramFolder = VEMO_PROGRAM_DIR;

void WriteResults(benchmark::State& state, const char* sample) {
  CAnalysisApp& app = App();
  app.m_szProgramFolder = kProgramFolder;
  CArchive ar(kProgramFolder / "Samples" / sample);
  if (!ReadInputFile(ar, app, sample).Succeeded()) {
    state.SkipWithError("sample input file not readable");
    return;
  }
  app.m_useRefprop = 0;
  app.m_strFileTitle = "Bench";
  app.m_bXlsxFormat = 1;
  CCycleDoc doc(kProgramFolder / "Refrigerants.txt");
  CCabinetLoads loads;
  CCycleSolver solver;
  if (!RunSimulation(doc, loads, solver, nullptr).Succeeded()) {
    state.SkipWithError("run failed");
    return;
  }
  const auto folder = std::filesystem::temp_directory_path() / "vemo-results-bench";
  std::filesystem::create_directories(folder);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  CWorkbookCells cells;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WriteExcelReport(cells, {app, doc, loads, solver}, folder, local));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK_CAPTURE(WriteResults, single_loop, "Upright with coil housing.zeb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteResults, dual_loop, "Over under dual-temp model.zeb")
    ->Unit(benchmark::kMillisecond);
