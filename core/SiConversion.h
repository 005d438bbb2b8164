// From the inch-pound (or already SI) input text to the engine's SI unit.
#pragma once

enum class SiConversion {
  kNone,               // parsed as it stands
  kInchToM,            // x 0.0254
  kInchToMm,           // x 25.4
  kResistivity,        // hr-ft2-F/Btu-in to m-K/W, x 6.93
  kInchToCm,           // x 2.54
  kConductivity,       // Btu/hr-ft-F to W/m-K, / 0.5777893
  kFinPitch,           // fins per inch to fin pitch in mm, 25.4 / x
  kTempDifference,     // F difference to K difference, x 5/9
  kArea,               // ft2 to m2, / 10.76391
  kHeatLeakPerLength,  // Btu/hr-ft-F to W/m-K, x 1.7307
  kUValue,             // Btu/hr-ft2-F to W/m2-K, / 0.176228
  kAirFlow,            // cfm to L/s, x 0.4719
  kTemperature,        // F to K, x 5/9 + 255.37
  kPressure,           // psi to kPa, x 6.894757
  kHeatFlow,           // Btu/hr to W, x 0.2930712104427134
  kVolume,             // ft3 to m3, x 0.001 / 0.035315
  kCelsius,            // C to K, + 273.15
};

// The SI value of a parsed input number; a result that is not finite (a zero or negative
// fin count, an overflowing text) gives 0 like an unreadable text.
double ToSi(SiConversion conversion, double value);
