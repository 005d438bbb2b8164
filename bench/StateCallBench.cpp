// Per-call times of the state call on both routines (own equation of state and fluid library),
// for the kinds the cycle solver asks, R134a and R404A: saturation from P, superheated vapour
// by TP, PH and PS, two-phase PH and subcooled liquid by kind 9. Each call is timed over a
// sweep of 16 pressures (-40 to +50 degC saturated) repeated in turn, more than the own routine
// keeps saturation states for, and over 16 calls at one pressure; the counter per_call is the
// time of one call.
//
// Figures (us per call, on a shared 8-core machine under load; own equation before -> after
// its calls moved onto its own saturation line and to Newton steps on T and D together):
//   sweep of 16 pressures        own before  own after  library
//   R134a saturation from P           5.9        3.0       1.5   (vapour; liquid 10.5 -> 2.9, 4.7)
//   R134a TP vapour                   5.6        4.0       2.4
//   R134a PH vapour                  42.5        4.7       3.0
//   R134a PH two-phase                1.2        3.1       5.6
//   R134a PS vapour                  43.0        4.5       3.0
//   R134a kind 9 liquid             112.7        4.6       3.6
//   R404A saturation from P           8.3        4.5      84
//   R404A PH vapour                  66.9        6.0      13.1
//   R404A PS vapour                  47.8        6.3      13.1
//   at one pressure (after): R134a saturation 0.03 (library 1.05), TP vapour 0.92 (1.45),
//   PH vapour 1.32 (2.04), PH two-phase 0.04 (3.98), PS vapour 1.21 (2.22).
//   Whole run of the default model (RunBench, CPU): own 11.8 -> 1.6 ms, library 3.5-5.5 ms;
//   over / under model own 26.2 -> 3.4 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/AnalysisApp.h"
#include "properties/Helmholtz.h"
#include "properties/FluidLibraryCall.h"
#include "properties/RefpropLib.h"
#include "properties/RefrigState.h"

namespace {

constexpr int kPressures = 16;

struct Args {
  double T = 0, P = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
};

int Call(int kind, Args& a) {
  return ComputeRefrigState(kind, &a.T, &a.P, &a.D, &a.h, &a.s, &a.cp, &a.cv, &a.q);
}

bool Select(int index, bool library) {
  CRefpropLib::SetLibraryName(VEMO_PROGRAM_DIR "/libvemofluid.so");
  App().m_useRefprop = 1;
  ClearRefrigStateError();
  LoadHelmholtzFluid(index);
  SelectRefrigerant(App(), index);
  App().m_useRefprop = library ? 1 : 0;
  return !RefrigStateHasError();
}

enum class Call_ { SatVapourP, SatLiquidP, TP, PH, PHTwoPhase, PS, PHLiquid };

// The inputs of each call, made by the fluid library so that both routines get the same.
std::vector<Args> Inputs(Call_ which) {
  std::vector<Args> inputs;
  const bool library = App().m_useRefprop != 0;
  App().m_useRefprop = 1;
  for (int i = 0; i < kPressures; ++i) {
    Args dew{.T = 233.15 + 90.0 * i / (kPressures - 1)};
    Call(STATE_SAT_VAPOR_T, dew);
    Args vapour{.T = dew.T + 10, .P = dew.P};
    Call(STATE_TP, vapour);
    Args liquid{.T = dew.T - 10, .P = dew.P * 1.5};
    Call(STATE_TP, liquid);
    Args in{.P = dew.P};
    switch (which) {
      case Call_::SatVapourP:
      case Call_::SatLiquidP:
        break;
      case Call_::TP:
        in.T = vapour.T;
        break;
      case Call_::PH:
        in.h = vapour.h;
        break;
      case Call_::PHTwoPhase:
        in.h = liquid.h + 0.3 * (vapour.h - liquid.h);
        break;
      case Call_::PS:
        in.s = vapour.s;
        break;
      case Call_::PHLiquid:
        in = {.T = liquid.T + 2, .P = liquid.P, .h = liquid.h};
        break;
    }
    inputs.push_back(in);
  }
  App().m_useRefprop = library ? 1 : 0;
  return inputs;
}

int KindOf(Call_ which) {
  switch (which) {
    case Call_::SatVapourP:
      return STATE_SAT_VAPOR_P;
    case Call_::SatLiquidP:
      return STATE_SAT_LIQUID_P;
    case Call_::TP:
      return STATE_TP;
    case Call_::PS:
      return STATE_PS;
    case Call_::PHLiquid:
      return STATE_PH_ALT;
    default:
      return STATE_PH;
  }
}

void StateCall(benchmark::State& state, int index, Call_ which, bool library,
               bool onePressure = false) {
  if (!Select(index, library)) return state.SkipWithError("fluid not available");
  std::vector<Args> inputs = Inputs(which);
  if (onePressure) inputs.assign(kPressures, inputs[kPressures / 2]);
  const int kind = KindOf(which);
  for (auto _ : state) {
    for (const Args& in : inputs) {
      Args a = in;
      if (Call(kind, a) < 0) return state.SkipWithError(RefrigStateError().c_str());
      benchmark::DoNotOptimize(a.T);
    }
  }
  state.counters["per_call"] = benchmark::Counter(
      kPressures, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#define BOTH_ROUTINES(name, index, which)                                     \
  BENCHMARK_CAPTURE(StateCall, name##_own, index, Call_::which, false); \
  BENCHMARK_CAPTURE(StateCall, name##_library, index, Call_::which, true)

BOTH_ROUTINES(R134a_sat_vapour_P, 0, SatVapourP);
BOTH_ROUTINES(R134a_sat_liquid_P, 0, SatLiquidP);
BOTH_ROUTINES(R134a_TP_vapour, 0, TP);
BOTH_ROUTINES(R134a_PH_vapour, 0, PH);
BOTH_ROUTINES(R134a_PH_two_phase, 0, PHTwoPhase);
BOTH_ROUTINES(R134a_PS_vapour, 0, PS);
BOTH_ROUTINES(R134a_PH_liquid_kind9, 0, PHLiquid);
BOTH_ROUTINES(R404A_sat_vapour_P, 3, SatVapourP);
BOTH_ROUTINES(R404A_PH_vapour, 3, PH);
BOTH_ROUTINES(R404A_PH_two_phase, 3, PHTwoPhase);
BOTH_ROUTINES(R404A_PS_vapour, 3, PS);

// The solver's pattern: many calls at one evaporating or condensing pressure.
#define AT_ONE_PRESSURE(name, index, which)                                        \
  BENCHMARK_CAPTURE(StateCall, name##_one_P_own, index, Call_::which, false, true); \
  BENCHMARK_CAPTURE(StateCall, name##_one_P_library, index, Call_::which, true, true)

AT_ONE_PRESSURE(R134a_sat_vapour_P, 0, SatVapourP);
AT_ONE_PRESSURE(R134a_TP_vapour, 0, TP);
AT_ONE_PRESSURE(R134a_PH_vapour, 0, PH);
AT_ONE_PRESSURE(R134a_PH_two_phase, 0, PHTwoPhase);
AT_ONE_PRESSURE(R134a_PS_vapour, 0, PS);

}  // namespace
