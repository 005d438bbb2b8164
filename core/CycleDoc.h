// The analysis program's one document: the numeric SI copy of the input model that the engine
// reads, the refrigerant table, and the reading and writing of input and map files.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "core/InputFile.h"
#include "core/RefrigerantList.h"

class CArchive;

// What the next CCycleDoc::Serialize call does; every caller sets it just before the call.
enum SerializeMode : int {
  SERIALIZE_WRITE_INPUT = 1,
  SERIALIZE_READ_MAP = 2,
  SERIALIZE_READ_INPUT = 3,
};

// "00" to "59", then "00" again at position 60.
extern const std::array<const char*, 61> TwoDigitTexts;

class CCycleDoc {
 public:
  // Reads "Refrigerants.txt" from the program folder.
  CCycleDoc();
  // Reads the refrigerant list from the given file instead.
  explicit CCycleDoc(const std::filesystem::path& refrigerantList);

  CCycleDoc(const CCycleDoc&) = delete;
  CCycleDoc& operator=(const CCycleDoc&) = delete;
  // Field by field: two documents of the same inputs and the same runs compare equal.
  bool operator==(const CCycleDoc&) const = default;

  // Mode 1 writes an input file, 3 reads one, 2 reads a compressor map into the staging
  // block of the application object.
  void Serialize(CArchive& ar);

  // Rebuilds the SI model below from the input texts of the application object.
  void ConvertInputs();

  // Copies the staging block of the last map read into the active compressor block.
  void ApplyCompressorMap();

  // True when the last map read stopped on a damaged or short file; the staging block then
  // still holds the map read before, and m_strMapReadError says what was wrong.
  bool MapReadFailed() const { return !m_strMapReadError.empty(); }

