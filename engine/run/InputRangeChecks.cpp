#include "engine/run/InputRangeChecks.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/InputChecks.h"

namespace {

using A = CAnalysisApp;
using L = CCabinetLoads;
using Text = std::string A::*;
using Applies = std::function<bool(const A&, const L&)>;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Sections of the input that open after a failed check.
enum Section {
  kCabinetDesign = 1,
  kCompartments = 2,
  kDoors = 3,
  kAntiSweat = 6,
  kCycleParameters = 7,
  kEvaporator = 8,
  kCondenser = 9,
  kInterchanger = 11,
  kAdjustmentFactors = 13,
};

struct Range {
  double low;
  bool lowIncluded;
  double high = kNoLimit;
  // An older check refuses 0, or values above the range, with its own message, which stands.
  bool olderCheckAtZero = false;
  bool olderCheckAbove = false;
  bool Holds(double v) const {
    if ((olderCheckAtZero && v == 0) || (olderCheckAbove && v > high)) return true;
    return (lowIncluded ? v >= low : v > low) && v <= high;
  }
};

constexpr Range kPositive{0, false};
constexpr Range kPositiveBesideZeroCheck{0, false, kNoLimit, true};
// No room holds a cabinet, nor a door, longer than 40 ft (480 in) either way, nor takes a wall
// thicker than 2 ft (24 in): values beyond are typing slips, which would otherwise surface as a
// door that no longer fits the cabinet or not at all.
constexpr double kLargestSizeInch = 480;
constexpr double kThickestWallInch = 24;
constexpr Range kSize{0, false, kLargestSizeInch};
constexpr Range kSizeBesideZeroCheck{0, false, kLargestSizeInch, true};
constexpr Range kWallBesideZeroCheck{0, false, kThickestWallInch, true};
constexpr Range kWall{0, false, kThickestWallInch};
constexpr Range kNotNegative{0, true};
constexpr Range kFraction{0, true, 1};
constexpr Range kFanPower{0, true, 500};
constexpr Range kFanEfficiency{0.05, true, 1};
// The cycling loss takes 1 % of the capacity per cycle an hour; beyond 20 cycles an hour the
// loss no longer describes a compressor that runs.
constexpr Range kCyclesPerHour{0, true, 20};

// One input text, read as the conversion reads it, within its range in the unit it is typed in.
struct TextRange {
  std::string input;
  Text text;
  Range range;
  const char* unit;
  int section;
  Applies applies;
  Text onlyWithPositive = nullptr;  // checked only when this text is above 0
};

// A size that the cabinet loads derived from several inputs.
struct SizeCheck {
  std::string message;
  int section;
  std::function<bool(const A&, const L&)> holds;
};

int Type(const A& a) {
  return a.m_nCabinetType;
}
bool AnyType(const A& a, const L&) {
  return IsCabinetType(Type(a));
}
bool OverUnder(const A& a, const L&) {
  return Type(a) == CabinetType::overUnder;
}
bool OneSection(const A& a, const L&) {
  return Type(a) >= CabinetType::uprightCoilHousing && Type(a) <= CabinetType::milkCooler;
}
bool UprightFan(const A& a, const L&) {
  const int t = Type(a);
  return t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing ||
         t == CabinetType::backBar || t == CabinetType::worktop || t == CabinetType::baseModel;
}
bool InteriorCoilFan(const A& a, const L&) {
  return Type(a) == CabinetType::uprightInteriorCoil && a.m_evapArrangementType2 == 0;
}
bool BottleCooler(const A& a, const L&) {
  return Type(a) == CabinetType::bottleCooler;
}
bool MilkCooler(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler;
}
bool MilkCoolerFan(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler && a.m_evapArrangementMilk == 0;
}
bool InteriorCoilColdWall(const A& a, const L&) {
  return Type(a) == CabinetType::uprightInteriorCoil && a.m_evapArrangementType2 == 1;
}
bool MilkCoolerColdWall(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler && a.m_evapArrangementMilk == 1;
}
bool WallsOfOneSection(const A& a, const L&) {
  const int t = Type(a);
  return t >= CabinetType::uprightCoilHousing && t <= CabinetType::milkCooler &&
         t != CabinetType::bottleCooler;
}
bool Compartment(const A& a, const L&) {
  return Type(a) >= CabinetType::backBar && Type(a) <= CabinetType::baseModel;
}
bool CoilHousing(const A& a, const L&) {
  const int t = Type(a);
  return t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing ||
         t == CabinetType::milkCooler;
}
bool CyclingLoss(const A& a, const L& l) {
  return AnyType(a, l) && a.m_cyclingLoss;
}
bool PulsedFan(const A& a, const L& l) {
  // A cold wall has no fan to pulse.
  return AnyType(a, l) && a.m_currentEvapFanOffWithCompressor && !InteriorCoilColdWall(a, l) &&
         !MilkCoolerColdWall(a, l);
}
bool PulsedFanUpper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_currentEvapFanOffWithCompressorFF;
}
bool EvaporatorDropGiven(const A& a, const L& l) {
  return AnyType(a, l) && a.m_overrideEvapDP;
}
bool EvaporatorDropGivenUpper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_overrideEvapDP;
}
bool CondenserDropGiven(const A& a, const L& l) {
  return AnyType(a, l) && a.m_overrideCondDP;
}
bool CondenserDropGivenUpper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_overrideCondDP;
}
bool AntiSweatSource1(const A& a, const L& l) {
  return AnyType(a, l) && a.m_antiSweatUseSource1;
}
bool AntiSweatSource1Upper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_antiSweatUseSource1;
}
bool AntiSweatSource2(const A& a, const L& l) {
  return AnyType(a, l) && a.m_antiSweatUseSource2;
}
bool AntiSweatSource2Upper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_antiSweatUseSource2;
}
bool AntiSweatOption3(const A& a, const L& l) {
  return AnyType(a, l) && a.m_antiSweatOption3;
}
bool AntiSweatOption3Upper(const A& a, const L& l) {
  return OverUnder(a, l) && a.m_antiSweatOption3;
}

