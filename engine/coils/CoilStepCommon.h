// Pieces the condenser and evaporator coil steps share.
#pragma once

#include <algorithm>

// Fan heat of a coil: the fan's power divided by its efficiency, W. An efficiency of 0 (not
// given) counts as 1.
inline double FanHeat(double power, double efficiency) {
  return efficiency > 0 ? power / efficiency : power;
}

// A coil step needs a coil, air through it, a two-phase coefficient and refrigerant.
inline bool CoilCanExchange(double area, double airflow, double uTwoPhase, double massFlow,
                            double airInK) {
  return area > 0 && airflow > 0 && uTwoPhase > 0 && massFlow > 0 && airInK > 0;
}

// Capacity rate of the air through a coil, kJ/(h K), from its temperature (K) and flow (L/s).
inline double AirCapacityRate(double airK, double airflowLps) {
  return 1272.6 / airK * airflowLps;
}

// New saturation temperature: the old one's distance to the air scaled by the ratio of the
// refrigerant's heat to the coil's, the ratio limited to 0.9 .. 1.1.
inline double NextSaturationTemperature(double airK, double tSat, double refrigerantHeat,
                                        double coilHeat) {
  const double ratio = coilHeat > 0 ? std::clamp(refrigerantHeat / coilHeat, 0.9, 1.1) : 1.1;
  return airK + (tSat - airK) * ratio;
}
