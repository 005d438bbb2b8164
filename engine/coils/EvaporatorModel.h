// Rating of the evaporator of the single or lower refrigerant loop, by cabinet type: a fan
// coil, a fan coil with a specified air side, or the cold-wall tubing of cabinet types 2 and 8.
#pragma once

#include "engine/coils/EvaporatorModelBase.h"

class CEvaporatorModel : public CEvaporatorModelBase {
 public:
  // section 0 (low-temperature compartment air) or 1 (medium); tEvap K, pSuction kPa,
  // molarFlow kmol/h. Returns 0 or a CoilResult code.
  int Solve(int section, double tEvap, double pSuction, double molarFlow);

  // Effective panel area, tube length and heat of the cold wall of cabinet type 2 / type 8
  // into the application object; 1 when every panel is valid, 0 when a panel's effectiveness
  // exceeds 1.
  int InteriorCoilColdWall(double tEvap);
  int MilkCoolerColdWall(double tEvap);
};
