// Listing a Maps folder of 200 map files as the compressor map list does: each file read in
// full through the document's map reader. It should stay well under 200 ms.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "systeminput/MapFileScan.h"

namespace {

// The program's data as the source tree holds it.
const std::filesystem::path kDataFolder =
    std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";

void ListTwoHundredMaps(benchmark::State& state) {
  const std::filesystem::path program =
      std::filesystem::temp_directory_path() / ("vemo-map-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(program / "Maps");
  const std::filesystem::path sample = kDataFolder / "Maps" / "Sample R134a 4cc.cmp";
  for (int i = 0; i < 200; ++i) {
    std::filesystem::copy_file(sample, program / "Maps" / ("Map " + std::to_string(i) + ".cmp"),
                               std::filesystem::copy_options::overwrite_existing);
  }
  App().m_szProgramFolder = program;
  CCycleDoc doc(kDataFolder / "Refrigerants.txt");
  std::size_t rows = 0;
  for (auto _ : state) {
    const MapFolderScan scan = ScanMapFiles(doc, 200);
    rows = scan.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  if (rows != 200) state.SkipWithError("not every map was listed");
  std::filesystem::remove_all(program);
}

}  // namespace

BENCHMARK(ListTwoHundredMaps)->Unit(benchmark::kMillisecond);
