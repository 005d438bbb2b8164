#include "engine/run/InputRangeChecks.h"

#include <functional>
#include <optional>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputSection.h"
#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/InputChecks.h"

namespace {

using A = CAnalysisApp;
using L = CCabinetLoads;
using Applies = std::function<bool(const A&, const L&)>;

using namespace InputSection;

// One input text, read as the conversion reads it, within the range its row states. The place
// of a row in the list fixes its message code.
struct TextRange {
  Input input;
  int section;
  Applies applies;
  std::optional<Input> onlyWithPositive = {};  // checked only when this input is above 0
};

// A size that the cabinet loads derived from several inputs.
struct SizeCheck {
  std::string message;
  int section;
  std::function<bool(const A&, const L&)> holds;
};

int Type(const A& a) {
  return WholeOf(a, Input::nCabinetType);
}
bool Chosen(const A& a, Input choice) {
  return WholeOf(a, choice) != 0;
}
bool AnyType(const A& a, const L&) {
  return IsCabinetType(Type(a));
}
bool OverUnder(const A& a, const L&) {
  return Type(a) == CabinetType::overUnder;
}
bool OneSection(const A& a, const L&) {
  return HasOneSection(Type(a));
}
bool UprightFan(const A& a, const L&) {
  const int t = Type(a);
  return t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing ||
         t == CabinetType::backBar || t == CabinetType::worktop || t == CabinetType::baseModel;
}
bool InteriorCoilFan(const A& a, const L&) {
  return Type(a) == CabinetType::uprightInteriorCoil &&
         WholeOf(a, Input::evapArrangementType2) == 0;
}
bool BottleCooler(const A& a, const L&) {
  return Type(a) == CabinetType::bottleCooler;
}
bool MilkCooler(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler;
}
bool MilkCoolerFan(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler && WholeOf(a, Input::evapArrangementMilk) == 0;
}
bool InteriorCoilColdWall(const A& a, const L&) {
  return Type(a) == CabinetType::uprightInteriorCoil &&
         WholeOf(a, Input::evapArrangementType2) == 1;
}
bool MilkCoolerColdWall(const A& a, const L&) {
  return Type(a) == CabinetType::milkCooler && WholeOf(a, Input::evapArrangementMilk) == 1;
}
bool WallsOfOneSection(const A& a, const L&) {
  const int t = Type(a);
  return HasOneSection(t) && t != CabinetType::bottleCooler;
}
bool Compartment(const A& a, const L&) {
  return HasCompressorCompartment(Type(a));
}
bool CoilHousing(const A& a, const L&) {
  const int t = Type(a);
  return t == CabinetType::uprightCoilHousing || t == CabinetType::rollInCoilHousing ||
         t == CabinetType::milkCooler;
}
bool CyclingLoss(const A& a, const L& l) {
  return AnyType(a, l) && Chosen(a, Input::cyclingLoss);
}
bool PulsedFan(const A& a, const L& l) {
  // A cold wall has no fan to pulse.
  return AnyType(a, l) && Chosen(a, Input::currentEvapFanOffWithCompressor) &&
         !InteriorCoilColdWall(a, l) && !MilkCoolerColdWall(a, l);
}
bool PulsedFanUpper(const A& a, const L& l) {
  return OverUnder(a, l) && Chosen(a, Input::currentEvapFanOffWithCompressorFF);
}
// A gate of a choice: the only or lower section with the choice made, or the upper one.
Applies WithChoice(Input choice) {
  return [choice](const A& a, const L& l) { return AnyType(a, l) && Chosen(a, choice); };
}
Applies UpperWithChoice(Input choice) {
  return [choice](const A& a, const L& l) { return OverUnder(a, l) && Chosen(a, choice); };
}

// The door groups of the upright, back bar, worktop, base and over / under cabinets.
struct DoorGroup {
  const char* name;
  int L::*type;
  DoorGroupInputs L::*sizes;
  bool upper;
  Input thickness, resistivity, glassU, frame, height, width;

