// Rating of the condenser coil of the single or lower refrigerant loop.
#pragma once

#include "engine/coils/CondenserModelBase.h"

class CCondenserModel : public CCondenserModelBase {
 public:
  // tCond K, pCond kPa, molarFlow kmol/h; `loop` is not used. Returns 0 or a CoilResult code;
  // the results go into the lower-loop condenser fields of the application object.
  int Solve(int loop, double tCond, double pCond, double molarFlow);
};
