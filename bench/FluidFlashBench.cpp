// Flashes through the exported routines, as the program calls them: R134a (and R404A when
// the mixture model can be set up).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fluidlib.h"

namespace {

using Array = std::array<double, FLUIDLIB_NCMAX>;

bool Select(int nc, const std::string& files) {
  setenv("VEMO_FLUID_DIR", (std::filesystem::path(VEMO_PROGRAM_DIR) / "fluids").c_str(), 1);
  std::string hfiles(FLUIDLIB_FILES_LENGTH, ' '), hfmix(255, ' '), hrf = "DEF";
  std::string herr(255, ' ');
  hfiles.replace(0, files.size(), files);
  hfmix.replace(0, 17, "..\\Fluids\\HMX.BNC");
  int ierr = 0;
  SETUPdll(&nc, hfiles.data(), hfmix.data(), hrf.data(), &ierr, herr.data(), FLUIDLIB_FILES_LENGTH,
           255, 3, 255);
  return ierr == 0;
}

struct Fluid {
  int nc;
  const char* files;
  Array x;
};

const Fluid kR134a{1, "..\\fluids\\R134a.fld", {1.0}};
const Fluid kR404A{3,
                   "..\\fluids\\R125.fld|..\\fluids\\R134a.fld|..\\fluids\\R143a.fld",
                   {0.35782, 0.03826, 0.60392}};

struct Outputs {
  Array x{}, y{};
  double t = 0, p = 0, d = 0, dl = 0, dv = 0, q = 0, e = 0, h = 0, s = 0, cv = 0, cp = 0, w = 0;
  int ierr = 0;
  char herr[255];
};

// Suction vapour at 200 kPa (-10 degC saturated), 10 K superheated.
void TP(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid.nc, fluid.files)) return state.SkipWithError("fluid not available");
  Array z = fluid.x;
  Outputs o;
  double t = 273.15, p = 200;
  for (auto _ : state) {
    TPFLSHdll(&t, &p, z.data(), &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e, &o.h, &o.s,
              &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
    benchmark::DoNotOptimize(o.h);
  }
  if (o.ierr) state.SkipWithError("flash failed");
}

void PH(benchmark::State& state, const Fluid& fluid, bool twoPhase) {
  if (!Select(fluid.nc, fluid.files)) return state.SkipWithError("fluid not available");
  Array z = fluid.x;
  Outputs o;
  double t = 273.15, p = 200;
  TPFLSHdll(&t, &p, z.data(), &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e, &o.h, &o.s,
            &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
  double h = twoPhase ? o.h * 0.7 : o.h;
  for (auto _ : state) {
    PHFLSHdll(&p, &h, z.data(), &o.t, &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e, &o.s,
              &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
    benchmark::DoNotOptimize(o.t);
  }
  if (o.ierr) state.SkipWithError("flash failed");
}

void PS(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid.nc, fluid.files)) return state.SkipWithError("fluid not available");
  Array z = fluid.x;
  Outputs o;
  double t = 273.15, p = 200, pHigh = 1200;
  TPFLSHdll(&t, &p, z.data(), &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e, &o.h, &o.s,
            &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
  double s = o.s;  // isentropic compression to the condenser
  for (auto _ : state) {
    PSFLSHdll(&pHigh, &s, z.data(), &o.t, &o.d, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.q, &o.e,
              &o.h, &o.cv, &o.cp, &o.w, &o.ierr, o.herr, 255);
    benchmark::DoNotOptimize(o.t);
  }
  if (o.ierr) state.SkipWithError("flash failed");
}

void SATT(benchmark::State& state, const Fluid& fluid) {
  if (!Select(fluid.nc, fluid.files)) return state.SkipWithError("fluid not available");
  Array z = fluid.x;
  Outputs o;
  double t = 263.15;
  int kph = 2;
  for (auto _ : state) {
    SATTdll(&t, z.data(), &kph, &o.p, &o.dl, &o.dv, o.x.data(), o.y.data(), &o.ierr, o.herr, 255);
    benchmark::DoNotOptimize(o.p);
  }
  if (o.ierr) state.SkipWithError("saturation failed");
}

BENCHMARK_CAPTURE(TP, R134a, kR134a);
BENCHMARK_CAPTURE(PH, R134a_vapour, kR134a, false);
BENCHMARK_CAPTURE(PH, R134a_two_phase, kR134a, true);
BENCHMARK_CAPTURE(PS, R134a, kR134a);
BENCHMARK_CAPTURE(SATT, R134a, kR134a);
BENCHMARK_CAPTURE(TP, R404A, kR404A);
BENCHMARK_CAPTURE(PH, R404A_vapour, kR404A, false);
BENCHMARK_CAPTURE(PS, R404A, kR404A);
BENCHMARK_CAPTURE(SATT, R404A, kR404A);

}  // namespace
