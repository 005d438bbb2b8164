#include "mapper/model/MapPlots.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"

namespace {

// Set i of a capacity or power plot has colour kSetColours[i].
constexpr std::array<int, kPlotLegendSets> kSetColours = {1, 4, 9, 3, 12, 0};

// The volumetric efficiency of the point at ratio 0.
constexpr double kVolumetricEfficiencyAtZeroRatio = 0.98;

std::string UnitSuffixes(const MapPlotInput& map, const char* english, const char* si) {
  std::string suffix;
  if (map.englishUnits) suffix += english;
  if (map.siUnits) suffix += si;
  return suffix;
}

}  // namespace

MapPlot CapacityOrPowerPlot(int plotType, const MapPlotInput& map) {
  MapPlot plot;
  plot.lines = true;
  plot.sets = std::max(map.rows, 0);
  plot.points = std::max(map.columns, 0);
  const std::span<const double> cells = plotType == kPlotPower ? map.power : map.capacity;
  std::vector<double> temperatures;
  for (int c = 0; c < plot.points; ++c) {
    const double t = map.evapTemp[static_cast<std::size_t>(c)];
    temperatures.push_back(t);
    plot.xPositions.push_back(std::trunc(t));
  }
  for (int r = 0; r < plot.sets; ++r)
    for (int c = 0; c < plot.points; ++c)
      plot.values.push_back(cells[static_cast<std::size_t>(8 * r + c)]);
  plot.xTitle = "Evaporator Temperature" + UnitSuffixes(map, " (F)", " (C)");
  plot.yTitle = plotType == kPlotPower ? "Power (W)"
                                       : "Capacity" + UnitSuffixes(map, " (Btuh)", " (Kcalh)");
  plot.xAxis = TemperatureAxis(temperatures);
  plot.yAxis = MapValueAxis(plot.values);
  plot.legendShown = true;
  plot.legendTitle = "Condenser temp" + UnitSuffixes(map, " (F)", " (C)");
  plot.colours = kSetColours;
  // Every legend is written, also of sets beyond the map's rows.
  for (int r = 0; r < kPlotLegendSets; ++r)
    plot.legends[static_cast<std::size_t>(r)] =
        FormatNumber(map.condTemp[static_cast<std::size_t>(r)], 0);
  return plot;
}

MapPlot EfficiencyPlot(int plotType, const EfficiencyPlotInput& points) {
  MapPlot plot;
  plot.lines = false;
  plot.sets = 1;
  plot.xTitle = "Pressure Ratio";
  const std::size_t n = points.pressureRatio.size();
  if (plotType == kPlotIsentropicEfficiency) {
    plot.yTitle = "Isentropic Efficiency";
    plot.xPositions.assign(points.pressureRatio.begin(), points.pressureRatio.end());
    plot.values.assign(points.isentropicEfficiency.begin(),
                       points.isentropicEfficiency.begin() + static_cast<std::ptrdiff_t>(n));
  } else {
    plot.yTitle = "Volumetric Efficiency";
    const std::optional<double> zero = points.volumeFlowAtZeroRatio;
    if (zero && std::isfinite(*zero) && *zero != 0) {
      plot.xPositions.assign(points.pressureRatio.begin(), points.pressureRatio.end());
      for (std::size_t i = 0; i < n; ++i)
        plot.values.push_back(points.volumeFlow[i] * kVolumetricEfficiencyAtZeroRatio / *zero);
    }
  }
  plot.points = static_cast<int>(plot.xPositions.size());
  plot.xAxis = PressureRatioAxis(plot.xPositions);
  plot.yAxis = EfficiencyAxis();
  // One set of the points of every condensing temperature: no legend names it.
  plot.legendShown = false;
  return plot;
}
