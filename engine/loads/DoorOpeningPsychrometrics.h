#pragma once

// Moist-air helpers of the door-opening model, in F, psia and lb/ft3.

// Saturation pressure of water vapour over the range of room and cabinet air (psia).
double WaterVaporPressure(double tF);

// Density of saturated water vapour (lb/ft3).
double SatVaporDensity(double tF);

// Humidity ratio (lb water per lb dry air) at relative humidity phi (0 to 1), sea-level pressure.
double HumidityRatio(double tF, double phi);