// The door groups of the upright, back bar, worktop, base and over / under cabinets.
struct DoorGroup {
  const char* name;
  int L::*type;
  DoorGroupInputs L::*sizes;
  bool upper;
  Text thickness, resistivity, glassU, frame, height, width;

  bool Present(const A& a, const L& l) const {
    const int t = Type(a);
    const bool hinged = (t >= CabinetType::uprightCoilHousing && t <= CabinetType::backBar) ||
                        t == CabinetType::worktop || t == CabinetType::baseModel ||
                        t == CabinetType::overUnder;
    return hinged && (!upper || t == CabinetType::overUnder) && l.*type != DOOR_NONE;
  }
  bool Glass(const A& a, const L& l) const {
    return Present(a, l) && (l.*type == DOOR_GLASS_FULL || l.*type == DOOR_GLASS_HALF);
  }
  bool Solid(const A& a, const L& l) const {
    return Present(a, l) && (l.*type == DOOR_SOLID_FULL || l.*type == DOOR_SOLID_HALF);
  }
};

const DoorGroup kDoorGroups[] = {
    {"front door", &L::m_frontDoorType, &L::m_frontDoor, false, &A::m_frontDoorThickness,
     &A::m_frontDoorResistivity, &A::m_frontGlassUValue, &A::m_frontFrameWidth,
     &A::m_frontDoorHeight, &A::m_frontDoorWidth},
    {"back door", &L::m_backDoorType, &L::m_backDoor, false, &A::m_backDoorThickness,
     &A::m_backDoorResistivity, &A::m_backGlassUValue, &A::m_backFrameWidth,
     &A::m_backDoorHeight, &A::m_backDoorWidth},
    {"upper front door", &L::m_upperFrontDoorType, &L::m_upperFrontDoor, true,
     &A::m_upperFrontDoorThickness, &A::m_upperFrontDoorResistivity, &A::m_upperFrontGlassUValue,
     &A::m_upperFrontFrameWidth, &A::m_upperFrontDoorHeight, &A::m_upperFrontDoorWidth},
    {"upper back door", &L::m_upperBackDoorType, &L::m_upperBackDoor, true,
     &A::m_upperBackDoorThickness, &A::m_upperBackDoorResistivity, &A::m_upperBackGlassUValue,
     &A::m_upperBackFrameWidth, &A::m_upperBackDoorHeight, &A::m_upperBackDoorWidth},
};

