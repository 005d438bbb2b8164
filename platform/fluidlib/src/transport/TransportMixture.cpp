// Mixtures by extended corresponding states on R134a (Klein, McLinden and Laesecke 1997;
// McLinden, Klein and Perkins 2000): van der Waals one-fluid mixing of the components' shape
// factors (Ely and Hanley 1981), the dilute gas by Wilke's rule (viscosity) and the
// Wassiljewa equation with the Mason-Saxena coefficients (conductivity). A component without
// ECS parameters on R134a gets, at each dense state, the density shape factor with which the
// model reproduces that component's own correlation when pure.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <tuple>

#include "ErrorCodes.h"
#include "MessageNumber.h"
#include "purefluid/PureFlashStates.h"
#include "transport/Transport.h"
#include "transport/TransportBlends.h"
#include "transport/TransportConductivity.h"
#include "transport/TransportFluid.h"
#include "transport/TransportRoot.h"
#include "transport/TransportViscosity.h"

namespace fluidlib {
namespace {

constexpr std::string_view kMixtureReference = "R134a";

struct Component {
  FluidModel model;
  double x = 0, M = 0, eta0 = 0, tcx0 = 0, psiEta = 1, psiTcx = 1;
  ShapeFactors shape;
};

// Wilke's interaction coefficient of components i and j.
double Phi(const Component& i, const Component& j) {
  const double a = 1 + std::sqrt(i.eta0 / j.eta0) * std::pow(j.M / i.M, 0.25);
  return a * a / std::sqrt(8 * (1 + i.M / j.M));
}

double DiluteMixture(const std::vector<Component>& c, double Component::*property) {
  double sum = 0;
  for (const Component& i : c) {
    double denominator = 0;
    for (const Component& j : c) denominator += j.x * Phi(i, j);
    sum += i.x * (i.*property) / denominator;
  }
  return sum;
}

// h_x = sum x_i x_j h_ij, f_x h_x = sum x_i x_j f_ij h_ij,
// M_x^1/2 f_x^1/2 h_x^4/3 = sum x_i x_j (M_ij f_ij)^1/2 h_ij^4/3.
ConformalScaling MixScaling(const std::vector<Component>& c) {
  double h = 0, fh = 0, mass = 0;
  for (const Component& i : c) {
    for (const Component& j : c) {
      const double hij = std::pow((std::cbrt(i.shape.h) + std::cbrt(j.shape.h)) / 2, 3);
      const double fij = std::sqrt(i.shape.f * j.shape.f);
      const double Mij = 2 * i.M * j.M / (i.M + j.M);
      h += i.x * j.x * hij;
      fh += i.x * j.x * fij * hij;
      mass += i.x * j.x * std::sqrt(Mij * fij) * std::pow(hij, 4.0 / 3.0);
    }
  }
  ConformalScaling s;
  s.shape.h = h;
  s.shape.f = fh / h;
  const double root = mass / (std::sqrt(s.shape.f) * std::pow(h, 4.0 / 3.0));
  s.molarMass = root * root;
  for (const Component& i : c) {
    s.psiViscosity += i.x * (i.psiEta - 1);
    s.psiConductivity += i.x * (i.psiTcx - 1);
  }
  return s;
}

// Below half the component's critical density its residuals are too small to fix a shape
// factor; between half and all of it the matched factor fades in.
constexpr double kMatchingFromDensity = 0.5;
constexpr int kMaxIterations = 100;

// The psi with which the one-fluid model of the pure component gives the residual of its own
// model: the residual rises with density (and without bound towards the reference's close
// packing), so a bracket grows from psi = 1 in small steps; then regula falsi (Illinois).
Error MatchPsi(const ReferenceTransport& reference, const Component& k, double T, double D,
               bool viscosity, double target, double& psi) {
  const auto mismatch = [&](double candidate, double& value) {
    ConformalScaling s{k.shape, k.M, candidate, candidate};
    value = (viscosity ? EcsResidualViscosity(reference, s, T, D)
                       : EcsResidualConductivity(reference, s, T, D)) -
            target;
    return std::isfinite(value);
  };
  double lo = 1 / 1.05, hi = 1.05, gLo = 0, gHi = 0;
  bool valid = mismatch(lo, gLo) && mismatch(hi, gHi);
  for (int i = 0; valid && i < kMaxIterations && gLo >= 0 && lo > 0.3; ++i)
    valid = mismatch(lo /= 1.05, gLo);
  for (int i = 0; valid && i < kMaxIterations && gHi <= 0 && hi < 3; ++i)
    valid = mismatch(hi *= 1.05, gHi);
  if (valid && gLo < 0 && gHi > 0 &&
      BracketedRoot(mismatch, lo, gLo, hi, gHi, 1e-10 * std::abs(target), 1e-12, kMaxIterations,
                    psi))
    return {};
  return {kNoConvergence, "no density shape factor on " + reference.fluid->Name() + " reproduces " +
                              k.model.fluid->Name() + " at " + MessageNumber(T) + " K and " +
                              MessageNumber(D) + " mol/L"};
}

// The component's psi of both properties on the mixture's reference.
Error ComponentPsi(const ReferenceTransport& reference, Component& k, double T, double D) {
  k.psiEta = ViscosityPsiOf(k.model, kMixtureReference, D);
  k.psiTcx = ConductivityPsiOf(k.model, kMixtureReference, D);
  const auto* ecsEta = std::get_if<EcsViscosity>(&k.model.data->viscosity);
  const auto* ecsTcx = std::get_if<EcsConductivity>(&k.model.data->conductivity);
  const bool matchEta = !(ecsEta && ecsEta->referenceFluid == kMixtureReference);
  const bool matchTcx = !(ecsTcx && ecsTcx->referenceFluid == kMixtureReference);
  const double weight = std::clamp(
      (D / k.model.fluid->CriticalDensity() - kMatchingFromDensity) / (1 - kMatchingFromDensity),
      0.0, 1.0);
  if (k.model.fluid->Name() == reference.fluid->Name() || weight == 0 || !(matchEta || matchTcx))
    return {};
  double etaResidual = 0, tcxResidual = 0;
  if (Error error = ResidualsOf(k.model, T, D, etaResidual, tcxResidual)) return error;
  for (const auto& [match, viscosity, target, psi] :
       {std::tuple{matchEta, true, etaResidual, &k.psiEta},
        std::tuple{matchTcx, false, tcxResidual, &k.psiTcx}}) {
    if (!match) continue;
    double matched = 1;
    if (Error error = MatchPsi(reference, k, T, D, viscosity, target, matched)) {
      if (weight == 1) return error;
      matched = 1;  // in the fade-in the published default serves
    }
    *psi = 1 + weight * (matched - 1);
  }
  return {};
}

Error CheckMixtureState(const std::vector<Component>& c, double T, double D) {
  for (const Component& i : c)
    if (Error error = CheckTemperature(*i.model.fluid, T)) return error;
  const bool dense = std::ranges::all_of(c, [&](const Component& i) {
    return static_cast<bool>(CheckTransportState(*i.model.fluid, T, D));
  });
  if (!std::isfinite(D) || D < 0 || dense)
    return {kOutOfRange, "density " + MessageNumber(D) +
                             " mol/L is outside the range of the mixture for transport properties"};
  return {};
}

// Pa s in, uPa s out.
Error CheckMixtureResult(double viscosity, double conductivity, double& eta, double& tcx) {
  if (!std::isfinite(viscosity) || !std::isfinite(conductivity) || viscosity <= 0 ||
      conductivity <= 0)
    return {kOutOfRange, "the mixture's transport model gives no valid value at this state"};
  eta = viscosity * 1e6;
  tcx = conductivity;
  return {};
}

}  // namespace

Error MixtureTransport(const std::vector<std::shared_ptr<const HelmholtzFluid>>& components,
                       const Composition& z, double T, double D, double& eta, double& tcx) {
  const double total = std::accumulate(z.begin(), z.begin() + components.size(), 0.0);
  if (components.empty() || components.size() > z.size() || !(total > 0))
    return {kBadArgument, "a mixture needs components and a composition"};
  ReferenceTransport reference;
  if (Error error = LoadReferenceTransport(kMixtureReference, reference)) return error;

  // Components of zero fraction take no part: the mixture's state may lie outside theirs.
  std::vector<Component> c;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (z[i] < 0) return {kBadArgument, "a mole fraction is negative"};
    if (z[i] == 0) continue;
    Component& k = c.emplace_back();
    if (Error error = FindFluidModel(*components[i], k.model)) return error;
    k.x = z[i] / total;
    k.M = components[i]->MolarMass();
  }
  if (Error error = CheckMixtureState(c, T, D)) return error;
  if (const BlendTransport* blend = FindBlendTransport(components, z)) {
    double viscosity = 0, conductivity = 0;
    EvaluateBlendTransport(*blend, T, D, viscosity, conductivity);
    return CheckMixtureResult(viscosity, conductivity, eta, tcx);
  }
  for (Component& k : c) {
    k.eta0 = DiluteViscosityOf(k.model, T);
    k.tcx0 = DiluteConductivityOf(k.model, T);
    if (Error error = SolveShapeFactors(*k.model.fluid, *reference.fluid, T, D, k.shape))
      return error;
    if (Error error = ComponentPsi(reference, k, T, D)) return error;
  }

  const ConformalScaling scaling = MixScaling(c);
  const double viscosity =
      DiluteMixture(c, &Component::eta0) + EcsResidualViscosity(reference, scaling, T, D);

  // The critical enhancement of the one fluid: the reference's at the conformal state.
  const double T0 = T / scaling.shape.f, D0 = D * scaling.shape.h;
  const double referenceViscosity = DiluteGasViscosity(reference.viscosity->dilute, T0) +
                                    ResidualViscosity(*reference.viscosity, T0, D0);
  const double critical = CriticalConductivity(reference.conductivity->critical, *reference.fluid,
                                               T0, D0, referenceViscosity) *
                          ConductivityScale(reference, scaling);
  const double conductivity = DiluteMixture(c, &Component::tcx0) +
                              EcsResidualConductivity(reference, scaling, T, D) + critical;
  return CheckMixtureResult(viscosity, conductivity, eta, tcx);
}

}  // namespace fluidlib
