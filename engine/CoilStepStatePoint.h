// One refrigerant state that a coil step computes for the solver's state-point table.
#pragma once

struct CoilStatePoint {
  double T = 0;   // K
  double P = 0;   // kPa
  double D = 0;   // mol/L; the table's density is D times the molar mass
  double h = 0;   // J/mol
  double s = 0;   // J/(mol K)
  double cp = 0;  // J/(mol K)
  double x = 0;   // quality
};
