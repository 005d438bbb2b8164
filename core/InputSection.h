// The input sections by the number that the checks before a run, the input summary and the main
// window give them: the Cabinet Data menu's six, then the Cycle Data menu's, then the dialogs of
// the Options menu.
#pragma once

#include <cstddef>

namespace InputSection {
enum : int {
  kNone = 0,
  // Cabinet Data
  kCabinetDesign = 1,
  kCompartments = 2,
  kDoors = 3,
  kTemperatures = 4,
  kAccessories = 5,
  kAntiSweat = 6,
  // Cycle Data
  kCycleParameters = 7,
  kEvaporator = 8,
  kCondenser = 9,
  kCompressor = 10,
  kInterchanger = 11,
  // Options
  kTolerances = 12,
  kAdjustmentFactors = 13,
  kInitialConditions = 14,
};
}  // namespace InputSection

inline constexpr int kLastInputSection = InputSection::kInitialConditions;

// The sections that the main window's check lists mark as reviewed: the cabinet's on the cabinet
// desktop and in the Cabinet Data menu, the cycle's on the cycle desktop and in the Cycle Data
// menu, each in menu order.
inline constexpr int kCabinetChecklistSections = 6;
inline constexpr int kCycleChecklistSections = 5;

constexpr bool IsCabinetSection(int section) {
  return section >= InputSection::kCabinetDesign &&
         section < InputSection::kCabinetDesign + kCabinetChecklistSections;
}
constexpr bool IsCycleChecklistSection(int section) {
  return section >= InputSection::kCycleParameters &&
         section < InputSection::kCycleParameters + kCycleChecklistSections;
}

// A section's place in its check list and menu.
constexpr std::size_t CabinetChecklistIndex(int section) {
  return static_cast<std::size_t>(section - InputSection::kCabinetDesign);
}
constexpr std::size_t CycleChecklistIndex(int section) {
  return static_cast<std::size_t>(section - InputSection::kCycleParameters);
}
// A section's place in the sections reviewed, 1 to kLastInputSection.
constexpr std::size_t SectionIndex(int section) {
  return static_cast<std::size_t>(section - InputSection::kCabinetDesign);
}
