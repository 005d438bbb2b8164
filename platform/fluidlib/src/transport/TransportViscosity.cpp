#include "transport/TransportViscosity.h"

#include <cmath>

namespace fluidlib {
namespace {

constexpr double kAvogadro = 6.02214076e23;  // 1/mol

// Reduced second viscosity virial coefficient B*(T*) = sum b_i T*^t_i: D. G. Friend,
// J. C. Rainwater, Chem. Phys. Lett. 107, 590-594 (1984), as fitted by E. Vogel, C.
// Kuechenmeister, E. Bich, A. Laesecke, J. Phys. Chem. Ref. Data 27, 947-970 (1998).
const std::vector<PowerTerm> kRainwaterFriend{
    {-19.572881, 0},     {219.73999, -0.25}, {-1015.3226, -0.5},
    {2471.01251, -0.75}, {-3375.1717, -1},   {2491.6597, -1.25},
    {-787.26086, -1.5},  {14.085455, -2.5},  {-0.34664158, -5.5}};

double InitialDensityViscosity(const ViscosityCorrelation& correlation, double T, double D) {
  const double sigma = correlation.initialDensitySigmaNm * 1e-9;
  const double Bstar = SumPowers(kRainwaterFriend, T / correlation.dilute.epsilonOverK);
  const double B = Bstar * kAvogadro * sigma * sigma * sigma;  // m3/mol
  return DiluteGasViscosity(correlation.dilute, T) * B * D * 1e3;
}

double HigherDensityViscosity(const BatschinskiHildebrand& r, double T, double D) {
  const double tau = r.Tr / T, delta = D / r.Dr;
  double sum = 0;
  for (const auto& term : r.terms) {
    double value = term.a * std::pow(tau, term.t1) * std::pow(delta, term.d1);
    if (term.gamma != 0) value *= std::exp(term.gamma * std::pow(delta, term.l));
    sum += value;
  }
  if (!r.freeVolume.empty()) {
    double F = 0;
    for (const auto& [f, t2, d2] : r.freeVolume) F += f * std::pow(tau, t2) * std::pow(delta, d2);
    const double delta0 =
        SumPowers(r.closePackedNumerator, tau) / SumPowers(r.closePackedDenominator, tau);
    sum += F * (1 / (delta0 - delta) - 1 / delta0);
  }
  return sum;
}

}  // namespace

double ChapmanEnskogPrefactor(double molarMass, double sigmaNm, double constant) {
  return constant * std::sqrt(molarMass) / (sigmaNm * sigmaNm);
}

double NeufeldCollisionIntegral(double Tstar) {
  return 1.16145 * std::pow(Tstar, -0.14874) + 0.52487 * std::exp(-0.77320 * Tstar) +
         2.16178 * std::exp(-2.43787 * Tstar) -
         6.435e-4 * std::pow(Tstar, 0.14874) *
             std::sin(18.0323 * std::pow(Tstar, -0.76830) - 7.27371);
}

double DiluteGasViscosity(const DiluteViscosity& dilute, double T) {
  const double Tstar = T / dilute.epsilonOverK;
  double lnOmega = 0;
  if (dilute.neufeld) {
    lnOmega = std::log(NeufeldCollisionIntegral(Tstar));
  } else {
    const double lnT = std::log(Tstar);
    for (const auto& [a, t] : dilute.lnOmega) lnOmega += a * std::pow(lnT, t);
  }
  return dilute.prefactor * std::sqrt(T) / std::exp(lnOmega);
}

double ResidualViscosity(const ViscosityCorrelation& correlation, double T, double D) {
  double eta = HigherDensityViscosity(correlation.residual, T, D);
  if (correlation.initialDensitySigmaNm > 0) eta += InitialDensityViscosity(correlation, T, D);
  return eta;
}

}  // namespace fluidlib
