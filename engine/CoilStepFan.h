// Fan heat of a coil: the fan's power divided by its efficiency, W. An efficiency of 0 (not
// given) counts as 1.
#pragma once

inline double FanHeat(double power, double efficiency) {
  return efficiency > 0 ? power / efficiency : power;
}
