// Writing the current inputs into a copy of the blank input workbook, and reading that
// workbook back into the model (map look-up not timed). Each must stay under 200 ms.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputFile.h"
#include "excel/InputWorkbook.h"
#include "platform/base/Archive.h"

namespace {

const std::filesystem::path kProgramFolder = VEMO_PROGRAM_DIR;

struct Model {
  explicit Model(const char* sample) : doc(kProgramFolder / "Refrigerants.txt") {
    CAnalysisApp& app = App();
    app.m_szProgramFolder = kProgramFolder;
    CArchive ar(kProgramFolder / "Samples" / sample);
    readOk = ReadInputFile(ar, app, sample).Succeeded();
    folder = std::filesystem::temp_directory_path() / "vemo-input-workbook-bench";
    std::filesystem::create_directories(folder / "Files");
    paths = {kProgramFolder / "archive" / "blank.xlsx", folder / "Files" / "template.xlsx",
             folder / "Files" / "DataInputTemplate.xlsx"};
  }
  ~Model() { std::filesystem::remove_all(folder); }
  CCycleDoc doc;
  bool readOk = false;
  std::filesystem::path folder;
  inputbook::Paths paths;
  CWorkbookCells cells;
  std::tm now{};
};

void WriteInputs(benchmark::State& state, const char* sample) {
  Model m(sample);
  if (!m.readOk) return state.SkipWithError("sample input file not readable");
  for (auto _ : state) inputbook::WriteInputWorkbook(m.cells, App(), m.doc, m.paths, m.now);
}

void ReadInputs(benchmark::State& state, const char* sample) {
  Model m(sample);
  if (!m.readOk) return state.SkipWithError("sample input file not readable");
  inputbook::WriteInputWorkbook(m.cells, App(), m.doc, m.paths, m.now);
  for (auto _ : state) {
    const inputbook::ReadOutcome read =
        inputbook::ReadInputWorkbook(m.cells, m.paths.result, App(), m.doc);
    if (!read.taken) return state.SkipWithError(read.failure.c_str());
  }
}

}  // namespace

BENCHMARK_CAPTURE(WriteInputs, single_loop, "Upright with coil housing.zeb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteInputs, dual_loop, "Over under dual-temp model.zeb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadInputs, single_loop, "Upright with coil housing.zeb")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadInputs, dual_loop, "Over under dual-temp model.zeb")
    ->Unit(benchmark::kMillisecond);
