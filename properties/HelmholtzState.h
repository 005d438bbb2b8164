// The process-wide data of the own equation of state: the selected fluid and the failure
// record. Shared by the routines of the own equation only.
#pragma once

#include <string>

#include "properties/HelmholtzFluidData.h"
#include "properties/HelmholtzSaturation.h"

struct HelmholtzState {
  HelmholtzEquation equation;
  HelmholtzSaturationFits fits;
  HelmholtzTransportFits transport;
  bool hasEquation = false;  // false before a fluid 0 to 5 is selected, and after R744 etc.
  int transportIndex = -1;   // the fluid whose transport fits are in force
  int index = -1;            // the index of the last LoadHelmholtzFluid
  HelmholtzSaturationMemory saturation;  // of the selected fluid
  bool failed = false;
  std::string error;
};

HelmholtzState& Helmholtz();

// Records a failure (the first message since the last clear is kept).
void HelmholtzFail(const std::string& message);
