#include "core/InputGroups.h"

namespace {

using namespace typeset;

const EvaporatorBlockInputs kUprightBlock = {
    Input::uprightSuperheat,      Input::uprightFanPower,       Input::uprightFanEfficiency,
    Input::uprightAirFlow,        Input::uprightFanOffWithCompressor,
    Input::uprightFanOffDoorOpen, Input::evapUserAirSide,       Input::uprightFinType,
    std::nullopt};
const EvaporatorBlockInputs kInteriorCoilBlock = {
    Input::type2Superheat,        Input::type2FanPower,         Input::type2FanEfficiency,
    Input::type2AirFlow,          Input::type2FanOffWithCompressor,
    Input::type2FanOffDoorOpen,   Input::type2UserAirSide,      Input::type2FinType,
    Input::evapArrangementType2};
const EvaporatorBlockInputs kChestBlock = {
    Input::chestSuperheat,        Input::chestFanPower,         Input::chestFanEfficiency,
    Input::chestAirFlow,          Input::chestFanOffWithCompressor,
    Input::chestFanOffDoorOpen,   Input::chestUserAirSide,      Input::chestFinType,
    std::nullopt};
const EvaporatorBlockInputs kMilkBlock = {
    Input::milkSuperheat,         Input::milkFanPower,          Input::milkFanEfficiency,
    Input::milkAirFlow,           Input::milkFanOffWithCompressor,
    Input::milkFanOffDoorOpen,    Input::evapUserAirSide,       Input::milkFinType,
    Input::evapArrangementMilk};
const EvaporatorBlockInputs kDualLowerBlock = {
    Input::evapSuperheat,         Input::evapFanPower,          Input::evapFanEfficiency,
    Input::evapAirFlow,           Input::evapFanOffWithCompressor,
    Input::evapFanOffDoorOpen,    Input::evapUserAirSide,       Input::evapFinType,
    std::nullopt};

const EvaporatorBlockOfTypes kEvaporatorBlocks[] = {{kUprights, &kUprightBlock},
                                                    {kInteriorCoil, &kInteriorCoilBlock},
                                                    {kBottle, &kChestBlock},
                                                    {kMilk, &kMilkBlock},
                                                    {kDual, &kDualLowerBlock}};

const EvaporatorCoil kLowerCoil = {
    Input::evapCircuits, Input::evapTubeOD, Input::evapTubeWall, Input::evapRowWidth,
    Input::evapRowsNormal, Input::evapPitchNormal, Input::evapRowsDeep, Input::evapPitchDeep,
    {Input::evapPlainFinThickness, Input::evapPlainFinsPerInch, Input::evapPlainFinConductivity,
     Input::evapPlainFinFraction},
    {Input::evapWavyFinThickness, Input::evapWavyFinsPerInch, Input::evapWavyFinConductivity,
     Input::evapWavyFinFraction, Input::evapWavyFinDepth},
    {Input::evapBoneFinThickness, Input::evapBoneFinsPerInch, Input::evapBoneFinConductivity,
     Input::evapBoneFinFraction, Input::evapBoneFinDepth, Input::evapBoneHalfWave},
    Input::evapUserArea, Input::evapUserUValue};

const EvaporatorCoil kUpperCoil = {
    Input::evapCircuitsFF, Input::evapTubeODFF, Input::evapTubeWallFF, Input::evapRowWidthFF,
    Input::evapRowsNormalFF, Input::evapPitchNormalFF, Input::evapRowsDeepFF,
    Input::evapPitchDeepFF,
    {Input::evapPlainFinThicknessFF, Input::evapPlainFinsPerInchFF,
     Input::evapPlainFinConductivityFF, Input::evapPlainFinFractionFF},
    {Input::evapWavyFinThicknessFF, Input::evapWavyFinsPerInchFF, Input::evapWavyFinConductivityFF,
     Input::evapWavyFinFractionFF, Input::evapWavyFinDepthFF},
    {Input::evapBoneFinThicknessFF, Input::evapBoneFinsPerInchFF, Input::evapBoneFinConductivityFF,
     Input::evapBoneFinFractionFF, Input::evapBoneFinDepthFF, Input::evapBoneHalfWaveFF},
    Input::evapUserAreaFF, Input::evapUserUValueFF};

const CondenserInputs kLowerCondenser = {
    Input::subcooling, Input::condFanPower, Input::condFanEfficiency, Input::condAirFlow,
    Input::condCircuits, Input::condTubeOD, Input::condTubeWall, Input::condRowWidth,
    Input::condTubesNormal, Input::condPitchNormal, Input::condRowsAlongFlow,
    Input::condPitchAlongFlow, Input::condAirFraction,
    {Input::condWavyFinThickness, Input::condWavyFinsPerInch, Input::condWavyFinConductivity,
     Input::condWavyFinFraction, Input::condWavyFinDepth},
    {Input::condSlitFinThickness, Input::condSlitFinsPerInch, Input::condSlitFinConductivity,
     Input::condSlitFinFraction, Input::condSlitHeight, Input::condSlitWidth},
    {Input::condPlainFinThickness, Input::condPlainFinsPerInch, Input::condPlainFinConductivity,
     Input::condPlainFinFraction},
    {Input::condBoneFinThickness, Input::condBoneFinsPerInch, Input::condBoneFinConductivity,
     Input::condBoneFinFraction, Input::condBoneFinDepth, Input::condBoneHalfWave},
    Input::condSlitsPerRow,
    Input::condUserArea, Input::condUserUValue,
    Input::wireTubeOD, Input::wireTubeWall, Input::wireTubeLength, Input::wireRowsH,
    Input::wirePitchH, Input::wireRowsW, Input::wirePitchW, Input::wireAirFraction,
    Input::wireDiameter, Input::wireCount, Input::wireLength, Input::wireConductivity,
    Input::wireOneSide,
    Input::microTubeWidth, Input::microTubeHeight, Input::microHydraulicDiameter,
    Input::microChannels, Input::microRowWidth, Input::microRowsNormal, Input::microPitch,
    Input::microRowsAlongFlow, Input::microTubePitch, Input::microAirFraction,
    {Input::louverFinThickness, Input::louverFinPitch, Input::louverFinConductivity,
     Input::louverPitch, Input::louverLength, Input::louverAngle}};

const CondenserInputs kUpperCondenser = {
    Input::subcoolingFF, Input::condFanPowerFF, Input::condFanEfficiencyFF, Input::condAirFlowFF,
    Input::condCircuitsFF, Input::condTubeODFF, Input::condTubeWallFF, Input::condRowWidthFF,
    Input::condTubesNormalFF, Input::condPitchNormalFF, Input::condRowsAlongFlowFF,
    Input::condPitchAlongFlowFF, Input::condAirFractionFF,
    {Input::condWavyFinThicknessFF, Input::condWavyFinsPerInchFF, Input::condWavyFinConductivityFF,
     Input::condWavyFinFractionFF, Input::condWavyFinDepthFF},
    {Input::condSlitFinThicknessFF, Input::condSlitFinsPerInchFF, Input::condSlitFinConductivityFF,
     Input::condSlitFinFractionFF, Input::condSlitHeightFF, Input::condSlitWidthFF},
    {Input::condPlainFinThicknessFF, Input::condPlainFinsPerInchFF,
     Input::condPlainFinConductivityFF, Input::condPlainFinFractionFF},
    {Input::condBoneFinThicknessFF, Input::condBoneFinsPerInchFF, Input::condBoneFinConductivityFF,
     Input::condBoneFinFractionFF, Input::condBoneFinDepthFF, Input::condBoneHalfWaveFF},
    Input::condSlitsPerRowFF,
    Input::condUserAreaFF, Input::condUserUValueFF,
    Input::wireTubeODFF, Input::wireTubeWallFF, Input::wireTubeLengthFF, Input::wireRowsHFF,
    Input::wirePitchHFF, Input::wireRowsWFF, Input::wirePitchWFF, Input::wireAirFractionFF,
    Input::wireDiameterFF, Input::wireCountFF, Input::wireLengthFF, Input::wireConductivityFF,
    Input::wireOneSideFF,
    Input::microTubeWidthFF, Input::microTubeHeightFF, Input::microHydraulicDiameterFF,
    Input::microChannelsFF, Input::microRowWidthFF, Input::microRowsNormalFF, Input::microPitchFF,
    Input::microRowsAlongFlowFF, Input::microTubePitchFF, Input::microAirFractionFF,
    {Input::louverFinThicknessFF, Input::louverFinPitchFF, Input::louverFinConductivityFF,
     Input::louverPitchFF, Input::louverLengthFF, Input::louverAngleFF}};

}  // namespace

std::span<const EvaporatorBlockOfTypes> EvaporatorBlocks() {
  return kEvaporatorBlocks;
}

const EvaporatorBlockInputs* EvaporatorBlockOf(int type) {
  for (const auto& [types, block] : kEvaporatorBlocks)
    if (IsCabinetType(type) && (types & TypeBit(type))) return block;
  return nullptr;
}

const EvaporatorBlockInputs& UprightEvaporatorBlock() {
  return kUprightBlock;
}

const EvaporatorCoil& EvaporatorCoilOf(bool upper) {
  return upper ? kUpperCoil : kLowerCoil;
}

const CondenserInputs& CondenserOf(bool upper) {
  return upper ? kUpperCondenser : kLowerCondenser;
}
