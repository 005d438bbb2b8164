// The axes of the analysis page's plots: ranges rounded out to whole tens or hundreds and the
// number of intervals between labelled ticks.
#pragma once

#include <vector>

struct PlotAxisRange {
  double minimum = 0;
  double maximum = 0;
  int ticks = 5;
  bool operator==(const PlotAxisRange&) const = default;
};

// Evaporating temperatures of a capacity or power plot: out to whole tens, 5 intervals or more.
PlotAxisRange TemperatureAxis(const std::vector<double>& temperatures);
// Capacities or powers of a capacity or power plot: the lowest value down to whole hundreds
// (toward zero when positive), the highest up to the next hundred; 5 intervals.
PlotAxisRange MapValueAxis(const std::vector<double>& values);
// Pressure ratios of an efficiency plot, from 0 to the tens above the largest; 5 intervals or
// more.
PlotAxisRange PressureRatioAxis(const std::vector<double>& ratios);
// Efficiencies: 0 to 1 in 5 intervals.
PlotAxisRange EfficiencyAxis();
