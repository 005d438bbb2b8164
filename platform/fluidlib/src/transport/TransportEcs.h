// Extended corresponding states: the state of a reference fluid that is conformal with a
// fluid's state, found from the equations of state of both (equal residual Helmholtz energy
// and equal compressibility factor), as in Huber, Laesecke and Perkins (2003) and McLinden,
// Klein and Perkins (2000).
#pragma once

#include <memory>
#include <string_view>

#include "Substance.h"
#include "purefluid/HelmholtzFluid.h"
#include "transport/TransportData.h"

namespace fluidlib {

// Equivalent substance reducing ratios: T0 = T / f, D0 = D h.
struct ShapeFactors {
  double f = 1, h = 1;
};

Error SolveShapeFactors(const HelmholtzFluid& fluid, const HelmholtzFluid& reference, double T,
                        double D, ShapeFactors& out);

// The equation of state of a reference fluid, read once from its fluid file.
Error LoadReferenceFluid(std::string_view fileName, std::shared_ptr<const HelmholtzFluid>& fluid);

}  // namespace fluidlib

namespace fluidlib {

// A reference fluid with its own viscosity and conductivity correlations.
struct ReferenceTransport {
  std::shared_ptr<const HelmholtzFluid> fluid;
  const ViscosityCorrelation* viscosity = nullptr;
  const ConductivityCorrelation* conductivity = nullptr;
};

Error LoadReferenceTransport(std::string_view fileName, ReferenceTransport& out);

// The scaling of a fluid (or a mixture's one fluid) onto the reference: shape factors, molar
// mass (g/mol) and the density shape factors of the two properties at the state.
struct ConformalScaling {
  ShapeFactors shape;
  double molarMass = 0, psiViscosity = 1, psiConductivity = 1;
};

// F_eta = f^1/2 h^-2/3 (M/M0)^1/2 and F_lambda = f^1/2 h^-2/3 (M0/M)^1/2.
double ViscosityScale(const ReferenceTransport& reference, const ConformalScaling& scaling);
double ConductivityScale(const ReferenceTransport& reference, const ConformalScaling& scaling);

// The reference's residual terms at the conformal state, scaled: Pa s and W/(m K).
double EcsResidualViscosity(const ReferenceTransport& reference, const ConformalScaling& scaling,
                            double T, double D);
double EcsResidualConductivity(const ReferenceTransport& reference, const ConformalScaling& scaling,
                               double T, double D);

}  // namespace fluidlib
