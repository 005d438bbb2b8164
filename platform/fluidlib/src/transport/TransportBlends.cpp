#include "transport/TransportBlends.h"

#include <array>
#include <cmath>
#include <string_view>

namespace fluidlib {

// eta = sum a T^i + sum b delta^(i+1), delta = D / Dr;
// lambda = A0 + A1 T + sum B delta^(i+1), delta = rho / rhor (mass densities).
struct BlendTransport {
  struct Part {
    std::string_view fluid;
    double x;
  };
  std::array<Part, 3> parts;
  double molarMass;                 // g/mol
  std::array<double, 3> dilute;     // Pa s, Pa s/K, Pa s/K2
  double Dr;                        // mol/L
  std::array<double, 6> residual;   // Pa s
  std::array<double, 2> lambda0;    // W/(m K), W/(m K2)
  double rhoMassR;                  // kg/m3
  std::array<double, 4> lambdaR;    // W/(m K)
};

namespace {

// Viscosity: V. Z. Geller, Viscosity of mixed refrigerants R404A, R407C, R410A and R507A,
// International Refrigeration Conference at Purdue University (2000).
// Thermal conductivity: V. Z. Geller, B. Z. Nemzer, U. V. Cheremnykh, Thermal conductivity
// of the refrigerant mixtures R404A, R407C, R410A and R507A, Int. J. Thermophys. 22,
// 1035-1043 (2001).
// The residual coefficients are the published ones referred to the blend's critical density.
// In order: R404A, R507A, R410A, R407C.
constexpr std::array<BlendTransport, 4> kBlends{{
    {{{{"R125", 0.35782}, {"R134a", 0.03826}, {"R143a", 0.60392}}},
     97.6038,
     {9.766e-07, 3.676e-08, 2.938e-12},
     4.94,
     {1.08968786472e-06, 4.152109565230651e-05, -4.710175334443676e-05, 4.588082670553865e-05,
      -2.2593706031401724e-05, 4.4806744468118286e-06},
     {-0.008624, 7.36e-05},
     482.162772,
     {0.01553528451384, 0.0059724353152729795, -0.0030186820979668776, 0.0010847310542822014}},
    {{{{"R125", 0.41184}, {"R143a", 0.58816}, {"", 0}}},
     98.8592,
     {-2.53e-06, 5.626e-08, -2.323e-11},
     4.964029650250053,
     {2.60484792e-07, 5.380047201384e-05, -7.967886221772443e-05, 8.183382443771656e-05,
      -3.9504517246163185e-05, 7.366291094257731e-06},
     {-0.008656, 7.383e-05},
     490.74,
     {0.0137358126, 0.00738130916394, -0.004306582229626043, 0.0015131427920482105}},
    {{{{"R32", 0.69761}, {"R125", 0.30239}, {"", 0}}},
     72.5854,
     {-2.695e-06, 5.85e-08, -2.129e-11},
     6.324,
     {4.1528450396712e-06, 1.2187385701457372e-05, 1.2660855545258757e-05,
      -1.0753223728015742e-05, 1.9206178288211474e-06, 3.6793471063956824e-07},
     {-0.008872, 7.41e-05},
     459.0300696,
     {0.016414915288896, -0.0019058593303886919, 0.00420061845936278, -0.0001644950202819914}},
    {{{{"R32", 0.38111}, {"R125", 0.17956}, {"R134a", 0.43933}}},
     86.2036,
     {-1.507e-06, 4.894e-08, -9.305e-12},
     5.26,
     {-1.3775231957200001e-06, 6.0179007998135324e-05, -8.911399521418381e-05,
      7.350962141560484e-05, -2.788808852966893e-05, 4.133412533885438e-06},
     {-0.009628, 7.638e-05},
     453.43094,
     {0.012310650021, 0.010203909009044946, -0.004579223187488973, 0.001219101484546316}},
}};

constexpr double kCompositionTolerance = 1e-3;

bool Matches(const BlendTransport& blend,
             const std::vector<std::shared_ptr<const HelmholtzFluid>>& components,
             const Composition& z) {
  std::size_t partsUsed = 0;
  for (const auto& part : blend.parts) partsUsed += part.fluid.empty() ? 0 : 1;
  std::size_t present = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (z[i] == 0) continue;
    ++present;
    bool found = false;
    for (const auto& part : blend.parts)
      if (!part.fluid.empty() && part.fluid == components[i]->Name())
        found = std::abs(z[i] - part.x) <= kCompositionTolerance;
    if (!found) return false;
  }
  return present == partsUsed;
}

double Powers(const double* c, std::size_t n, double x) {
  double sum = 0, power = x;
  for (std::size_t i = 0; i < n; ++i, power *= x) sum += c[i] * power;
  return sum;
}

}  // namespace

const BlendTransport* FindBlendTransport(
    const std::vector<std::shared_ptr<const HelmholtzFluid>>& components, const Composition& z) {
  for (const BlendTransport& blend : kBlends)
    if (Matches(blend, components, z)) return &blend;
  return nullptr;
}

void EvaluateBlendTransport(const BlendTransport& b, double T, double D, double& eta,
                            double& tcx) {
  eta = b.dilute[0] + T * (b.dilute[1] + T * b.dilute[2]) +
        Powers(b.residual.data(), b.residual.size(), D / b.Dr);
  const double rhoMass = D * b.molarMass;
  tcx = b.lambda0[0] + b.lambda0[1] * T +
        Powers(b.lambdaR.data(), b.lambdaR.size(), rhoMass / b.rhoMassR);
}

}  // namespace fluidlib
