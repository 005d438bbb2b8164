// Rating of the condenser coil of the upper refrigerant loop of a dual-loop cycle.
#pragma once

#include "engine/coils/CondenserModelBase.h"

class CCondenserModelFF : public CCondenserModelBase {
 public:
  // As CCondenserModel::Solve, with the upper-section inputs and the FF result fields.
  int Solve(int loop, double tCond, double pCond, double molarFlow);
};
