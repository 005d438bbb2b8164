/*
 * Decides whether a run reads a given input under the cabinet type and choices now entered. The
 * group functions fill one table, on first need, with each input's uses: a set of types, a
 * condition and, for a fan's efficiency, the power it depends on. ChoicesOf reduces the
 * application's codes to door flags and coil kinds, and RunReads then walks the input's uses until
 * one fits both type and condition. An input without any use counts as read for every valid type,
 * so a rule here narrows the reading of an input and never enables it.
 */
#include "core/InputUse.h"

#include <array>
#include <optional>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputGroups.h"
#include "core/InputTable.h"

namespace {

using namespace typeset;
using enum Input;

// What, beside the cabinet type, decides whether the run reads an input.
enum class When : unsigned char {
  Always,
  Sections,  // several door sections
  FrontDoors,
  FrontHalf,
  FrontSolid,
  FrontGlass,
  BackDoors,
  BackSections,
  BackHalf,
  BackSolid,
  BackGlass,
  UpperFrontDoors,
  UpperFrontHalf,
  UpperFrontSolid,
  UpperFrontGlass,
  UpperBackDoors,
  UpperBackHalf,
  UpperBackSolid,
  UpperBackGlass,
  AnyHalf,             // any half door, lower or upper, front or back
  MullionResistivity,  // any half door or several sections
  HousingGiven,
  TimedDefrost,
  AntiSweatElectric,
  AntiSweatVapor,
  AntiSweatOption3,
  FrontGlassHeat,  // glass-door anti-sweat heat of a glass door
  UpperFrontGlassHeat,
  BackGlassHeat,
  UpperBackGlassHeat,
  CyclingLoss,
  EvapFan,  // the evaporator is fan-forced (not a cold wall)
  EvapTube,
  EvapPlain,
  EvapWavy,
  EvapBone,
  EvapUser,
  ColdWall,
  CondTube,
  CondWavy,
  CondSlit,
  CondPlain,
  CondBone,
  CondUser,
  CondWire,
  CondMicro,
  IhxEffectiveness,
  IhxInlet,
  EvapDrop,
  CondDrop,
  FanPulse,
  UpperFanPulse,
};

// One circumstance in which the run reads an input. The members are filled by position in Rule, so
// a change in their order has to be made there too.
struct Use {
  unsigned types = kAllTypes;
  When when = When::Always;
  bool upper = false;  // the condition looks at the upper section's evaporator or condenser
  // A fan's motor efficiency counts only while the fan draws power: the fan heat is the power
  // over the efficiency.
  std::optional<Input> drawsPower = std::nullopt;
};

using Uses = std::array<std::vector<Use>, static_cast<std::size_t>(Input::count)>;

// Adds uses to a table that it only refers to, so the table has to outlive it. An input named in
// two calls gets two uses, and either is enough: housingArea is read outright for the coil housing
// types, and for a milk cooler while HousingGiven holds.
class Rule {
 public:
  explicit Rule(Uses& uses) : m_uses(uses) {}
  void Add(unsigned types, When when, std::initializer_list<Input> inputs, bool upper = false) {
    for (const Input id : inputs) UsesOf(id).push_back({types, when, upper});
  }
  // Efficiency comes before power. Both are plain Input values, so swapped arguments would compile
  // and make the power depend on the efficiency. Only the efficiency gets a use here; the power
  // needs its own Add.
  void Fan(unsigned types, When when, Input efficiency, Input power, bool upper = false) {
    UsesOf(efficiency).push_back({types, when, upper, power});
  }

