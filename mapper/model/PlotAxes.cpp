#include "mapper/model/PlotAxes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFewestTicks = 5;
// Beyond this a typed value is no temperature or ratio of a compressor map; the axis keeps a
// readable number of labels.
constexpr int kMostTicks = 100;

int TickCount(double intervals) {
  if (!(intervals >= kFewestTicks)) return kFewestTicks;
  return intervals > kMostTicks ? kMostTicks : static_cast<int>(intervals);
}

// The smallest and largest finite values; false when there is none.
bool FiniteBounds(const std::vector<double>& values, double& low, double& high) {
  bool any = false;
  for (double v : values) {
    if (!std::isfinite(v)) continue;
    low = any ? std::min(low, v) : v;
    high = any ? std::max(high, v) : v;
    any = true;
  }
  return any;
}

}  // namespace

PlotAxisRange TemperatureAxis(const std::vector<double>& temperatures) {
  double low = 0, high = 0;
  if (!FiniteBounds(temperatures, low, high)) return {0, 10, kFewestTicks};
  double lo = std::trunc(low * 0.1) * 10;
  if (lo > low) lo -= 10;
  double hi = std::trunc(high * 0.1) * 10;
  if (hi < high) hi += 10;
  if (hi <= lo) hi = lo + 10;
  const double intervals = hi > 0 ? std::trunc(lo * -0.1) : std::trunc((hi - lo) * 0.1);
  return {lo, hi, TickCount(intervals)};
}

PlotAxisRange MapValueAxis(const std::vector<double>& values) {
  double low = 0, high = 0;
  if (!FiniteBounds(values, low, high)) return {0, 100, kFewestTicks};
  // Cut toward zero, a negative lowest value would fall below the axis.
  return {std::floor(low * 0.01) * 100, (std::trunc(high * 0.01) + 1) * 100, kFewestTicks};
}

PlotAxisRange PressureRatioAxis(const std::vector<double>& ratios) {
  double low = 0, high = 0;
  // Without a valid point the axis shows the ratios of a usual map.
  if (!FiniteBounds(ratios, low, high) || high < 0) high = 0;
  const double hi = (std::trunc(high * 0.1) + 1) * 10;
  return {0, hi, TickCount(std::trunc(hi * 0.1))};
}

PlotAxisRange EfficiencyAxis() { return {0, 1, kFewestTicks}; }