  // The SI model, in the order of the input conversion. Field names carry the unit of a
  // converted value: M, Mm, Cm, K, Lps, M2, M3, Kpa, W, Si, PitchMm.
  int m_cycleConfig = 0;
  int m_refrigIndex = 0;
  int m_refrigIndexFF = 0;
  int m_cyclingLoss = 0;
  double m_cyclesPerHour = 0;
  double m_evapFanPulsedFraction = 0;
  double m_evapFanPulsedPower = 0;
  double m_evapFanPulsedFractionFF = 0;
  double m_evapFanPulsedPowerFF = 0;
  double m_currentEvapFanEfficiency = 0;
  double m_currentEvapFanEfficiencyFF = 0;
  double m_evapSuperheatK = 0;
  int m_evapFinType = 0;
  double m_evapFanPower = 0;
  double m_evapAirFlowLps = 0;
  double m_evapFanEfficiency = 0;
  int m_evapFanOffWithCompressor = 0;
  int m_evapFanOffDoorOpen = 0;
  int m_evapArrangementType2 = 0;
  int m_type2FinType = 0;
  double m_type2FanPower = 0;
  double m_type2FanEfficiency = 0;
  double m_type2AirFlowLps = 0;
  double m_type2SuperheatK = 0;
  int m_type2FanOffWithCompressor = 0;
  int m_type2FanOffDoorOpen = 0;
  double m_type2LinerConductivitySi = 0;
  double m_type2LinerThicknessM = 0;
  double m_type2TopAreaM2 = 0;
  double m_type2TopDepthM = 0;
  int m_type2TopTubes = 0;
  double m_type2TubeODMm = 0;
  double m_type2TubeWallMm = 0;
  double m_type2BackAreaM2 = 0;
  double m_type2BackDimensionM = 0;
  int m_type2BackTubes = 0;
  double m_type2SideAreaM2 = 0;
  int m_type2SideTubes = 0;
  double m_type2SideDimensionM = 0;
  int m_evapCircuits = 0;
  int m_evapRowsNormal = 0;
  int m_evapRowsDeep = 0;
  double m_evapPitchDeepCm = 0;
  double m_evapTubeODMm = 0;
  double m_evapPitchNormalCm = 0;
  double m_evapRowWidthCm = 0;
  double m_evapTubeWallMm = 0;
  double m_evapPlainFinConductivitySi = 0;
  double m_evapPlainFinsPerInchPitchMm = 0;
  double m_evapPlainFinThicknessMm = 0;
  double m_evapPlainFinFraction = 0;
  double m_evapPlainFinsPerInch = 0;
  double m_evapWavyFinDepthMm = 0;
  double m_evapWavyFinConductivitySi = 0;
  double m_evapWavyFinFraction = 0;
  double m_evapWavyFinsPerInchPitchMm = 0;
  double m_evapWavyFinThicknessMm = 0;
  double m_evapWavyFinsPerInch = 0;
  double m_evapBoneFinDepthMm = 0;
  double m_evapBoneFinFraction = 0;
  double m_evapBoneHalfWaveMm = 0;
  double m_evapBoneFinConductivitySi = 0;
  double m_evapBoneFinsPerInchPitchMm = 0;
  double m_evapBoneFinThicknessMm = 0;
  double m_evapBoneFinsPerInch = 0;
  int m_milkFinType = 0;
  double m_milkFanPower = 0;
  double m_milkFanEfficiency = 0;
  double m_milkAirFlowLps = 0;
  double m_milkSuperheatK = 0;
  int m_evapArrangementMilk = 0;
  int m_milkFanOffWithCompressor = 0;
  int m_milkFanOffDoorOpen = 0;
  double m_milkDoorHeightM = 0;
  double m_milkDoorThicknessM = 0;
  double m_milkDoorResistivitySi = 0;
  double m_milkDoorHeight2M = 0;
  double m_milkDoorThickness2M = 0;
  double m_milkDoorResistivity2Si = 0;
  int m_milkWallSide = 0;
  double m_milkLinerConductivitySi = 0;
  double m_milkLinerThicknessM = 0;
  double m_milkFrontAreaM2 = 0;
  double m_milkFrontDimensionM = 0;
  int m_milkFrontTubes = 0;
  double m_milkSideAreaM2 = 0;
  double m_milkSideHeightM = 0;
  int m_milkSideTubes = 0;
  double m_milkTubeODM = 0;
  double m_milkTubeWallM = 0;
  int m_uprightFinType = 0;
  double m_uprightFanPower = 0;
  double m_uprightAirFlowLps = 0;
  double m_uprightSuperheatK = 0;
  double m_uprightFanEfficiency = 0;
  int m_uprightFanOffWithCompressor = 0;
  int m_uprightFanOffDoorOpen = 0;
  int m_chestFinType = 0;
  double m_chestFanPower = 0;
  double m_chestAirFlowLps = 0;
  double m_chestSuperheatK = 0;
  double m_chestFanEfficiency = 0;
  int m_chestFanOffWithCompressor = 0;
  int m_chestFanOffDoorOpen = 0;
  double m_bottleBottomThicknessM = 0;
  double m_bottleTopInsulatedFraction = 0;
  int m_iceBoxOption = 0;
  double m_evapSuperheatFFK = 0;
  double m_evapFanPowerFF = 0;
  double m_evapAirFlowFFLps = 0;
  double m_evapFanEfficiencyFF = 0;
  int m_evapFinTypeFF = 0;
  int m_evapFanOffWithCompressorFF = 0;
  int m_evapFanOffDoorOpenFF = 0;
  int m_evapCircuitsFF = 0;
  int m_evapRowsDeepFF = 0;
  int m_evapRowsNormalFF = 0;
  double m_evapPitchDeepFFCm = 0;
  double m_evapTubeODFFMm = 0;
  double m_evapPitchNormalFFCm = 0;
  double m_evapRowWidthFFCm = 0;
  double m_evapTubeWallFFMm = 0;
  double m_evapPlainFinFractionFF = 0;
  double m_evapPlainFinConductivityFFSi = 0;
  double m_evapPlainFinsPerInchFFPitchMm = 0;
  double m_evapPlainFinThicknessFFMm = 0;
  double m_evapPlainFinsPerInchFF = 0;
  double m_evapWavyFinDepthFFMm = 0;
  double m_evapWavyFinFractionFF = 0;
  double m_evapWavyFinConductivityFFSi = 0;
  double m_evapWavyFinsPerInchFFPitchMm = 0;
  double m_evapWavyFinThicknessFFMm = 0;
  double m_evapWavyFinsPerInchFF = 0;
  double m_evapBoneFinDepthFFMm = 0;
  double m_evapBoneFinFractionFF = 0;
  double m_evapBoneHalfWaveFFMm = 0;
  double m_evapBoneFinConductivityFFSi = 0;
  double m_evapBoneFinsPerInchFFPitchMm = 0;
  double m_evapBoneFinThicknessFFMm = 0;
  double m_evapBoneFinsPerInchFF = 0;
  int m_ihxSpecifyInlet2 = 0;
  double m_ihxShellInletTempK = 0;
  double m_ihxEffectivenessFF = 0;
  double m_ihxEffectiveness = 0;
  int m_mapSuctionIsTemperature = 0;
  int m_mapLiquidIsTemperature = 0;
  double m_mapSuctionValue = 0;
  double m_mapLiquidValue = 0;
  int m_mapSuctionIsTemperatureFF = 0;
  int m_mapLiquidIsTemperatureFF = 0;
  double m_mapSuctionValueFF = 0;
  double m_mapLiquidValueFF = 0;
  double m_condFanPower = 0;
  double m_condFanEfficiency = 0;
  double m_condFanRatedSpeed = 0;
  double m_condAirFlowLps = 0;
  double m_condFanSpeed = 0;
  int m_condFinType = 0;
  double m_subcoolingK = 0;
  int m_condConfig = 0;
  int m_wireRowsW = 0;
  int m_wireRowsH = 0;
  double m_wireTubeODMm = 0;
  double m_wireTubeWallMm = 0;
  double m_wireTubeLengthCm = 0;
  double m_wirePitchWCm = 0;
  double m_wirePitchHCm = 0;
  int m_wireDirection = 0;
  double m_wireAirFraction = 0;
  double m_wireDiameterMm = 0;
  double m_wireConductivitySi = 0;
  double m_wireLengthCm = 0;
  int m_wireCount = 0;
  int m_wireOneSide = 0;
  double m_condAirFraction = 0;
  int m_condCircuits = 0;
  int m_condRowsAlongFlow = 0;
  int m_condTubesNormal = 0;
  double m_condTubeODMm = 0;
  double m_condPitchAlongFlowCm = 0;
  double m_condPitchNormalCm = 0;
  double m_condTubeWallMm = 0;
  double m_condRowWidthCm = 0;
  double m_condWavyFinFraction = 0;
  double m_condWavyFinConductivitySi = 0;
  double m_condWavyFinDepthMm = 0;
  double m_condWavyFinsPerInchPitchMm = 0;
  double m_condWavyFinThicknessMm = 0;
  double m_condSlitFinFraction = 0;
  double m_condSlitHeightMm = 0;
  double m_condSlitFinConductivitySi = 0;
  int m_condSlitsPerRow = 0;
  double m_condSlitFinsPerInchPitchMm = 0;
  double m_condSlitFinThicknessMm = 0;
  double m_condSlitWidthMm = 0;
  double m_condPlainFinFraction = 0;
  double m_condPlainFinConductivitySi = 0;
  double m_condPlainFinsPerInchPitchMm = 0;
  double m_condPlainFinThicknessMm = 0;
  double m_condBoneFinDepthMm = 0;
  double m_condBoneFinFraction = 0;
  double m_condBoneFinConductivitySi = 0;
  double m_condBoneFinsPerInchPitchMm = 0;
  double m_condBoneFinThicknessMm = 0;
  double m_condBoneHalfWaveMm = 0;
  int m_condUserAirSide = 0;
  double m_condUserAreaM2 = 0;
  double m_condUserUValueSi = 0;
  int m_condUserAirSideFF = 0;
  double m_condUserAreaFFM2 = 0;
  double m_condUserUValueFFSi = 0;
  double m_evapUserAreaM2 = 0;
  double m_evapUserUValueSi = 0;
  int m_evapUserAirSideFF = 0;
  double m_evapUserAreaFFM2 = 0;
  double m_evapUserUValueFFSi = 0;
  int m_microRowsAlongFlow = 0;
  double m_microTubePitchCm = 0;
  double m_microHydraulicDiameterMm = 0;
  double m_microAirFraction = 0;
  double m_microRowWidthCm = 0;
  int m_microChannels = 0;
  int m_microRowsNormal = 0;
  double m_microPitchCm = 0;
  double m_microTubeWidthMm = 0;
  double m_microTubeHeightMm = 0;
  double m_louverAngle = 0;
  double m_louverFinPitchMm = 0;
  double m_louverFinThicknessMm = 0;
  double m_louverLengthMm = 0;
  double m_louverPitchMm = 0;
  double m_louverFinConductivitySi = 0;
  double m_condFanPowerFF = 0;
  double m_condFanEfficiencyFF = 0;
  double m_condFanRatedSpeedFF = 0;
  double m_condAirFlowFFLps = 0;
  double m_condFanSpeedFF = 0;
  double m_subcoolingFFK = 0;
  int m_condConfigFF = 0;
  int m_condFinTypeFF = 0;
  int m_wireRowsWFF = 0;
  double m_wireAirFractionFF = 0;
  double m_wireTubeODFFMm = 0;
  int m_wireDirectionFF = 0;
  double m_wirePitchWFFCm = 0;
  double m_wirePitchHFFCm = 0;
  int m_wireRowsHFF = 0;
  double m_wireTubeWallFFMm = 0;
  double m_wireTubeLengthFFCm = 0;
  double m_wireDiameterFFMm = 0;
  double m_wireConductivityFFSi = 0;
  double m_wireLengthFFCm = 0;
  int m_wireCountFF = 0;
  int m_wireOneSideFF = 0;
  double m_condAirFractionFF = 0;
  int m_condCircuitsFF = 0;
  int m_condRowsAlongFlowFF = 0;
  int m_condTubesNormalFF = 0;
  double m_condTubeODFFMm = 0;
  double m_condPitchAlongFlowFFCm = 0;
  double m_condPitchNormalFFCm = 0;
  double m_condTubeWallFFMm = 0;
  double m_condRowWidthFFCm = 0;
  double m_condPlainFinFractionFF = 0;
  double m_condPlainFinConductivityFFSi = 0;
  double m_condPlainFinsPerInchFFPitchMm = 0;
  double m_condPlainFinThicknessFFMm = 0;
  double m_condWavyFinFractionFF = 0;
  double m_condWavyFinConductivityFFSi = 0;
  double m_condWavyFinDepthFFMm = 0;
  double m_condWavyFinsPerInchFFPitchMm = 0;
  double m_condWavyFinThicknessFFMm = 0;
  double m_condSlitFinFractionFF = 0;
  double m_condSlitHeightFFMm = 0;
  double m_condSlitFinConductivityFFSi = 0;
  int m_condSlitsPerRowFF = 0;
  double m_condSlitFinsPerInchFFPitchMm = 0;
  double m_condSlitFinThicknessFFMm = 0;
  double m_condSlitWidthFFMm = 0;
  double m_condBoneFinDepthFFMm = 0;
  double m_condBoneFinFractionFF = 0;
  double m_condBoneFinConductivityFFSi = 0;
  double m_condBoneFinsPerInchFFPitchMm = 0;
  double m_condBoneFinThicknessFFMm = 0;
  double m_condBoneHalfWaveFFMm = 0;
  double m_microTubePitchFFCm = 0;
  int m_microRowsAlongFlowFF = 0;
  double m_microHydraulicDiameterFFMm = 0;
  double m_microAirFractionFF = 0;
  double m_microRowWidthFFCm = 0;
  int m_microChannelsFF = 0;
  int m_microRowsNormalFF = 0;
  double m_microPitchFFCm = 0;
  double m_microTubeWidthFFMm = 0;
  double m_microTubeHeightFFMm = 0;
  double m_louverAngleFF = 0;
  double m_louverFinPitchFFMm = 0;
  double m_louverFinThicknessFFMm = 0;
  double m_louverLengthFFMm = 0;
  double m_louverPitchFFMm = 0;
  double m_louverFinConductivityFFSi = 0;
  double m_capacityMult = 0;
  double m_powerMult = 0;
  double m_speedMult = 0;
  double m_capacityMultFF = 0;
  double m_powerMultFF = 0;
  double m_speedMultFF = 0;
  int m_nCabinetType = 0;
  std::string m_strModelName;
  double m_cabinetDepthM = 0;
  double m_cabinetHeightM = 0;
  double m_innerThicknessM = 0;
  double m_innerConductivitySi = 0;
  double m_exteriorThicknessM = 0;
  double m_exteriorConductivitySi = 0;
  double m_cabinetWidthM = 0;
  int m_doorSections = 0;
  double m_tempRoomAirK = 0;
  double m_tempCompressorCompartmentK = 0;
  double m_tempCondenserAirK = 0;
  double m_tempLowCompartmentK = 0;
  double m_tempMediumCompartmentK = 0;
  int m_antiSweatUseSource1 = 0;
  int m_antiSweatUseSource2 = 0;
  int m_antiSweatCycleWithCompressor = 0;
  double m_antiSweatUpperRate = 0;
  double m_antiSweatUpperFraction = 0;
  double m_antiSweatLowerRate = 0;
  double m_antiSweatLowerFraction = 0;
  double m_antiSweatUpperCycleRate = 0;
  double m_antiSweatUpperCycleFraction = 0;
  double m_antiSweatLowerCycleRate = 0;
  double m_antiSweatLowerCycleFraction = 0;
  int m_antiSweatUseSource3 = 0;
  int m_antiSweatUseSource4 = 0;
  double m_antiSweatUpperBackRate = 0;
  double m_antiSweatUpperBackFraction = 0;
  double m_antiSweatBackRate = 0;
  double m_antiSweatBackFraction = 0;
  double m_antiSweatUpperFrontRate = 0;
  double m_antiSweatUpperFrontFraction = 0;
  double m_antiSweatFrontRate = 0;
  double m_antiSweatFrontFraction = 0;
  double m_accessoryInsideUpper = 0;
  double m_accessoryInsideLower = 0;
  double m_accessoryOutside = 0;
  double m_accessoryInsideLower2 = 0;
  double m_accessoryInsideUpper2 = 0;
  double m_accessoryOutside2 = 0;
  double m_defrostInterval = 0;
  double m_defrostHeaterOnTime = 0;
  double m_defrostHeaterPower = 0;
  double m_accessoryInsideLower3 = 0;
  double m_accessoryInsideUpper3 = 0;
  int m_manualDefrost = 0;
  double m_breakerHeatLowerSi = 0;
  double m_breakerHeatUpperSi = 0;
  double m_gasketHeatLowerSi = 0;
  double m_gasketHeatUpperSi = 0;
  double m_airExchangeFraction = 0;
  double m_openingsPerHour = 0;
  double m_roomHumidity = 0;
  double m_openTime = 0;
  double m_frontDoorHeightM = 0;
  double m_backDoorResistivitySi = 0;
  double m_backDoorThicknessM = 0;
  double m_frontDoorThicknessM = 0;
  double m_frontDoorResistivitySi = 0;
  double m_backGlassUValueSi = 0;
  double m_frontGlassUValueSi = 0;
  double m_backDoorHeightM = 0;
  double m_backDoorWidthM = 0;
  double m_frontDoorWidthM = 0;
  double m_frontFrameWidthM = 0;
  double m_backFrameWidthM = 0;
  int m_doorLayout1 = 0;
  int m_doorLayout4 = 0;
  int m_doorLayout6 = 0;
  int m_doorLayout5 = 0;
  int m_doorLayout9 = 0;
  int m_doorLayoutBack1 = 0;
  int m_doorLayoutBack4 = 0;
  int m_doorLayoutBack8 = 0;
  int m_doorLayoutBack9 = 0;
  int m_doorLayoutExtra1 = 0;
  int m_doorLayoutExtra2 = 0;
  double m_upperBackGlassUValueSi = 0;
  double m_upperBackDoorResistivitySi = 0;
  double m_upperFrontGlassUValueSi = 0;
  double m_upperFrontDoorResistivitySi = 0;
  double m_upperFrontDoorHeightM = 0;
  double m_upperBackDoorHeightM = 0;
  double m_upperFrontDoorWidthM = 0;
  double m_upperFrontDoorThicknessM = 0;
  double m_upperBackDoorThicknessM = 0;
  double m_upperBackDoorWidthM = 0;
  double m_upperFrontFrameWidthM = 0;
  double m_upperBackFrameWidthM = 0;
  double m_bottleDoorResistivitySi = 0;
  double m_bottleDoorThicknessM = 0;
  double m_bottleDoorSeparationM = 0;
  double m_bottleGlassUValueSi = 0;
  double m_doorFrameWidthM = 0;
  double m_compartmentHeightM = 0;
  double m_compartmentWidthM = 0;
  int m_compartmentInCabinet = 0;
  double m_dividingWallThicknessM = 0;
  double m_dividingWallThickness2M = 0;
  double m_bottomOverCompartment = 0;
  double m_wallResistivitySi = 0;
  double m_storageVolumeM3 = 0;
  double m_storageVolumeUpperM3 = 0;
  double m_lowerBackThicknessM = 0;
  double m_lowerBottomThicknessM = 0;
  double m_lowerPenetrationHeatW = 0;
  double m_lowerSideThicknessM = 0;
  double m_lowerResistivitySi = 0;
  double m_upperBackThicknessM = 0;
  double m_upperPenetrationHeatW = 0;
  double m_upperSideThicknessM = 0;
  double m_upperTopThicknessM = 0;
  double m_upperResistivitySi = 0;
  double m_cabBackThicknessM = 0;
  double m_cabBottomThicknessM = 0;
  double m_cabPenetrationHeatW = 0;
  double m_cabSideThicknessM = 0;
  double m_cabTopThicknessM = 0;
  double m_topDistanceM = 0;
  double m_mullionWallResistivitySi = 0;
  double m_mullionWallThicknessM = 0;
  double m_condDPMultFF = 0;
  double m_condUAMultFF = 0;
  double m_evapDPMultFF = 0;
  double m_evapUAMultFF = 0;
  double m_condUAMult = 0;
  double m_condDPMult = 0;
  double m_evapDPMult = 0;
  double m_evapUAMult = 0;
  int m_overrideEvapDP = 0;
  int m_overrideCondDP = 0;
  double m_condDPFFKpa = 0;
  double m_evapDPFFKpa = 0;
  double m_condDPKpa = 0;
  double m_evapDPKpa = 0;
  double m_housingAreaM2 = 0;
  double m_housingResistivitySi = 0;
  double m_housingThicknessM = 0;
  double m_housingTopFraction = 0;
  int m_coldWallCabinet = 0;
  double m_tolEvaporator = 0;
  double m_tolCondenser = 0;
  double m_tolLoop = 0;
  int m_desuperheatZones = 0;
  double m_initialCondenserTempK = 0;
  double m_initialEvaporatorTempK = 0;
  double m_overDoorHeightM = 0;
  double m_overDoorWidthM = 0;