 private:
  // The id's value is the index and is not checked. Input::count is the table's size, so it is not
  // itself a valid id.
  std::vector<Use>& UsesOf(Input id) { return m_uses[static_cast<std::size_t>(id)]; }
  Uses& m_uses;
};

void Cabinet(Rule& r) {
  const When a = When::Always;
  r.Add(kMilk, a, {housingTopFraction, bottomOverCompartment});
  r.Add(kCoilHousing, a, {housingArea});
  // A milk cooler with a stationary top member has its housing area from the covered top.
  r.Add(kMilk, When::HousingGiven, {housingArea});
  r.Add(kCoilHousing | kMilk, a, {housingThickness, housingResistivity});
  const unsigned divided = kBottle | TypeSet({CabinetType::worktop}) | kBaseModel;
  r.Add(kBackBar | divided, a, {compartmentHeight, compartmentWidth});
  // The back bar's compartment does not cut into the cabinet: it has no dividing walls.
  r.Add(divided, a, {dividingWallThickness, dividingWallThickness2});
  r.Add(kDual, a, {storageVolumeUpper});
}

void Walls(Rule& r) {
  const When a = When::Always;
  const unsigned box = kSingleBox;
  // These types cover every cabinet but the over-under, which has separate wall inputs for its two
  // sections below.
  r.Add(box | kBottle | kMilk, a,
        {cabTopThickness, cabSideThickness, wallResistivity, cabPenetrationHeat});
  // The bottle cooler is left out: its bottom has its own input in the next rule, and its run does
  // not read cabBackThickness.
  r.Add(box | kMilk, a, {cabBackThickness, cabBottomThickness});
  r.Add(kBottle, a, {bottleBottomThickness, bottleTopInsulatedFraction});
  r.Add(kDual, a,
        {lowerSideThickness, lowerBackThickness, lowerBottomThickness, lowerResistivity,
         upperTopThickness, upperSideThickness, upperBackThickness, upperResistivity,
         lowerPenetrationHeat, upperPenetrationHeat, topDistance, mullionWallThickness,
         mullionWallResistivity});
}

void Doors(Rule& r) {
  const unsigned h = kHinged;
  r.Add(h, When::FrontDoors, {frontDoorHeight, frontDoorWidth});
  // The front separation depends on the number of sections alone, whereas BackSections also asks
  // for back doors.
  r.Add(h, When::Sections, {frontDoorSectionSeparation});
  r.Add(h, When::FrontHalf, {frontHalfDoorSeparation});
  // FrontSolid and FrontGlass exclude each other, so a cabinet with front doors reads exactly one
  // of these two pairs.
  r.Add(h, When::FrontSolid, {frontDoorThickness, frontDoorResistivity});
  r.Add(h, When::FrontGlass, {frontGlassUValue, frontFrameWidth});
  r.Add(h, When::BackDoors, {backDoorHeight, backDoorWidth});
  r.Add(h, When::BackSections, {backDoorSectionSeparation});
  r.Add(h, When::BackHalf, {backHalfDoorSeparation});
  r.Add(h, When::BackSolid, {backDoorThickness, backDoorResistivity});
  r.Add(h, When::BackGlass, {backGlassUValue, backFrameWidth});
  r.Add(kBaseModel, When::Always, {overDoorHeight, overDoorWidth, overDoorFaceMullion});

  r.Add(kDual, When::UpperFrontDoors, {upperFrontDoorHeight, upperFrontDoorWidth});
  r.Add(kDual, When::UpperFrontHalf, {upperFrontHalfSeparation});
  r.Add(kDual, When::UpperFrontSolid, {upperFrontDoorThickness, upperFrontDoorResistivity});
  r.Add(kDual, When::UpperFrontGlass, {upperFrontGlassUValue, upperFrontFrameWidth});
  r.Add(kDual, When::UpperBackDoors, {upperBackDoorHeight, upperBackDoorWidth});
  r.Add(kDual, When::UpperBackHalf, {upperBackHalfSeparation});
  r.Add(kDual, When::UpperBackSolid, {upperBackDoorThickness, upperBackDoorResistivity});
  r.Add(kDual, When::UpperBackGlass, {upperBackGlassUValue, upperBackFrameWidth});

  // The sliding lids share the opening less the separations between them.
  r.Add(kBottle, When::Sections, {bottleDoorSeparation});
  r.Add(kBottle, When::FrontSolid, {bottleDoorThickness, bottleDoorResistivity});
  r.Add(kBottle, When::FrontGlass, {bottleGlassUValue});
  r.Add(kBottle, When::Always, {doorFrameWidth, doorFrameFrontLip});

  // The back panel takes the front panel's sizes; the check before a run holds the back
  // panel's own inputs against them.
  r.Add(kMilk, When::Always, {milkDoorHeight2, milkDoorThickness2, milkDoorResistivity2});
  r.Add(kMilk, When::BackDoors, {milkDoorHeight, milkDoorThickness, milkDoorResistivity});

  // Several sections bring in the vertical mullion and half doors the horizontal one. Either
  // brings in the resistivity: two sections of full doors read the vertical sizes and the
  // resistivity, but not the horizontal sizes.
  r.Add(kAllTypes, When::Sections, {verticalMullionWidth, verticalMullionThickness});
  r.Add(kAllTypes, When::AnyHalf, {horizontalMullionHeight, horizontalMullionThickness});
  r.Add(kAllTypes, When::MullionResistivity, {mullionResistivity});
}

void HeatLeakPaths(Rule& r) {
  const When a = When::Always;
  r.Add(kBottle, a,
        {bottleBreakerThickness, bottleLedgeDepth, bottleBracketThickness, bottleBracketHeight,
         bottleStandoffHeight, bottleBreakerConductivity, wiperTotalHeight, wiperTaperHeight,
         wiperTaperBaseThickness, wiperLeftTaperAngle, wiperRightTaperAngle});
  // kNotBottle is the complement of kBottle, so each cabinet type reads either the bottle cooler's
  // edge inputs above or these, never both.
  r.Add(kNotBottle, a,
        {flangeCapWidth, flangeBreakerThickness, flangeCapThickness, flangeLinerGap,
         flangeConductivity, gasketFaceWidth, gasketBillowsHeight, gasketMagnetHeight,
         gasketBaseThickness, gasketMagnetConductivity});
  r.Add(kDual, a, {breakerHeatUpper, gasketHeatUpper});
}

void TemperaturesAndHeat(Rule& r) {
  r.Add(kDual, When::Always,
        {tempMediumCompartment, accessoryInsideUpper2, accessoryInsideUpper,
         accessoryInsideUpper3});
  r.Add(kAllTypes, When::TimedDefrost, {defrostInterval, defrostHeaterOnTime, defrostHeaterPower});
  // An over-under matches this rule and the kDual one further down, so it reads both the lower and
  // the upper rates. The other types read the lower ones alone. The vapor, option 3 and glass heat
  // rules pair up in the same way.
  r.Add(kAllTypes, When::AntiSweatElectric,
        {antiSweatLowerRate, antiSweatLowerFraction, antiSweatCycleWithCompressor});
  r.Add(kAllTypes, When::AntiSweatVapor, {antiSweatLowerCycleRate, antiSweatLowerCycleFraction});
  r.Add(kDual, When::AntiSweatElectric, {antiSweatUpperRate, antiSweatUpperFraction});
  r.Add(kDual, When::AntiSweatVapor, {antiSweatUpperCycleRate, antiSweatUpperCycleFraction});
  r.Add(kAllTypes, When::AntiSweatOption3, {antiSweatValue18});
  r.Add(kDual, When::AntiSweatOption3, {antiSweatValue16});
  r.Add(kAllTypes, When::FrontGlassHeat, {antiSweatFrontRate, antiSweatFrontFraction});
  r.Add(kDual, When::UpperFrontGlassHeat, {antiSweatUpperFrontRate, antiSweatUpperFrontFraction});
  r.Add(kAllTypes, When::BackGlassHeat, {antiSweatBackRate, antiSweatBackFraction});
  r.Add(kDual, When::UpperBackGlassHeat, {antiSweatUpperBackRate, antiSweatUpperBackFraction});
  r.Add(kAllTypes, When::CyclingLoss, {cyclesPerHour});
}

// Serves both evaporators. The upper flag goes into each use, so that Holds compares the condition
// with the kind of the right coil.
void EvaporatorCoilInputs(Rule& r, unsigned types, bool upper) {
  const EvaporatorCoil& c = EvaporatorCoilOf(upper);
  // The upper evaporator has no cold-wall choice, so its tubes are always read. The lower one
  // loses them when its kind is 0.
  const When tube = upper ? When::Always : When::EvapTube;
  r.Add(types, tube,
        {c.circuits, c.tubeOD, c.tubeWall, c.rowWidth, c.rowsNormal, c.pitchNormal, c.rowsDeep,
         c.pitchDeep},
        upper);
  // Add takes a braced list, which an array member cannot stand in for, so the fin inputs are
  // added one by one.
  for (const Input id : c.plain) r.Add(types, When::EvapPlain, {id}, upper);
  for (const Input id : c.wavy) r.Add(types, When::EvapWavy, {id}, upper);
  for (const Input id : c.bone) r.Add(types, When::EvapBone, {id}, upper);
  r.Add(types, When::EvapUser, {c.userArea, c.userU}, upper);
}

void Evaporator(Rule& r) {
  // Each block carries its own set of types, so a cabinet reads the fan and superheat inputs of
  // its own block and not those of the others.
  for (const auto& [types, block] : EvaporatorBlocks()) {
    r.Add(types, When::Always, {block->superheat});
    // A cold wall has no evaporator fan to describe, so only the superheat above survives that
    // choice.
    r.Add(types, When::EvapFan,
          {block->fanPower, block->airFlow, block->fanCycles, block->fanDoorOpen});
    r.Fan(types, When::EvapFan, block->fanEfficiency, block->fanPower);
  }
  EvaporatorCoilInputs(r, kAllTypes, false);
  r.Add(kInteriorCoil, When::ColdWall,
        {type2TubeOD, type2TubeWall, type2LinerThickness, type2LinerConductivity, type2TopArea,
         type2TopTubes, type2TopDepth, type2SideArea, type2SideTubes, type2SideDimension,
         type2BackArea, type2BackTubes, type2BackDimension});
  r.Add(kMilk, When::ColdWall,
        {milkTubeOD, milkTubeWall, milkLinerThickness, milkLinerConductivity, milkSideArea,
         milkSideTubes, milkSideHeight, milkFrontArea, milkFrontTubes, milkFrontDimension});
  // The evaporator block's own choice, cold wall or not, sets the solver's off-cycle fan heat.
  r.Add(kAllTypes, When::FanPulse, {evapFanPulsedFraction, evapFanPulsedPower});
  r.Add(kDual, When::UpperFanPulse, {evapFanPulsedFractionFF, evapFanPulsedPowerFF});
}

void Condenser(Rule& r, unsigned types, bool upper) {
  const CondenserInputs& c = CondenserOf(upper);
  // Subcooling and the fan inputs do not depend on the condenser's kind, so they are read even for
  // a kind that matches none of the coil conditions below.
  r.Add(types, When::Always, {c.subcooling, c.fanPower, c.airFlow}, upper);
  r.Fan(types, When::Always, c.fanEfficiency, c.fanPower, upper);
  // CondTube spans four fin kinds and the user's own air side, so each of these kinds reads the
  // tube inputs together with its own group below.
  r.Add(types, When::CondTube,
        {c.circuits, c.tubeOD, c.tubeWall, c.rowWidth, c.tubesNormal, c.pitchNormal,
         c.rowsAlongFlow, c.pitchAlongFlow, c.airFraction},
        upper);
  for (const Input id : c.wavy) r.Add(types, When::CondWavy, {id}, upper);
  for (const Input id : c.slit) r.Add(types, When::CondSlit, {id}, upper);
  for (const Input id : c.plain) r.Add(types, When::CondPlain, {id}, upper);
  for (const Input id : c.bone) r.Add(types, When::CondBone, {id}, upper);
  r.Add(types, When::CondSlit, {c.slitsPerRow}, upper);
  r.Add(types, When::CondUser, {c.userArea, c.userU}, upper);
  r.Add(types, When::CondWire,
        {c.wireTubeOD, c.wireTubeWall, c.wireTubeLength, c.wireRowsH, c.wirePitchH, c.wireRowsW,
         c.wirePitchW, c.wireAirFraction, c.wireDiameter, c.wireCount, c.wireLength,
         c.wireConductivity, c.wireOneSide},
        upper);
  r.Add(types, When::CondMicro,
        {c.microTubeWidth, c.microTubeHeight, c.microHydraulicDiameter, c.microChannels,
         c.microRowWidth, c.microRowsNormal, c.microPitch, c.microRowsAlongFlow, c.microTubePitch,
         c.microAirFraction},
        upper);
  for (const Input id : c.louver) r.Add(types, When::CondMicro, {id}, upper);
}

void CompressorAndFactors(Rule& r) {
  // IhxInlet and IhxEffectiveness test the same choice in opposite senses, so the run reads either
  // the inlet temperature or the effectiveness.
  r.Add(kAllTypes, When::IhxInlet, {ihxShellInletTemp});
  // A given shell inlet temperature sets the interchanger's duty in place of its effectiveness.
  r.Add(kAllTypes, When::IhxEffectiveness, {ihxEffectiveness});
  r.Add(kDual, When::IhxEffectiveness, {ihxEffectivenessFF});
  // A given pressure drop replaces the coil's own, but the multiplier still scales the drop
  // that the coil model holds against its limit.
  r.Add(kAllTypes, When::EvapDrop, {evapDP});
  r.Add(kAllTypes, When::CondDrop, {condDP});
  r.Add(kDual, When::EvapDrop, {evapDPFF});
  r.Add(kDual, When::CondDrop, {condDPFF});
  // These need no fan condition, since the upper evaporator cannot be a cold wall.
  r.Add(kDual, When::Always,
        {evapSuperheatFF, evapFanPowerFF, evapAirFlowFF, evapFanOffWithCompressorFF,
         evapFanOffDoorOpenFF, mapFileFF, capacityMultFF, powerMultFF, speedMultFF, evapUAMultFF,
         evapDPMultFF, condUAMultFF, condDPMultFF});
  r.Fan(kDual, When::Always, evapFanEfficiencyFF, evapFanPowerFF);
}

// The order of the calls does not matter, because one fitting use is enough wherever it stands in
// the list. The two coil functions run twice, for the only or lower coil of all types and for the
// upper coil of the over-under.
Uses BuildUses() {
  Uses uses;
  Rule r(uses);
  Cabinet(r);
  Walls(r);
  Doors(r);
  HeatLeakPaths(r);
  TemperaturesAndHeat(r);
  Evaporator(r);
  EvaporatorCoilInputs(r, kDual, true);
  Condenser(r, kAllTypes, false);
  Condenser(r, kDual, true);
  CompressorAndFactors(r);
  return uses;
}

// Built on the first call and kept for the life of the program. The rules depend on the fixed
// input groups and not on the application object, so the table never needs rebuilding.
const Uses& AllUses() {
  static const Uses uses = BuildUses();
  return uses;
}

// Any value other than 0 counts as chosen.
bool Chosen(const CAnalysisApp& app, Input choice) {
  return WholeOf(app, choice) != 0;
}

// The solver's off-cycle fan heat follows the "cycle off with compressor" choice of the
// evaporator block that the cabinet type uses.
bool FanPulsed(const InputChoices& c, const CAnalysisApp& app) {
  // A type without an evaporator block gives null, which reads as not pulsed.
  const EvaporatorBlockInputs* block = EvaporatorBlockOf(c.type);
  return block && Chosen(app, block->fanCycles);
}

// Tests the condition only; RunReads checks the type and the fan's power. Some conditions come
// from the derived choices and others straight from the application object, so both arguments have
// to describe the same state.
bool Holds(const Use& use, const InputChoices& c, const CAnalysisApp& app) {
  const int evap = use.upper ? c.evapKindUpper : c.evapKind;
  const int cond = use.upper ? c.condKindUpper : c.condKind;
  const bool several = c.sections > 1;
  // No door flags are needed here, because the layout code for no doors is not a half-door code.
  const bool anyHalf = c.frontHalf || c.upperFrontHalf || c.backHalf || c.upperBackHalf;
  const int defrost = WholeOf(app, Input::manualDefrost);
  switch (use.when) {
    case When::Always: return true;
    case When::Sections: return several;
    case When::FrontDoors: return c.frontDoors;
    case When::FrontHalf: return c.frontDoors && c.frontHalf;
    case When::FrontSolid: return c.frontDoors && !c.frontGlass;
    case When::FrontGlass: return c.frontDoors && c.frontGlass;
    case When::BackDoors: return c.backDoors;
    case When::BackSections: return c.backDoors && several;
    case When::BackHalf: return c.backDoors && c.backHalf;
    case When::BackSolid: return c.backDoors && !c.backGlass;
    case When::BackGlass: return c.backDoors && c.backGlass;
    case When::UpperFrontDoors: return c.upperFrontDoors;
    case When::UpperFrontHalf: return c.upperFrontDoors && c.upperFrontHalf;
    case When::UpperFrontSolid: return c.upperFrontDoors && !c.upperFrontGlass;
    case When::UpperFrontGlass: return c.upperFrontDoors && c.upperFrontGlass;
    case When::UpperBackDoors: return c.upperBackDoors;
    case When::UpperBackHalf: return c.upperBackDoors && c.upperBackHalf;
    case When::UpperBackSolid: return c.upperBackDoors && !c.upperBackGlass;
    case When::UpperBackGlass: return c.upperBackDoors && c.upperBackGlass;
    case When::AnyHalf: return anyHalf;
    case When::MullionResistivity: return anyHalf || several;
    case When::HousingGiven: return c.housingGiven;
    // A timed defrost of either kind keeps its interval, on-time and power.
    case When::TimedDefrost: return defrost == 1 || defrost == 2;
    case When::AntiSweatElectric: return Chosen(app, Input::antiSweatUseSource1);
    case When::AntiSweatVapor: return Chosen(app, Input::antiSweatUseSource2);
    case When::AntiSweatOption3: return Chosen(app, Input::antiSweatOption3);
    // Front glass is enough without a test for front doors: the code for no doors is not a glass
    // code, and a bottle cooler sets the glass flag from its lids without deriving the door flag.
    case When::FrontGlassHeat: return Chosen(app, Input::antiSweatUseSource4) && c.frontGlass;
    case When::UpperFrontGlassHeat:
      return Chosen(app, Input::antiSweatUseSource4) && c.upperFrontGlass;
    case When::BackGlassHeat:
      return Chosen(app, Input::antiSweatUseSource3) && c.backDoors && c.backGlass;
    case When::UpperBackGlassHeat:
      return Chosen(app, Input::antiSweatUseSource3) && c.upperBackDoors && c.upperBackGlass;
    case When::CyclingLoss: return Chosen(app, Input::cyclingLoss);
    case When::EvapFan: return c.evapKind != 0;
    // Includes kind 5, so a user-given air side replaces the fin inputs but still reads the tube
    // inputs.
    case When::EvapTube: return evap > 0;
    case When::EvapPlain: return evap == 1;
    case When::EvapWavy: return evap == 2;
    case When::EvapBone: return evap == 3;
    case When::EvapUser: return evap == 5;
    case When::ColdWall: return c.evapKind == 0;
    // Leaves out 1 and 6, the wire and microchannel kinds, which have tube inputs of their own,
    // and 0, which has no coil inputs.
    case When::CondTube: return (cond >= 2 && cond <= 5) || cond == 7;
    case When::CondWavy: return cond == 2;
    case When::CondSlit: return cond == 3;
    case When::CondPlain: return cond == 4;
    case When::CondBone: return cond == 5;
    case When::CondUser: return cond == 7;
    case When::CondWire: return cond == 1;
    case When::CondMicro: return cond == 6;
    case When::IhxEffectiveness: return !Chosen(app, Input::ihxSpecifyInlet);
    case When::IhxInlet: return Chosen(app, Input::ihxSpecifyInlet);
    case When::EvapDrop: return Chosen(app, Input::overrideEvapDP);
    case When::CondDrop: return Chosen(app, Input::overrideCondDP);
    case When::FanPulse: return FanPulsed(c, app);
    case When::UpperFanPulse: return Chosen(app, Input::evapFanOffWithCompressorFF);
  }
  // Reached only by a condition without a case above. A new When value needs its case, or inputs
  // that depend on it alone will count as not read.
  return false;
}

// Door-layout codes 0 "Solid Full", 1 "Solid Half", 2 "Glass Full", 3 "Glass Half", 4 "None".
bool Glass(int code) { return code == 2 || code == 3; }
bool Half(int code) { return code == 1 || code == 3; }
// Neither Glass nor Half accepts this code, so a side without doors also comes out as neither
// glass nor half.
constexpr int kNoDoors = 4;

// The door groups as the cabinet loads take them from the door-layout codes.
void DeriveDoors(const CAnalysisApp& a, InputChoices& c) {
  // Takes full five-code layouts only. Shorter lists have to be translated first, or their 1 for
  // glass would be taken as a solid half door.
  const auto hinged = [&c](int front, int back) {
    c.frontDoors = front != kNoDoors;
    c.frontGlass = Glass(front);
    c.frontHalf = Half(front);
    c.backDoors = back != kNoDoors;
    c.backGlass = Glass(back);
    c.backHalf = Half(back);
  };
  // The short lists of the back bar, worktop and base model: 0 solid, 1 glass, 2 none.
  const auto fullOnly = [](int code) { return 2 * code; };
  switch (c.type) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
      hinged(WholeOf(a, Input::doorLayout1), WholeOf(a, Input::doorLayoutBack1));
      break;
    case CabinetType::overUnder:
      // The ordinary door flags hold the lower section here, and the upper flags are filled for
      // this type alone.
      hinged(WholeOf(a, Input::doorLayout9), WholeOf(a, Input::doorLayoutBack9));
      c.upperFrontDoors = WholeOf(a, Input::doorLayoutExtra1) != kNoDoors;
      c.upperFrontGlass = Glass(WholeOf(a, Input::doorLayoutExtra1));
      c.upperFrontHalf = Half(WholeOf(a, Input::doorLayoutExtra1));
      c.upperBackDoors = WholeOf(a, Input::doorLayoutExtra2) != kNoDoors;
      c.upperBackGlass = Glass(WholeOf(a, Input::doorLayoutExtra2));
      c.upperBackHalf = Half(WholeOf(a, Input::doorLayoutExtra2));
      break;
    case CabinetType::backBar:
      // Doubling maps the short list onto the long one: 0 stays solid full, 1 becomes 2, glass
      // full, and 2 becomes 4, none. Half doors cannot arise.
      hinged(fullOnly(WholeOf(a, Input::doorLayout4)), fullOnly(WholeOf(a, Input::doorLayoutBack4)));
      break;
    case CabinetType::worktop:
    case CabinetType::baseModel:
      // These types have no back layout to read, so the back is passed as having no doors.
      hinged(fullOnly(WholeOf(a, Input::doorLayout6)), kNoDoors);
      break;
    // The sliding lids are solid for the code 1 alone.
    case CabinetType::bottleCooler: c.frontGlass = WholeOf(a, Input::doorLayout5) != 1; break;
    // Only the presence of the back panel is derived; the milk cooler's panels have no glass or
    // half choice here.
    case CabinetType::milkCooler: c.backDoors = WholeOf(a, Input::doorLayoutBack8) != 1; break;
    default:
      break;
  }
}

