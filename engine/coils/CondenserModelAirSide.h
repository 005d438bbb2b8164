// Air-side conductance and refrigerant-tube geometry of a condenser coil, inch-pound units.
#pragma once

#include "engine/coils/CondenserModelDesign.h"
#include "engine/coils/HeatExchangerAir.h"

struct CondenserCoilGeometry {
  double areaEff = 0;    // effective air-side area, ft2
  double totalArea = 0;  // fin (or wire) plus tube area, ft2
  double uaOut = 0;      // air-side conductance incl. radiation, Btu/(h F)
  double finEfficiency = 0;
  double tubeLength = 0;      // total tube length, ft
  double straightLength = 0;  // tube length between return bends, ft
  double insideDiameter = 0;  // ft
  double wallPerLength = 0;   // tube-wall conductance per length, Btu/(h ft F)
  int circuits = 1;           // parallel refrigerant circuits sharing the flow
  int channels = 1;           // parallel channels of one microchannel tube
  bool microchannel = false;
  double colburn = 0;  // air-side j and friction factors of the last rating
  double friction = 0;
};

// Returns 0, or COIL_COND_DATA_FAULT when an input the air-side branch needs is 0 (or the
// coil leaves no free flow area).
int CondenserAirSideOf(const CondenserDesign& d, const AirProperties& air, double hRad,
                       CondenserCoilGeometry& out);
