#include "engine/coils/CondenserModelDesign.h"

#include "core/CycleDoc.h"

namespace {

struct FinFields {
  double fraction;
  double pitchMm;
  double thicknessMm;
  double conductivitySi;
};

void TakeFin(CondenserDesign& d, const FinFields& fin) {
  d.finFraction = fin.fraction;
  d.finPitchMm = fin.pitchMm;
  d.finThicknessMm = fin.thicknessMm;
  d.finConductivitySi = fin.conductivitySi;
}

// The plate fin of the fin type, and the air-side branch of the loop's configuration.
void ChooseAirSide(CondenserDesign& d, int finType, bool userAirSide, bool microchannel,
                   const FinFields (&fins)[4]) {
  d.airSideCode = userAirSide ? kUserAirSideCode : finType;
  if (finType >= 1 && finType <= 4) TakeFin(d, fins[finType - 1]);
  if (userAirSide) {
    d.airSide = CondenserAirSideKind::Specified;
  } else if (microchannel) {
    d.airSide = CondenserAirSideKind::Microchannel;
  } else if (d.config == 1 && finType == kCondenserWireFin) {
    d.airSide = CondenserAirSideKind::Wire;
  } else if (d.config == 1 && finType >= 1 && finType <= 4) {
    d.airSide = CondenserAirSideKind::PlateFin;
  }
}

double FanAirflow(double airflowLps, double speed, double ratedSpeed) {
  return ratedSpeed > 0 ? airflowLps * speed / ratedSpeed : 0;
}

}  // namespace

double CondenserFanAirflow(const CCycleDoc& doc, int loop) {
  return loop == 1
             ? FanAirflow(doc.m_condAirFlowFFLps, doc.m_condFanSpeedFF, doc.m_condFanRatedSpeedFF)
             : FanAirflow(doc.m_condAirFlowLps, doc.m_condFanSpeed, doc.m_condFanRatedSpeed);
}

