/*
 * Gathers one loop's condenser inputs from the document into a CondenserDesign, so that the rating
 * code need not know which loop it serves. CondenserDesignOf copies the plain fields through two
 * tables of member pointers, scales the fan's air flow, and picks the entering air temperature.
 * ChooseAirSide then adds the plate-fin data and selects the air-side branch; it relies on the
 * configuration copied just before. Each table pairs a lower-loop member with its upper-loop twin,
 * and the section's loop column selects between them.
 */
#include "engine/coils/CondenserModelDesign.h"

#include <array>

#include "core/CoilTypes.h"
#include "core/CycleDoc.h"

namespace {

using D = CCycleDoc;
using C = CondenserDesign;

// Each row names the design field, then the lower-loop and the upper-loop source; swapping the two
// would silently rate the wrong loop. Names differ in places: passes come from the document's rows
// along the flow, and tubes from its rows normal to it.
constexpr LoopField<C, int> kIntFields[] = {
    {&C::config, {&D::m_condConfig, &D::m_condConfigFF}},
    {&C::circuits, {&D::m_condCircuits, &D::m_condCircuitsFF}},
    {&C::rowsAlongFlow, {&D::m_condRowsAlongFlow, &D::m_condRowsAlongFlowFF}},
    {&C::tubesNormal, {&D::m_condTubesNormal, &D::m_condTubesNormalFF}},
    {&C::slitsPerRow, {&D::m_condSlitsPerRow, &D::m_condSlitsPerRowFF}},
    {&C::wireRowsW, {&D::m_wireRowsW, &D::m_wireRowsWFF}},
    {&C::wireRowsH, {&D::m_wireRowsH, &D::m_wireRowsHFF}},
    {&C::wireDirection, {&D::m_wireDirection, &D::m_wireDirectionFF}},
    {&C::wireCount, {&D::m_wireCount, &D::m_wireCountFF}},
    {&C::wireOneSide, {&D::m_wireOneSide, &D::m_wireOneSideFF}},
    {&C::microPasses, {&D::m_microRowsAlongFlow, &D::m_microRowsAlongFlowFF}},
    {&C::microChannels, {&D::m_microChannels, &D::m_microChannelsFF}},
    {&C::microTubes, {&D::m_microRowsNormal, &D::m_microRowsNormalFF}},
};

// The tables carry no conversion factors, so both names in a row must be in the same unit. Two
// microchannel rows are easily confused: the pass pitch is read from m_microTubePitchCm, while the
// tube pitch is read from m_microPitchCm. The fraction, pitch, thickness and conductivity of plate
// fins are absent because their source depends on the fin type as well as the loop.
constexpr LoopField<C, double> kDoubleFields[] = {
    {&C::tubeODMm, {&D::m_condTubeODMm, &D::m_condTubeODFFMm}},
    {&C::tubeWallMm, {&D::m_condTubeWallMm, &D::m_condTubeWallFFMm}},
    {&C::pitchAlongCm, {&D::m_condPitchAlongFlowCm, &D::m_condPitchAlongFlowFFCm}},
    {&C::pitchNormalCm, {&D::m_condPitchNormalCm, &D::m_condPitchNormalFFCm}},
    {&C::rowWidthCm, {&D::m_condRowWidthCm, &D::m_condRowWidthFFCm}},
    {&C::airFraction, {&D::m_condAirFraction, &D::m_condAirFractionFF}},
    {&C::waveDepthMm, {&D::m_condWavyFinDepthMm, &D::m_condWavyFinDepthFFMm}},
    {&C::slitHeightMm, {&D::m_condSlitHeightMm, &D::m_condSlitHeightFFMm}},
    {&C::slitWidthMm, {&D::m_condSlitWidthMm, &D::m_condSlitWidthFFMm}},
    {&C::boneDepthMm, {&D::m_condBoneFinDepthMm, &D::m_condBoneFinDepthFFMm}},
    {&C::boneHalfWaveMm, {&D::m_condBoneHalfWaveMm, &D::m_condBoneHalfWaveFFMm}},
    {&C::wireTubeODMm, {&D::m_wireTubeODMm, &D::m_wireTubeODFFMm}},
    {&C::wireTubeWallMm, {&D::m_wireTubeWallMm, &D::m_wireTubeWallFFMm}},
    {&C::wireTubeLengthCm, {&D::m_wireTubeLengthCm, &D::m_wireTubeLengthFFCm}},
    {&C::wirePitchWCm, {&D::m_wirePitchWCm, &D::m_wirePitchWFFCm}},
    {&C::wirePitchHCm, {&D::m_wirePitchHCm, &D::m_wirePitchHFFCm}},
    {&C::wireAirFraction, {&D::m_wireAirFraction, &D::m_wireAirFractionFF}},
    {&C::wireDiameterMm, {&D::m_wireDiameterMm, &D::m_wireDiameterFFMm}},
    {&C::wireConductivitySi, {&D::m_wireConductivitySi, &D::m_wireConductivityFFSi}},
    {&C::wireLengthCm, {&D::m_wireLengthCm, &D::m_wireLengthFFCm}},
    {&C::microPassPitchCm, {&D::m_microTubePitchCm, &D::m_microTubePitchFFCm}},
    {&C::microHydraulicDiameterMm,
     {&D::m_microHydraulicDiameterMm, &D::m_microHydraulicDiameterFFMm}},
    {&C::microAirFraction, {&D::m_microAirFraction, &D::m_microAirFractionFF}},
    {&C::microCoreWidthCm, {&D::m_microRowWidthCm, &D::m_microRowWidthFFCm}},
    {&C::microTubePitchCm, {&D::m_microPitchCm, &D::m_microPitchFFCm}},
    {&C::microTubeWidthMm, {&D::m_microTubeWidthMm, &D::m_microTubeWidthFFMm}},
    {&C::microTubeHeightMm, {&D::m_microTubeHeightMm, &D::m_microTubeHeightFFMm}},
    {&C::louverAngle, {&D::m_louverAngle, &D::m_louverAngleFF}},
    {&C::louverFinPitchMm, {&D::m_louverFinPitchMm, &D::m_louverFinPitchFFMm}},
    {&C::louverFinThicknessMm, {&D::m_louverFinThicknessMm, &D::m_louverFinThicknessFFMm}},
    {&C::louverLengthMm, {&D::m_louverLengthMm, &D::m_louverLengthFFMm}},
    {&C::louverPitchMm, {&D::m_louverPitchMm, &D::m_louverPitchFFMm}},
    {&C::louverFinConductivitySi, {&D::m_louverFinConductivitySi, &D::m_louverFinConductivityFFSi}},
    {&C::userAreaM2, {&D::m_condUserAreaM2, &D::m_condUserAreaFFM2}},
    {&C::userUValueSi, {&D::m_condUserUValueSi, &D::m_condUserUValueFFSi}},
    {&C::uaMult, {&D::m_condUAMult, &D::m_condUAMultFF}},
    {&C::dpMult, {&D::m_condDPMult, &D::m_condDPMultFF}},
};

// Pointers to the four properties that every plate-fin type stores in document members of its own,
// so that one lookup replaces a switch over type and loop.
struct FinMembers {
  double D::*fraction;
  double D::*pitchMm;
  double D::*thicknessMm;
  double D::*conductivitySi;
};

// The plate fins by CondenserFinType from the wavy fin on (wavy, slit, plain, herringbone), and
// by loop.
constexpr std::array<std::array<FinMembers, 2>, 4> kFins = {{
    {{{&D::m_condWavyFinFraction, &D::m_condWavyFinsPerInchPitchMm, &D::m_condWavyFinThicknessMm,
       &D::m_condWavyFinConductivitySi},
      {&D::m_condWavyFinFractionFF, &D::m_condWavyFinsPerInchFFPitchMm,
       &D::m_condWavyFinThicknessFFMm, &D::m_condWavyFinConductivityFFSi}}},
    {{{&D::m_condSlitFinFraction, &D::m_condSlitFinsPerInchPitchMm, &D::m_condSlitFinThicknessMm,
       &D::m_condSlitFinConductivitySi},
      {&D::m_condSlitFinFractionFF, &D::m_condSlitFinsPerInchFFPitchMm,
       &D::m_condSlitFinThicknessFFMm, &D::m_condSlitFinConductivityFFSi}}},
    {{{&D::m_condPlainFinFraction, &D::m_condPlainFinsPerInchPitchMm, &D::m_condPlainFinThicknessMm,
       &D::m_condPlainFinConductivitySi},
      {&D::m_condPlainFinFractionFF, &D::m_condPlainFinsPerInchFFPitchMm,
       &D::m_condPlainFinThicknessFFMm, &D::m_condPlainFinConductivityFFSi}}},
    {{{&D::m_condBoneFinFraction, &D::m_condBoneFinsPerInchPitchMm, &D::m_condBoneFinThicknessMm,
       &D::m_condBoneFinConductivitySi},
      {&D::m_condBoneFinFractionFF, &D::m_condBoneFinsPerInchFFPitchMm,
       &D::m_condBoneFinThicknessFFMm, &D::m_condBoneFinConductivityFFSi}}},
}};

// The fin type, the specified-air-side flag and the fan of each loop.
constexpr std::array<int D::*, 2> kFinType = {&D::m_condFinType, &D::m_condFinTypeFF};
constexpr std::array<int D::*, 2> kUserAirSide = {&D::m_condUserAirSide, &D::m_condUserAirSideFF};

// Sources of one loop's fan flow. The speed and the rated speed must share a unit, since only
// their ratio is used.
struct FanMembers {
  double D::*airflowLps;
  double D::*speed;
  double D::*ratedSpeed;
};

// Lower loop first, then upper, in the same column order as the other tables.
constexpr std::array<FanMembers, 2> kFans = {{
    {&D::m_condAirFlowLps, &D::m_condFanSpeed, &D::m_condFanRatedSpeed},
    {&D::m_condAirFlowFFLps, &D::m_condFanSpeedFF, &D::m_condFanRatedSpeedFF},
}};

// The plate fin of the fin type, and the air-side branch of the loop's configuration.
void ChooseAirSide(CondenserDesign& d, const CCycleDoc& doc, std::size_t loop, bool microchannel) {
  const int finType = doc.*kFinType[loop];
  const bool userAirSide = doc.*kUserAirSide[loop] != 0;
  // A specified air side hides the fin type in this code, yet the plate-fin data below still
  // follows the document's fin type.
  d.airSideCode = userAirSide ? kUserAirSideCode : finType;
  // This test also keeps the table index in range. The data is filled in even when the air side
  // turns out to be specified or microchannel.
  if (IsCondenserPlateFin(finType)) {
    // Subtracting the wavy type makes it row 0, so a slit fin of the upper loop reads kFins[1][1].
    // The rows must stay in the order of the enumeration.
    const FinMembers& fin = kFins[static_cast<std::size_t>(finType - COND_FIN_WAVY)][loop];
    d.finFraction = doc.*fin.fraction;
    d.finPitchMm = doc.*fin.pitchMm;
    d.finThicknessMm = doc.*fin.thicknessMm;
    d.finConductivitySi = doc.*fin.conductivitySi;
  }
  // Order decides here: a specified air side overrides every configuration, and a microchannel
  // coil ignores the fin type. Wire and plate fins need the tube-and-fin configuration. If nothing
  // matches, the kind stays None, which the air-side calculation reports as a data fault.
  if (userAirSide) {
    d.airSide = CondenserAirSideKind::Specified;
  } else if (microchannel) {
    d.airSide = CondenserAirSideKind::Microchannel;
  } else if (d.config == COND_TUBE_FIN && finType == COND_FIN_WIRE) {
    d.airSide = CondenserAirSideKind::Wire;
  } else if (d.config == COND_TUBE_FIN && IsCondenserPlateFin(finType)) {
    d.airSide = CondenserAirSideKind::PlateFin;
  }
}

}  // namespace

