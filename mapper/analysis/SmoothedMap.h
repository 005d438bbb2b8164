// The smoothed map that the utility saves: capacity and power of every point of the map
// recomputed from the analysis page's fits (or as entered, for the original map data), and the
// map texts made from it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mapper/model/MapAnalysis.h"

class CMapFluid;
struct CompressorMapModel;

// The smoothing method in words, as the smoothed-map page heads the map; empty for an unknown
// method.
std::string SmoothingMethodText(int method, int fitAllPoints);

struct SmoothedMap {
  std::array<double, kAnalysisCells> capacity{};  // map unit, without multiplier
  std::array<double, kAnalysisCells> power{};     // W, without multiplier
  // Points that keep the handed-over values, and why.
  std::vector<std::string> problems;
};

// The map of the model's smoothing method from its hand-over block: methods 1 to 3 recomputed
// through the property routines from the fits, method 0 (and any other) the handed-over values.
// Only the map's rows and columns are filled; the others stay 0.
SmoothedMap ComputeSmoothedMap(const CompressorMapModel& model, CMapFluid& fluid);

// A heading of the map: the temperature truncated to an integer, and " F" or " C".
std::string MapTemperatureHeading(double temperature, bool english);

// A cell's text as shown: the value with one decimal.
std::string MapCellText(double value);
// A cell's text as saved: the value with one decimal, or empty when that text reads below 1.
std::string SavedCellText(double value);
// The text itself when its value is at least 1, else the empty text.
std::string BlankBelowOne(const std::string& text);

// The cells of the map's rows and columns that would be saved empty, times the multipliers
// (a value whose saved text reads below 1, or no finite value), one line each naming the cell
// and its value. The analysis program refuses a map with such a cell.
std::vector<std::string> UnsavableCells(const CompressorMapModel& model, const SmoothedMap& map,
                                        double capacityMultiplier, double powerMultiplier);

// Puts the smoothed map, times the multipliers, into the model's cell texts, and the handed-over
// condensing temperatures as integer texts into both texts of each pair, as they are saved.
void PutSmoothedMap(CompressorMapModel& model, const SmoothedMap& map, double capacityMultiplier,
                    double powerMultiplier);
