/*
 * Gathers one evaporator's inputs so that both loops can share a rating. EvaporatorDesignOf copies
 * the per-loop fields through member-pointer tables, then asks the section's block function which
 * air side applies. The block decides the kind: a cold wall ends the work there, otherwise
 * ChooseFin settles between a specified air side and a finned coil. A design that finds no valid
 * air side keeps the kind None, which the rating refuses as a data fault.
 */
#include "engine/coils/EvaporatorModelDesign.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "engine/coils/CondenserModelDesign.h"

namespace {

using D = CCycleDoc;
using E = EvaporatorDesign;

// Each row pairs a design member with its document members, lower loop first and upper loop
// second. Swapping a pair would silently feed one loop's coil from the other's inputs.
constexpr LoopField<E, int> kIntFields[] = {
    {&E::circuits, {&D::m_evapCircuits, &D::m_evapCircuitsFF}},
    {&E::rowsNormal, {&D::m_evapRowsNormal, &D::m_evapRowsNormalFF}},
    {&E::rowsDeep, {&D::m_evapRowsDeep, &D::m_evapRowsDeepFF}},
};

// Values are copied in the units the member names carry; the air-side step converts them.
constexpr LoopField<E, double> kDoubleFields[] = {
    {&E::pitchNormalCm, {&D::m_evapPitchNormalCm, &D::m_evapPitchNormalFFCm}},
    {&E::pitchDeepCm, {&D::m_evapPitchDeepCm, &D::m_evapPitchDeepFFCm}},
    {&E::tubeODMm, {&D::m_evapTubeODMm, &D::m_evapTubeODFFMm}},
    {&E::tubeWallMm, {&D::m_evapTubeWallMm, &D::m_evapTubeWallFFMm}},
    {&E::rowWidthCm, {&D::m_evapRowWidthCm, &D::m_evapRowWidthFFCm}},
    {&E::userAreaM2, {&D::m_evapUserAreaM2, &D::m_evapUserAreaFFM2}},
    {&E::userUValueSi, {&D::m_evapUserUValueSi, &D::m_evapUserUValueFFSi}},
    {&E::uaMult, {&D::m_evapUAMult, &D::m_evapUAMultFF}},
    {&E::dpMult, {&D::m_evapDPMult, &D::m_evapDPMultFF}},
};

// Pointers to document members, so that fin type and loop select the inputs by index instead of by
// branches. A null pointer marks an input the fin type lacks and must be tested before use.
struct FinMembers {
  double D::*fraction;
  double D::*pitchMm;
  double D::*thicknessMm;
  double D::*conductivitySi;
  double D::*waveDepthMm;  // none for the plain fin, which has no wave
  double D::*halfWaveMm;   // none but for the herringbone fin
};

// The fins by EvapFinType and loop.
constexpr std::array<std::array<FinMembers, 2>, kEvapFinTypes> kFins = {{
    {{{&D::m_evapPlainFinFraction, &D::m_evapPlainFinsPerInchPitchMm, &D::m_evapPlainFinThicknessMm,
       &D::m_evapPlainFinConductivitySi, nullptr, nullptr},
      {&D::m_evapPlainFinFractionFF, &D::m_evapPlainFinsPerInchFFPitchMm,
       &D::m_evapPlainFinThicknessFFMm, &D::m_evapPlainFinConductivityFFSi, nullptr, nullptr}}},
    {{{&D::m_evapWavyFinFraction, &D::m_evapWavyFinsPerInchPitchMm, &D::m_evapWavyFinThicknessMm,
       &D::m_evapWavyFinConductivitySi, &D::m_evapWavyFinDepthMm, nullptr},
      {&D::m_evapWavyFinFractionFF, &D::m_evapWavyFinsPerInchFFPitchMm,
       &D::m_evapWavyFinThicknessFFMm, &D::m_evapWavyFinConductivityFFSi,
       &D::m_evapWavyFinDepthFFMm, nullptr}}},
    {{{&D::m_evapBoneFinFraction, &D::m_evapBoneFinsPerInchPitchMm, &D::m_evapBoneFinThicknessMm,
       &D::m_evapBoneFinConductivitySi, &D::m_evapBoneFinDepthMm, &D::m_evapBoneHalfWaveMm},
      {&D::m_evapBoneFinFractionFF, &D::m_evapBoneFinsPerInchFFPitchMm,
       &D::m_evapBoneFinThicknessFFMm, &D::m_evapBoneFinConductivityFFSi,
       &D::m_evapBoneFinDepthFFMm, &D::m_evapBoneHalfWaveFFMm}}},
}};

// Sets the air-side code and kind, and for a finned coil reads the fin data from kFins. A
// specified air side returns early and leaves the fin fields at 0, since its area and U-value were
// already copied with the loop fields.
void ChooseFin(EvaporatorDesign& d, const CCycleDoc& doc, std::size_t loop, int finType,
               bool userAirSide) {
  d.airSideCode = userAirSide ? kUserAirSideCode : finType;
  if (userAirSide) {
    d.kind = EvaporatorKind::Specified;
    return;
  }
  // Guards the table index below. An unknown fin type leaves the kind at None.
  if (!IsEvapFinType(finType)) return;
  d.kind = EvaporatorKind::FanCoil;
  const FinMembers& f = kFins[static_cast<std::size_t>(finType)][loop];
  d.finFraction = doc.*f.fraction;
  d.finPitchMm = doc.*f.pitchMm;
  d.finThicknessMm = doc.*f.thicknessMm;
  d.finConductivitySi = doc.*f.conductivitySi;
  // A depth of 1 instead of 0 keeps the plain fin from failing the zero test on the finned coil's
  // inputs.
  d.waveDepthMm = f.waveDepthMm ? doc.*f.waveDepthMm : 1;
  const double halfWave = f.halfWaveMm ? doc.*f.halfWaveMm : 0;
  // Slope of the herringbone wave: a depth of 2 mm over a half wave of 8 mm gives 0.25. A half
  // wave of 0 gives 0 rather than a division by zero.
  d.tanTheta = halfWave != 0 ? d.waveDepthMm / halfWave : 0;
}

}  // namespace

