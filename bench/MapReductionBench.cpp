// The map utility's reduction and fits of a whole 6 x 8 map on the fluid library, as the
// analysis page makes them when it opens (the English R134a sample map).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "mapper/analysis/MapFluid.h"
#include "mapper/analysis/MapReduction.h"
#include "mapper/model/CompressorMapModel.h"
#include "platform/base/ProgramFolder.h"
#include "properties/RefpropLib.h"

namespace {

void BM_ReduceAndFitMap(benchmark::State& state) {
  const std::filesystem::path data =
      std::filesystem::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";
  SetProgramFolderForTests(data);
  CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  App().m_useRefprop = 1;
  CompressorMapModel model;
  if (!ReadMapFile(model, data / "Maps" / "Sample R134a 3cc English.cmp").done) {
    state.SkipWithError("the sample map cannot be read");
    return;
  }
  model.m_suctionNumber = ParseNumber(model.m_suctionValue);
  model.m_liquidNumber = ParseNumber(model.m_liquidValue);
  CMapFluid fluid;
  if (!fluid.LoadFluid(model.m_refrigerant)) {
    state.SkipWithError(fluid.Error().c_str());
    return;
  }
  for (auto _ : state) {
    MapReduction reduction(model, fluid);
    reduction.LoadMapValues(false);
    reduction.FitEfficiencies();
    reduction.ApplyOption(kQuadraticIsentropic, true);
    benchmark::DoNotOptimize(reduction.m_fits.quadratic.c);
  }
  SetProgramFolderForTests({});
}
BENCHMARK(BM_ReduceAndFitMap)->Unit(benchmark::kMillisecond);

}  // namespace
