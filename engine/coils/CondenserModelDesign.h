// The condenser inputs of one loop, gathered from the document so that one rating serves the
// lower and the upper loop. Units as the document holds them.
#pragma once

#include "core/CoilTypes.h"
#include "engine/coils/LoopSection.h"

// The air-side code of a coil whose air side the user specifies; the others' is their fin type.
inline constexpr int kUserAirSideCode = 98;

enum class CondenserAirSideKind { None, Wire, PlateFin, Microchannel, Specified };

struct CondenserDesign {
  int refrigIndex = 0;
  int config = 0;       // CondenserConfig
  int airSideCode = 0;  // fin type or 98
  CondenserAirSideKind airSide = CondenserAirSideKind::None;
  double airInK = 0;
  double airflowLps = 0;  // at the fan's speed
  // Tube and fin.
  int circuits = 0;
  int rowsAlongFlow = 0;
  int tubesNormal = 0;
  double tubeODMm = 0;
  double tubeWallMm = 0;
  double pitchAlongCm = 0;
  double pitchNormalCm = 0;
  double rowWidthCm = 0;
  double airFraction = 0;
  // Plate fin of the fin type.
  double finFraction = 0;
  double finPitchMm = 0;
  double finThicknessMm = 0;
  double finConductivitySi = 0;
  double waveDepthMm = 0;
  double slitHeightMm = 0;
  double slitWidthMm = 0;
  int slitsPerRow = 0;
  double boneDepthMm = 0;
  double boneHalfWaveMm = 0;
  // Wire and tube.
  int wireRowsW = 0;
  int wireRowsH = 0;
  int wireDirection = 0;
  int wireCount = 0;
  int wireOneSide = 0;
  double wireTubeODMm = 0;
  double wireTubeWallMm = 0;
  double wireTubeLengthCm = 0;
  double wirePitchWCm = 0;
  double wirePitchHCm = 0;
  double wireAirFraction = 0;
  double wireDiameterMm = 0;
  double wireConductivitySi = 0;
  double wireLengthCm = 0;
  // Microchannel with louver fins.
  int microPasses = 0;
  int microChannels = 0;
  int microTubes = 0;
  double microPassPitchCm = 0;
  double microHydraulicDiameterMm = 0;
  double microAirFraction = 0;
  double microCoreWidthCm = 0;
  double microTubePitchCm = 0;
  double microTubeWidthMm = 0;
  double microTubeHeightMm = 0;
  double louverAngle = 0;
  double louverFinPitchMm = 0;
  double louverFinThicknessMm = 0;
  double louverLengthMm = 0;
  double louverPitchMm = 0;
  double louverFinConductivitySi = 0;
  // Specified air side.
  double userAreaM2 = 0;
  double userUValueSi = 0;
  // Adjustment factors of the loop.
  double uaMult = 1;
  double dpMult = 1;

  bool operator==(const CondenserDesign&) const = default;
};

// What a loop's condenser reads besides its own fields, where the loops differ.
struct CondenserSection {
  LoopSection loop;
  // Static (0) and hot-wall (2) condensers: the lower loop leaves them unrated in the room air;
  // the upper loop rates every configuration but tube and fin (1) as a microchannel coil in the
  // condenser air.
  bool otherConfigsAreMicrochannel;
};

inline constexpr CondenserSection kLowerCondenser{kLowerLoop, false};
inline constexpr CondenserSection kUpperCondenser{kUpperLoop, true};

// Air flow (L/s) of the loop's condenser fan at its speed: the rated flow scaled by speed over
// rated speed; 0 without a rated speed. The model and the coil step both take it.
double CondenserFanAirflow(const CCycleDoc& doc, int loop);

CondenserDesign CondenserDesignOf(const CCycleDoc& doc, const CondenserSection& section);
