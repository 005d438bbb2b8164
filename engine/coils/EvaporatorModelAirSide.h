// Air side and tube geometry of a fan-coil evaporator (finned or with a specified air side),
// inch-pound units.
#pragma once

#include "engine/coils/EvaporatorModelDesign.h"
#include "engine/coils/HeatExchangerAir.h"

struct EvaporatorCoilGeometry {
  double areaEff = 0;    // effective air-side area, ft2
  double totalArea = 0;  // air-side area for the solver, m2
  double uaOut = 0;      // air-side conductance incl. radiation, Btu/(h F)
  double finEfficiency = 0;
  double tubeLength = 0;        // total tube length, ft
  double straightLength = 0;    // tube length between bends, ft
  double outsideDiameter = 0;   // ft
  double wallThickness = 0;     // ft
  double wallConductivity = 0;  // Btu/(h ft F)
  int circuits = 1;
  double colburn = 0;
};

// Returns 0, or COIL_EVAP_DATA_FAULT when a required input is 0 or the fins close the coil.
int EvaporatorFanCoilOf(const EvaporatorDesign& d, const AirProperties& air, double hRad,
                        EvaporatorCoilGeometry& out);