// Maps the cabinet type to the group of document fields that describes its evaporator. Types
// listed together share one group, so a new type needs a case here or it ends up without an
// evaporator.
EvaporatorBlockDesign CabinetEvaporatorBlock(const CAnalysisApp& app, const CCycleDoc& doc) {
  EvaporatorBlockDesign b;
  b.present = true;
  // The general flag is the default; the interior-coil and bottle-cooler cases replace it with
  // their own.
  b.userAirSide = app.m_evapUserAirSide;
  switch (doc.m_nCabinetType) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel:
      b.finType = doc.m_uprightFinType;
      b.airflowLps = doc.m_uprightAirFlowLps;
      break;
    case CabinetType::uprightInteriorCoil:
      b.userAirSide = app.m_type2UserAirSide;
      // With arrangement 0 the cabinet has a fan coil instead, so the fin type and air flow are
      // filled in for both arrangements.
      if (doc.m_evapArrangementType2 != 0) b.coldWall = EvaporatorKind::InteriorColdWall;
      // The tubing that the cold-wall pages show.
      b.coldWallTubeODM = doc.m_type2TubeODMm * 0.001;
      b.coldWallTubeWallM = doc.m_type2TubeWallMm * 0.001;
      b.finType = doc.m_type2FinType;
      b.airflowLps = doc.m_type2AirFlowLps;
      break;
    case CabinetType::bottleCooler:
      b.userAirSide = app.m_chestUserAirSide;
      b.finType = doc.m_chestFinType;
      b.airflowLps = doc.m_chestAirFlowLps;
      break;
    case CabinetType::milkCooler:
      if (doc.m_evapArrangementMilk != 0) b.coldWall = EvaporatorKind::MilkColdWall;
      // Already in metres, unlike the interior coil's tube sizes, which are converted from
      // millimetres above.
      b.coldWallTubeODM = doc.m_milkTubeODM;
      b.coldWallTubeWallM = doc.m_milkTubeWallM;
      b.finType = doc.m_milkFinType;
      b.airflowLps = doc.m_milkAirFlowLps;
      break;
    case CabinetType::overUnder:
      b.finType = doc.m_evapFinType;
      b.airflowLps = doc.m_evapAirFlowLps;
      break;
    default:
      // An empty block has present false, so the design keeps the kind None.
      return {};
  }
  return b;
}

// The application object goes unused but must stay in the signature, because EvaporatorSection
// holds both block functions through one pointer type.
EvaporatorBlockDesign UpperEvaporatorBlock(const CAnalysisApp&, const CCycleDoc& doc) {
  EvaporatorBlockDesign b;
  b.present = true;
  b.finType = doc.m_evapFinTypeFF;
  b.airflowLps = doc.m_evapAirFlowFFLps;
  b.userAirSide = doc.m_evapUserAirSideFF;
  return b;
}

EvaporatorDesign EvaporatorDesignOf(const CAnalysisApp& app, const CCycleDoc& doc,
                                    const EvaporatorSection& section, Compartment compartment,
                                    double inletQuality) {
  EvaporatorDesign d;
  d.refrigIndex = section.loop.Refrigerant(doc);
  d.airInK =
      compartment == Compartment::Low ? doc.m_tempLowCompartmentK : doc.m_tempMediumCompartmentK;
  TakeLoopFields(d, doc, section.loop, kIntFields);
  TakeLoopFields(d, doc, section.loop, kDoubleFields);
  d.inletQuality = inletQuality;

  const EvaporatorBlockDesign block = section.block(app, doc);
  // The loop fields are already filled at this point; only the air side is left undecided.
  if (!block.present) return d;
  d.coldWallTubeODM = block.coldWallTubeODM;
  d.coldWallTubeWallM = block.coldWallTubeWallM;
  // Tested before ChooseFin, so a cold wall wins over both the specified-air-side flag and the fin
  // type.
  if (block.coldWall != EvaporatorKind::None) {
    d.kind = block.coldWall;
    return d;  // a cold wall has no air flow and ignores the flag
  }
  d.airflowLps = block.airflowLps;
  ChooseFin(d, doc, section.loop.Column(), block.finType, block.userAirSide != 0);
  return d;
}
