// One phase of a mixture at T, D and mole fractions taken as independent, with the
// derivatives that Newton's method on phase equilibria needs: the fugacities', the
// pressure's and, when asked for, the enthalpy's and entropy's.
#pragma once

#include <array>

#include "mixtures/MixtureModel.h"

namespace fluidlib {

using CompositionMatrix = std::array<Composition, FLUIDLIB_NCMAX>;

struct MixturePhase {
  double lnp = 0, lnpByLnD = 0, lnpByLnT = 0;
  double stiffness = 0;  // (dp/dD)_T / RT
  // g_i = ln(c_i D R) + n d(n alphar)/dn_i: the fugacity's ln less ln T, which phases at one
  // temperature share.
  Composition lnpByC{}, g{}, gByLnD{}, gByLnT{};
  CompositionMatrix gByC;  // rows of the components present only
  // With caloric: h (J/mol) and s (J/(mol K)) and their derivatives.
  double h = 0, hByLnD = 0, hByLnT = 0, s = 0, sByLnD = 0, sByLnT = 0;
  Composition hByC{}, sByC{};
};

MixturePhase EvaluateMixturePhase(const MixtureModel& model, double T, double D,
                                  const Composition& c, bool caloric);

// Solves a x = b for the first m unknowns in place (b becomes x), Gaussian elimination with
// partial pivoting; false for a singular or non-finite system. ClearLinearSystem zeroes the
// m x m part in use.
constexpr int kMaxPhaseUnknowns = 2 * FLUIDLIB_NCMAX + 4;
using PhaseMatrix = std::array<std::array<double, kMaxPhaseUnknowns>, kMaxPhaseUnknowns>;
using PhaseVector = std::array<double, kMaxPhaseUnknowns>;
bool SolveLinearSystem(int m, PhaseMatrix& a, PhaseVector& b);
void ClearLinearSystem(int m, PhaseMatrix& a, PhaseVector& b);

// Newton's step -J^-1 F over m unknowns and its largest element; false for a singular J or a
// step above 0.2, a start too far off for the caller to rely on Newton's method.
bool NewtonStep(int m, PhaseMatrix& J, const PhaseVector& F, PhaseVector& step, double& largest);

// The rows of equal fugacities, g_i(liquid) - g_i(vapour) = 0 for the components active[0..na),
// from row 0 on: the liquid's mole fractions in columns cX.., the vapour's in cY.. (a column
// below zero: those mole fractions are fixed), ln Dl, ln Dv and ln T (cT below zero: fixed T).
void FugacityRows(const MixturePhase& L, const MixturePhase& V,
                  const std::array<int, FLUIDLIB_NCMAX>& active, int na, int cX, int cY, int cDl,
                  int cDv, int cT, PhaseMatrix& J, PhaseVector& F);

// Two phases well apart (the liquid more than twice as dense; nearer the critical point the
// searches without Newton's method decide what they find there), each on its own branch of
// the equation below its pseudo-critical temperature.
bool DistinctPhasesOnTheirBranches(const MixtureModel& model, double T, const Composition& x,
                                   double Dl, const Composition& y, double Dv);

// Whether liquid L and vapour V (mole fractions adding up to one) are in equilibrium at p:
// equal fugacities of every component present in z and both phases at p, each within
// tolerance in ln. What a converged solve leaves lies orders of magnitude below.
bool InEquilibrium(const MixturePhase& L, const MixturePhase& V, const Composition& z, int n,
                   double p, double tolerance);

// The tolerance in ln that a found equilibrium is held to before it is returned.
constexpr double kEquilibriumTolerance = 1e-7;

}  // namespace fluidlib
