// Built-in data of the own Helmholtz equation of state: per refrigerant index the equation
// (critical constants, ideal-gas and residual parts), the saturation fits and the transport
// fits of the saturated phases.
#pragma once

#include <array>

inline constexpr int HELMHOLTZ_MAX_TERMS = 23;
inline constexpr double HELMHOLTZ_GAS_CONSTANT = 8.314472;  // J/(mol K)

// n delta^d tau^t, times exp(-delta^l) when l > 0.
struct HelmholtzResidualTerm {
  double n = 0;
  double t = 0;
  double d = 0;
  int l = 0;
};

struct HelmholtzEquation {
  double Tc = 0;    // K
  double pc = 0;    // kPa
  double rhoc = 0;  // mol/L
  double M = 0;     // g/mol
  int termCount = 0;
  std::array<HelmholtzResidualTerm, HELMHOLTZ_MAX_TERMS> terms{};
  // alpha0 = ln delta + a0 + a1 tau + c ln tau + F(tau); F by form, see HelmholtzTerm.cpp.
  int idealForm = 0;
  std::array<double, 6> a{};
  std::array<double, 6> b{};
  double c = 0;
};

// ln(P/pc) = (Tc/T) sum N_i theta^t_i, theta = 1 - T/Tc.
struct SaturationPressureAncillary {
  std::array<double, 4> N{};
  std::array<double, 4> t{};
};

// T in K, P in kPa, D in mol/L, h in J/mol, s in J/(mol K); m = theta^0.333, x = (T/Tc)^0.333.
struct HelmholtzSaturationFits {
  SaturationPressureAncillary dewPressure;
  SaturationPressureAncillary bubblePressure;
  std::array<double, 4> vapourCompressibility{};  // Z = z0 + z1 m + z2 m^2 + z3 m^3
  std::array<double, 4> liquidDensity{};          // D = Dr (r0 + r1 m + r2 m^2 + r3 m^3)
  double liquidDensityReference = 0;              // Dr, mol/L: the density the fit was made on
  std::array<double, 3> bubbleTemperature{};      // T = 1 / (c0 + c1 ln P + c2 ln^2 P)
  std::array<double, 3> dewTemperature{};
  std::array<double, 3> liquidEnthalpy{};  // h = e0 x^e1 (1 - x)^e2
  std::array<double, 3> vapourEnthalpy{};
  std::array<double, 4> liquidEntropy{};  // s = f0 T^3 + f1 T^2 + f2 T + f3
  std::array<double, 4> vapourEntropy{};  // s = g0 T^4 + g1 T^3 + g2 T^2 + g3 T
};

// Conductivity in mW/(m K), viscosity in uPa s. Vapour: k0 T^2 + k1 T + k2;
// liquid: 1 / (k0 + k1 T + k2 T^2).
struct HelmholtzTransportFits {
  std::array<double, 3> kVapour{};
  std::array<double, 3> kLiquid{};
  std::array<double, 3> muVapour{};
  std::array<double, 3> muLiquid{};
};

// Refrigerant indices 0 to 5 have an equation and saturation fits; 0 to 6 transport fits.
// nullptr for any other index.
const HelmholtzEquation* BuiltInHelmholtzEquation(int index);
const HelmholtzSaturationFits* BuiltInSaturationFits(int index);
const HelmholtzTransportFits* BuiltInTransportFits(int index);
