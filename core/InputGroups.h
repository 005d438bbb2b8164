// Inputs that belong together: the cabinet types that share an evaporator block, and the
// inputs of each evaporator block, evaporator coil and condenser. The rule of which inputs a
// run reads and the input workbook's rows both name inputs by these groups.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

#include "core/CabinetTypes.h"
#include "core/InputId.h"

// A set of cabinet types: bit t for type t.
inline constexpr unsigned TypeBit(int type) {
  return IsCabinetType(type) ? 1u << type : 1u;
}
inline constexpr unsigned kAllTypes = ~0u;
constexpr unsigned TypeSet(std::initializer_list<int> types) {
  unsigned bits = 0;
  for (const int t : types) bits |= 1u << t;
  return bits;
}

namespace typeset {
inline constexpr unsigned kInteriorCoil = TypeSet({CabinetType::uprightInteriorCoil});
inline constexpr unsigned kBackBar = TypeSet({CabinetType::backBar});
inline constexpr unsigned kBottle = TypeSet({CabinetType::bottleCooler});
inline constexpr unsigned kBaseModel = TypeSet({CabinetType::baseModel});
inline constexpr unsigned kMilk = TypeSet({CabinetType::milkCooler});
inline constexpr unsigned kDual = TypeSet({CabinetType::overUnder});
// The types whose evaporator is the upright block.
inline constexpr unsigned kUprights =
    TypeSet({CabinetType::uprightCoilHousing, CabinetType::rollInCoilHousing,
             CabinetType::worktop}) |
    kBackBar | kBaseModel;
inline constexpr unsigned kSingleBox = kUprights | kInteriorCoil;
inline constexpr unsigned kHinged = kSingleBox | kDual;
inline constexpr unsigned kNotBottle = kAllTypes & ~kBottle;
inline constexpr unsigned kCoilHousing =
    TypeSet({CabinetType::uprightCoilHousing, CabinetType::rollInCoilHousing});
}  // namespace typeset

// The evaporator definition inputs of each cabinet type's evaporator sheet.
struct EvaporatorBlockInputs {
  Input superheat;
  Input fanPower;
  Input fanEfficiency;
  Input airFlow;
  Input fanCycles;    // "Cycle off with compressor"
  Input fanDoorOpen;  // "Cycle off when door open"
  Input userAirSide;
  Input finType;
  std::optional<Input> arrangement;  // none where the type has no cold-wall choice
};
struct EvaporatorBlockOfTypes {
  unsigned types;
  const EvaporatorBlockInputs* block;
};
std::span<const EvaporatorBlockOfTypes> EvaporatorBlocks();
// Null for a type outside 1 to 9.
const EvaporatorBlockInputs* EvaporatorBlockOf(int type);
// The block of the upright types, whose air-side choice shares the cold-wall choice's place.
const EvaporatorBlockInputs& UprightEvaporatorBlock();

// Tube, fin and air-side inputs of the only or lower evaporator and of the upper one.
struct EvaporatorCoil {
  Input circuits;
  Input tubeOD, tubeWall, rowWidth;
  Input rowsNormal;
  Input pitchNormal;
  Input rowsDeep;
  Input pitchDeep;
  Input plain[4], wavy[5], bone[6];
  Input userArea, userU;
};
const EvaporatorCoil& EvaporatorCoilOf(bool upper);

// The inputs of the only or lower condenser and of the upper one.
struct CondenserInputs {
  Input subcooling, fanPower, fanEfficiency, airFlow;
  Input circuits;
  Input tubeOD, tubeWall, rowWidth;
  Input tubesNormal;
  Input pitchNormal;
  Input rowsAlongFlow;
  Input pitchAlongFlow, airFraction;
  Input wavy[5], slit[6], plain[4], bone[6];
  Input slitsPerRow;
  Input userArea, userU;
  Input wireTubeOD, wireTubeWall, wireTubeLength;
  Input wireRowsH;
  Input wirePitchH;
  Input wireRowsW;
  Input wirePitchW, wireAirFraction, wireDiameter;
  Input wireCount;
  Input wireLength, wireConductivity;
  Input wireOneSide;
  Input microTubeWidth, microTubeHeight, microHydraulicDiameter;
  Input microChannels;
  Input microRowWidth;
  Input microRowsNormal;
  Input microPitch;
  Input microRowsAlongFlow;
  Input microTubePitch, microAirFraction;
  Input louver[6];
};
const CondenserInputs& CondenserOf(bool upper);
