// The unit conversion calculator's categories and units: a value typed in one unit's box gives
// the same quantity in every unit of its category.
#pragma once

#include <array>
#include <optional>
#include <string>

enum ConversionCategory {
  CONV_LENGTH = 0,
  CONV_FLOW_RATE = 1,
  CONV_TEMPERATURE = 2,
  CONV_CONDUCTIVITY = 3,
  CONV_VOLUME = 4,
  CONV_ENERGY = 5,
  CONV_POWER = 6
};
inline constexpr int kConversionCategories = 7;
inline constexpr int kConversionBoxes = 5;

struct ConversionUnit {
  const char* name;
  // How many of this unit make one base unit of the category (conductivity: for the two
  // resistivities, resistivity = factor / conductivity in Btu/hr-ft-F).
  double factor;
};

struct ConversionCategoryInfo {
  const char* captionSuffix;
  int boxes;  // 4 or 5
  std::array<ConversionUnit, kConversionBoxes> units;
};

const ConversionCategoryInfo& ConversionCategoryTable(int category);

struct ConversionResult {
  std::string message;  // empty when the values hold
  // The value in each box's unit; boxes the category does not use stay empty.
  std::array<std::optional<double>, kConversionBoxes> values;
};

// sourceBox 0..4: the box the value was typed in.
ConversionResult ConvertUnits(int category, int sourceBox, double value);
