// The sample models run over the temperatures a user may enter: room and condenser air from 60
// to 110 F and each sample's range of cabinet temperatures, in 5 F steps, on either property
// routine. Shared by the sweep test and the sweep benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/NumberText.h"
#include "tests/engine/RunSequenceFixture.h"

struct SweepSample {
  const char* file;
  double cabinetLowF;   // coldest cabinet (lower compartment) temperature of the sweep
  double cabinetHighF;  // warmest
};

// Coolers from 20 to 50 F; the freezer from -25 to 0 F; the over / under model's lower section
// from 20 to 45 F with the upper section 5 F warmer.
inline const std::vector<SweepSample>& SweepSamples() {
  static const std::vector<SweepSample> list = {
      {"Upright with coil housing.zeb", 20, 50},  {"Upright with interior coil.zeb", 20, 50},
      {"Roll-in with coil housing.zeb", 20, 50},  {"Back bar keg cooler.zeb", 20, 50},
      {"Horizontal bottle cooler.zeb", 20, 50},   {"Worktop undercounter.zeb", 20, 50},
      {"Base model.zeb", 20, 50},                 {"Milk cooler.zeb", 20, 50},
      {"Over under dual-temp model.zeb", 20, 45}, {"Glass-door merchandiser.zeb", 20, 50},
      {"Reach-in freezer.zeb", -25, 0},
  };
  return list;
}

// The name of a test case over (sample index, fluid library) parameters.
template <class ParamInfo>
std::string SampleRoutineName(const ParamInfo& info) {
  return "Sample" + std::to_string(std::get<0>(info.param)) +
         (std::get<1>(info.param) ? "FluidLibrary" : "OwnEquation");
}

struct SweepPoint {
  double airF;      // room and condenser entering air
  double cabinetF;  // lower (or only) compartment
};

// Every point of a sample's sweep; with a stride n only every n-th one (the first always).
inline std::vector<SweepPoint> SweepPoints(const SweepSample& sample, int stride = 1) {
  std::vector<SweepPoint> points;
  int k = 0;
  for (double air = 60; air <= 110; air += 5) {
    for (double cab = sample.cabinetLowF; cab <= sample.cabinetHighF; cab += 5) {
      if (k++ % stride == 0) points.push_back({air, cab});
    }
  }
  return points;
}

struct SweepVerdict {
  bool converged = false;
  bool capacityWarning = false;
  bool dutyAtOne = false;   // a loop's compressor runs all the time
  double worstBalance = 0;  // largest relative coil-against-refrigerant heat difference
  std::string message;      // first failure message, if any
};

// One run of a sample, read anew, with inputs set before it runs.
inline SweepVerdict RunSample(const SweepSample& sample, bool fluidLibrary,
                              const std::function<void(CAnalysisApp&)>& set) {
  SampleRun run{std::string(sample.file)};
  SweepVerdict v;
  if (!run.readOk) {
    v.message = "sample not readable";
    return v;
  }
  if (fluidLibrary) SampleRun::UseFluidLibrary();
  set(App());
  const RunOutcome out = run.Run();
  v.converged = out.Succeeded();
  v.capacityWarning = out.capacityWarning;
  v.dutyAtOne = run.solver.m_dutyCycle >= 1.0 ||
                (out.upperResult > 0 && run.solver.m_upperLoop.m_dutyCycle >= 1.0);
  if (!out.messages.empty()) v.message = out.messages.front();
  for (int loop = 0; loop < 2; ++loop) {
    v.worstBalance = std::max({v.worstBalance, std::fabs(run.solver.m_condBalance[loop]),
                               std::fabs(run.solver.m_evapBalance[loop])});
  }
  return v;
}

// One run of a sample at one point.
inline SweepVerdict RunSweepPoint(const SweepSample& sample, const SweepPoint& point,
                                  bool fluidLibrary) {
  return RunSample(sample, fluidLibrary, [&point](CAnalysisApp& app) {
    app.m_tempRoomAir = app.m_tempCondenserAir = FormatNumber(point.airF, 1);
    app.m_tempLowCompartment = FormatNumber(point.cabinetF, 1);
    app.m_tempMediumCompartment = FormatNumber(point.cabinetF + 5, 1);
  });
}

// One run of a sample at its own temperatures with the compressor's capacity scaled down, in
// the lower (or only) loop or in the upper loop of the over / under model.
inline SweepVerdict RunUndersizedPoint(const SweepSample& sample, double capacityMultiplier,
                                       bool upperLoop, bool fluidLibrary) {
  return RunSample(sample, fluidLibrary, [=](CAnalysisApp& app) {
    (upperLoop ? app.m_capacityMultFF : app.m_capacityMult) = FormatNumber(capacityMultiplier, 2);
  });
}
