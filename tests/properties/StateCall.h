// The nine arguments of the refrigerant state call as one value, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

struct StateArgs {
  double T = 0, P = 0, D = 0, h = 0, s = 0, cp = 0, cv = 0, q = 0;
};

// Calls a state routine (HelmholtzFlash, ComputeRefrigState, ...) on the arguments.
template <typename Routine>
int Call(Routine routine, int kind, StateArgs& a) {
  return routine(kind, &a.T, &a.P, &a.D, &a.h, &a.s, &a.cp, &a.cv, &a.q);
}

inline double Relative(double value, double expected) {
  return std::abs(value / expected - 1);
}

// Published saturation data of R134a (IIR reference state: h = 200 kJ/kg, s = 1 kJ/(kg K) for
// saturated liquid at 0 C), from the international standard formulation of Tillner-Roth and
// Baehr, J. Phys. Chem. Ref. Data 23 (1994) 657-729. Mass units as published.
struct R134aSaturation {
  double T;           // K
  double P;           // kPa
  double rhoL, rhoV;  // kg/m3
  double hL, hV;      // kJ/kg
  double sL, sV;      // kJ/(kg K)
};

inline constexpr double kR134aMolarMass = 102.032;

inline constexpr R134aSaturation kR134aTable[] = {
    {253.15, 132.73, 1358.3, 6.7845, 173.64, 386.55, 0.9002, 1.7413},
    {273.15, 292.80, 1294.8, 14.428, 200.00, 398.60, 1.0000, 1.7271},
    {313.15, 1016.6, 1146.7, 50.085, 256.41, 419.43, 1.1905, 1.7111},
};

// Relative tolerances of a comparison with the table.
struct PublishedTolerance {
  double T, P, D, h, s;
};

// A saturated state of a table row, vapour or liquid, within the tolerances.
inline void ExpectPublishedPhase(const StateArgs& a, const R134aSaturation& row, bool vapour,
                                 const PublishedTolerance& tol) {
  const double M = kR134aMolarMass;
  EXPECT_LT(Relative(a.T, row.T), tol.T);
  EXPECT_LT(Relative(a.P, row.P), tol.P);
  EXPECT_LT(Relative(a.D * M, vapour ? row.rhoV : row.rhoL), tol.D);
  EXPECT_LT(Relative(a.h / M, vapour ? row.hV : row.hL), tol.h);
  EXPECT_LT(Relative(a.s / M, vapour ? row.sV : row.sL), tol.s);
  EXPECT_EQ(a.q, vapour ? 1 : 0);
}
