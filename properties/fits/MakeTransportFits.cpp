// Makes the transport fits of the own equation of state for fluids 0 to 5 (R134a's to compare
// with its own) from the fluid
// library's saturated states and prints them as the initialisers of HelmholtzFits.cpp. Run
// by hand after building the library:
//   cmake --build build --target vemofluid make_transport_fits
//   build/bin/make_transport_fits build/bin/libvemofluid.so
//
// How: through the library path of the state call, saturated vapour by temperature (kind 1)
// and saturated liquid by temperature (kind 2) with the transport at its T and D (kind 10),
// from 230 K to 0.95 Tc in steps of 2 K. Least squares: the vapour values as quadratics in T, the
// reciprocals of the liquid values as quadratics in T.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/AnalysisApp.h"
#include "properties/FluidLibraryCall.h"
#include "properties/HelmholtzFluidData.h"
#include "properties/RefrigState.h"

namespace {

// Least squares of y on (T^2, T, 1) or (1, T, T^2) by the normal equations.
std::array<double, 3> Quadratic(const std::vector<double>& T, const std::vector<double>& y,
                                bool highestFirst) {
  std::array<std::array<double, 4>, 3> a{};
  for (std::size_t r = 0; r < T.size(); ++r) {
    const std::array<double, 3> basis = highestFirst ? std::array<double, 3>{T[r] * T[r], T[r], 1}
                                                     : std::array<double, 3>{1, T[r], T[r] * T[r]};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] += basis[i] * basis[j];
      a[i][3] += basis[i] * y[r];
    }
  }
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      if (r == c) continue;
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < 4; ++k) a[r][k] -= f * a[c][k];
    }
  }
  return {a[0][3] / a[0][0], a[1][3] / a[1][1], a[2][3] / a[2][2]};
}

void Print(const char* name, const std::array<double, 3>& c) {
  std::printf("    {%.10g, %.10g, %.10g},  // %s\n", c[0], c[1], c[2], name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) CRefpropLib::SetLibraryName(argv[1]);
  App().m_useRefprop = 1;
  const char* names[] = {"R134a", "R152a", "R290", "R404A", "R507A", "R600a"};
  for (int index = 0; index <= 5; ++index) {
    ClearRefrigStateError();
    SelectRefrigerant(App(), index);
    std::vector<double> temperatures, kv, kl, muv, mul;
    const double Tc = BuiltInHelmholtzEquation(index)->Tc;
    for (double T = 230; T <= 0.95 * Tc && !RefrigStateHasError(); T += 2) {
      double t = T, P = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
      if (ComputeRefrigState(STATE_SAT_VAPOR_T, &t, &P, &D, &h, &s, &cp, &cv, &q) < 0) break;
      if (ComputeRefrigState(STATE_SAT_LIQUID_T, &t, &P, &D, &h, &s, &cp, &cv, &q) < 0) break;
      if (ComputeRefrigState(STATE_TRANSPORT_TD, &t, &P, &D, &h, &s, &cp, &cv, &q) < 0) break;
      temperatures.push_back(T);
      kv.push_back(App().m_kSatVapor);
      muv.push_back(App().m_muSatVapor);
      kl.push_back(1 / App().m_kTransport);
      mul.push_back(1 / App().m_muTransport);
    }
    if (RefrigStateHasError()) {
      std::printf("// %s: %s\n", names[index], RefrigStateError().c_str());
      continue;
    }
    std::printf("// %s\n", names[index]);
    Print("vapour conductivity", Quadratic(temperatures, kv, true));
    Print("liquid conductivity", Quadratic(temperatures, kl, false));
    Print("vapour viscosity", Quadratic(temperatures, muv, true));
    Print("liquid viscosity", Quadratic(temperatures, mul, false));
  }
}