bool BottleGlassLid(const A& a, const L& l) {
  return BottleCooler(a, l) && l.m_slidingDoorSolid != 1;
}
bool BottleSolidLid(const A& a, const L& l) {
  return BottleCooler(a, l) && l.m_slidingDoorSolid == 1;
}

// A fan's power and its motor efficiency; the efficiency matters only for a fan that draws power.
struct Fan {
  const char* name;
  Text power, efficiency;
  int section;
  Applies applies;
};

const Fan kFans[] = {
    {"evaporator fan", &A::m_uprightFanPower, &A::m_uprightFanEfficiency, kEvaporator,
     UprightFan},
    {"evaporator fan", &A::m_type2FanPower, &A::m_type2FanEfficiency, kEvaporator,
     InteriorCoilFan},
    {"evaporator fan", &A::m_chestFanPower, &A::m_chestFanEfficiency, kEvaporator, BottleCooler},
    {"evaporator fan", &A::m_milkFanPower, &A::m_milkFanEfficiency, kEvaporator, MilkCoolerFan},
    {"lower evaporator fan", &A::m_evapFanPower, &A::m_evapFanEfficiency, kEvaporator, OverUnder},
    {"upper evaporator fan", &A::m_evapFanPowerFF, &A::m_evapFanEfficiencyFF, kEvaporator,
     OverUnder},
    {"condenser fan", &A::m_condFanPower, &A::m_condFanEfficiency, kCondenser, AnyType},
    {"upper condenser fan", &A::m_condFanPowerFF, &A::m_condFanEfficiencyFF, kCondenser,
     OverUnder},
};

constexpr const char* kInch = "in";
constexpr const char* kResistivity = "hr-ft2-F/Btu-in";
constexpr const char* kConductivity = "Btu/hr-ft-F";
constexpr const char* kHeatLeak = "Btu/hr-ft-100F";
constexpr const char* kHeatFlow = "Btu/hr";
constexpr const char* kNoUnit = "";