CondenserDesign LowerCondenserDesign(const CCycleDoc& doc) {
  CondenserDesign d;
  d.refrigIndex = doc.m_refrigIndex;
  d.config = doc.m_condConfig;
  d.airInK = (d.config == 1 || d.config == 3) ? doc.m_tempCondenserAirK : doc.m_tempRoomAirK;
  d.airflowLps = CondenserFanAirflow(doc, 0);
  d.circuits = doc.m_condCircuits;
  d.rowsAlongFlow = doc.m_condRowsAlongFlow;
  d.tubesNormal = doc.m_condTubesNormal;
  d.tubeODMm = doc.m_condTubeODMm;
  d.tubeWallMm = doc.m_condTubeWallMm;
  d.pitchAlongCm = doc.m_condPitchAlongFlowCm;
  d.pitchNormalCm = doc.m_condPitchNormalCm;
  d.rowWidthCm = doc.m_condRowWidthCm;
  d.airFraction = doc.m_condAirFraction;
  d.waveDepthMm = doc.m_condWavyFinDepthMm;
  d.slitHeightMm = doc.m_condSlitHeightMm;
  d.slitWidthMm = doc.m_condSlitWidthMm;
  d.slitsPerRow = doc.m_condSlitsPerRow;
  d.boneDepthMm = doc.m_condBoneFinDepthMm;
  d.boneHalfWaveMm = doc.m_condBoneHalfWaveMm;
  d.wireRowsW = doc.m_wireRowsW;
  d.wireRowsH = doc.m_wireRowsH;
  d.wireDirection = doc.m_wireDirection;
  d.wireCount = doc.m_wireCount;
  d.wireOneSide = doc.m_wireOneSide;
  d.wireTubeODMm = doc.m_wireTubeODMm;
  d.wireTubeWallMm = doc.m_wireTubeWallMm;
  d.wireTubeLengthCm = doc.m_wireTubeLengthCm;
  d.wirePitchWCm = doc.m_wirePitchWCm;
  d.wirePitchHCm = doc.m_wirePitchHCm;
  d.wireAirFraction = doc.m_wireAirFraction;
  d.wireDiameterMm = doc.m_wireDiameterMm;
  d.wireConductivitySi = doc.m_wireConductivitySi;
  d.wireLengthCm = doc.m_wireLengthCm;
  d.microPasses = doc.m_microRowsAlongFlow;
  d.microChannels = doc.m_microChannels;
  d.microTubes = doc.m_microRowsNormal;
  d.microPassPitchCm = doc.m_microTubePitchCm;
  d.microHydraulicDiameterMm = doc.m_microHydraulicDiameterMm;
  d.microAirFraction = doc.m_microAirFraction;
  d.microCoreWidthCm = doc.m_microRowWidthCm;
  d.microTubePitchCm = doc.m_microPitchCm;
  d.microTubeWidthMm = doc.m_microTubeWidthMm;
  d.microTubeHeightMm = doc.m_microTubeHeightMm;
  d.louverAngle = doc.m_louverAngle;
  d.louverFinPitchMm = doc.m_louverFinPitchMm;
  d.louverFinThicknessMm = doc.m_louverFinThicknessMm;
  d.louverLengthMm = doc.m_louverLengthMm;
  d.louverPitchMm = doc.m_louverPitchMm;
  d.louverFinConductivitySi = doc.m_louverFinConductivitySi;
  d.userAreaM2 = doc.m_condUserAreaM2;
  d.userUValueSi = doc.m_condUserUValueSi;
  d.uaMult = doc.m_condUAMult;
  d.dpMult = doc.m_condDPMult;
  const FinFields fins[4] = {{doc.m_condWavyFinFraction, doc.m_condWavyFinsPerInchPitchMm,
                              doc.m_condWavyFinThicknessMm, doc.m_condWavyFinConductivitySi},
                             {doc.m_condSlitFinFraction, doc.m_condSlitFinsPerInchPitchMm,
                              doc.m_condSlitFinThicknessMm, doc.m_condSlitFinConductivitySi},
                             {doc.m_condPlainFinFraction, doc.m_condPlainFinsPerInchPitchMm,
                              doc.m_condPlainFinThicknessMm, doc.m_condPlainFinConductivitySi},
                             {doc.m_condBoneFinFraction, doc.m_condBoneFinsPerInchPitchMm,
                              doc.m_condBoneFinThicknessMm, doc.m_condBoneFinConductivitySi}};
  // Only tube-and-fin and microchannel condensers have an air side here; static and hot-wall
  // condensers are not rated by this model.
  const bool rated = d.config == 1 || d.config == 3;
  if (rated) ChooseAirSide(d, doc.m_condFinType, doc.m_condUserAirSide != 0, d.config == 3, fins);
  return d;
}

