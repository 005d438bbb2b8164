#pragma once

// What the cycle solver takes from the cabinet heat-load model before a run.
// Every field is named so that no caller copies a block of the load model by extent.
// Fields a cabinet type does not set are 0; nothing else of the load model reaches the solver.
struct CabinetLoadHandOver {
  // Inner wall areas that limit the cold-wall areas (m2).
  double areaBack = 0.0;   // inner back wall (types 1-4, 6, 7 and the milk cooler)
  double areaFront = 0.0;  // inner front wall below the door (milk cooler only)
  double areaSides = 0.0;  // inner side walls, both sides together
  double areaTop = 0.0;    // inner top (types 1-4, 6, 7)

  // Loads of the single or lower section [0] and of the upper section [1] (W).
  double loadTotal = 0.0;       // total constant load of the single or lower section
  double loadUpper = 0.0;       // total constant load of the upper section (over / under model)
  double doorFrost = 0.0;       // open-door frost load, single or lower section
  double doorFrostUpper = 0.0;  // open-door frost load, upper section

  // Heaters (W).
  double defrostPower = 0.0;  // average electric defrost power
  // Electric anti-sweat heat released in the single or lower section, and in the upper section.
  double elecAntiSweatHeat = 0.0;
  double elecAntiSweatHeatUpper = 0.0;
  // Vapor-line anti-sweat heat released in each section while the compressor runs.
  double vaporAntiSweatHeat = 0.0;
  double vaporAntiSweatHeatUpper = 0.0;

  // Fractions of time a door stands open (0 to 1), for the evaporator fans.
  double doorOpenFraction = 0.0;       // single or lower section
  double doorOpenFractionUpper = 0.0;  // upper section
};
