#include "Transport.h"

#include <cmath>

#include "ErrorCodes.h"
#include "TransportConductivity.h"
#include "TransportFluid.h"
#include "TransportViscosity.h"

namespace fluidlib {
namespace {

constexpr double kMicro = 1e6;

Error CheckResult(const HelmholtzFluid& fluid, double eta, double tcx) {
  if (!std::isfinite(eta) || !std::isfinite(tcx) || eta <= 0 || tcx <= 0)
    return {kOutOfRange,
            "the transport correlations of " + fluid.Name() + " give no valid value at this state"};
  return {};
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
  scaling.psiViscosity = ViscosityPsiOf(model, referenceFile, D);
  scaling.psiConductivity = ConductivityPsiOf(model, referenceFile, D);
  etaResidual = EcsResidualViscosity(reference, scaling, T, D);
  tcxResidual = EcsResidualConductivity(reference, scaling, T, D);
  return {};
}

}  // namespace

Error PureFluidTransport(const HelmholtzFluid& fluid, double T, double D, double& eta,
                         double& tcx) {
  FluidModel model;
  if (Error error = FindFluidModel(fluid, model)) return error;
  if (Error error = CheckTransportState(fluid, T, D)) return error;
  const FluidTransport& data = *model.data;

  double etaResidual = 0, tcxResidual = 0;
  const auto* ownViscosity = std::get_if<ViscosityCorrelation>(&data.viscosity);
  const auto* ownConductivity = std::get_if<ConductivityCorrelation>(&data.conductivity);
  if (ownViscosity) etaResidual = ResidualViscosity(*ownViscosity, T, D);
  if (ownConductivity)
    tcxResidual = BackgroundConductivity(ownConductivity->residual, T, D, fluid.MolarMass());
  // ECS fluids: one conformal state serves both properties when both name one reference.
  const auto* ecsViscosity = std::get_if<EcsViscosity>(&data.viscosity);
  const auto* ecsConductivity = std::get_if<EcsConductivity>(&data.conductivity);
  double etaEcs = 0, tcxEcs = 0;
  if (ecsViscosity) {
    if (Error error = EcsResiduals(model, ecsViscosity->referenceFluid, T, D, etaEcs, tcxEcs))
      return error;
    etaResidual = etaEcs;
    if (ecsConductivity && ecsConductivity->referenceFluid == ecsViscosity->referenceFluid)
      tcxResidual = tcxEcs;
  }
  if (ecsConductivity &&
      !(ecsViscosity && ecsConductivity->referenceFluid == ecsViscosity->referenceFluid)) {
    if (Error error =
            EcsResiduals(model, ecsConductivity->referenceFluid, T, D, etaEcs, tcxResidual))
      return error;
  }

  const double viscosity = DiluteViscosityOf(model, T) + etaResidual;
  const CriticalEnhancement& critical =
      ownConductivity ? ownConductivity->critical : ecsConductivity->critical;
  const double conductivity = DiluteConductivityOf(model, T) + tcxResidual +
                              CriticalConductivity(critical, fluid, T, D, viscosity);
  if (Error error = CheckResult(fluid, viscosity, conductivity)) return error;
  eta = viscosity * kMicro;
  tcx = conductivity;
  return {};
}

}  // namespace fluidlib