std::vector<TextRange> BuildTextRanges() {
  std::vector<TextRange> rows;
  const auto add = [&rows](const TextRange& row) { rows.push_back(row); };

  // Fans.
  for (const Fan& f : kFans) {
    const std::string name = f.name;
    add({name + " power", f.power, kFanPower, "W", f.section, f.applies});
    add({name + " motor efficiency", f.efficiency, kFanEfficiency, kNoUnit, f.section, f.applies,
         f.power});
  }
  add({"pulsed evaporator fan power", &A::m_evapFanPulsedPower, kFanPower, "W", kEvaporator,
       PulsedFan});
  add({"fraction of time the evaporator fan runs pulsed", &A::m_evapFanPulsedFraction, kFraction,
       kNoUnit, kEvaporator, PulsedFan});
  add({"pulsed upper evaporator fan power", &A::m_evapFanPulsedPowerFF, kFanPower, "W",
       kEvaporator, PulsedFanUpper});
  add({"fraction of time the upper evaporator fan runs pulsed", &A::m_evapFanPulsedFractionFF,
       kFraction, kNoUnit, kEvaporator, PulsedFanUpper});

  // Outer size and skins of the cabinet.
  add({"cabinet width", &A::m_cabinetWidth, kSizeBesideZeroCheck, kInch, kCabinetDesign, AnyType});
  add({"cabinet depth", &A::m_cabinetDepth, kSizeBesideZeroCheck, kInch, kCabinetDesign, AnyType});
  add({"cabinet height", &A::m_cabinetHeight, kSizeBesideZeroCheck, kInch, kCabinetDesign, AnyType});
  add({"inner material thickness", &A::m_innerThickness, kWallBesideZeroCheck, kInch, kCabinetDesign,
       AnyType});
  add({"inner material conductivity", &A::m_innerConductivity, kPositiveBesideZeroCheck, kConductivity,
       kCabinetDesign, AnyType});
  add({"exterior material thickness", &A::m_exteriorThickness, kWallBesideZeroCheck, kInch, kCabinetDesign,
       AnyType});
  add({"exterior material conductivity", &A::m_exteriorConductivity, kPositiveBesideZeroCheck, kConductivity,
       kCabinetDesign, AnyType});

  // Walls and their insulation.
  add({"top wall thickness", &A::m_cabTopThickness, kWallBesideZeroCheck, kInch, kCompartments, OneSection});
  add({"side wall thickness", &A::m_cabSideThickness, kWallBesideZeroCheck, kInch, kCompartments,
       OneSection});
  add({"bottom wall thickness", &A::m_cabBottomThickness, kWallBesideZeroCheck, kInch, kCompartments,
       WallsOfOneSection});
  add({"back wall thickness", &A::m_cabBackThickness, kWallBesideZeroCheck, kInch, kCompartments,
       WallsOfOneSection});
  add({"bottom wall thickness", &A::m_bottleBottomThickness, kWallBesideZeroCheck, kInch, kCompartments,
       BottleCooler});
  add({"wall resistivity", &A::m_wallResistivity, kPositiveBesideZeroCheck, kResistivity, kCompartments,
       OneSection});
  add({"fraction of the top insulated", &A::m_bottleTopInsulatedFraction, {0, false, 1, true},
       kNoUnit,
       kCompartments, BottleCooler});
  add({"lower section side wall thickness", &A::m_lowerSideThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"lower section back wall thickness", &A::m_lowerBackThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"lower section bottom wall thickness", &A::m_lowerBottomThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"lower section resistivity", &A::m_lowerResistivity, kPositiveBesideZeroCheck, kResistivity,
       kCompartments, OverUnder});
  add({"upper section top wall thickness", &A::m_upperTopThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"upper section side wall thickness", &A::m_upperSideThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"upper section back wall thickness", &A::m_upperBackThickness, kWallBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"upper section resistivity", &A::m_upperResistivity, kPositiveBesideZeroCheck, kResistivity,
       kCompartments, OverUnder});
  add({"separator wall thickness", &A::m_mullionWallThickness, kWallBesideZeroCheck, kInch, kCompartments,
       OverUnder});
  add({"separator wall resistivity", &A::m_mullionWallResistivity, kPositiveBesideZeroCheck, kResistivity,
       kCompartments, OverUnder});
  add({"distance of the separator from the top", &A::m_topDistance, kPositiveBesideZeroCheck, kInch,
       kCompartments, OverUnder});
  add({"dividing wall thickness", &A::m_dividingWallThickness, kWallBesideZeroCheck, kInch, kCompartments,
       Compartment});
  add({"second dividing wall thickness", &A::m_dividingWallThickness2, kWallBesideZeroCheck, kInch,
       kCompartments, Compartment});
  add({"compressor compartment width", &A::m_compartmentWidth, kSizeBesideZeroCheck, kInch, kCompartments,
       Compartment});
  add({"compressor compartment height", &A::m_compartmentHeight, kSizeBesideZeroCheck, kInch,
       kCompartments, Compartment});
  add({"coil housing area", &A::m_housingArea, kNotNegative, "ft2", kCompartments, CoilHousing});
  add({"coil housing insulation thickness", &A::m_housingThickness, kWall, kInch,
       kCompartments, CoilHousing});
  add({"coil housing insulation resistivity", &A::m_housingResistivity, kPositive, kResistivity,
       kCompartments, CoilHousing});
  add({"fraction of the top covered", &A::m_housingTopFraction, kFraction, kNoUnit,
       kCompartments, MilkCooler});
  add({"fraction of the bottom over the compressor compartment", &A::m_bottomOverCompartment,
       kFraction, kNoUnit, kCompartments, MilkCooler});

  // Heat inputs.
  add({"penetration heat leak", &A::m_cabPenetrationHeat, kNotNegative, kHeatFlow, kCompartments,
       OneSection});
  add({"lower section penetration heat", &A::m_lowerPenetrationHeat, kNotNegative, kHeatFlow,
       kCompartments, OverUnder});
  add({"upper section penetration heat", &A::m_upperPenetrationHeat, kNotNegative, kHeatFlow,
       kCompartments, OverUnder});
  add({"storage volume", &A::m_storageVolume, kPositiveBesideZeroCheck, "cu-ft", kCompartments, AnyType});
  add({"upper section storage volume", &A::m_storageVolumeUpper, kPositiveBesideZeroCheck, "cu-ft",
       kCompartments, OverUnder});
  add({"gasket heat leak", &A::m_gasketHeatLower, kPositiveBesideZeroCheck, kHeatLeak, kDoors, AnyType});
  add({"thermal break heat leak", &A::m_breakerHeatLower, kPositiveBesideZeroCheck, kHeatLeak, kDoors, AnyType});
  add({"upper section gasket heat leak", &A::m_gasketHeatUpper, kPositiveBesideZeroCheck, kHeatLeak, kDoors,
       OverUnder});
  add({"upper section thermal break heat leak", &A::m_breakerHeatUpper, kPositiveBesideZeroCheck, kHeatLeak,
       kDoors, OverUnder});
  add({"number of door openings per hour", &A::m_openingsPerHour, kNotNegative, kNoUnit, kDoors,
       AnyType});
  add({"time a door is open", &A::m_openTime, kNotNegative, "s", kDoors, AnyType});
  add({"fraction of cabinet air exchanged per opening", &A::m_airExchangeFraction, kFraction,
       kNoUnit, kDoors, AnyType});
  add({"room relative humidity", &A::m_roomHumidity, kNotNegative, "%", kDoors, AnyType});

  // Doors.
  for (const DoorGroup& g : kDoorGroups) {
    const std::string name = g.name;
    const auto present = [g](const A& a, const L& l) { return g.Present(a, l); };
    const auto solid = [g](const A& a, const L& l) { return g.Solid(a, l); };
    const auto glass = [g](const A& a, const L& l) { return g.Glass(a, l); };
    add({name + " height", g.height, kSize, kInch, kDoors, present});
    add({name + " width", g.width, kSize, kInch, kDoors, present});
    add({name + " thickness", g.thickness, kWall, kInch, kDoors, solid});
    add({name + " resistivity", g.resistivity, kPositive, kResistivity, kDoors, solid});
    add({name + " glass U-value", g.glassU, kPositive, "Btu/hr-ft2-F", kDoors, glass});
    add({name + " frame width", g.frame, kNotNegative, kInch, kDoors, glass});
  }
  add({"sliding door thickness", &A::m_bottleDoorThickness, kWall, kInch, kDoors,
       BottleSolidLid});
  add({"sliding door resistivity", &A::m_bottleDoorResistivity, kPositive, kResistivity, kDoors,
       BottleSolidLid});
  add({"sliding door glass U-value", &A::m_bottleGlassUValue, kPositive, "Btu/hr-ft2-F", kDoors,
       BottleGlassLid});
  add({"milk cooler door height", &A::m_milkDoorHeight, kSize, kInch, kDoors, MilkCooler});
  add({"milk cooler door thickness", &A::m_milkDoorThickness, kWall, kInch, kDoors,
       MilkCooler});
  add({"milk cooler door resistivity", &A::m_milkDoorResistivity, kPositive, kResistivity, kDoors,
       MilkCooler});
  add({"milk cooler panel height", &A::m_milkDoorHeight2, kSize, kInch, kDoors, MilkCooler});
  add({"milk cooler panel thickness", &A::m_milkDoorThickness2, kWall, kInch, kDoors,
       MilkCooler});
  add({"milk cooler panel resistivity", &A::m_milkDoorResistivity2, kPositive, kResistivity,
       kDoors, MilkCooler});

  // Cold walls.
  add({"side cold wall area", &A::m_type2SideArea, kNotNegative, kNoUnit, kEvaporator,
       InteriorCoilColdWall});
  add({"back cold wall area", &A::m_type2BackArea, kNotNegative, kNoUnit, kEvaporator,
       InteriorCoilColdWall});
  add({"top cold wall area", &A::m_type2TopArea, kNotNegative, kNoUnit, kEvaporator,
       InteriorCoilColdWall});
  add({"side cold wall area", &A::m_milkSideArea, kNotNegative, kNoUnit, kEvaporator,
       MilkCoolerColdWall});
  add({"front cold wall area", &A::m_milkFrontArea, kNotNegative, kNoUnit, kEvaporator,
       MilkCoolerColdWall});

  // Anti-sweat shares inside the cabinet (above 0.9 has its own check).
  const Range kAntiSweatShare{0, true, 0.9, false, true};
  const char* const kShare = "fraction of anti-sweat heat into the cabinet";
  const char* const kShareUpper = "fraction of anti-sweat heat into the upper section";
  add({kShare, &A::m_antiSweatLowerFraction, kAntiSweatShare, kNoUnit, kAntiSweat,
       AntiSweatSource1});
  add({kShareUpper, &A::m_antiSweatUpperFraction, kAntiSweatShare, kNoUnit, kAntiSweat,
       AntiSweatSource1Upper});
  add({kShare, &A::m_antiSweatLowerCycleFraction, kAntiSweatShare, kNoUnit, kAntiSweat,
       AntiSweatSource2});
  add({kShareUpper, &A::m_antiSweatUpperCycleFraction, kAntiSweatShare, kNoUnit, kAntiSweat,
       AntiSweatSource2Upper});
  add({kShare, &A::m_antiSweatValue18, kAntiSweatShare, kNoUnit, kAntiSweat, AntiSweatOption3});
  add({kShareUpper, &A::m_antiSweatValue16, kAntiSweatShare, kNoUnit, kAntiSweat,
       AntiSweatOption3Upper});

  // Cycle.
  add({"number of compressor cycles per hour", &A::m_cyclesPerHour, kCyclesPerHour, kNoUnit,
       kCycleParameters, CyclingLoss});
  const Range kEffectiveness{0, true, 1, false, true};
  add({"interchanger effectiveness", &A::m_ihxEffectiveness, kEffectiveness, kNoUnit, kInterchanger,
       AnyType});
  add({"upper section interchanger effectiveness", &A::m_ihxEffectivenessFF, kEffectiveness,
       kNoUnit,
       kInterchanger, OverUnder});

  // Component adjustment factors.
  add({"evaporator pressure-drop multiplier", &A::m_evapDPMult, kNotNegative, kNoUnit,
       kAdjustmentFactors, AnyType});
  add({"condenser pressure-drop multiplier", &A::m_condDPMult, kNotNegative, kNoUnit,
       kAdjustmentFactors, AnyType});
  add({"upper evaporator pressure-drop multiplier", &A::m_evapDPMultFF, kNotNegative, kNoUnit,
       kAdjustmentFactors, OverUnder});
  add({"upper condenser pressure-drop multiplier", &A::m_condDPMultFF, kNotNegative, kNoUnit,
       kAdjustmentFactors, OverUnder});
  add({"evaporator UA multiplier", &A::m_evapUAMult, kPositive, kNoUnit, kAdjustmentFactors,
       AnyType});
  add({"condenser UA multiplier", &A::m_condUAMult, kPositive, kNoUnit, kAdjustmentFactors,
       AnyType});
  add({"upper evaporator UA multiplier", &A::m_evapUAMultFF, kPositive, kNoUnit,
       kAdjustmentFactors, OverUnder});
  add({"upper condenser UA multiplier", &A::m_condUAMultFF, kPositive, kNoUnit,
       kAdjustmentFactors, OverUnder});
  add({"specified evaporator pressure drop", &A::m_evapDP, kNotNegative, "psi",
       kAdjustmentFactors, EvaporatorDropGiven});
  add({"specified condenser pressure drop", &A::m_condDP, kNotNegative, "psi",
       kAdjustmentFactors, CondenserDropGiven});
  add({"specified upper evaporator pressure drop", &A::m_evapDPFF, kNotNegative, "psi",
       kAdjustmentFactors, EvaporatorDropGivenUpper});
  add({"specified upper condenser pressure drop", &A::m_condDPFF, kNotNegative, "psi",
       kAdjustmentFactors, CondenserDropGivenUpper});
  return rows;
}