// Gives 0 for a cold wall, the fin type plus one for a finned coil and 5 for a user-given air
// side. Fin type 2 gives 3, for example, which EvapBone tests.
int EvaporatorKind(const CAnalysisApp& a, int type) {
  const EvaporatorBlockInputs* block = EvaporatorBlockOf(type);
  // Without a block the kind is -1, which fits neither the cold wall nor any coil kind.
  if (!block) return -1;
  // Tested first, because a cold wall makes the air-side and fin choices irrelevant whatever they
  // hold.
  if (block->arrangement && WholeOf(a, *block->arrangement) == 1) return 0;
  return WholeOf(a, block->userAirSide) ? 5 : WholeOf(a, block->finType) + 1;
}

// Maps three choices to the kinds that Holds compares. Configuration 1 with fin type 2 gives 3,
// which selects the tube and slit inputs; fin type 0 gives 1, the wire inputs.
int CondenserKind(int config, int finType, int userAirSide) {
  // The user's own air side wins over any configuration, so configuration 3 with it set gives 7
  // and not 6.
  if (userAirSide) return 7;
  if (config == 1) return finType + 1;
  if (config == 3) return 6;
  return 0;
}

}  // namespace

// Takes a snapshot of the choices. After a change to the cabinet type, doors or coils it has to be
// taken again, since nothing updates it.
InputChoices ChoicesOf(const CAnalysisApp& a) {
  InputChoices c;
  c.type = WholeOf(a, Input::nCabinetType);
  c.sections = WholeOf(a, Input::doorSections);
  // Needs the cabinet type set above, which decides the layout inputs to read.
  DeriveDoors(a, c);
  c.housingGiven = c.type == CabinetType::milkCooler && WholeOf(a, Input::coldWallCabinet) == 0;
  // The first source wins when both are set. The anti-sweat conditions in Holds look at the two
  // choices themselves and not at this value.
  c.antiSweat =
      WholeOf(a, Input::antiSweatUseSource1) ? 1 : WholeOf(a, Input::antiSweatUseSource2) ? 2 : 0;
  c.evapKind = EvaporatorKind(a, c.type);
  c.condKind = CondenserKind(WholeOf(a, Input::condConfig), WholeOf(a, Input::condFinType),
                             WholeOf(a, Input::condUserAirSide));
  // Other types keep the upper kinds' initial values. Every use that looks at them is limited to
  // the over-under, so they do not affect the answer there.
  if (c.type == CabinetType::overUnder) {
    c.evapKindUpper =
        WholeOf(a, Input::evapUserAirSideFF) ? 5 : WholeOf(a, Input::evapFinTypeFF) + 1;
    c.condKindUpper = CondenserKind(WholeOf(a, Input::condConfigFF),
                                    WholeOf(a, Input::condFinTypeFF),
                                    WholeOf(a, Input::condUserAirSideFF));
  }
  return c;
}

// Derives the choices anew on each call. A caller that asks about many inputs can derive them once
// and use the other overload.
bool RunReads(const CAnalysisApp& app, Input id) {
  return RunReads(ChoicesOf(app), app, id);
}

bool RunReads(const InputChoices& choices, const CAnalysisApp& app, Input id) {
  // Has to come first: an invalid type would otherwise pass as read for inputs without uses, and
  // TypeBit turns it into bit 0, which kAllTypes contains.
  if (!IsCabinetType(choices.type)) return false;
  const std::vector<Use>& uses = AllUses()[static_cast<std::size_t>(id)];
  if (uses.empty()) return true;
  for (const Use& use : uses) {
    // A use that does not fit is skipped and does not end the search, since a later one may still
    // apply.
    if (!(use.types & TypeBit(choices.type)) || !Holds(use, choices, app)) continue;
    // Written as a negated comparison so that a power that is not a number also fails. A power of
    // 0 skips the efficiency; 12 lets it count.
    if (use.drawsPower && !(NumberOf(app, *use.drawsPower) > 0)) continue;
    return true;
  }
  return false;
}
