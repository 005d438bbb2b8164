// Per-call times of the state routines over sweeps of 64 distinct states, so that nothing a
// routine remembers from its previous call helps it: R134a saturation and two-phase flashes,
// R404A flashes and saturation, the other blends' two-phase PH and dew points. The counter
// per_call is the time of one call.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fluidlib.h"

namespace {

using Array = std::array<double, FLUIDLIB_NCMAX>;
constexpr int kStates = 64;

struct Fluid {
  int nc;
  const char* files;
  Array x;
};

const Fluid kR134a{1, "R134a.fld", {1.0}};
const Fluid kR404A{3, "R125.fld|R134a.fld|R143a.fld", {0.35782, 0.03826, 0.60392}};
const Fluid kR507A{2, "R125.fld|R143a.fld", {0.41184, 0.58816}};
const Fluid kR410A{2, "R32.fld|R125.fld", {0.69761, 0.30239}};
const Fluid kR407C{3, "R32.fld|R125.fld|R134a.fld", {0.38111, 0.17956, 0.43933}};

bool Select(const Fluid& fluid) {
  setenv("VEMO_FLUID_DIR", (std::filesystem::path(VEMO_PROGRAM_DIR) / "fluids").c_str(), 1);
  std::string hfiles(FLUIDLIB_FILES_LENGTH, ' '), hfmix(255, ' '), hrf = "DEF", herr(255, ' ');
  hfiles.replace(0, std::string(fluid.files).size(), fluid.files);
  hfmix.replace(0, 7, "HMX.BNC");
  int nc = fluid.nc, ierr = 0;
  SETUPdll(&nc, hfiles.data(), hfmix.data(), hrf.data(), &ierr, herr.data(), FLUIDLIB_FILES_LENGTH,
           255, 3, 255);
  return ierr == 0;
}

struct Outputs {
  Array x{}, y{};
  double t = 0, p = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  int ierr = 0;
  char herr[255];
};

// -40 to +50 degC.
double Temperature(int i) {
  return 233.15 + 90.0 * i / (kStates - 1);
}

double SaturationPressure(const Fluid& fluid, double t, int kph) {
  Array z = fluid.x;
  Outputs o;
  SATTdll(&t, z.data(), &kph, &o.p, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.ierr, o.herr, 255);
  return o.p;
}

Outputs FlashTP(const Fluid& fluid, double t, double p) {
  Array z = fluid.x;
  Outputs o;
  TPFLSHdll(&t, &p, z.data(), &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e, &o.h, &o.s,
            &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
  return o;
}

// Runs call(i) for the 64 states per iteration, in an order that puts about 40 K between
// one state and the next; a failed call ends the benchmark.
void Sweep(benchmark::State& state, const std::function<int(int)>& call) {
  for (auto _ : state)
    for (int k = 0; k < kStates; ++k)
      if (int ierr = call(k * 29 % kStates))
        return state.SkipWithError(("call failed, ierr " + std::to_string(ierr)).c_str());
  state.counters["per_call"] = benchmark::Counter(
      kStates, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SATT(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid)) return state.SkipWithError("fluid not available");
  Array z = fluid.x;
  Outputs o;
  int kph = 2;
  Sweep(state, [&](int i) {
    double t = Temperature(i);
    SATTdll(&t, z.data(), &kph, &o.p, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.ierr, o.herr, 255);
    return o.ierr;
  });
}

void SATP(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid)) return state.SkipWithError("fluid not available");
  std::vector<double> pressures;
  for (int i = 0; i < kStates; ++i) pressures.push_back(SaturationPressure(fluid, Temperature(i), 1));
  Array z = fluid.x;
  Outputs o;
  int kph = 1;
  Sweep(state, [&](int i) {
    SATPdll(&pressures[i], z.data(), &kph, &o.t, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.ierr,
            o.herr, 255);
    return o.ierr;
  });
}

// Superheated suction vapour: 10 K above the dew point at each temperature.
void TP(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid)) return state.SkipWithError("fluid not available");
  std::vector<double> pressures;
  for (int i = 0; i < kStates; ++i) pressures.push_back(SaturationPressure(fluid, Temperature(i), 2));
  Sweep(state, [&](int i) { return FlashTP(fluid, Temperature(i) + 10, pressures[i]).ierr; });
}

// PH or PS at the dew pressure of each temperature: two-phase at 30 % vapour (by enthalpy or
// entropy between the bubble and dew states), or the superheated vapour of TP.
void PressureFlash(benchmark::State& state, const Fluid& fluid, bool entropy, bool twoPhase) {
  if (!Select(fluid)) return state.SkipWithError("fluid not available");
  std::vector<double> pressures, values;
  for (int i = 0; i < kStates; ++i) {
    const double T = Temperature(i), p = SaturationPressure(fluid, T, 2);
    const Outputs vapour = FlashTP(fluid, T + 10, p);
    double value = entropy ? vapour.s : vapour.h;
    if (twoPhase) {
      const Outputs liquid = FlashTP(fluid, T - 10, p * 1.5);
      value = entropy ? liquid.s + 0.3 * (vapour.s - liquid.s) : liquid.h + 0.3 * (vapour.h - liquid.h);
    }
    pressures.push_back(p);
    values.push_back(value);
  }
  Array z = fluid.x;
  Outputs o;
  Sweep(state, [&](int i) {
    if (entropy)
      PSFLSHdll(&pressures[i], &values[i], z.data(), &o.t, &o.d, &o.dl, &o.dv, o.x.data(),
                o.y.data(), &o.q, &o.e, &o.h, &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
    else
      PHFLSHdll(&pressures[i], &values[i], z.data(), &o.t, &o.d, &o.dl, &o.dv, o.x.data(),
                o.y.data(), &o.q, &o.e, &o.s, &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
    return o.ierr;
  });
}

BENCHMARK_CAPTURE(SATT, R134a, kR134a);
BENCHMARK_CAPTURE(SATP, R134a, kR134a);
BENCHMARK_CAPTURE(PressureFlash, PH_R134a_two_phase, kR134a, false, true);
BENCHMARK_CAPTURE(PressureFlash, PS_R134a_two_phase, kR134a, true, true);
BENCHMARK_CAPTURE(TP, R134a, kR134a);
BENCHMARK_CAPTURE(TP, R404A, kR404A);
BENCHMARK_CAPTURE(PressureFlash, PH_R404A_vapour, kR404A, false, false);
BENCHMARK_CAPTURE(PressureFlash, PH_R404A_two_phase, kR404A, false, true);
BENCHMARK_CAPTURE(PressureFlash, PS_R404A_vapour, kR404A, true, false);
BENCHMARK_CAPTURE(PressureFlash, PS_R404A_two_phase, kR404A, true, true);
BENCHMARK_CAPTURE(SATT, R404A, kR404A);
BENCHMARK_CAPTURE(PressureFlash, PH_R507A_two_phase, kR507A, false, true);
BENCHMARK_CAPTURE(SATT, R507A, kR507A);
BENCHMARK_CAPTURE(PressureFlash, PH_R410A_two_phase, kR410A, false, true);
BENCHMARK_CAPTURE(SATT, R410A, kR410A);
BENCHMARK_CAPTURE(PressureFlash, PH_R407C_two_phase, kR407C, false, true);
BENCHMARK_CAPTURE(SATT, R407C, kR407C);

}  // namespace
