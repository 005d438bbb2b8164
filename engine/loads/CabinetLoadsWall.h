#pragma once

// Conduction through one insulated wall: outer film and skin, insulation, inner skin and film.
// Degenerate geometry (no area, no path) gives no conductance instead of a NaN.

// Surface conductance of a skin of the given thickness and conductivity in series with an air
// film of the given resistance (W/m2-K).
double SkinFilmConductance(double thickness, double conductivity, double filmResistance);

// Area resistance of insulation with its edge term: thickness x resistivity over the inner area
// plus edge term x thickness, i.e. 1 / ((innerArea / thickness + edge) / resistivity) (K/W).
double InsulationResistance(double innerArea, double thickness, double resistivity, double edge);

// Overall conductance (W/K) of outer surface, insulation and inner surface in series.
double WallConductance(double outerArea, double hOuter, double insulationResistance,
                       double innerArea, double hInner);
