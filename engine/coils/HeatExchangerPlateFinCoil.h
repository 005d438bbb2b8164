// Outside surface of a plate-fin-and-tube coil, inch-pound units (ft, ft3/h, lb): areas, the
// free-flow passage, the Reynolds numbers of the fin correlations and the fin efficiency.
#pragma once

#include "engine/coils/HeatExchangerAir.h"
#include "engine/coils/HeatExchangerCorrelations.h"

struct PlateFinCoil {
  int tubesNormal = 0;  // across the air flow
  int rows = 0;         // along the air flow
  double tubeOD = 0;
  double pitchNormal = 0;
  double pitchAlong = 0;
  double rowWidth = 0;
  double finnedWidth = 0;
  double finPitch = 0;
  double finThickness = 0;
  double waveDepth = 0;
  double airVolumeFlow = 0;  // ft3/h
};

struct PlateFinSurface {
  double minFlowArea = 0;
  double tubeArea = 0;
  double finArea = 0;
  PlateFinInputs factors;  // without the slit and herringbone values
};

// False when the fins and tubes leave no free flow area. `pi` is the value of pi the model
// works with.
bool PlateFinSurfaceOf(const PlateFinCoil& coil, const AirProperties& air, double pi,
                       PlateFinSurface& out);

// Fin efficiency of a plate fin around its tube, radius half the tube-pitch diagonal.
double PlateFinEfficiency(double hOut, double finConductivity, const PlateFinCoil& coil);
