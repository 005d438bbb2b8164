// The whole sample sweep (every sample, room and condenser air 60 to 110 F, each sample's
// cabinet range, both property routines): its time and how many runs converged.
#include <benchmark/benchmark.h>

#include "tests/engine/SampleSweep.h"

namespace {

void SampleSweep(benchmark::State& state, bool fluidLibrary) {
  long runs = 0;
  long converged = 0;
  long capacityWarnings = 0;
  double worstBalance = 0;
  for (auto _ : state) {
    for (const SweepSample& sample : SweepSamples()) {
      for (const SweepPoint& point : SweepPoints(sample)) {
        const SweepVerdict v = RunSweepPoint(sample, point, fluidLibrary);
        ++runs;
        if (v.converged) {
          ++converged;
          capacityWarnings += v.capacityWarning ? 1 : 0;
          worstBalance = std::max(worstBalance, v.worstBalance);
        }
      }
    }
  }
  state.counters["runs"] = static_cast<double>(runs);
  state.counters["converged"] = static_cast<double>(converged);
  state.counters["capacity_warnings"] = static_cast<double>(capacityWarnings);
  state.counters["worst_balance_pct"] = 100.0 * worstBalance;
}

void WholeSweepOwnEquation(benchmark::State& state) { SampleSweep(state, false); }
void WholeSweepFluidLibrary(benchmark::State& state) { SampleSweep(state, true); }

}  // namespace

BENCHMARK(WholeSweepOwnEquation)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(WholeSweepFluidLibrary)->Unit(benchmark::kSecond)->Iterations(1);
