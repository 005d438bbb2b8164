// What each evaporator sheet writes back on Cancel and compares to tell its opener whether
// anything changed. Beyond the pages' own fields, Cancel also restores what the pages write
// into the general evaporator (fin type, air side, circuits) and the active-evaporator copies,
// so a cancelled sheet leaves no trace. Every field the run reads is compared, or a result
// would outlive the input it came from.
#include "core/AnalysisApp.h"
#include "systeminput/EvaporatorSheets.h"

namespace {

using Fields = std::vector<SnapshotField>;

// Copies the block in, so the shared constants stay unchanged and can go into several lists. The
// two vectors must differ, since inserting a vector's own range into itself is undefined.
void Append(Fields& to, const Fields& block) { to.insert(to.end(), block.begin(), block.end()); }

// The tube page of the only or lower evaporator, without its circuit count.
const Fields kLowerTube = {
    {Input::evapRowsNormal},  {Input::evapRowsDeep}, {Input::evapPitchDeep}, {Input::evapTubeOD},
    {Input::evapPitchNormal}, {Input::evapRowWidth}, {Input::evapTubeWall},
};

// The plain, smooth wavy, herringbone and specified air-side pages of that evaporator.
const Fields kLowerFins = {
    {Input::evapPlainFinConductivity},
    {Input::evapPlainFinSpare},
    {Input::evapPlainFinThickness},
    {Input::evapPlainFinFraction},
    {Input::evapPlainFinsPerInch},
    {Input::evapWavyFinDepth},
    {Input::evapWavyFinConductivity},
    {Input::evapWavyFinFraction},
    {Input::evapWavyFinSpare},
    {Input::evapWavyFinThickness},
    {Input::evapWavyFinsPerInch},
    {Input::evapBoneFinDepth},
    {Input::evapBoneFinFraction},
    {Input::evapBoneHalfWave},
    {Input::evapBoneFinConductivity},
    {Input::evapBoneFinSpare},
    {Input::evapBoneFinThickness},
    {Input::evapBoneFinsPerInch},
    {Input::evapUserArea},
    {Input::evapUserUValue},
};

// The shared fan-pulse pair of the only or lower evaporator.
const Fields kLowerPulse = {
    {Input::evapFanPulsedFraction},
    {Input::evapFanPulsedPower},
};

// The active-evaporator copies; the run reads the fan efficiency only.
const Fields kLowerActive = {
    {Input::currentEvapFanEfficiency},
    {Input::currentEvapFanOffWithCompressor, false},
};

}  // namespace

