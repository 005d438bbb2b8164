/*
 * Supplies the dilute-gas, residual and critical parts of a fluid's viscosity and thermal
 * conductivity, choosing for each property between the fluid's own correlation and extended
 * corresponding states (ECS). A FluidModel ties the equation of state to the transport record and
 * has to be filled successfully before the other functions dereference it. Residuals by ECS load
 * the reference, solve the shape factors, add the density shape factors and then scale the
 * reference's terms. Where a correlation has a fallback, the two are blended linearly over a
 * range, so that the property stays continuous.
 */
#include "transport/TransportFluid.h"

#include <cmath>
#include <string>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/PureFlashStates.h"
#include "transport/TransportConductivity.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
namespace {

// At D = Dr every power is 1 and psi is the sum of the coefficients: for the R1234yf viscosity at
// 4.17 mol/L, 0.1768 + 0.7450 - 0.1691 = 0.7527.
double Psi(const ShapeFactor& psi, double D) {
  return SumPowers(psi.terms, D / psi.Dr);
}

// The ECS dilute gas: eta* (15 R / 4 + f_int (cp0 - 5 R / 2)) / M, f_int per 1000 (McLinden,
// Klein and Perkins 2000, with eta in uPa s and M in g/mol).
double EcsDiluteConductivity(const HelmholtzFluid& fluid, const EcsConductivity& ecs, double eta0,
                             double T) {
  const double R = fluid.GasConstant();
  const double tau = fluid.ReducingTemperature() / T;
  // The ideal-gas isochoric heat capacity is -R tau^2 a_tt, and adding R gives cp0. The second
  // derivative in tau does not depend on density, so any positive delta would serve.
  const double cp0 = R - R * tau * tau * fluid.IdealGas(tau, 1).a_tt;
  // For the R152a fallback at 250 K this is 1e3 * (0.000666473 + 1.83579e-06 * 250) = 1.125.
  const double fInt = 1e3 * SumPowers(ecs.fInt, T);
  // The molar mass is converted to kg/mol to match eta0 in Pa s. A gas with cp0 = 5 R / 2 has no
  // internal contribution, and only the 15 R / 4 term remains.
  return eta0 / (fluid.MolarMass() * 1e-3) * (3.75 * R + fInt * (cp0 - 2.5 * R));
}

// A fluid's residual terms through ECS on the reference its parameters name.
Error EcsResiduals(const FluidModel& model, std::string_view referenceFile, double T, double D,
                   double& etaResidual, double& tcxResidual) {
  ReferenceTransport reference;
  if (Error error = LoadReferenceTransport(referenceFile, reference)) return error;
  ConformalScaling scaling;
  if (Error error = SolveShapeFactors(*model.fluid, *reference.fluid, T, D, scaling.shape))
    return error;
  scaling.molarMass = model.fluid->MolarMass();
  // Either psi is 1 when the model's record does not describe that property by ECS on this
  // reference. Both residuals are computed regardless, and the caller drops the one it does not
  // need.
  scaling.psiViscosity = ViscosityPsiOf(model, referenceFile, D);
  scaling.psiConductivity = ConductivityPsiOf(model, referenceFile, D);
  etaResidual = EcsResidualViscosity(reference, scaling, T, D);
  tcxResidual = EcsResidualConductivity(reference, scaling, T, D);
  return {};
}

// The fluid's own correlation, or its ECS fallback at densities the correlation does not reach.
Error OwnResidualViscosity(const FluidModel& model, const ViscosityCorrelation& own, double T,
                           double D, double& etaResidual) {
  const CorrelationFallback* fallback = FindCorrelationFallback(model.data->name);
  if (!fallback || D <= fallback->viscosityFromDensity) {
    etaResidual = ResidualViscosity(own, T, D);
    return {};
  }
  // Same equation of state, but with the fallback's record, so that the psi lookups find the ECS
  // parameters instead of the fluid's own correlation.
  const FluidModel ecsModel{model.fluid, &fallback->ecs};
  double etaEcs = 0, unused = 0;
  const auto& ecs = std::get<EcsViscosity>(fallback->ecs.viscosity);
  if (Error error = EcsResiduals(ecsModel, ecs.referenceFluid, T, D, etaEcs, unused)) return error;
  // For R152a the blend runs from 15.3 to 15.7 mol/L: at 15.4 mol/L w = 0.25, three parts
  // correlation to one part ECS.
  const double w = (D - fallback->viscosityFromDensity) /
                   (fallback->viscosityToDensity - fallback->viscosityFromDensity);
  // From w = 1 on the correlation is not evaluated at all, which keeps its pole at higher density
  // out of the result.
  etaResidual = w >= 1 ? etaEcs : (1 - w) * ResidualViscosity(own, T, D) + w * etaEcs;
  return {};
}

}  // namespace

// The model keeps the address of the fluid, so the fluid must outlive it.
Error FindFluidModel(const HelmholtzFluid& fluid, FluidModel& out) {
  out.fluid = &fluid;
  out.data = FindFluidTransport(fluid.Name());
  if (!out.data)
    return {kBadFluidFile, "the fluid library has no transport properties of " + fluid.Name()};
  return {};
}