// The number as the conversion takes it: a text that is no finite number counts 0.
double Typed(const A& a, Text text) {
  const double v = ParseNumber(a.*text);
  return std::isfinite(v) ? v : 0;
}

bool Positive(double v) {
  return v > 0;
}

// The walls fit inside the outer size; the inside sizes are the cabinet loads' own.
struct InnerSize {
  const char* size;
  double L::*inside;
  bool upper;
};
constexpr InnerSize kInnerSizes[] = {
    {"height", &L::m_innerHeight, false}, {"width", &L::m_innerWidth, false},
    {"depth", &L::m_innerDepth, false},   {"height", &L::m_innerHeightUpper, true},
    {"width", &L::m_innerWidthUpper, true}, {"depth", &L::m_innerDepthUpper, true},
};

// Fins thinner than their pitch leave the air a free area (1 - thickness / pitch).
struct FinRow {
  const char* name;
  Text thickness, perInch;
  bool upper;
};
const FinRow kEvaporatorFins[] = {
    {"evaporator's plain", &A::m_evapPlainFinThickness, &A::m_evapPlainFinsPerInch, false},
    {"evaporator's wavy", &A::m_evapWavyFinThickness, &A::m_evapWavyFinsPerInch, false},
    {"evaporator's herringbone", &A::m_evapBoneFinThickness, &A::m_evapBoneFinsPerInch, false},
    {"upper evaporator's plain", &A::m_evapPlainFinThicknessFF, &A::m_evapPlainFinsPerInchFF,
     true},
    {"upper evaporator's wavy", &A::m_evapWavyFinThicknessFF, &A::m_evapWavyFinsPerInchFF, true},
    {"upper evaporator's herringbone", &A::m_evapBoneFinThicknessFF, &A::m_evapBoneFinsPerInchFF,
     true},
};

