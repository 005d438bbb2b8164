// Air-side correlations of the condenser and evaporator coils. Inch-pound inputs as the
// models compute them; the results are dimensionless.
#pragma once

#include "core/CoilTypes.h"

// Geometry and flow of a plate-fin-and-tube coil for FinFactors.
struct PlateFinInputs {
  double finThickness = 0;  // deltaF
  double re = 0;            // Reynolds number on the collar diameter
  double pitchNormal = 0;   // Pt, across the air flow
  double pitchAlong = 0;    // Pl, along the air flow
  double finPitch = 0;      // Fp
  double hydraulicDiameter = 0;
  int rows = 0;         // N, tube rows along the flow
  double tanTheta = 0;  // herringbone wave slope
  double depth = 0;     // coil depth along the flow (smooth wavy)
  double collarDiameter = 0;
  double finArea = 0;
  double tubeArea = 0;
  double re2s = 0;    // Reynolds number on twice the fin spacing (smooth wavy)
  double reWave = 0;  // Reynolds number on the wave depth (smooth wavy)
  double slitWidth = 0;
  double slitHeight = 0;
  int slitsPerRow = 0;
  double tubeOD = 0;  // passed along, not used
};

// Nusselt number of a tube or wire in cross flow.
double CylinderNusselt(double re, double pr);

// Colburn j and Fanning f of the plate fin of CondenserFinType `fin`; any other code leaves both
// as they are.
void PlateFinFactors(int fin, const PlateFinInputs& in, double* j, double* f);

// Colburn j of the fin of EvapFinType `code`; any other code leaves j as it is.
void EvaporatorFinFactors(int code, const PlateFinInputs& in, double* j);

// Louver-fin geometry of a microchannel coil, all lengths in one unit.
struct LouverFinInputs {
  double reLouver = 0;  // Reynolds number on the louver pitch
  double angleDeg = 0;
  double louverPitch = 0;
  double finPitch = 0;
  double finHeight = 0;
  double finDepth = 0;
  double louverLength = 0;
  double tubePitch = 0;
  double finThickness = 0;
};

// Colburn j of a louver fin.
double LouverFinColburn(const LouverFinInputs& in);

// Air-side friction factor of a louver fin from its angle and proportions.
double LouverFinFriction(const LouverFinInputs& in);