CondenserDesign UpperCondenserDesign(const CCycleDoc& doc) {
  CondenserDesign d;
  d.refrigIndex = doc.m_refrigIndex;
  d.config = doc.m_condConfigFF;
  d.airInK = doc.m_tempCondenserAirK;
  d.airflowLps = CondenserFanAirflow(doc, 1);
  d.circuits = doc.m_condCircuitsFF;
  d.rowsAlongFlow = doc.m_condRowsAlongFlowFF;
  d.tubesNormal = doc.m_condTubesNormalFF;
  d.tubeODMm = doc.m_condTubeODFFMm;
  d.tubeWallMm = doc.m_condTubeWallFFMm;
  d.pitchAlongCm = doc.m_condPitchAlongFlowFFCm;
  d.pitchNormalCm = doc.m_condPitchNormalFFCm;
  d.rowWidthCm = doc.m_condRowWidthFFCm;
  d.airFraction = doc.m_condAirFractionFF;
  d.waveDepthMm = doc.m_condWavyFinDepthFFMm;
  d.slitHeightMm = doc.m_condSlitHeightFFMm;
  d.slitWidthMm = doc.m_condSlitWidthFFMm;
  d.slitsPerRow = doc.m_condSlitsPerRowFF;
  d.boneDepthMm = doc.m_condBoneFinDepthFFMm;
  d.boneHalfWaveMm = doc.m_condBoneHalfWaveFFMm;
  d.wireRowsW = doc.m_wireRowsWFF;
  d.wireRowsH = doc.m_wireRowsHFF;
  d.wireDirection = doc.m_wireDirectionFF;
  d.wireCount = doc.m_wireCountFF;
  d.wireOneSide = doc.m_wireOneSideFF;
  d.wireTubeODMm = doc.m_wireTubeODFFMm;
  d.wireTubeWallMm = doc.m_wireTubeWallFFMm;
  d.wireTubeLengthCm = doc.m_wireTubeLengthFFCm;
  d.wirePitchWCm = doc.m_wirePitchWFFCm;
  d.wirePitchHCm = doc.m_wirePitchHFFCm;
  d.wireAirFraction = doc.m_wireAirFractionFF;
  d.wireDiameterMm = doc.m_wireDiameterFFMm;
  d.wireConductivitySi = doc.m_wireConductivityFFSi;
  d.wireLengthCm = doc.m_wireLengthFFCm;
  d.microPasses = doc.m_microRowsAlongFlowFF;
  d.microChannels = doc.m_microChannelsFF;
  d.microTubes = doc.m_microRowsNormalFF;
  d.microPassPitchCm = doc.m_microTubePitchFFCm;
  d.microHydraulicDiameterMm = doc.m_microHydraulicDiameterFFMm;
  d.microAirFraction = doc.m_microAirFractionFF;
  d.microCoreWidthCm = doc.m_microRowWidthFFCm;
  d.microTubePitchCm = doc.m_microPitchFFCm;
  d.microTubeWidthMm = doc.m_microTubeWidthFFMm;
  d.microTubeHeightMm = doc.m_microTubeHeightFFMm;
  d.louverAngle = doc.m_louverAngleFF;
  d.louverFinPitchMm = doc.m_louverFinPitchFFMm;
  d.louverFinThicknessMm = doc.m_louverFinThicknessFFMm;
  d.louverLengthMm = doc.m_louverLengthFFMm;
  d.louverPitchMm = doc.m_louverPitchFFMm;
  d.louverFinConductivitySi = doc.m_louverFinConductivityFFSi;
  d.userAreaM2 = doc.m_condUserAreaFFM2;
  d.userUValueSi = doc.m_condUserUValueFFSi;
  d.uaMult = doc.m_condUAMultFF;
  d.dpMult = doc.m_condDPMultFF;
  const FinFields fins[4] = {{doc.m_condWavyFinFractionFF, doc.m_condWavyFinsPerInchFFPitchMm,
                              doc.m_condWavyFinThicknessFFMm, doc.m_condWavyFinConductivityFFSi},
                             {doc.m_condSlitFinFractionFF, doc.m_condSlitFinsPerInchFFPitchMm,
                              doc.m_condSlitFinThicknessFFMm, doc.m_condSlitFinConductivityFFSi},
                             {doc.m_condPlainFinFractionFF, doc.m_condPlainFinsPerInchFFPitchMm,
                              doc.m_condPlainFinThicknessFFMm, doc.m_condPlainFinConductivityFFSi},
                             {doc.m_condBoneFinFractionFF, doc.m_condBoneFinsPerInchFFPitchMm,
                              doc.m_condBoneFinThicknessFFMm, doc.m_condBoneFinConductivityFFSi}};
  // The upper loop rates every configuration other than tube and fin as a microchannel coil.
  ChooseAirSide(d, doc.m_condFinTypeFF, doc.m_condUserAirSideFF != 0, d.config != 1, fins);
  return d;
}
