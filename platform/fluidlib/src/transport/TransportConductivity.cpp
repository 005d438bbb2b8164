/*
 * Evaluates the parts a thermal conductivity is summed from: a ratio of power sums for the dilute
 * gas, a series in reduced temperature and density for the background, and a crossover term that
 * grows near the critical point. The crossover term takes its derivatives and heat capacities from
 * the equation of state and returns 0 where its formula does not apply.
 */
#include "transport/TransportConductivity.h"

#include <cmath>
#include <numbers>

#include "purefluid/PureState.h"

namespace fluidlib {
namespace {

constexpr double kBoltzmann = 1.380649e-23;  // J/K

}  // namespace

double DiluteGasConductivity(const DiluteConductivity& dilute, double T) {
  const double Tr = T / dilute.Tr;
  return SumPowers(dilute.numerator, Tr) / SumPowers(dilute.denominator, Tr);
}

double BackgroundConductivity(const ResidualConductivity& residual, double T, double D,
                              double molarMass) {
  // mol/L times g/mol gives g/L, which equals kg/m3, the unit of rhoMassR.
  const double tau = residual.Tr / T, delta = D * molarMass / residual.rhoMassR;
  double sum = 0;
  for (const auto& [B, t, d] : residual.terms) sum += B * std::pow(tau, t) * std::pow(delta, d);
  return sum;
}

// R. A. Perkins, H. M. Roder, D. G. Friend, C. A. Nieto de Castro, Physica A 173, 332-362
// (1991); G. A. Olchowy, J. V. Sengers, Phys. Rev. Lett. 61, 15-18 (1988).
double CriticalConductivity(const CriticalEnhancement& c, const HelmholtzFluid& fluid, double T,
                            double D, double eta) {
  if (D <= 0 || eta <= 0) return 0;
  const double Tc = fluid.CriticalTemperature(), Dc = fluid.CriticalDensity();
  const double pc = fluid.CriticalPressure();
  const PureState state = EvaluatePure(fluid, T, D);
  if (state.dpdD <= 0) return 0;  // inside the spinodal: no susceptibility
  const double Tref = c.TrefOverTc * Tc;
  const double dpdDref = PressureAt(fluid, Tref, D).dpdD;
  // The background susceptibility at Tref, scaled by Tref / T, is subtracted, so the enhancement
  // fades to zero as T rises to Tref: 450 K for Tc = 300 K and a ratio of 1.5.
  const double chi = pc * D / (Dc * Dc) * (1 / state.dpdD - Tref / T / dpdDref);
  // Catches NaN as well; a chi of zero would make xi zero, and xi is divided by below.
  if (!(chi > 0)) return 0;
  const double xi = c.xi0 * std::pow(chi / c.GAMMA, c.nu / c.gamma);
  const double qxi = c.qD * xi;
  const double cp = state.cp, cv = state.cv;
  const double omega = 2 / std::numbers::pi * ((cp - cv) / cp * std::atan(qxi) + cv / cp * qxi);
  const double omega0 =
      2 / std::numbers::pi * (1 - std::exp(-1 / (1 / qxi + qxi * qxi * (Dc / D) * (Dc / D) / 3)));
  // The factor 1e3 turns mol/L into mol/m3, since cp is per mole.
  const double rhoCp = D * 1e3 * cp;  // J/(m3 K)
  return rhoCp * c.R0 * kBoltzmann * T / (6 * std::numbers::pi * eta * xi) * (omega - omega0);
}

}  // namespace fluidlib