Error CheckTransportState(const HelmholtzFluid& fluid, double T, double D) {
  if (Error error = CheckTemperature(fluid, T)) return error;
  // The correlations reach a little above the densest liquid they were fitted to.
  constexpr double kTransportAllowance = 1.25;
  // Zero density is accepted as the dilute-gas limit; NaN and infinity are refused by the first
  // test.
  if (!std::isfinite(D) || D < 0 || D > MaximumDensity(fluid, kTransportAllowance))
    return {kOutOfRange, "density " + MessageNumber(D) + " mol/L is outside the range of " +
                             fluid.Name() + " for transport properties"};
  return {};
}

double DiluteViscosityOf(const FluidModel& model, double T) {
  if (const auto* own = std::get_if<ViscosityCorrelation>(&model.data->viscosity))
    return DiluteGasViscosity(own->dilute, T);
  const auto& ecs = std::get<EcsViscosity>(model.data->viscosity);
  // An ECS record has no collision-integral terms of its own; the flag with an empty list selects
  // Neufeld's integral, as in the R125 record.
  const DiluteViscosity chapmanEnskog{
      ChapmanEnskogPrefactor(model.fluid->MolarMass(), ecs.sigmaNm), ecs.epsilonOverK, true, {}};
  return DiluteGasViscosity(chapmanEnskog, T);
}

double DiluteConductivityOf(const FluidModel& model, double T) {
  if (const auto* own = std::get_if<ConductivityCorrelation>(&model.data->conductivity)) {
    const CorrelationFallback* fallback = FindCorrelationFallback(model.data->name);
    if (!fallback || T >= fallback->conductivityFromTemperature)
      return DiluteGasConductivity(own->dilute, T);
    // The viscosity comes from the fluid's own record, not from the fallback's, because the
    // fallback's Eucken factor was fitted together with it.
    const double eucken =
        EcsDiluteConductivity(*model.fluid, std::get<EcsConductivity>(fallback->ecs.conductivity),
                              DiluteViscosityOf(model, T), T);
    // The weight grows as the temperature falls: for R152a it is 0 at 250 K, 0.5 at 240 K and 1 at
    // 230 K and below.
    const double w = (fallback->conductivityFromTemperature - T) /
                     (fallback->conductivityFromTemperature - fallback->conductivityToTemperature);
    return w >= 1 ? eucken : (1 - w) * DiluteGasConductivity(own->dilute, T) + w * eucken;
  }
  return EcsDiluteConductivity(*model.fluid, std::get<EcsConductivity>(model.data->conductivity),
                               DiluteViscosityOf(model, T), T);
}

// The reference is compared by its file name, as written in the ECS parameters. Without a match
// the result is 1, which leaves the conformal density unchanged.
double ViscosityPsiOf(const FluidModel& model, std::string_view reference, double D) {
  const auto* ecs = std::get_if<EcsViscosity>(&model.data->viscosity);
  return ecs && ecs->referenceFluid == reference ? Psi(ecs->psi, D) : 1;
}

double ConductivityPsiOf(const FluidModel& model, std::string_view reference, double D) {
  const auto* ecs = std::get_if<EcsConductivity>(&model.data->conductivity);
  return ecs && ecs->referenceFluid == reference ? Psi(ecs->psi, D) : 1;
}

}  // namespace fluidlib

namespace fluidlib {

// The two properties may be of different kinds: R1234yf takes its viscosity from ECS on R134a and
// its conductivity from its own correlation. After an error the outputs may be partly written and
// must not be used.
Error ResidualsOf(const FluidModel& model, double T, double D, double& etaResidual,
                  double& tcxResidual) {
  const FluidTransport& data = *model.data;
  const auto* ownViscosity = std::get_if<ViscosityCorrelation>(&data.viscosity);
  const auto* ownConductivity = std::get_if<ConductivityCorrelation>(&data.conductivity);
  if (ownViscosity) {
    if (Error error = OwnResidualViscosity(model, *ownViscosity, T, D, etaResidual)) return error;
  }
  if (ownConductivity)
    tcxResidual = BackgroundConductivity(ownConductivity->residual, T, D, model.fluid->MolarMass());

  // ECS fluids: one conformal state serves both properties when both name one reference.
  const auto* ecsViscosity = std::get_if<EcsViscosity>(&data.viscosity);
  const auto* ecsConductivity = std::get_if<EcsConductivity>(&data.conductivity);
  const bool shared = ecsViscosity && ecsConductivity &&
                      ecsConductivity->referenceFluid == ecsViscosity->referenceFluid;
  double etaEcs = 0, tcxEcs = 0;
  if (ecsViscosity) {
    if (Error error = EcsResiduals(model, ecsViscosity->referenceFluid, T, D, etaEcs, tcxEcs))
      return error;
    etaResidual = etaEcs;
    // When the conductivity has its own correlation or another reference, the value that came with
    // the viscosity is dropped, so it cannot overwrite the right one.
    if (shared) tcxResidual = tcxEcs;
  }
  // Reached when the viscosity has its own correlation or names another reference; the
  // conductivity then needs a conformal state of its own, and the viscosity from this call is
  // discarded.
  if (ecsConductivity && !shared)
    return EcsResiduals(model, ecsConductivity->referenceFluid, T, D, etaEcs, tcxResidual);
  return {};
}

// Both kinds of conductivity record carry these parameters. The result refers into the model's
// record and is valid only as long as that record.
const CriticalEnhancement& CriticalEnhancementOf(const FluidModel& model) {
  if (const auto* own = std::get_if<ConductivityCorrelation>(&model.data->conductivity))
    return own->critical;
  return std::get<EcsConductivity>(model.data->conductivity).critical;
}

}  // namespace fluidlib
