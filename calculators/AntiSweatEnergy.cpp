#include "calculators/AntiSweatEnergy.h"

#include "core/CabinetTypes.h"

double OpeningGroupEnergy(const OpeningGroup& g, int openings) {
  // Perimeter in feet: 2 (h + w) / 12.
  return g.heatPerLength * (g.height + g.width) / 6.0 * openings;
}

AntiSweatEnergy EstimateAntiSweatEnergy(const AntiSweatEnergyInputs& in) {
  AntiSweatEnergy e;
  switch (in.cabinetType) {
    case CabinetType::baseModel:  // base model: the full doors and the opening over the compressor
      e.lower = OpeningGroupEnergy(in.full, in.fullDoors) +
                OpeningGroupEnergy(in.overCompressor, 1);
      break;
    case CabinetType::overUnder:
      e.lower = OpeningGroupEnergy(in.full, in.doorUnitsLower);
      e.upper = OpeningGroupEnergy(in.half, in.doorUnitsUpper);
      break;
    default:
      e.lower = OpeningGroupEnergy(in.full, in.fullDoors) + OpeningGroupEnergy(in.half, in.halfDoors);
      break;
  }
  return e;
}