  // Inner dimensions of the cabinet (or lower) and upper compartments, written by the cabinet
  // load model for the door-opening model: m, m3, m2.
  double m_innerHeight = 0;
  double m_innerWidth = 0;
  double m_innerDepth = 0;
  double m_innerVolume = 0;
  double m_innerSurface = 0;
  double m_innerHeightUpper = 0;
  double m_innerWidthUpper = 0;
  double m_innerDepthUpper = 0;
  double m_innerVolumeUpper = 0;
  double m_innerSurfaceUpper = 0;

  int m_nSerializeMode = 0;
  std::string m_strFilePath;
  int m_nFileVersion = 0;
  std::array<int, 4> m_rcWorkArea{};  // left, top, right, bottom
  int m_bDataChanged = 0;
  int m_bQuietDefaults = 0;
  int m_nReportRow = 0;
  // What the last input-file read gave, and what was wrong with the last map file read (empty
  // when the map was whole).
  InputReadResult m_lastInputRead;
  std::string m_strMapReadError;

  // The refrigerant table: the built-in refrigerants at 0 to 6, overwritten by the entries of
  // the list file, which hold the user's refrigerants from 7 on.
  std::array<RefrigerantRecord, kRefrigTableSize> m_pRefrigTable;
  int m_nRefrigTableCount = 0;  // entries read from the list file
  // What the user should hear about the list file (entry numbers given twice); empty when all
  // is well.
  std::string m_strRefrigListNotice;
  std::array<std::string, kRefrigTableSize> m_strRefrigNames;
  std::array<double, kRefrigTableSize> m_dMolarMass{};     // kg/kmol
  std::array<double, kRefrigTableSize> m_dCritPressure{};  // kPa

 private:
  void LoadRefrigerantList(const std::filesystem::path& file);
};
