// The door-layout codes that the door pages write and the engine reads: one front and one back
// code per group of cabinet types and for the upper section of the over / under model, each
// the index of the entry chosen in its page's list.
#pragma once

#include <array>

#include "core/AnalysisApp.h"
#include "core/InputTable.h"

enum DoorSlot {
  kSlotFront = 0,          // types 1-3
  kSlotFrontBackBar = 1,   // type 4
  kSlotFrontWorktop = 2,   // types 6, 7
  kSlotFrontMilk = 3,      // type 8
  kSlotFrontBottle = 4,    // type 5
  kSlotFrontLower = 5,     // type 9, lower section
  kSlotBack = 6,
  kSlotBackBackBar = 7,
  kSlotBackWorktop = 8,
  kSlotBackMilk = 9,
  kSlotBackBottle = 10,
  kSlotBackLower = 11,
  kSlotFrontUpper = 12,    // type 9, upper section
  kSlotBackUpper = 13,
  kDoorSlotCount = 14,
};

// In slot order, as the input file holds them.
inline constexpr std::array<Input, kDoorSlotCount> kDoorLayoutCodes = {
    Input::doorLayout1,      Input::doorLayout4,      Input::doorLayout6,
    Input::doorLayout8,      Input::doorLayout5,      Input::doorLayout9,
    Input::doorLayoutBack1,  Input::doorLayoutBack4,  Input::doorLayoutBack6,
    Input::doorLayoutBack8,  Input::doorLayoutBack5,  Input::doorLayoutBack9,
    Input::doorLayoutExtra1, Input::doorLayoutExtra2,
};

using DoorCodes = std::array<int, kDoorSlotCount>;

inline DoorCodes LoadDoorCodes(const CAnalysisApp& app) {
  DoorCodes codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = WholeOf(app, kDoorLayoutCodes[i]);
  return codes;
}
