// What each evaporator sheet writes back on Cancel and compares to tell its opener whether
// anything changed. Beyond the pages' own fields, Cancel also restores what the pages write
// into the general evaporator (fin type, air side, circuits) and the active-evaporator copies,
// so a cancelled sheet leaves no trace. Every field the run reads is compared, or a result
// would outlive the input it came from.
#include "core/AnalysisApp.h"
#include "systeminput/EvaporatorSheets.h"

namespace {

using A = CAnalysisApp;
using Fields = std::vector<SnapshotField>;

void Append(Fields& to, const Fields& block) {
  to.insert(to.end(), block.begin(), block.end());
}

// The tube page of the only or lower evaporator, without its circuit count.
const Fields kLowerTube = {
    {&A::m_evapRowsNormal}, {&A::m_evapRowsDeep},    {&A::m_evapPitchDeep}, {&A::m_evapTubeOD},
    {&A::m_evapPitchNormal}, {&A::m_evapRowWidth},   {&A::m_evapTubeWall},
};

// The plain, smooth wavy, herringbone and specified air-side pages of that evaporator.
const Fields kLowerFins = {
    {&A::m_evapPlainFinConductivity}, {&A::m_evapPlainFinSpare},
    {&A::m_evapPlainFinThickness},    {&A::m_evapPlainFinFraction},
    {&A::m_evapPlainFinsPerInch},     {&A::m_evapWavyFinDepth},
    {&A::m_evapWavyFinConductivity},  {&A::m_evapWavyFinFraction},
    {&A::m_evapWavyFinSpare},         {&A::m_evapWavyFinThickness},
    {&A::m_evapWavyFinsPerInch},      {&A::m_evapBoneFinDepth},
    {&A::m_evapBoneFinFraction},      {&A::m_evapBoneHalfWave},
    {&A::m_evapBoneFinConductivity},  {&A::m_evapBoneFinSpare},
    {&A::m_evapBoneFinThickness},     {&A::m_evapBoneFinsPerInch},
    {&A::m_evapUserArea},             {&A::m_evapUserUValue},
};

// The shared fan-pulse pair of the only or lower evaporator.
const Fields kLowerPulse = {
    {&A::m_evapFanPulsedFraction},
    {&A::m_evapFanPulsedPower},
};

// The active-evaporator copies; the run reads the fan efficiency only.
const Fields kLowerActive = {
    {&A::m_currentEvapFanEfficiency},
    {&A::m_currentEvapFanOffWithCompressor, false},
};

}  // namespace

