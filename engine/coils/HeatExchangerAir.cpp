/*
 * Evaluates closed formulas in temperature; each result depends on the arguments alone.
 */
#include "engine/coils/HeatExchangerAir.h"

#include <cmath>

AirProperties AirAt(double tF) {
  AirProperties air;
  air.viscosity = (6.3 * tF + 3996) * 1e-5;
  air.conductivity = 2.1e-5 * tF + 0.01333;
  air.prandtl = 0.24 * air.viscosity / air.conductivity;
  air.density = 39.6724 / (tF + 459.67);
  return air;
}

double RadiationCoefficient(double taR, double tsR) {
  return 1.713e-9 * 0.2 * (taR * taR + tsR * tsR) * (taR + tsR);
}

double CoilMeanTemperatureDifference(double entering) {
  if (!(entering > 0)) return entering;
  const double leaving = 0.25 * entering;
  // An entering difference of 10 leaves at 2.5, giving 7.5 / ln 4, about 5.41.
  return (entering - leaving) / std::log(entering / leaving);
}
