// The evaporator inputs of one loop, gathered from the document (and, for the lower loop, the
// application's specified-air-side flags) so that one rating serves both models.
#pragma once

class CAnalysisApp;
class CCycleDoc;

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
};

// Lower loop: the evaporator block of the cabinet type; copies the block's specified-air-side
// flag into the document's m_evapUserAirSide.
EvaporatorDesign LowerEvaporatorDesign(const CAnalysisApp& app, CCycleDoc& doc, int section,
                                       double inletQuality);
EvaporatorDesign UpperEvaporatorDesign(const CCycleDoc& doc, double inletQuality);
