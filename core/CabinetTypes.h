// The nine cabinet types by the number the model and the files store (m_nCabinetType), the
// cycle types and refrigerator categories a type decides, and the names a type is shown by.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace CabinetType {
enum : int {
  none = 0,
  uprightCoilHousing = 1,
  uprightInteriorCoil = 2,
  rollInCoilHousing = 3,
  backBar = 4,
  bottleCooler = 5,
  worktop = 6,
  baseModel = 7,
  milkCooler = 8,
  overUnder = 9,
};
}  // namespace CabinetType

// m_cycleType
namespace CycleType {
enum : int { singleEvaporator = 0, dualLoop = 1 };
}

constexpr bool IsCycleType(int type) {
  return type == CycleType::singleEvaporator || type == CycleType::dualLoop;
}

// m_refrigCategory
namespace RefrigeratorCategory {
enum : int { dualLoop = 1, singleLoop = 2, bottleCooler = 3 };
}

// The nine types, by number.
inline constexpr std::array<int, 9> kCabinetTypes = {
    CabinetType::uprightCoilHousing, CabinetType::uprightInteriorCoil,
    CabinetType::rollInCoilHousing,  CabinetType::backBar,
    CabinetType::bottleCooler,       CabinetType::worktop,
    CabinetType::baseModel,          CabinetType::milkCooler,
    CabinetType::overUnder};

// Sets of types, named for what their members share. Each names its members, so that a type
// added or renumbered joins none by its number.
constexpr bool IsCabinetType(int type) {
  return std::find(kCabinetTypes.begin(), kCabinetTypes.end(), type) != kCabinetTypes.end();
}
// The tall single-section cabinets with the compressor on top: the uprights and the roll-in.
constexpr bool IsUprightCabinet(int type) {
  return type == CabinetType::uprightCoilHousing || type == CabinetType::uprightInteriorCoil ||
         type == CabinetType::rollInCoilHousing;
}
// One insulated section and one refrigeration loop: every type but the over / under model.
constexpr bool HasOneSection(int type) {
  return IsCabinetType(type) && type != CabinetType::overUnder;
}
// A compressor compartment inside the cabinet, below its storage.
constexpr bool HasCompressorCompartment(int type) {
  return type == CabinetType::backBar || type == CabinetType::bottleCooler ||
         type == CabinetType::worktop || type == CabinetType::baseModel;
}

// Each place has long shown a type in its own wording and capitalisation; files and users
// see these texts, so each keeps its own.
enum class CabinetNameStyle {
  titled,         // the input workbook, the run's section captions, the compartments page,
                  // the type chooser and the large cabinet pictures
  sentence,       // the reports and the results workbook
  summary,        // the input summary
  listEntry,      // the shell page's list of types
  picture,        // the cabinet-input pages' pictures
  cabinetWindow,  // the main window's title on the cabinet sections
  cycleWindow,    // the main window's title on the cycle sections
  readWindow,     // the main window's title once a model is read
};

struct CabinetTypeNameRow {
  const char* titled;
  const char* sentence;
  const char* summary;
  const char* listEntry;
  const char* picture;
  const char* cabinetWindow;
  const char* cycleWindow;
  const char* readWindow;
};

// By type 0 (none chosen) to 9, the columns in the order of CabinetNameStyle.
inline constexpr std::array<CabinetTypeNameRow, 10> kCabinetTypeNames = {{
    {"", "", "Unselected", "Select cabinet type", "", "", "", ""},
    {"Upright with Coil Housing", "Upright with coil housing", "Upright With Coil Housing",
     "Upright with coil housing", "Upright with coil housing", "Upright With Coil Housing",
     "Upright With Coil Housing", "Upright with coil housing"},
    {"Upright with Interior Coil", "Upright with interior coil", "Upright With Interior Coil",
     "Upright with interior coil", "Upright with interior coil", "Upright With Inner Coil",
     "Upright With Interior Coil", "Upright with interior coil"},
    {"Roll-in with Coil Housing", "Roll-in with coil housing", "Roll-in With Coil Housing",
     "Roll-in with coil housing", "Roll-in with coil housing", "Roll-in With Coil Housing",
     "Roll-in With Coil Housing", "Roll-in swith coil housing"},
    {"Back Bar / Keg Cooler", "Back bar / keg cooler", "Back Bar / Keg Cooler",
     "Back bar / keg cooler", "Back bar / keg cooler", "Back Bar / Keg Cooler",
     "Back Bar / Keg Cooler", "Back bar / keg cooler"},
    {"Horizontal Bottle Cooler", "Horizontal bottle cooler", "Horizontal Bottle Cooler",
     "Horizontal bottle cooler", "Horizontal bottle cooler", "Horizontal Bottle Cooler",
     "Horizontal Bottle Cooler", "Horizontal bottle cooler"},
    {"Worktop / Undercounter", "Worktop / Undercounter", "Worktop / Undercounter",
     "Worktop / Undercounter", "Worktop / undercounter", "Worktop / Undercounter",
     "Worktop / Undercounter", "Worktop / Undercounter"},
    {"Base Model", "Base model", "Base Model", "Base model", "Base model", "Base Model",
     "Base Model", "Base model"},
    {"Milk Cooler", "Milk cooler", "Milk Cooler", "Milk cooler", "Milk cooler", "Milk Cooler",
     "Milk Cooler", "Milk cooler"},
    {"Over / Under Dual-Temp Model", "Over / Under Dual-Temp Model", "Over / Under Model",
     "Over / Under Dual-Temp", "Over / under dual-temp model", "Over / Under Dual-Temp Model",
     "Over / Under Dual-Temp Model", "Over / Under Dual-Temp model"},
}};

// "" for a number that is no type.
constexpr const char* CabinetTypeName(int type, CabinetNameStyle style) {
  if (type < 0 || static_cast<std::size_t>(type) >= kCabinetTypeNames.size()) return "";
  const CabinetTypeNameRow& row = kCabinetTypeNames[static_cast<std::size_t>(type)];
  switch (style) {
    case CabinetNameStyle::titled: return row.titled;
    case CabinetNameStyle::sentence: return row.sentence;
    case CabinetNameStyle::summary: return row.summary;
    case CabinetNameStyle::listEntry: return row.listEntry;
    case CabinetNameStyle::picture: return row.picture;
    case CabinetNameStyle::cabinetWindow: return row.cabinetWindow;
    case CabinetNameStyle::cycleWindow: return row.cycleWindow;
    case CabinetNameStyle::readWindow: return row.readWindow;
  }
  return "";
}