  bool Present(const A& a, const L& l) const {
    const int t = Type(a);
    const bool hinged = IsUprightCabinet(t) || t == CabinetType::backBar ||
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
    {"front door", &L::m_frontDoorType, &L::m_frontDoor, false, Input::frontDoorThickness,
     Input::frontDoorResistivity, Input::frontGlassUValue, Input::frontFrameWidth,
     Input::frontDoorHeight, Input::frontDoorWidth},
    {"back door", &L::m_backDoorType, &L::m_backDoor, false, Input::backDoorThickness,
     Input::backDoorResistivity, Input::backGlassUValue, Input::backFrameWidth,
     Input::backDoorHeight, Input::backDoorWidth},
    {"upper front door", &L::m_upperFrontDoorType, &L::m_upperFrontDoor, true,
     Input::upperFrontDoorThickness, Input::upperFrontDoorResistivity,
     Input::upperFrontGlassUValue, Input::upperFrontFrameWidth, Input::upperFrontDoorHeight,
     Input::upperFrontDoorWidth},
    {"upper back door", &L::m_upperBackDoorType, &L::m_upperBackDoor, true,
     Input::upperBackDoorThickness, Input::upperBackDoorResistivity, Input::upperBackGlassUValue,
     Input::upperBackFrameWidth, Input::upperBackDoorHeight, Input::upperBackDoorWidth},
};

bool BottleGlassLid(const A& a, const L& l) {
  return BottleCooler(a, l) && l.m_slidingDoorSolid != 1;
}
bool BottleSolidLid(const A& a, const L& l) {
  return BottleCooler(a, l) && l.m_slidingDoorSolid == 1;
}

// A fan's power and its motor efficiency; the efficiency matters only for a fan that draws power.
struct Fan {
  Input power, efficiency;
  int section;
  Applies applies;
};

const Fan kFans[] = {
    {Input::uprightFanPower, Input::uprightFanEfficiency, kEvaporator, UprightFan},
    {Input::type2FanPower, Input::type2FanEfficiency, kEvaporator, InteriorCoilFan},
    {Input::chestFanPower, Input::chestFanEfficiency, kEvaporator, BottleCooler},
    {Input::milkFanPower, Input::milkFanEfficiency, kEvaporator, MilkCoolerFan},
    {Input::evapFanPower, Input::evapFanEfficiency, kEvaporator, OverUnder},
    {Input::evapFanPowerFF, Input::evapFanEfficiencyFF, kEvaporator, OverUnder},
    {Input::condFanPower, Input::condFanEfficiency, kCondenser, AnyType},
    {Input::condFanPowerFF, Input::condFanEfficiencyFF, kCondenser, OverUnder},
};

std::vector<TextRange> BuildTextRanges() {
  using enum Input;
  std::vector<TextRange> rows;
  const auto add = [&rows](const TextRange& row) { rows.push_back(row); };

  // Fans.
  for (const Fan& f : kFans) {
    add({f.power, f.section, f.applies});
    add({f.efficiency, f.section, f.applies, f.power});
  }
  add({evapFanPulsedPower, kEvaporator, PulsedFan});
  add({evapFanPulsedFraction, kEvaporator, PulsedFan});
  add({evapFanPulsedPowerFF, kEvaporator, PulsedFanUpper});
  add({evapFanPulsedFractionFF, kEvaporator, PulsedFanUpper});

  // Outer size and skins of the cabinet.
  for (const Input input : {cabinetWidth, cabinetDepth, cabinetHeight, innerThickness,
                            innerConductivity, exteriorThickness, exteriorConductivity}) {
    add({input, kCabinetDesign, AnyType});
  }

  // Walls and their insulation.
  add({cabTopThickness, kCompartments, OneSection});
  add({cabSideThickness, kCompartments, OneSection});
  add({cabBottomThickness, kCompartments, WallsOfOneSection});
  add({cabBackThickness, kCompartments, WallsOfOneSection});
  add({bottleBottomThickness, kCompartments, BottleCooler});
  add({wallResistivity, kCompartments, OneSection});
  add({bottleTopInsulatedFraction, kCompartments, BottleCooler});
  for (const Input input :
       {lowerSideThickness, lowerBackThickness, lowerBottomThickness, lowerResistivity,
        upperTopThickness, upperSideThickness, upperBackThickness, upperResistivity,
        mullionWallThickness, mullionWallResistivity, topDistance}) {
    add({input, kCompartments, OverUnder});
  }
  for (const Input input :
       {dividingWallThickness, dividingWallThickness2, compartmentWidth, compartmentHeight}) {
    add({input, kCompartments, Compartment});
  }
  for (const Input input : {housingArea, housingThickness, housingResistivity}) {
    add({input, kCompartments, CoilHousing});
  }
  add({housingTopFraction, kCompartments, MilkCooler});
  add({bottomOverCompartment, kCompartments, MilkCooler});

  // Heat inputs.
  add({cabPenetrationHeat, kCompartments, OneSection});
  add({lowerPenetrationHeat, kCompartments, OverUnder});
  add({upperPenetrationHeat, kCompartments, OverUnder});
  add({storageVolume, kCompartments, AnyType});
  add({storageVolumeUpper, kCompartments, OverUnder});
  add({gasketHeatLower, kDoors, AnyType});
  add({breakerHeatLower, kDoors, AnyType});
  add({gasketHeatUpper, kDoors, OverUnder});
  add({breakerHeatUpper, kDoors, OverUnder});
  for (const Input input : {openingsPerHour, openTime, airExchangeFraction, roomHumidity}) {
    add({input, kDoors, AnyType});
  }

  // Doors.
  for (const DoorGroup& g : kDoorGroups) {
    const auto present = [g](const A& a, const L& l) { return g.Present(a, l); };
    const auto solid = [g](const A& a, const L& l) { return g.Solid(a, l); };
    const auto glass = [g](const A& a, const L& l) { return g.Glass(a, l); };
    add({g.height, kDoors, present});
    add({g.width, kDoors, present});
    add({g.thickness, kDoors, solid});
    add({g.resistivity, kDoors, solid});
    add({g.glassU, kDoors, glass});
    add({g.frame, kDoors, glass});
  }
  add({bottleDoorThickness, kDoors, BottleSolidLid});
  add({bottleDoorResistivity, kDoors, BottleSolidLid});
  add({bottleGlassUValue, kDoors, BottleGlassLid});
  for (const Input input : {milkDoorHeight, milkDoorThickness, milkDoorResistivity,
                            milkDoorHeight2, milkDoorThickness2, milkDoorResistivity2}) {
    add({input, kDoors, MilkCooler});
  }

  // Cold walls.
  for (const Input input : {type2SideArea, type2BackArea, type2TopArea}) {
    add({input, kEvaporator, InteriorCoilColdWall});
  }
  add({milkSideArea, kEvaporator, MilkCoolerColdWall});
  add({milkFrontArea, kEvaporator, MilkCoolerColdWall});

  // Anti-sweat shares inside the cabinet.
  add({antiSweatLowerFraction, kAntiSweat, WithChoice(antiSweatUseSource1)});
  add({antiSweatUpperFraction, kAntiSweat, UpperWithChoice(antiSweatUseSource1)});
  add({antiSweatLowerCycleFraction, kAntiSweat, WithChoice(antiSweatUseSource2)});
  add({antiSweatUpperCycleFraction, kAntiSweat, UpperWithChoice(antiSweatUseSource2)});
  add({antiSweatValue18, kAntiSweat, WithChoice(antiSweatOption3)});
  add({antiSweatValue16, kAntiSweat, UpperWithChoice(antiSweatOption3)});

  // Cycle.
  add({cyclesPerHour, kCycleParameters, CyclingLoss});
  add({ihxEffectiveness, kInterchanger, AnyType});
  add({ihxEffectivenessFF, kInterchanger, OverUnder});

  // Component adjustment factors.
  for (const Input input : {evapDPMult, condDPMult}) add({input, kAdjustmentFactors, AnyType});
  for (const Input input : {evapDPMultFF, condDPMultFF}) {
    add({input, kAdjustmentFactors, OverUnder});
  }
  for (const Input input : {evapUAMult, condUAMult}) add({input, kAdjustmentFactors, AnyType});
  for (const Input input : {evapUAMultFF, condUAMultFF}) {
    add({input, kAdjustmentFactors, OverUnder});
  }
  add({evapDP, kAdjustmentFactors, WithChoice(overrideEvapDP)});
  add({condDP, kAdjustmentFactors, WithChoice(overrideCondDP)});
  add({evapDPFF, kAdjustmentFactors, UpperWithChoice(overrideEvapDP)});
  add({condDPFF, kAdjustmentFactors, UpperWithChoice(overrideCondDP)});
  return rows;
}

double Typed(const A& a, Input input) {
  return TypedInputNumber(TextOf(a, input));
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
  Input thickness, perInch;
  bool upper;
};
const FinRow kEvaporatorFins[] = {
    {"evaporator's plain", Input::evapPlainFinThickness, Input::evapPlainFinsPerInch, false},
    {"evaporator's wavy", Input::evapWavyFinThickness, Input::evapWavyFinsPerInch, false},
    {"evaporator's herringbone", Input::evapBoneFinThickness, Input::evapBoneFinsPerInch, false},
    {"upper evaporator's plain", Input::evapPlainFinThicknessFF, Input::evapPlainFinsPerInchFF,
     true},
    {"upper evaporator's wavy", Input::evapWavyFinThicknessFF, Input::evapWavyFinsPerInchFF,
     true},
    {"upper evaporator's herringbone", Input::evapBoneFinThicknessFF,
     Input::evapBoneFinsPerInchFF, true},
};

std::vector<SizeCheck> BuildSizeChecks() {
  std::vector<SizeCheck> rows;
  for (const FinRow& f : kEvaporatorFins) {
    rows.push_back({"   The " + std::string(f.name) +
                        " fins must be thinner than their pitch (fin thickness in inches times "
                        "fins per inch below 1).    ",
                    kEvaporator, [f](const A& a, const L& l) {
                      const bool finned =
                          f.upper ? OverUnder(a, l) && !Chosen(a, Input::evapUserAirSideFF)
                                  : AnyType(a, l) && !Chosen(a, Input::evapUserAirSide) &&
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
                         (!row.onlyWithPositive || Typed(app, *row.onlyWithPositive) > 0);
    if (applies && !RowOf(row.input).quantity.range.Holds(Typed(app, row.input))) {
      Fail(out, code, row.section);
    }
    ++code;
  }
}

bool AboveItsRange(const CAnalysisApp& app, Input input) {
  return Typed(app, input) > RowOf(input).quantity.range.high;
}

std::string InputRangeCheckMessage(int code) {
  if (code < kFirstRangeCheckCode) return {};
  const std::size_t index = static_cast<std::size_t>(code - kFirstRangeCheckCode);
  if (index < TextRanges().size()) {
    return InputRangeMessage(RowOf(TextRanges()[index].input));
  }
  const std::size_t size = index - TextRanges().size();
  return size < SizeChecks().size() ? SizeChecks()[size].message : std::string{};
}