// The lower section works directly on the general evaporator's fields, so fin type, air side and
// circuits are its own entries here, and AppendGeneralEvaporator would only list them twice. The
// list does not depend on the cycle type: the natural-convection page and the upper section are
// both in it, whichever of them the sheet goes through. The shared blocks are filled at program
// start, so a static initialiser in another file must not call these list functions.
std::vector<SnapshotField> EvaporatorSnapshot() {
  Fields fields = {
      {Input::evapSuperheat},      {Input::evapFinType},       {Input::evapFanPower},
      {Input::evapAirFlow},        {Input::evapFanRatedSpeed}, {Input::evapFanSpeed},
      {Input::evapFanEfficiency},  {Input::evapUserAirSide},   {Input::evapFanOffWithCompressor},
      {Input::evapFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  // The circuit count is left out of kLowerTube, so each list has to add it; without this entry
  // Cancel would leave an edited count in place.
  fields.push_back({Input::evapCircuits});
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  // The natural-convection fresh-food evaporator. Area, tubes and width belong together for each
  // surface; if one were missing, Cancel would leave a mix of old and new values.
  Append(fields, {
                     {Input::dualEvapColdwall},
                     {Input::dualEvapFreeStanding},
                     {Input::dualEvapSuperheat},
                     {Input::dualEvapTubeOD},
                     {Input::dualEvapTubeWall},
                     {Input::dualEvapWallArea},
                     {Input::dualEvapWallTubes},
                     {Input::dualEvapWallWidth},
                     {Input::dualEvapPlateArea},
                     {Input::dualEvapPlateTubes},
                     {Input::dualEvapPlateWidth},
                     {Input::dualEvapWallArea2},
                     {Input::dualEvapWallTubes2},
                     {Input::dualEvapWallWidth2},
                     {Input::dualEvapLinerConductivity},
                     {Input::dualEvapLinerThickness},
                 });
  // The upper design page: the ten fields of the lower one and a pulse pair of its own, twelve in
  // all, which is why kLowerPulse does not serve here.
  Append(fields, {
                     {Input::evapSuperheatFF},
                     {Input::evapFinTypeFF},
                     {Input::evapFanPowerFF},
                     {Input::evapAirFlowFF},
                     {Input::evapFanRatedSpeedFF},
                     {Input::evapFanSpeedFF},
                     {Input::evapFanEfficiencyFF},
                     {Input::evapUserAirSideFF},
                     {Input::evapFanOffWithCompressorFF},
                     {Input::evapFanOffDoorOpenFF},
                     {Input::evapFanPulsedFractionFF},
                     {Input::evapFanPulsedPowerFF},
                 });
  // The upper coil pages: the circuit count, the seven fields of kLowerTube and the twenty of
  // kLowerFins, twenty-eight in all, written out in their upper-section form. A field added to one
  // of those lower blocks needs its counterpart here, or Cancel would restore one section and not
  // the other.
  Append(fields, {
                     {Input::evapCircuitsFF},
                     {Input::evapRowsNormalFF},
                     {Input::evapRowsDeepFF},
                     {Input::evapPitchDeepFF},
                     {Input::evapTubeODFF},
                     {Input::evapPitchNormalFF},
                     {Input::evapRowWidthFF},
                     {Input::evapTubeWallFF},
                     {Input::evapPlainFinFractionFF},
                     {Input::evapPlainFinConductivityFF},
                     {Input::evapPlainFinSpareFF},
                     {Input::evapPlainFinThicknessFF},
                     {Input::evapPlainFinsPerInchFF},
                     {Input::evapWavyFinDepthFF},
                     {Input::evapWavyFinFractionFF},
                     {Input::evapWavyFinConductivityFF},
                     {Input::evapWavyFinSpareFF},
                     {Input::evapWavyFinThicknessFF},
                     {Input::evapWavyFinsPerInchFF},
                     {Input::evapBoneFinDepthFF},
                     {Input::evapBoneFinFractionFF},
                     {Input::evapBoneHalfWaveFF},
                     {Input::evapBoneFinConductivityFF},
                     {Input::evapBoneFinSpareFF},
                     {Input::evapBoneFinThicknessFF},
                     {Input::evapBoneFinsPerInchFF},
                     {Input::evapUserAreaFF},
                     {Input::evapUserUValueFF},
                 });
  // The active copies of both sections. The compressor flags carry false because the run does not
  // read them; the settings behind them, evapFanOffWithCompressor and its upper-section
  // counterpart, are listed above without it.
  Append(fields, kLowerActive);
  Append(fields,
         {{Input::currentEvapFanEfficiencyFF}, {Input::currentEvapFanOffWithCompressorFF, false}});
  return fields;
}

// The bottle cooler has its own design fields but shares the general evaporator's pulse pair and
// its tube and fin fields. The fan-forced and the cold-wall fields are both listed whatever the
// arrangement, because the user can change that choice while the sheet is open.
std::vector<SnapshotField> ChestSnapshot() {
  Fields fields = {
      {Input::chestArrangement},    {Input::chestFinType},
      {Input::chestFanPower},       {Input::chestAirFlow},
      {Input::chestUserAirSide},    {Input::chestSuperheat},
      {Input::chestFanEfficiency},  {Input::chestFanOffWithCompressor},
      {Input::chestFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  // The cold wall has a superheat of its own, apart from chestSuperheat, so both have to be
  // listed.
  Append(fields, {
                     {Input::chestColdWallSuperheat},
                     {Input::chestColdWallTubeOD},
                     {Input::chestColdWallTubeWall},
                     {Input::chestColdWallLinerThickness},
                     {Input::chestColdWallLinerConductivity},
                     {Input::chestColdWallSideArea},
                     {Input::chestColdWallSideTubes},
                     {Input::chestColdWallSideWidth},
                     {Input::chestColdWallBottomArea},
                     {Input::chestColdWallBottomTubes},
                     {Input::chestColdWallBottomWidth},
                 });
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  // The tube page's circuits and the copies that the design page's Next makes.
  Append(fields, {{Input::evapCircuits}, {Input::evapFinType}, {Input::evapUserAirSide}});
  // With the three entries above, this matches what AppendGeneralEvaporator adds; it is spelled
  // out here, so a change to that helper has to be repeated by hand.
  Append(fields, kLowerActive);
  return fields;
}

// The upright cabinets' cold-wall page; the milk cooler's sheet keeps it too.
const Fields kUprightColdWall = {
    {Input::upNormalWallArea},          {Input::upNormalWallTubes},      {Input::upNormalWallWidth},
    {Input::upNormalLinerConductivity}, {Input::upNormalLinerThickness}, {Input::upNormalWallArea2},
    {Input::upNormalWallTubes2},        {Input::upNormalWallWidth2},     {Input::upNormalWallArea3},
    {Input::upNormalWallTubes3},        {Input::upNormalWallWidth3},     {Input::upNormalTubeOD},
    {Input::upNormalTubeWall},
};

// What the design and tube pages of a single-section upright write into the general evaporator:
// circuits, the air-side box (its own for these pages) and the fin-type copy, then the active
// copies.
void AppendGeneralEvaporator(Fields& fields) {
  Append(fields, {{Input::evapCircuits}, {Input::evapUserAirSide}, {Input::evapFinType}});
  Append(fields, kLowerActive);
}

// The ten design fields include none for the air-side choice. It comes in through
// AppendGeneralEvaporator at the end, so that call cannot be dropped as if it held mere copies.
std::vector<SnapshotField> MilkEvapSnapshot() {
  Fields fields = {
      {Input::evapArrangementMilk}, {Input::milkFinType},       {Input::milkFanSpeed},
      {Input::milkFanPower},        {Input::milkFanEfficiency}, {Input::milkAirFlow},
      {Input::milkSuperheat},       {Input::milkFanRatedSpeed}, {Input::milkFanOffWithCompressor},
      {Input::milkFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  // The milk cooler's own cold wall, ten fields for front, side, liner and tube. The thirteen of
  // kUprightColdWall follow, although this sheet's page 5 is CMilkWall and not CUpNormal.
  Append(fields, {
                     {Input::milkLinerConductivity},
                     {Input::milkLinerThickness},
                     {Input::milkFrontArea},
                     {Input::milkFrontDimension},
                     {Input::milkFrontTubes},
                     {Input::milkSideArea},
                     {Input::milkSideHeight},
                     {Input::milkSideTubes},
                     {Input::milkTubeOD},
                     {Input::milkTubeWall},
                 });
  Append(fields, kUprightColdWall);
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  AppendGeneralEvaporator(fields);
  return fields;
}

// Made up like the milk cooler's list, with the upright's own design fields and with
// kUprightColdWall as the only cold-wall block. The air-side choice again arrives through
// AppendGeneralEvaporator.
std::vector<SnapshotField> UprightSnapshot() {
  Fields fields = {
      {Input::evapArrangementUpright},
      {Input::uprightFinType},
      {Input::uprightFanRatedSpeed},
      {Input::uprightFanPower},
      {Input::uprightAirFlow},
      {Input::uprightSuperheat},
      {Input::uprightFanSpeed},
      {Input::uprightFanEfficiency},
      {Input::uprightFanOffWithCompressor},
      {Input::uprightFanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  Append(fields, kUprightColdWall);
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  AppendGeneralEvaporator(fields);
  return fields;
}

// Unlike the milk cooler's and the upright's lists, this one has an air-side field of its own,
// type2UserAirSide, beside the general one. Both are needed: restoring just one would leave the
// two disagreeing after Cancel.
std::vector<SnapshotField> Type2EvapSnapshot() {
  Fields fields = {
      {Input::evapArrangementType2}, {Input::type2FinType},
      {Input::type2FanPower},        {Input::type2FanEfficiency},
      {Input::type2AirFlow},         {Input::type2UserAirSide},
      {Input::type2Superheat},       {Input::type2FanOffWithCompressor},
      {Input::type2FanOffDoorOpen},
  };
  Append(fields, kLowerPulse);
  // Both cold-wall pages of the interior coil.
  Append(fields, {
                     {Input::type2LinerConductivity},
                     {Input::type2LinerThickness},
                     {Input::type2TopArea},
                     {Input::type2TopDepth},
                     {Input::type2TopTubes},
                     {Input::type2TubeOD},
                     {Input::type2TubeWall},
                     {Input::type2BackArea},
                     {Input::type2BackDimension},
                     {Input::type2BackTubes},
                     {Input::type2SideArea},
                     {Input::type2SideTubes},
                     {Input::type2SideDimension},
                 });
  // The tube and fin pages are the shared ones and edit the general evaporator, so its fields are
  // listed here instead of any of the interior coil's own.
  Append(fields, kLowerTube);
  Append(fields, kLowerFins);
  // The air-side box written here is a copy of the interior coil's own.
  Append(fields, {{Input::evapCircuits}, {Input::evapUserAirSide}, {Input::evapFinType}});
  // Together with the three entries before it, this equals AppendGeneralEvaporator, so the two
  // places have to be changed together.
  Append(fields, kLowerActive);
  return fields;
}
