// Rating of the fan-coil evaporator of the upper refrigerant loop of a dual-loop cycle.
#pragma once

#include "engine/coils/EvaporatorModelBase.h"

class CEvaporatorModelFF : public CEvaporatorModelBase {
 public:
  // As CEvaporatorModel::Solve for the upper section; `section` is not used.
  int Solve(int section, double tEvap, double pSuction, double molarFlow);
};
