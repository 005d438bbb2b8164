#include "Transport.h"

#include <cmath>

#include "ErrorCodes.h"
#include "TransportConductivity.h"
#include "TransportFluid.h"

namespace fluidlib {
namespace {

constexpr double kMicro = 1e6;

Error CheckResult(const HelmholtzFluid& fluid, double eta, double tcx) {
  if (!std::isfinite(eta) || !std::isfinite(tcx) || eta <= 0 || tcx <= 0)
    return {kOutOfRange,
            "the transport correlations of " + fluid.Name() + " give no valid value at this state"};
  return {};
}

}  // namespace

Error PureFluidTransport(const HelmholtzFluid& fluid, double T, double D, double& eta,
                         double& tcx) {
  FluidModel model;
  if (Error error = FindFluidModel(fluid, model)) return error;
  if (Error error = CheckTransportState(fluid, T, D)) return error;
  double etaResidual = 0, tcxResidual = 0;
  if (Error error = ResidualsOf(model, T, D, etaResidual, tcxResidual)) return error;

  const double viscosity = DiluteViscosityOf(model, T) + etaResidual;
  const double conductivity =
      DiluteConductivityOf(model, T) + tcxResidual +
      CriticalConductivity(CriticalEnhancementOf(model), fluid, T, D, viscosity);
  if (Error error = CheckResult(fluid, viscosity, conductivity)) return error;
  eta = viscosity * kMicro;
  tcx = conductivity;
  return {};
}

}  // namespace fluidlib
