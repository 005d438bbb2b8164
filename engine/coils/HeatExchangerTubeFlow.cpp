/*
 * Closed formulas for friction and heat transfer inside tubes, none keeping state. SinglePhaseFlow
 * builds on SinglePhaseTubeFlow, while the two-phase gradient scales a liquid gradient and the
 * bend loss scales a two-phase one.
 */
#include "engine/coils/HeatExchangerTubeFlow.h"

#include <cmath>

TubeFlowFactors SinglePhaseTubeFlow(double re, double pr) {
  if (re < 2000) return {64 / re, 3.66};
  return {0.184 * std::pow(re, -0.2), 0.023 * std::pow(re, 0.8) * std::pow(pr, 0.4)};
}

double MartinelliBase(double rhoV, double rhoL, double muL, double muV) {
  return std::pow(rhoV / rhoL, 0.5) * std::pow(muL / muV, 0.1);
}

double TwoPhaseGradient(double liquidGradient, double x, double martinelliBase) {
  const double X = std::pow((1 - x) / x, 0.9) * martinelliBase;
  // X is 0 at x = 1 and is a divisor below; at x = 0 it is infinite and the liquid gradient comes
  // back unchanged.
  if (!(X > 0)) return 0;
  return (1 + 5 / X + 1 / (X * X)) * liquidGradient;
}

double BendLoss(double reVapour, double diameterM, double twoPhaseGradient) {
  const double d = diameterM / 0.0381;
  return 0.05985 * std::pow(d * d * reVapour, 0.05) * twoPhaseGradient;
}

double OverallCoefficient(double wallPerLength, double filmPerLength, double airPerLength,
                          double areaPerLength) {
  if (!(filmPerLength > 0)) return 0;
  // Resistances add in series: conductances 100, 50 and 25 give 1 / 0.07 = 14.3, then divided by
  // the area.
  return 1 / (1 / wallPerLength + 1 / filmPerLength + 1 / airPerLength) / areaPerLength;
}

SinglePhaseInTube SinglePhaseFlow(double massFlux, double diameter, double density,
                                  double viscosity, double conductivity, double prandtl) {
  SinglePhaseInTube out;
  const double velocity = massFlux / density / 3600;  // ft/s
  out.reynolds = diameter * massFlux / viscosity;
  const TubeFlowFactors f = SinglePhaseTubeFlow(out.reynolds, prandtl);
  // 32.174 relates pound-mass to pound-force and 144 turns square feet into square inches.
  out.gradientPsiFt = f.friction * (density / diameter) * velocity * velocity / (2 * 32.174 * 144);
  out.coefficient = conductivity * f.nusselt / diameter;
  return out;
}
