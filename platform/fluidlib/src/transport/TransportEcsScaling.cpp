// The residual viscosity and conductivity of a fluid from those of its reference fluid:
// eta_r = eta_r,0(T/f, D h psi) f^1/2 h^-2/3 (M/M0)^1/2 and
// lambda_r = lambda_r,0(T/f, D h psi) f^1/2 h^-2/3 (M0/M)^1/2
// (Huber, Laesecke and Perkins 2003; McLinden, Klein and Perkins 2000).
#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "transport/TransportConductivity.h"
#include "transport/TransportEcs.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
// The transport record is looked up under the name that the loaded equation of state carries, not
// under the file name, so the fluid has to be loaded first. The two pointers refer into that
// record and are not copies.
Error LoadReferenceTransport(std::string_view fileName, ReferenceTransport& out) {
  if (Error error = LoadReferenceFluid(fileName, out.fluid)) return error;
  const FluidTransport* data = FindFluidTransport(out.fluid->Name());
  // A record that holds ECS parameters instead of a correlation gives null here, so a fluid that
  // itself needs a reference is refused as one. After success both pointers can be dereferenced
  // without a check.
  out.viscosity = data ? std::get_if<ViscosityCorrelation>(&data->viscosity) : nullptr;
  out.conductivity = data ? std::get_if<ConductivityCorrelation>(&data->conductivity) : nullptr;
  if (!out.viscosity || !out.conductivity)
    return {kBadFluidFile, "the reference fluid " + out.fluid->Name() +
                               " has no transport correlations of its own"};
  return {};
}

// With f = 1.44, h = 8 and equal molar masses the factor is 1.2 * 0.25 = 0.3.
double ViscosityScale(const ReferenceTransport& reference, const ConformalScaling& s) {
  return std::sqrt(s.shape.f) * std::pow(s.shape.h, -2.0 / 3.0) *
         std::sqrt(s.molarMass / reference.fluid->MolarMass());
}

double ConductivityScale(const ReferenceTransport& reference, const ConformalScaling& s) {
  return std::sqrt(s.shape.f) * std::pow(s.shape.h, -2.0 / 3.0) *
         std::sqrt(reference.fluid->MolarMass() / s.molarMass);
}

double EcsResidualViscosity(const ReferenceTransport& reference, const ConformalScaling& scaling,
                            double T, double D) {
  // psi shifts only the density at which the reference is evaluated; the scale factor keeps the
  // unshifted h.
  const double T0 = T / scaling.shape.f, D0 = D * scaling.shape.h * scaling.psiViscosity;
  return ResidualViscosity(*reference.viscosity, T0, D0) * ViscosityScale(reference, scaling);
}

double EcsResidualConductivity(const ReferenceTransport& reference, const ConformalScaling& scaling,
                               double T, double D) {
  const double T0 = T / scaling.shape.f, D0 = D * scaling.shape.h * scaling.psiConductivity;
  // The correlation belongs to the reference and so takes the reference's molar mass; the fluid's
  // own mass enters only through the scale.
  return BackgroundConductivity(reference.conductivity->residual, T0, D0,
                                reference.fluid->MolarMass()) *
         ConductivityScale(reference, scaling);
}

}  // namespace fluidlib
