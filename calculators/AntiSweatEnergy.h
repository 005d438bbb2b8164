// Electric anti-sweat energy of a cabinet's door or drawer openings (W), from the heat per
// foot of opening edge and the openings' sizes in inches.
#pragma once

struct OpeningGroup {
  double height = 0.0;         // in
  double width = 0.0;          // in
  double heatPerLength = 0.0;  // W/ft
};

struct AntiSweatEnergyInputs {
  int cabinetType = 0;
  OpeningGroup full;
  OpeningGroup half;
  OpeningGroup overCompressor;
  int fullDoors = 0;
  int halfDoors = 0;
  int doorUnitsLower = 0;  // over / under model
  int doorUnitsUpper = 0;
};

struct AntiSweatEnergy {
  double lower = 0.0;  // the cabinet's total, or the lower cabinet's
  double upper = 0.0;  // the upper cabinet's (over / under model only)
};

// Heat of one group: heat per length x perimeter x openings.
double OpeningGroupEnergy(const OpeningGroup& g, int openings);
AntiSweatEnergy EstimateAntiSweatEnergy(const AntiSweatEnergyInputs& in);
