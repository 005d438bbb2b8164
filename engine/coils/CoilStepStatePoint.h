// One refrigerant state that a coil step or coil model computes.
#pragma once

struct CoilStatePoint {
  double T = 0;   // K
  double P = 0;   // kPa
  double D = 0;   // mol/L; the state-point table's density is D times the molar mass
  double h = 0;   // J/mol
  double s = 0;   // J/(mol K)
  double cp = 0;  // J/(mol K)
  double x = 0;   // quality
  double cv = 0;  // J/(mol K)
};

// The state call of `kind` on the inputs already in `state`; false when the state could not
// be computed (the state then holds its inputs unchanged).
bool ComputeCoilState(int kind, CoilStatePoint& state);
