// What the analysis page's plots show, worked out apart from the chart window: capacity or
// power against evaporating temperature as one line per condensing temperature, and
// isentropic or volumetric efficiency against pressure ratio as markers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mapper/model/PlotAxes.h"

// The analysis page's plot types.
enum MapPlotType : int {
  kPlotCapacity = 0,
  kPlotPower = 1,
  kPlotIsentropicEfficiency = 2,
  kPlotVolumetricEfficiency = 3,
};

// Data sets that carry a colour and a legend in a capacity or power plot.
inline constexpr int kPlotLegendSets = 6;

struct MapPlot {
  bool lines = true;
  int sets = 0;
  int points = 0;
  // X of each point, the same for every set.
  std::vector<double> xPositions;
  // Point p of set s at s * points + p.
  std::vector<double> values;
  std::string xTitle, yTitle;
  PlotAxisRange xAxis, yAxis;
  bool legendShown = false;
  // Palette colour code and legend of sets 0 to 5 (capacity and power plots only).
  std::array<int, kPlotLegendSets> colours{};
  std::array<std::string, kPlotLegendSets> legends{};
  // What the legends are, with the unit: "Condenser temp (F)".
  std::string legendTitle;
};

// The map as the plots take it: cell (r, c) at 8r + c, capacity in the map's unit, power in W.
struct MapPlotInput {
  int rows = 0;
  int columns = 0;
  bool englishUnits = false;
  bool siUnits = false;
  std::span<const double> condTemp;  // at least 6
  std::span<const double> evapTemp;  // at least `columns`
  std::span<const double> capacity;  // 8 * rows
  std::span<const double> power;
};

// Capacity (kPlotCapacity) or power (kPlotPower) against evaporating temperature.
MapPlot CapacityOrPowerPlot(int plotType, const MapPlotInput& map);

// The points of an efficiency plot: the valid points in ascending pressure ratio.
struct EfficiencyPlotInput {
  std::span<const double> pressureRatio;
  std::span<const double> volumeFlow;  // m3/h
  std::span<const double> isentropicEfficiency;
  // Intercept of the line of volume flow against pressure ratio over these points: the volume
  // flow at ratio 0, which makes the volumetric efficiency 0.98. Nothing when no line was fitted.
  std::optional<double> volumeFlowAtZeroRatio;
};

// Isentropic (kPlotIsentropicEfficiency) or volumetric (kPlotVolumetricEfficiency) efficiency
// against pressure ratio. Without a volume-flow line, the volumetric plot has no points.
MapPlot EfficiencyPlot(int plotType, const EfficiencyPlotInput& points);
