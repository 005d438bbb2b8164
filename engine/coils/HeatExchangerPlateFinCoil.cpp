/*
 * Turns coil dimensions and an air flow into areas and the inputs of the fin correlations, and
 * gives the fin efficiency once an outside film coefficient is known. The free-flow area comes
 * first because the mass flux, and with it each Reynolds number, divides by it.
 */
#include "engine/coils/HeatExchangerPlateFinCoil.h"

#include <cmath>

bool PlateFinSurfaceOf(const PlateFinCoil& c, const AirProperties& air, double pi,
                       PlateFinSurface& out) {
  out = PlateFinSurface{};
  const double nt = c.tubesNormal;
  const double n = c.rows;
  const double openFin = 1 - c.finThickness / c.finPitch;
  out.minFlowArea = c.finnedWidth * nt * (c.pitchNormal - c.tubeOD) * openFin;
  // The negated test also catches NaN; out then holds only the flow area.
  if (!(out.minFlowArea > 0)) return false;
  // Bare tube counts between the fins and over the ends that carry none.
  out.tubeArea = pi * c.tubeOD * nt * n * (c.finnedWidth * openFin + c.rowWidth - c.finnedWidth);
  out.finArea = 2 * (c.finnedWidth / c.finPitch) *
                (c.pitchNormal * c.pitchAlong - pi * c.tubeOD * c.tubeOD / 4) * nt * n;
  PlateFinInputs& f = out.factors;
  f.finThickness = c.finThickness;
  f.collarDiameter = c.tubeOD + 2 * c.finThickness;
  f.hydraulicDiameter = 4 * out.minFlowArea * n * c.pitchAlong / (out.finArea + out.tubeArea);
  const double gMax = air.density * c.airVolumeFlow / out.minFlowArea;
  f.re = gMax * f.collarDiameter / air.viscosity;
  f.re2s = 2 * (c.finPitch - c.finThickness) * gMax / air.viscosity;
  f.reWave = gMax * c.waveDepth / air.viscosity;
  f.pitchNormal = c.pitchNormal;
  f.pitchAlong = c.pitchAlong;
  f.finPitch = c.finPitch;
  f.rows = c.rows;
  f.depth = n * c.pitchAlong;
  f.finArea = out.finArea;
  f.tubeArea = out.tubeArea;
  f.tubeOD = c.tubeOD;
  return true;
}

double PlateFinEfficiency(double hOut, double finConductivity, const PlateFinCoil& c) {
  const double radius =
      0.5 * std::sqrt(c.pitchNormal * c.pitchNormal + c.pitchAlong * c.pitchAlong);
  const double mr = radius * std::sqrt(2 * hOut / (finConductivity * c.finThickness));
  // At mr = 1 the efficiency is 0.76; hOut must be above 0, or this becomes 0 / 0.
  return std::tanh(mr) / mr;
}
