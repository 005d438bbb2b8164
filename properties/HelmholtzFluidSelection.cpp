// The selected fluid of the own equation of state, its loading and its failure record.
#include "properties/Helmholtz.h"
#include "properties/HelmholtzState.h"

HelmholtzState& Helmholtz() {
  static HelmholtzState state;
  return state;
}

void HelmholtzFail(const std::string& message) {
  HelmholtzState& state = Helmholtz();
  if (!state.failed) state.error = message;
  state.failed = true;
}

bool HelmholtzHasError() {
  return Helmholtz().failed;
}

const std::string& HelmholtzLastError() {
  return Helmholtz().error;
}

void ClearHelmholtzError() {
  Helmholtz().failed = false;
  Helmholtz().error.clear();
}

void LoadHelmholtzFluid(int index) {
  HelmholtzState& state = Helmholtz();
  state.index = index;
  state.saturation = {};
  if (const HelmholtzTransportFits* transport = BuiltInTransportFits(index)) {
    state.transport = *transport;
    state.transportIndex = index;
  }
  const HelmholtzEquation* equation = BuiltInHelmholtzEquation(index);
  const HelmholtzSaturationFits* fits = BuiltInSaturationFits(index);
  // Other indices keep the data in force, but it is not theirs to compute with.
  state.hasEquation = equation != nullptr && fits != nullptr;
  if (state.hasEquation) {
    state.equation = *equation;
    state.fits = *fits;
  }
}

bool HelmholtzTransportAvailable() {
  const HelmholtzState& state = Helmholtz();
  return state.index >= 0 && state.transportIndex == state.index;
}

void TransportFits(double T, double* kVapour, double* kLiquid, double* muVapour, double* muLiquid) {
  const HelmholtzTransportFits& f = Helmholtz().transport;
  auto vapour = [T](const std::array<double, 3>& k) { return (k[0] * T + k[1]) * T + k[2]; };
  auto liquid = [T](const std::array<double, 3>& k) { return 1 / (k[0] + (k[1] + k[2] * T) * T); };
  *kVapour = vapour(f.kVapour);
  *kLiquid = liquid(f.kLiquid);
  *muVapour = vapour(f.muVapour);
  *muLiquid = liquid(f.muLiquid);
}
