/*
 * Follows condensing refrigerant along one circuit in 1000 equal quality steps, from saturated
 * vapour downwards. Each step finds the local film coefficient and pressure gradient, then the
 * tube length its heat release needs, and adds these up until condensation ends, the tube runs out
 * or no heat flows.
 */
#include "engine/coils/CondenserModelMarch.h"

#include <cmath>
#include <numbers>

#include "engine/coils/HeatExchangerTubeFlow.h"

CondensingMarchResult CondensingMarch(const CondensingMarchInputs& in) {
  constexpr double kPi = std::numbers::pi;
  constexpr int kSteps = 1000;  // quality 1 down to 0.001
  constexpr double kDx = 0.001;
  CondensingMarchResult out;
  const double d = in.diameter;
  const double base = MartinelliBase(in.rhoV, in.rhoL, in.muL, in.muV);
  const double reLiquidOnly = in.massFlux * d / in.muL;
  const double hLiquidOnly =
      0.023 * std::pow(reLiquidOnly, 0.8) * std::pow(in.prandtlL, 0.4) * in.kL / d;
  const double channelFactor = in.microchannel ? in.channels : 1;
  double length = 0;
  double straight = 0;
  double weightedH = 0;
  for (int i = 0; i < kSteps; ++i) {
    const double x = 1 - i * kDx;
    if (length >= in.tubeLength) {
      out.complete = 0;
      out.exitQuality = x;
      break;
    }
    double reL = (1 - x) * in.massFlux * d / in.muL;
    // At quality 1 there is no liquid; a tiny Reynolds number keeps the friction correlation
    // defined.
    if (reL == 0) reL = 1e-5;
    const double reV = x * in.massFlux * d / in.muV;
    const double gl = (1 - x) * in.massFlux;
    const double liquidGradient =
        gl * gl * SinglePhaseTubeFlow(reL, in.prandtlL).friction / (2 * d * in.rhoL);
    // Shah (1979) condensation coefficient.
    const double h =
        hLiquidOnly * (std::pow(1 - x, 0.8) + 3.8 * std::pow(x, 0.76) * std::pow(1 - x, 0.04) /
                                                  std::pow(in.reducedPressure, 0.38));
    const double gradient = TwoPhaseGradient(liquidGradient, x, base);
    double bend = 0;
    if (straight >= in.straightLength) {
      bend = BendLoss(reV, d, gradient);
      straight = 0;
    }
    double film = h * kPi * d * channelFactor;
    // The coefficient is 0 at quality 1, which would make the resistance infinite and stop the
    // march at its first step.
    if (film == 0) film = 1e5;
    const double q = in.deltaT / (1 / film + 1 / in.airPerLength);
    // Air as warm as the refrigerant condenses nothing: the tube cannot finish the job.
    if (!(q > 0)) {
      out.complete = 0;
      out.exitQuality = x;
      break;
    }
    // Latent heat is in kJ/kg, hence the 1000. For one channel, 0.01 kg/s at 150 kJ/kg releases
    // 1.5 W per step, which at 30 W/m takes 0.05 m.
    const double dl = in.circuitFlow * 1000 * in.latentHeat * kDx / q * channelFactor;
    length += dl;
    straight += dl;
    if (x > 0.01) out.pressureDrop += gradient * dl + bend;
    // Weighting by length makes the mean reflect how much tube each coefficient occupies.
    weightedH += h * dl;
  }
  out.meanCoefficient = length > 0 ? weightedH / length : 0;
  return out;
}