std::vector<SizeCheck> BuildSizeChecks() {
  std::vector<SizeCheck> rows;
  for (const FinRow& f : kEvaporatorFins) {
    rows.push_back({"   The " + std::string(f.name) +
                        " fins must be thinner than their pitch (fin thickness in inches times "
                        "fins per inch below 1).    ",
                    kEvaporator, [f](const A& a, const L& l) {
                      const bool finned =
                          f.upper ? OverUnder(a, l) && !a.m_evapUserAirSideFF
                                  : AnyType(a, l) && !a.m_evapUserAirSide &&
                                        !InteriorCoilColdWall(a, l) && !MilkCoolerColdWall(a, l);
                      return !finned || Typed(a, f.thickness) * Typed(a, f.perInch) < 1;
                    }});
  }
  for (const InnerSize& s : kInnerSizes) {
    const std::string of = s.upper ? "upper section" : "cabinet";
    rows.push_back({"   The inside " + std::string(s.size) + " of the " + of + " (its outer " +
                        s.size + " less the walls) must be greater than 0 in.    ",
                    kCompartments, [s](const A& a, const L& l) {
                      if (s.upper ? !OverUnder(a, l) : !AnyType(a, l)) return true;
                      return Positive(l.*s.inside);
                    }});
  }
  // A glass door's glass lies inside its frame.
  for (const DoorGroup& g : kDoorGroups) {
    rows.push_back({"   Twice the " + std::string(g.name) +
                        " frame width must be less than the door's height and its width.    ",
                    kDoors, [g](const A& a, const L& l) {
                      if (!g.Glass(a, l)) return true;
                      const DoorGroupInputs& door = l.*g.sizes;
                      return door.height > 2 * door.frameWidth && door.width > 2 * door.frameWidth;
                    }});
  }
  rows.push_back(
      {"   Twice the front door frame width must be less than the height and the "
       "width of the door over the compressor compartment.    ",
       kDoors, [](const A& a, const L& l) {
         if (Type(a) != CabinetType::baseModel || !kDoorGroups[0].Glass(a, l)) return true;
         const double frame = 2 * l.m_frontDoor.frameWidth;
         return l.m_overDoorHeight > frame && l.m_overDoorWidth > frame;
       }});
  // The sliding doors' opening: its width is the gasket length, its depth follows from the area.
  rows.push_back({"   The door frame width must be less than half the cabinet width less the "
                  "door separations.    ",
                  kDoors, [](const A& a, const L& l) {
                    return !BottleCooler(a, l) || Positive(l.m_slidingDoorGasketLength);
                  }});
  rows.push_back({"   The door frame width must be less than the depth of the top that is not "
                  "insulated.    ",
                  kDoors, [](const A& a, const L& l) {
                    return !BottleCooler(a, l) || !Positive(l.m_slidingDoorGasketLength) ||
                           Positive(l.m_frontDoorArea);
                  }});
  rows.push_back({"   The insulated part of the top must be deeper than the side wall is "
                  "thick.    ",
                  kCompartments, [](const A& a, const L& l) {
                    return !BottleCooler(a, l) || !Positive(l.m_innerWidth) ||
                           Positive(l.m_areaTopInner);
                  }});
  // An hour holds no more door-open time than the hour itself.
  rows.push_back({"   The door openings per hour times the time a door is open must not exceed "
                  "the hour (3600 s).    ",
                  kDoors, [](const A& a, const L& l) {
                    return !AnyType(a, l) ||
                           (l.m_doorOpenFraction <= 1 && l.m_doorOpenFractionUpper <= 1);
                  }});
  return rows;
}

