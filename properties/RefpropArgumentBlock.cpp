#include "properties/RefpropArgumentBlock.h"

#include <algorithm>

void* RefpropArgumentBlock::Routine(std::string_view name) const {
  const auto found = std::find(kRefpropRoutineNames.begin(), kRefpropRoutineNames.end(), name);
  return found == kRefpropRoutineNames.end() ? nullptr
                                             : routines[found - kRefpropRoutineNames.begin()];
}

RefpropArgumentBlock& RefpropArguments() {
  static RefpropArgumentBlock block;
  return block;
}
