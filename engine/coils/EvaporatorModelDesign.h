// The evaporator inputs of one loop, gathered from the document (and, for the lower loop, the
// application's specified-air-side flags) so that one rating serves both models.
#pragma once

#include "engine/coils/LoopSection.h"

class CAnalysisApp;

enum class EvaporatorKind { None, FanCoil, Specified, InteriorColdWall, MilkColdWall };

struct EvaporatorDesign {
  int refrigIndex = 0;
  EvaporatorKind kind = EvaporatorKind::None;
  int airSideCode = 0;  // EvapFinType, or 98 for a specified air side
  double airInK = 0;
  double airflowLps = 0;
  // Fan-coil tubes.
  int circuits = 0;
  int rowsNormal = 0;
  int rowsDeep = 0;
  double pitchNormalCm = 0;
  double pitchDeepCm = 0;
  double tubeODMm = 0;
  double tubeWallMm = 0;
  double rowWidthCm = 0;
  // Fin of the air-side code.
  double finFraction = 0;
  double finPitchMm = 0;
  double finThicknessMm = 0;
  double finConductivitySi = 0;
  double waveDepthMm = 0;  // 1 for the plain fin, which has no wave
  double tanTheta = 0;
  // Specified air side.
  double userAreaM2 = 0;
  double userUValueSi = 0;
  // Cold-wall tube.
  double coldWallTubeODM = 0;
  double coldWallTubeWallM = 0;
  double uaMult = 1;
  double dpMult = 1;
  double inletQuality = 0;

  bool operator==(const EvaporatorDesign&) const = default;
};

// The block of inputs that gives a loop's evaporator its air side.
struct EvaporatorBlockDesign {
  bool present = false;  // false: the cabinet type has no evaporator block
  int finType = 0;
  double airflowLps = 0;
  int userAirSide = 0;                             // the block's specified-air-side flag
  EvaporatorKind coldWall = EvaporatorKind::None;  // or the cold wall the block stands for
  double coldWallTubeODM = 0;
  double coldWallTubeWallM = 0;
};

// The lower loop's block follows the cabinet type and takes its specified-air-side flag from
// the application's pages; the upper loop's is its own.
EvaporatorBlockDesign CabinetEvaporatorBlock(const CAnalysisApp& app, const CCycleDoc& doc);
EvaporatorBlockDesign UpperEvaporatorBlock(const CAnalysisApp& app, const CCycleDoc& doc);

// What a loop's evaporator reads besides its own fields, where the loops differ.
struct EvaporatorSection {
  LoopSection loop;
  EvaporatorBlockDesign (*block)(const CAnalysisApp&, const CCycleDoc&);
};

inline constexpr EvaporatorSection kLowerEvaporator{kLowerLoop, &CabinetEvaporatorBlock};
inline constexpr EvaporatorSection kUpperEvaporator{kUpperLoop, &UpperEvaporatorBlock};

// The compartment an evaporator cools: its air is the air the coil takes in.
enum class Compartment { Low, Medium };

EvaporatorDesign EvaporatorDesignOf(const CAnalysisApp& app, const CCycleDoc& doc,
                                    const EvaporatorSection& section, Compartment compartment,
                                    double inletQuality);
