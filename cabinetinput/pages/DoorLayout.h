// The door-layout codes that the door pages write and the engine reads: one front and one back
// code per group of cabinet types and for the upper section of the over / under model, each
// the index of the entry chosen in its page's list.
#pragma once

#include <array>

#include "core/AnalysisApp.h"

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
inline constexpr std::array<int CAnalysisApp::*, kDoorSlotCount> kDoorLayoutCodes = {
    &CAnalysisApp::m_doorLayout1,     &CAnalysisApp::m_doorLayout4,
    &CAnalysisApp::m_doorLayout6,     &CAnalysisApp::m_doorLayout8,
    &CAnalysisApp::m_doorLayout5,     &CAnalysisApp::m_doorLayout9,
    &CAnalysisApp::m_doorLayoutBack1, &CAnalysisApp::m_doorLayoutBack4,
    &CAnalysisApp::m_doorLayoutBack6, &CAnalysisApp::m_doorLayoutBack8,
    &CAnalysisApp::m_doorLayoutBack5, &CAnalysisApp::m_doorLayoutBack9,
    &CAnalysisApp::m_doorLayoutExtra1, &CAnalysisApp::m_doorLayoutExtra2,
};

using DoorCodes = std::array<int, kDoorSlotCount>;

inline DoorCodes LoadDoorCodes(const CAnalysisApp& app) {
  DoorCodes codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = app.*kDoorLayoutCodes[i];
  return codes;
}