double CondenserFanAirflow(const CCycleDoc& doc, int loop) {
  const FanMembers& fan = kFans[LoopSectionOf(loop).Column()];
  const double ratedSpeed = doc.*fan.ratedSpeed;
  // Flow is taken as proportional to speed: 500 L/s at speed 900 of a rated 1200 gives 375 L/s.
  // Without a positive rated speed the result is 0, which also avoids the division and makes the
  // computed air-side branches report a data fault.
  return ratedSpeed > 0 ? doc.*fan.airflowLps * (doc.*fan.speed) / ratedSpeed : 0;
}

CondenserDesign CondenserDesignOf(const CCycleDoc& doc, const CondenserSection& section) {
  const std::size_t loop = section.loop.Column();
  // Fields that nothing below fills keep their defaults, mostly 0, and the zero tests of the air
  // side depend on that.
  CondenserDesign d;
  d.refrigIndex = section.loop.Refrigerant(doc);
  // The integer fields include the configuration, which the choices further down read, so this
  // copy has to come first.
  TakeLoopFields(d, doc, section.loop, kIntFields);
  TakeLoopFields(d, doc, section.loop, kDoubleFields);
  // The air flow is not a table row because it is derived from three document fields.
  d.airflowLps = CondenserFanAirflow(doc, section.loop.index);
  // Tube-and-fin and microchannel condensers take the condenser air and have an air side here;
  // the others are the section's to place.
  const bool finnedOrMicro = d.config == COND_TUBE_FIN || d.config == COND_MICROCHANNEL;
  if (finnedOrMicro || section.otherConfigsAreMicrochannel) {
    d.airInK = doc.m_tempCondenserAirK;
    // The flag is worked out here because the sections differ. For configuration 2 the upper loop
    // passes true, while the lower loop does not reach this call at all.
    ChooseAirSide(d, doc, loop,
                  section.otherConfigsAreMicrochannel ? d.config != COND_TUBE_FIN
                                                      : d.config == COND_MICROCHANNEL);
  } else {
    // No air side is chosen on this path, so a rating of this design ends in a data fault.
    d.airInK = doc.m_tempRoomAirK;
  }
  return d;
}
