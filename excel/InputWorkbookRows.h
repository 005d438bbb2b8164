// The rows of the input workbook: which input of the model each row holds for which
// cabinet types, when it is written and read, how its cell text converts, and its label on
// the blank form. One table serves the blank form, the writer and the reader.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputId.h"
#include "core/TextLimits.h"

class CAnalysisApp;

namespace inputbook {

// What, beside the cabinet type, decides whether a row carries a value.
enum class Gate : unsigned char {
  Always,
  Sections,  // several door sections
  FrontHalf,
  FrontSolid,
  FrontGlass,
  BackDoors,
  BackSections,
  BackHalf,
  BackSolid,
  BackGlass,
  UpperFrontHalf,
  UpperFrontSolid,
  UpperFrontGlass,
  UpperBackDoors,
  UpperBackHalf,
  UpperBackSolid,
  UpperBackGlass,
  SolidSections,       // sliding solid lids in several sections
  AnyHalf,             // any half door, lower or upper, front or back
  MullionResistivity,  // any half door or several sections
  HousingGiven,        // the milk cooler's housing area is given, not calculated
  ElectricDefrost,
  AntiSweatElectric,
  AntiSweatVapor,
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
  EvapDropFactor,
  EvapDrop,
  CondDropFactor,
  CondDrop,
  FanPulse,
  UpperFanPulse,
};

enum class Form : unsigned char {
  Text,     // the input exactly as stored
  Integer,  // decimal digits; read as a C integer (leading blanks, one sign, 0 when none)
  Flag,     // "1" written only when set; read as set when the integer is exactly 1
  FlagBoth, // "1" or "0"; read as Flag
  Code,     // a row the writer and the reader decode themselves (codes, flags, names)
};

// What a row's cell may hold: the reader refuses anything else, naming the row and the cell,
// as the pages refuse what their fields cannot take.
struct Domain {
  enum Kind : unsigned char {
    Name,                // a text
    Number,              // empty, a number cell, or a text that is wholly a number
    NumberOrCalculated,  // as Number, or the marker the reader computes
    Whole,               // a whole number from min to max
  };
  Kind kind = Number;
  int min = 0;
  int max = 0;
  bool optional = false;  // Whole: an empty cell reads as 0
  std::size_t length = kMaxInputTextLength;
};

struct InputRow {
  int row;
  unsigned types;  // bit t for cabinet type t; every bit for rows of all types
  Gate gate;
  Form form;
  const char* label;  // column B of the blank form; null where another entry of the row gives it
  // A text for Form::Text, a whole number for the other forms; none for Form::Code.
  std::optional<Input> input;
  bool upper = false;  // the gate looks at the upper section's evaporator or condenser
  std::optional<Input> twin;  // a second text that follows a changed text
  Domain domain = {};
  // The input's range is judged only while this input is above 0: a fan's motor efficiency
  // matters only for a fan that draws power.
  std::optional<Input> rangeNeeds = std::nullopt;
};

// The entries in reading order; a row may have several entries for different cabinet types.
const std::vector<InputRow>& InputRows();

struct SectionTitle {
  int row;
  const char* title;
};
const std::vector<SectionTitle>& SectionTitles();

// The label of a row on the blank form: the labels of its entries, each once, joined.
std::string BlankLabel(int row);

inline constexpr unsigned TypeBit(int type) {
  return IsCabinetType(type) ? 1u << type : 1u;
}
inline constexpr unsigned kAllTypes = ~0u;

// The choices that decide which rows carry values: derived from the input model by the
// writer, decoded from the code and flag rows by the reader.
struct Layout {
  int type = 0;
  int sections = 0;
  bool frontGlass = false, frontHalf = false;
  bool backDoors = false, backGlass = false, backHalf = false;
  bool upperFrontGlass = false, upperFrontHalf = false;
  bool upperBackDoors = false, upperBackGlass = false, upperBackHalf = false;
  bool housingGiven = false;
  int antiSweat = 0;  // 1 electric, 2 vapor, 0 none
  // 0 cold wall, 1 plain, 2 smooth wavy, 3 herringbone fin, 5 air side given; any other value
  // reads the tube rows at most (4 and more) or nothing (below 0).
  int evapKind = -1;
  int evapKindUpper = -1;
  // 1 wire, 2 smooth wavy, 3 slit, 4 plain, 5 herringbone fin, 6 microchannel, 7 air side
  // given; 0 none (a static or hot-wall condenser).
  int condKind = 0;
  int condKindUpper = 0;
};

bool GateHolds(const InputRow& row, const Layout& layout, const CAnalysisApp& app);

// The evaporator definition inputs of each cabinet type's evaporator sheet.
struct EvaporatorBlock {
  Input superheat;
  Input fanPower;
  Input fanEfficiency;
  Input airFlow;
  Input fanCycles;    // "Cycle off with compressor"
  Input fanDoorOpen;  // "Cycle off when door open"
  Input userAirSide;
  Input finType;
  std::optional<Input> arrangement;  // none where the type has no cold-wall choice
  int airSideRow;                    // 197 or 198
};
// Null for a type outside 1 to 9.
const EvaporatorBlock* EvaporatorBlockOf(int type);

}  // namespace inputbook
