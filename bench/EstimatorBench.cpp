// The estimators' and calculators' calculations, each expected well under 10 ms.
#include <benchmark/benchmark.h>

#include "calculators/AntiSweatEnergy.h"
#include "calculators/DoorWedge.h"
#include "calculators/FlangeEstimate.h"
#include "calculators/GasketEstimate.h"
#include "calculators/UnitConverter.h"
#include "calculators/VacuumPanel.h"
#include "calculators/ViewFactor.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "engine/doorframe/ThermalBreakBottleCooler.h"

namespace {

void BottleBreaker(benchmark::State& state) {
  const BottleBreakerInputs in{0.11, 0.125, 0.719, 2.00, 0.063, 0.266, 90.0, 38.0};
  for (auto _ : state) benchmark::DoNotOptimize(ComputeBottleBreakerHeat(in));
}

// The flange estimate of a new model, in the mode and cabinet type given.
void Flange(benchmark::State& state, int type, int mode) {
  CAnalysisApp app;
  OnFileNew(app, false);
  app.m_nCabinetType = type;
  if (type == CabinetType::overUnder) {
    // Sections that fit: 4 in strips above, between and below two 25 in doors.
    app.m_cabinetHeight = "62";
    app.m_frontDoorHeight = "25";
    app.m_upperFrontDoorHeight = "25";
    app.m_upperFrontDoorWidth = "23";
    app.m_upperTopThickness = "5";
    app.m_lowerBottomThickness = "5";
    app.m_topDistance = "28";
    app.m_mullionWallThickness = "6";
  }
  const FlangeBreaker breaker{0.594, 2.25, 0.005, 0.276, 0.120};
  for (auto _ : state) benchmark::DoNotOptimize(EstimateFlangeHeat(app, breaker, mode));
}

void Gasket(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(EstimateGasketHeat({0.50, 0.20, 0.250, 0.025, 1.7, 0.11}));
    benchmark::DoNotOptimize(EstimateWiperHeat({0.572, 0.247, 0.040, 14.0, 9.0, 0.11}));
  }
}

void AntiSweat(benchmark::State& state) {
  AntiSweatEnergyInputs in;
  in.cabinetType = CabinetType::uprightCoilHousing;
  in.full = {60, 23, 4};
  in.fullDoors = 2;
  for (auto _ : state) benchmark::DoNotOptimize(EstimateAntiSweatEnergy(in));
}

void Wedge(benchmark::State& state) {
  const DoorWedgeInputs in{20.0, 2.0, 3.0, 0.0131, 1.2, 1.0, false};
  for (auto _ : state) benchmark::DoNotOptimize(ComputeDoorWedge(in));
}

void ViewFactors(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeViewFactor(ViewGeometry::Parallel, 1, 2, 3));
    benchmark::DoNotOptimize(ComputeViewFactor(ViewGeometry::Orthogonal, 1, 2, 3));
  }
}

void Vacuum(benchmark::State& state) {
  const VacuumPanelInputs in{100, 60, 5, 0.45, 5.0, 0.8, 0.5, 0.1, 200, false, 0.001, 160, 0.0007, 45};
  for (auto _ : state) benchmark::DoNotOptimize(ComputeVacuumPanel(in));
}

void Converter(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ConvertUnits(CONV_CONDUCTIVITY, 3, 0.5));
}

}  // namespace

BENCHMARK(BottleBreaker)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Flange, general_heat, 1, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Flange, general_fraction, 1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Flange, over_under_heat, 9, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Flange, over_under_fraction, 9, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(Gasket)->Unit(benchmark::kMillisecond);
BENCHMARK(AntiSweat)->Unit(benchmark::kMillisecond);
BENCHMARK(Wedge)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewFactors)->Unit(benchmark::kMillisecond);
BENCHMARK(Vacuum)->Unit(benchmark::kMillisecond);
BENCHMARK(Converter)->Unit(benchmark::kMillisecond);
