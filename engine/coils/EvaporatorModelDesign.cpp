#include "engine/coils/EvaporatorModelDesign.h"

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "engine/coils/CondenserModelDesign.h"

namespace {

struct FinFields {
  double fraction;
  double pitchMm;
  double thicknessMm;
  double conductivitySi;
  double waveDepthMm;
  double tanTheta;
};

void ChooseFin(EvaporatorDesign& d, int finType, bool userAirSide, const FinFields (&fins)[3]) {
  d.airSideCode = userAirSide ? kUserAirSideCode : finType;
  if (userAirSide) {
    d.kind = EvaporatorKind::Specified;
    return;
  }
  if (finType < 0 || finType > 2) return;
  d.kind = EvaporatorKind::FanCoil;
  const FinFields& f = fins[finType];
  d.finFraction = f.fraction;
  d.finPitchMm = f.pitchMm;
  d.finThicknessMm = f.thicknessMm;
  d.finConductivitySi = f.conductivitySi;
  d.waveDepthMm = f.waveDepthMm;
  d.tanTheta = f.tanTheta;
}

double Slope(double depth, double halfWave) {
  return halfWave != 0 ? depth / halfWave : 0;
}

}  // namespace

EvaporatorDesign LowerEvaporatorDesign(const CAnalysisApp& app, CCycleDoc& doc, int section,
                                       double inletQuality) {
  EvaporatorDesign d;
  d.refrigIndex = doc.m_refrigIndex;
  d.airInK = section == 0 ? doc.m_tempLowCompartmentK : doc.m_tempMediumCompartmentK;
  d.circuits = doc.m_evapCircuits;
  d.rowsNormal = doc.m_evapRowsNormal;
  d.rowsDeep = doc.m_evapRowsDeep;
  d.pitchNormalCm = doc.m_evapPitchNormalCm;
  d.pitchDeepCm = doc.m_evapPitchDeepCm;
  d.tubeODMm = doc.m_evapTubeODMm;
  d.tubeWallMm = doc.m_evapTubeWallMm;
  d.rowWidthCm = doc.m_evapRowWidthCm;
  d.userAreaM2 = doc.m_evapUserAreaM2;
  d.userUValueSi = doc.m_evapUserUValueSi;
  d.uaMult = doc.m_evapUAMult;
  d.dpMult = doc.m_evapDPMult;
  d.inletQuality = inletQuality;
  const FinFields fins[3] = {
      {doc.m_evapPlainFinFraction, doc.m_evapPlainFinsPerInchPitchMm, doc.m_evapPlainFinThicknessMm,
       doc.m_evapPlainFinConductivitySi, 1, 0},
      {doc.m_evapWavyFinFraction, doc.m_evapWavyFinsPerInchPitchMm, doc.m_evapWavyFinThicknessMm,
       doc.m_evapWavyFinConductivitySi, doc.m_evapWavyFinDepthMm, 0},
      {doc.m_evapBoneFinFraction, doc.m_evapBoneFinsPerInchPitchMm, doc.m_evapBoneFinThicknessMm,
       doc.m_evapBoneFinConductivitySi, doc.m_evapBoneFinDepthMm,
       Slope(doc.m_evapBoneFinDepthMm, doc.m_evapBoneHalfWaveMm)}};

  int finType = 0;
  int userFlag = app.m_evapUserAirSide;
  switch (doc.m_nCabinetType) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 7:
      finType = doc.m_uprightFinType;
      d.airflowLps = doc.m_uprightAirFlowLps;
      break;
    case 2:
      userFlag = app.m_type2UserAirSide;
      if (doc.m_evapArrangementType2 != 0) d.kind = EvaporatorKind::InteriorColdWall;
      // The tubing that the cold-wall pages show.
      d.coldWallTubeODM = doc.m_type2TubeODMm * 0.001;
      d.coldWallTubeWallM = doc.m_type2TubeWallMm * 0.001;
      finType = doc.m_type2FinType;
      d.airflowLps = doc.m_type2AirFlowLps;
      break;
    case 5:
      userFlag = app.m_chestUserAirSide;
      finType = doc.m_chestFinType;
      d.airflowLps = doc.m_chestAirFlowLps;
      break;
    case 8:
      if (doc.m_evapArrangementMilk != 0) d.kind = EvaporatorKind::MilkColdWall;
      d.coldWallTubeODM = doc.m_milkTubeODM;
      d.coldWallTubeWallM = doc.m_milkTubeWallM;
      finType = doc.m_milkFinType;
      d.airflowLps = doc.m_milkAirFlowLps;
      break;
    case 9:
      finType = doc.m_evapFinType;
      d.airflowLps = doc.m_evapAirFlowLps;
      break;
    default:
      return d;  // no evaporator block
  }
  doc.m_evapUserAirSide = userFlag;
  if (d.kind != EvaporatorKind::None) {
    d.airflowLps = 0;  // a cold wall has no air flow and ignores the flag
    return d;
  }
  ChooseFin(d, finType, userFlag != 0, fins);
  return d;
}

EvaporatorDesign UpperEvaporatorDesign(const CCycleDoc& doc, double inletQuality) {
  EvaporatorDesign d;
  d.refrigIndex = doc.m_refrigIndex;
  d.airInK = doc.m_tempMediumCompartmentK;
  d.airflowLps = doc.m_evapAirFlowFFLps;
  d.circuits = doc.m_evapCircuitsFF;
  d.rowsNormal = doc.m_evapRowsNormalFF;
  d.rowsDeep = doc.m_evapRowsDeepFF;
  d.pitchNormalCm = doc.m_evapPitchNormalFFCm;
  d.pitchDeepCm = doc.m_evapPitchDeepFFCm;
  d.tubeODMm = doc.m_evapTubeODFFMm;
  d.tubeWallMm = doc.m_evapTubeWallFFMm;
  d.rowWidthCm = doc.m_evapRowWidthFFCm;
  d.userAreaM2 = doc.m_evapUserAreaFFM2;
  d.userUValueSi = doc.m_evapUserUValueFFSi;
  d.uaMult = doc.m_evapUAMultFF;
  d.dpMult = doc.m_evapDPMultFF;
  d.inletQuality = inletQuality;
  const FinFields fins[3] = {
      {doc.m_evapPlainFinFractionFF, doc.m_evapPlainFinsPerInchFFPitchMm,
       doc.m_evapPlainFinThicknessFFMm, doc.m_evapPlainFinConductivityFFSi, 1, 0},
      {doc.m_evapWavyFinFractionFF, doc.m_evapWavyFinsPerInchFFPitchMm,
       doc.m_evapWavyFinThicknessFFMm, doc.m_evapWavyFinConductivityFFSi,
       doc.m_evapWavyFinDepthFFMm, 0},
      {doc.m_evapBoneFinFractionFF, doc.m_evapBoneFinsPerInchFFPitchMm,
       doc.m_evapBoneFinThicknessFFMm, doc.m_evapBoneFinConductivityFFSi,
       doc.m_evapBoneFinDepthFFMm, Slope(doc.m_evapBoneFinDepthFFMm, doc.m_evapBoneHalfWaveFFMm)}};
  ChooseFin(d, doc.m_evapFinTypeFF, doc.m_evapUserAirSideFF != 0, fins);
  return d;
}
