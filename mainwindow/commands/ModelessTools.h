// The frame's modeless tool windows: the unit conversion calculator and four heat-leak
// estimators, one of each at most. Their dialog classes belong to the cabinet input; they are
// registered with the frame as makers of a self-deleting dialog placed in a screen rectangle.
#pragma once

#include <functional>

#include "platform/ui/Dialog.h"

enum class ModelessTool {
  Converter,
  FlangeEstimator,
  GasketEstimator,
  AntiSweatEstimator,
  BreakerEstimator
};

// Makes the tool's dialog on the heap, not yet created, centring itself in the placement.
using ModelessToolMaker = std::function<CDialog*(const CRect& placement)>;
