// Coefficients of the published viscosity and thermal-conductivity correlations, and the
// extended corresponding states (ECS) parameters of fluids that have none of their own.
// Internal units: Pa s, W/(m K), K, mol/L.
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace fluidlib {

// c x^t, the building block of most terms below.
struct PowerTerm {
  double c, t;
};

// Dilute gas: eta0 = prefactor sqrt(T) / S(T*), T* = T / epsilonOverK, with
// ln S = sum a_i (ln T*)^t_i, or S the Lennard-Jones collision integral of Neufeld et al.
struct DiluteViscosity {
  double prefactor;     // Pa s K^-1/2
  double epsilonOverK;  // K
  bool neufeld;         // S from Neufeld's Omega(2,2)* instead of lnOmega
  std::vector<PowerTerm> lnOmega;
};

double SumPowers(const std::vector<PowerTerm>& terms, double x);

// Chapman-Enskog prefactor for sigma in nm and M in g/mol: 0.0266958 uPa s for Omega(2,2)*.
double ChapmanEnskogPrefactor(double molarMass, double sigmaNm, double constant = 0.0266958e-6);

// Modified Batschinski-Hildebrand residual:
// sum a d^d1 tau^t1 exp(gamma d^l) + F(d, tau) (1/(d0 - d) - 1/d0),
// F = sum f d^d2 tau^t2, d0 = sum g tau^h / sum p tau^q, tau = Tr/T, d = D/Dr.
struct BatschinskiHildebrand {
  struct Term {
    double a, t1, d1, gamma, l;
  };
  struct FreeVolumeTerm {
    double f, t2, d2;
  };
  double Tr, Dr;  // K, mol/L
  std::vector<Term> terms;
  std::vector<FreeVolumeTerm> freeVolume;
  std::vector<PowerTerm> closePackedNumerator;    // g, h
  std::vector<PowerTerm> closePackedDenominator;  // p, q
};

struct ViscosityCorrelation {
  DiluteViscosity dilute;
  // The Rainwater-Friend initial-density term with the Lennard-Jones sigma (nm); 0 = none.
  double initialDensitySigmaNm;
  BatschinskiHildebrand residual;
};

// lambda0 = sum A (T/Tr)^n / sum B (T/Tr)^m, W/(m K).
struct DiluteConductivity {
  double Tr;
  std::vector<PowerTerm> numerator, denominator;
};

// lambda_r = sum B tau^t delta^d, tau = Tr/T, delta = rho/rhor (mass densities), W/(m K).
struct ResidualConductivity {
  struct Term {
    double B, t, d;
  };
  double Tr, rhoMassR;  // K, kg/m3
  std::vector<Term> terms;
};

// Simplified crossover model of Olchowy and Sengers.
struct CriticalEnhancement {
  double R0 = 1.03, nu = 0.63, gamma = 1.239, GAMMA = 0.0496, xi0 = 1.94e-10;  // xi0 in m
  double qD;                                                                   // 1/m
  double TrefOverTc = 1.5;  // where the background susceptibility is taken
};

struct ConductivityCorrelation {
  DiluteConductivity dilute;
  ResidualConductivity residual;
  CriticalEnhancement critical;
};

// Density shape factor psi = sum c (D/Dr)^t of an ECS property.
struct ShapeFactor {
  double Dr;  // mol/L
  std::vector<PowerTerm> terms;
};

struct EcsViscosity {
  std::string_view referenceFluid;  // fluid file of the reference fluid
  double sigmaNm, epsilonOverK;     // Lennard-Jones parameters of the dilute gas
  ShapeFactor psi;
};

struct EcsConductivity {
  std::string_view referenceFluid;
  std::vector<PowerTerm> fInt;  // Eucken factor of the internal modes, in T (K)
  ShapeFactor psi;
  CriticalEnhancement critical;
};

struct FluidTransport {
  std::string_view name;  // as the fluid file names the fluid
  std::variant<ViscosityCorrelation, EcsViscosity> viscosity;
  std::variant<ConductivityCorrelation, EcsConductivity> conductivity;
};

// Where a fluid's own correlations stop being usable, extended corresponding states (ecs)
// take over: the residual viscosity above a density, the dilute-gas conductivity (modified
// Eucken form) below a temperature. Each hands over linearly between its two limits.
struct CorrelationFallback {
  double viscosityFromDensity, viscosityToDensity;           // mol/L
  double conductivityFromTemperature, conductivityToTemperature;  // K
  FluidTransport ecs;
};

// nullptr when the fluid's correlations need none.
const CorrelationFallback* FindCorrelationFallback(std::string_view fluidName);

// nullptr when the library has no transport data for the fluid.
const FluidTransport* FindFluidTransport(std::string_view fluidName);

extern const FluidTransport kR134aTransport;
extern const FluidTransport kR152aTransport;
extern const FluidTransport kR125Transport;
extern const FluidTransport kR1234yfTransport;
extern const FluidTransport kR143aTransport;
extern const FluidTransport kR32Transport;
extern const FluidTransport kPropaneTransport;
extern const FluidTransport kIsobutaneTransport;
extern const FluidTransport kCarbonDioxideTransport;

}  // namespace fluidlib
