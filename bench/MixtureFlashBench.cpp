// R-404A flashes of the mixture model, as the cycle solver asks for them: enthalpy flashes
// at the evaporating and condensing pressures, and the saturation calls of the coil models.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "FluidFile.h"
#include "mixtures/MixtureFactory.h"

namespace {

using fluidlib::Composition;
using fluidlib::Error;
using fluidlib::FlashState;
using fluidlib::Substance;

const Composition kR404A{0.35782, 0.03826, 0.60392};

std::unique_ptr<Substance> LoadR404A() {
  setenv("VEMO_FLUID_DIR", (std::filesystem::path(VEMO_PROGRAM_DIR) / "fluids").c_str(), 1);
  std::vector<std::shared_ptr<const fluidlib::HelmholtzFluid>> components;
  Error error;
  for (const char* name : {"R125", "R134a", "R143a"}) {
    const auto file = fluidlib::FindFluidFile(name, error);
    if (error) return nullptr;
    components.push_back(fluidlib::ReadFluidFile(file, error));
    if (error) return nullptr;
  }
  return fluidlib::MakeMixture(std::move(components), fluidlib::FluidFolder() / "HMX.BNC", error);
}

// PH flashes starting from the state at T and p: with hStep, the enthalpy varied a little
// from call to call at one pressure; with pStep, the pressure varied instead, as while the
// solver moves a pressure.
void PH(benchmark::State& state, double T, double p, double hStep, double pStep) {
  const auto mixture = LoadR404A();
  if (!mixture) return state.SkipWithError("R404A not available");
  FlashState start, out;
  if (mixture->FlashTP(T, p, kR404A, start)) return state.SkipWithError("no start state");
  int i = 0;
  for (auto _ : state) {
    const int k = i++ % 16;
    const Error error = mixture->FlashPH(p * (1 + pStep * k), start.h + hStep * k, kR404A, out);
    benchmark::DoNotOptimize(out.T);
    if (error) return state.SkipWithError(error.message.c_str());
  }
}

void TP(benchmark::State& state, double T, double p) {
  const auto mixture = LoadR404A();
  if (!mixture) return state.SkipWithError("R404A not available");
  FlashState out;
  for (auto _ : state) {
    const Error error = mixture->FlashTP(T, p, kR404A, out);
    benchmark::DoNotOptimize(out.h);
    if (error) return state.SkipWithError(error.message.c_str());
  }
}

void DewAtT(benchmark::State& state) {
  const auto mixture = LoadR404A();
  if (!mixture) return state.SkipWithError("R404A not available");
  fluidlib::SaturationState out;
  int i = 0;
  for (auto _ : state) {
    const Error error = mixture->SaturationAtT(253.15 + 0.01 * (i++ % 64), kR404A, 2, out);
    benchmark::DoNotOptimize(out.p);
    if (error) return state.SkipWithError(error.message.c_str());
  }
}

// Evaporating at 300 kPa (about -21 degC) and condensing at 1800 kPa (about 40 degC).
BENCHMARK_CAPTURE(PH, R404A_superheated_suction, 263.15, 300.0, 5.0, 0.0);
BENCHMARK_CAPTURE(PH, R404A_two_phase_evaporator, 252.0, 300.0, 5.0, 0.0);
BENCHMARK_CAPTURE(PH, R404A_subcooled_liquid, 305.0, 1800.0, 5.0, 0.0);
BENCHMARK_CAPTURE(PH, R404A_two_phase_condenser, 312.6, 1800.0, 5.0, 0.0);
BENCHMARK_CAPTURE(PH, R404A_superheated_new_pressure, 263.15, 300.0, 0.0, 1e-4);
BENCHMARK_CAPTURE(PH, R404A_two_phase_new_pressure, 312.6, 1800.0, 0.0, 1e-4);
BENCHMARK_CAPTURE(TP, R404A_superheated_suction, 263.15, 300.0);
BENCHMARK_CAPTURE(TP, R404A_two_phase_evaporator, 252.0, 300.0);
BENCHMARK(DewAtT);

}  // namespace