const std::vector<TextRange>& TextRanges() {
  static const std::vector<TextRange> rows = BuildTextRanges();
  return rows;
}

const std::vector<SizeCheck>& SizeChecks() {
  static const std::vector<SizeCheck> rows = BuildSizeChecks();
  return rows;
}

std::string Number(double v, const char* unit) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
  std::string text(buffer, end);
  if (*unit) text += std::string(" ") + unit;
  return text;
}

std::string RangeText(const Range& r, const char* unit) {
  if (r.high == kNoLimit) {
    return (r.lowIncluded ? "at least " : "greater than ") + Number(r.low, unit);
  }
  if (r.lowIncluded) return "between " + Number(r.low, unit) + " and " + Number(r.high, unit);
  return "greater than " + Number(r.low, unit) + " and at most " + Number(r.high, unit);
}

void Fail(InputCheckOutcome& out, int code, int section) {
  out.code = code;
  out.section = section;
}

}  // namespace

void RunInputSizeChecks(const CAnalysisApp& app, const CCabinetLoads& loads,
                        InputCheckOutcome& out) {
  int code = kFirstRangeCheckCode + static_cast<int>(TextRanges().size());
  for (const SizeCheck& check : SizeChecks()) {
    if (!check.holds(app, loads)) Fail(out, code, check.section);
    ++code;
  }
}

void RunInputRangeChecks(const CAnalysisApp& app, const CCabinetLoads& loads,
                         InputCheckOutcome& out) {
  int code = kFirstRangeCheckCode;
  for (const TextRange& row : TextRanges()) {
    const bool applies = row.applies(app, loads) &&
                         (!row.onlyWithPositive || Typed(app, row.onlyWithPositive) > 0);
    if (applies && !row.range.Holds(Typed(app, row.text))) Fail(out, code, row.section);
    ++code;
  }
}

std::string InputRangeCheckMessage(int code) {
  if (code < kFirstRangeCheckCode) return {};
  const std::size_t index = static_cast<std::size_t>(code - kFirstRangeCheckCode);
  if (index < TextRanges().size()) {
    const TextRange& row = TextRanges()[index];
    return "   The " + row.input + " must be " + RangeText(row.range, row.unit) + ".    ";
  }
  const std::size_t size = index - TextRanges().size();
  return size < SizeChecks().size() ? SizeChecks()[size].message : std::string{};
}