std::vector<SnapshotField> EvaporatorSnapshot() {
  Fields fields = {
      {&A::m_evapSuperheat},         {&A::m_evapFinType},
      {&A::m_evapFanPower},          {&A::m_evapAirFlow},
      {&A::m_evapFanRatedSpeed},     {&A::m_evapFanSpeed},
      {&A::m_evapFanEfficiency},     {&A::m_evapUserAirSide},
      {&A::m_evapFanOffWithCompressor}, {&A::m_evapFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  fields.push_back({&A::m_evapCircuits});
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  Append(fields, {
                     {&A::m_dualEvapColdwall},       {&A::m_dualEvapFreeStanding},
                     {&A::m_dualEvapSuperheat},      {&A::m_dualEvapTubeOD},
                     {&A::m_dualEvapTubeWall},       {&A::m_dualEvapWallArea},
                     {&A::m_dualEvapWallTubes},      {&A::m_dualEvapWallWidth},
                     {&A::m_dualEvapPlateArea},      {&A::m_dualEvapPlateTubes},
                     {&A::m_dualEvapPlateWidth},     {&A::m_dualEvapWallArea2},
                     {&A::m_dualEvapWallTubes2},     {&A::m_dualEvapWallWidth2},
                     {&A::m_dualEvapLinerConductivity}, {&A::m_dualEvapLinerThickness},
                 });
  Append(fields, {
                     {&A::m_evapSuperheatFF},
                     {&A::m_evapFinTypeFF},
                     {&A::m_evapFanPowerFF},
                     {&A::m_evapAirFlowFF},
                     {&A::m_evapFanRatedSpeedFF},
                     {&A::m_evapFanSpeedFF},
                     {&A::m_evapFanEfficiencyFF},
                     {&A::m_evapUserAirSideFF},
                     {&A::m_evapFanOffWithCompressorFF},
                     {&A::m_evapFanOffDoorOpenFF},
                     {&A::m_evapFanPulsedFractionFF},
                     {&A::m_evapFanPulsedPowerFF},
                 });
  Append(fields, {
                     {&A::m_evapCircuitsFF},          {&A::m_evapRowsNormalFF},
                     {&A::m_evapRowsDeepFF},          {&A::m_evapPitchDeepFF},
                     {&A::m_evapTubeODFF},            {&A::m_evapPitchNormalFF},
                     {&A::m_evapRowWidthFF},          {&A::m_evapTubeWallFF},
                     {&A::m_evapPlainFinFractionFF},  {&A::m_evapPlainFinConductivityFF},
                     {&A::m_evapPlainFinSpareFF},     {&A::m_evapPlainFinThicknessFF},
                     {&A::m_evapPlainFinsPerInchFF},  {&A::m_evapWavyFinDepthFF},
                     {&A::m_evapWavyFinFractionFF},   {&A::m_evapWavyFinConductivityFF},
                     {&A::m_evapWavyFinSpareFF},      {&A::m_evapWavyFinThicknessFF},
                     {&A::m_evapWavyFinsPerInchFF},   {&A::m_evapBoneFinDepthFF},
                     {&A::m_evapBoneFinFractionFF},   {&A::m_evapBoneHalfWaveFF},
                     {&A::m_evapBoneFinConductivityFF}, {&A::m_evapBoneFinSpareFF},
                     {&A::m_evapBoneFinThicknessFF},  {&A::m_evapBoneFinsPerInchFF},
                     {&A::m_evapUserAreaFF},          {&A::m_evapUserUValueFF},
                 });
  Append(fields, kLowerActive);
  Append(fields, {{&A::m_currentEvapFanEfficiencyFF},
                  {&A::m_currentEvapFanOffWithCompressorFF, false}});
  return fields;
}

std::vector<SnapshotField> ChestSnapshot() {
  Fields fields = {
      {&A::m_chestArrangement},     {&A::m_chestFinType},
      {&A::m_chestFanPower},        {&A::m_chestAirFlow},
      {&A::m_chestUserAirSide},     {&A::m_chestSuperheat},
      {&A::m_chestFanEfficiency},   {&A::m_chestFanOffWithCompressor},
      {&A::m_chestFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  Append(fields, {
                     {&A::m_chestColdWallSuperheat},       {&A::m_chestColdWallTubeOD},
                     {&A::m_chestColdWallTubeWall},        {&A::m_chestColdWallLinerThickness},
                     {&A::m_chestColdWallLinerConductivity}, {&A::m_chestColdWallSideArea},
                     {&A::m_chestColdWallSideTubes},       {&A::m_chestColdWallSideWidth},
                     {&A::m_chestColdWallBottomArea},      {&A::m_chestColdWallBottomTubes},
                     {&A::m_chestColdWallBottomWidth},
                 });
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  // The tube page's circuits and the copies that the design page's Next makes.
  Append(fields, {{&A::m_evapCircuits}, {&A::m_evapFinType}, {&A::m_evapUserAirSide}});
  Append(fields, kLowerActive);
  return fields;
}

// The upright cabinets' cold-wall page; the milk cooler's sheet keeps it too.
const Fields kUprightColdWall = {
    {&A::m_upNormalWallArea},       {&A::m_upNormalWallTubes},      {&A::m_upNormalWallWidth},
    {&A::m_upNormalLinerConductivity}, {&A::m_upNormalLinerThickness}, {&A::m_upNormalWallArea2},
    {&A::m_upNormalWallTubes2},     {&A::m_upNormalWallWidth2},     {&A::m_upNormalWallArea3},
    {&A::m_upNormalWallTubes3},     {&A::m_upNormalWallWidth3},     {&A::m_upNormalTubeOD},
    {&A::m_upNormalTubeWall},
};

// What the design and tube pages of a single-section upright write into the general evaporator:
// circuits, the air-side box (its own for these pages) and the fin-type copy, then the active
// copies.
void AppendGeneralEvaporator(Fields& fields) {
  Append(fields, {{&A::m_evapCircuits}, {&A::m_evapUserAirSide}, {&A::m_evapFinType}});
  Append(fields, kLowerActive);
}

std::vector<SnapshotField> MilkEvapSnapshot() {
  Fields fields = {
      {&A::m_evapArrangementMilk},    {&A::m_milkFinType},
      {&A::m_milkFanSpeed},           {&A::m_milkFanPower},
      {&A::m_milkFanEfficiency},      {&A::m_milkAirFlow},
      {&A::m_milkSuperheat},          {&A::m_milkFanRatedSpeed},
      {&A::m_milkFanOffWithCompressor}, {&A::m_milkFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  Append(fields, {
                     {&A::m_milkLinerConductivity}, {&A::m_milkLinerThickness},
                     {&A::m_milkFrontArea},         {&A::m_milkFrontDimension},
                     {&A::m_milkFrontTubes},        {&A::m_milkSideArea},
                     {&A::m_milkSideHeight},        {&A::m_milkSideTubes},
                     {&A::m_milkTubeOD},            {&A::m_milkTubeWall},
                 });
  Append(fields, kUprightColdWall);
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  AppendGeneralEvaporator(fields);
  return fields;
}

std::vector<SnapshotField> UprightSnapshot() {
  Fields fields = {
      {&A::m_evapArrangementUpright}, {&A::m_uprightFinType},
      {&A::m_uprightFanRatedSpeed},   {&A::m_uprightFanPower},
      {&A::m_uprightAirFlow},         {&A::m_uprightSuperheat},
      {&A::m_uprightFanSpeed},        {&A::m_uprightFanEfficiency},
      {&A::m_uprightFanOffWithCompressor}, {&A::m_uprightFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  Append(fields, kUprightColdWall);
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  AppendGeneralEvaporator(fields);
  return fields;
}

std::vector<SnapshotField> Type2EvapSnapshot() {
  Fields fields = {
      {&A::m_evapArrangementType2}, {&A::m_type2FinType},
      {&A::m_type2FanPower},        {&A::m_type2FanEfficiency},
      {&A::m_type2AirFlow},         {&A::m_type2UserAirSide},
      {&A::m_type2Superheat},       {&A::m_type2FanOffWithCompressor},
      {&A::m_type2FanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  // Both cold-wall pages of the interior coil.
  Append(fields, {
                     {&A::m_type2LinerConductivity}, {&A::m_type2LinerThickness},
                     {&A::m_type2TopArea},           {&A::m_type2TopDepth},
                     {&A::m_type2TopTubes},          {&A::m_type2TubeOD},
                     {&A::m_type2TubeWall},          {&A::m_type2BackArea},
                     {&A::m_type2BackDimension},     {&A::m_type2BackTubes},
                     {&A::m_type2SideArea},          {&A::m_type2SideTubes},
                     {&A::m_type2SideDimension},
                 });
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  // The air-side box written here is a copy of the interior coil's own.
  Append(fields, {{&A::m_evapCircuits}, {&A::m_evapUserAirSide}, {&A::m_evapFinType}});
  Append(fields, kLowerActive);
  return fields;
}
