#include "mapper/analysis/SmoothedMap.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/NumberText.h"
#include "mapper/analysis/MapFits.h"
#include "mapper/analysis/MapFluid.h"
#include "mapper/analysis/MapPointStates.h"
#include "mapper/model/CompressorMapModel.h"
#include "mapper/model/MapEntryChecks.h"

namespace {

// The integer text of a temperature, cut toward zero.
std::string TruncatedText(double value) {
  if (!std::isfinite(value)) return "0";
  return IntToString(
      static_cast<int>(std::clamp(std::trunc(value), double(INT_MIN), double(INT_MAX))));
}

}  // namespace

std::string SmoothingMethodText(int method, int fitAllPoints) {
  const std::string scope = fitAllPoints == 1 ? "smoothing for all temperatures"
                                              : "smoothing for each condenser temperature";
  switch (method) {
    case kOriginalMapData:
      return "Original map data";
    case kLinearVolumetric:
      return "Linear volumetric efficiency only smoothing for all temperatures";
    case kLinearIsentropic:
      return "Linear isentropic efficiency, " + scope;
    case kQuadraticIsentropic:
      return "Quadratic isentropic efficiency, " + scope;
    default:
      return {};
  }
}

SmoothedMap ComputeSmoothedMap(const CompressorMapModel& model, CMapFluid& fluid) {
  SmoothedMap map;
  const MapAnalysis& analysis = model.m_analysis;
  const int rows = std::clamp(model.m_condRows, 0, kAnalysisRows);
  const int columns = std::clamp(model.m_evapColumns, 0, kAnalysisColumns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const auto k = static_cast<std::size_t>(kAnalysisColumns * r + c);
      map.capacity[k] = analysis.capacity[k];
      map.power[k] = analysis.power[k];
    }
  }
  const int method = model.m_smoothingMethod;
  if (method != kLinearVolumetric && method != kLinearIsentropic && method != kQuadraticIsentropic)
    return map;
  if (!analysis.fits.volumeLine.fitted) {
    map.problems.push_back("The volume flow was not fitted; the map keeps the analysed values.");
    return map;
  }
  if (!fluid.Loaded()) {
    map.problems.push_back("The map cannot be recomputed: " + fluid.Error());
    return map;
  }
  const MapRating rating = RatingOf(model);
  const bool allPoints = model.m_fitAllPoints == 1;
  const double M = fluid.MolarMass();
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const auto k = static_cast<std::size_t>(kAnalysisColumns * r + c);
      const double condTemp = analysis.condTemp[static_cast<std::size_t>(r)];
      const double evapTemp = analysis.evapTemp[static_cast<std::size_t>(c)];
      const std::string point = MapPointName(rating.english, condTemp, evapTemp) + ": ";
      std::string problem;
      const auto states =
          ComputePointStates(fluid, ConvertPoint(rating, condTemp, evapTemp, 0.0), problem);
      if (!states) {
        map.problems.push_back(point + problem);
        continue;
      }
      const double x = states->condensingP / states->evaporatingP;
      const double volumeFlow = analysis.fits.volumeLine.At(x);
      const double capacity = CapacityOfVolumeFlow(*states, M, rating, volumeFlow);
      double power = analysis.power[k];
      if (method != kLinearVolumetric) {
        const auto efficiency = SmoothedEfficiency(analysis.fits, method, allPoints, r, x);
        if (!efficiency) {
          map.problems.push_back(point + EfficiencyFitName(method, allPoints) + " was not made");
          continue;
        }
        power = PowerOfEfficiency(*states, M, volumeFlow, *efficiency);
      }
      if (!std::isfinite(capacity) || !std::isfinite(power)) {
        map.problems.push_back(point + "the smoothed efficiency is 0 there");
        continue;
      }
      map.capacity[k] = capacity;
      map.power[k] = power;
    }
  }
  return map;
}

std::string MapTemperatureHeading(double temperature, bool english) {
  return TruncatedText(temperature) + (english ? " F" : " C");
}

std::string BlankBelowOne(const std::string& text) {
  return ParseNumber(text) >= 1 ? text : std::string();
}

std::string MapCellText(double value) {
  // The utility formats a single-precision value.
  return FormatNumber(static_cast<float>(value), -1);
}

std::string SavedCellText(double value) { return BlankBelowOne(MapCellText(value)); }

std::vector<std::string> UnsavableCells(const CompressorMapModel& model, const SmoothedMap& map,
                                        double capacityMultiplier, double powerMultiplier) {
  std::vector<std::string> cells;
  const MapAnalysis& analysis = model.m_analysis;
  const bool english = model.m_englishUnits == 1;
  for (int r = 0; r < std::clamp(model.m_condRows, 0, kAnalysisRows); ++r) {
    for (int c = 0; c < std::clamp(model.m_evapColumns, 0, kAnalysisColumns); ++c) {
      const auto k = static_cast<std::size_t>(kAnalysisColumns * r + c);
      const std::string point =
          MapPointName(english, analysis.condTemp[static_cast<std::size_t>(r)],
                       analysis.evapTemp[static_cast<std::size_t>(c)]);
      for (const auto& [what, value] : {std::pair{"capacity", map.capacity[k] * capacityMultiplier},
                                        std::pair{"power", map.power[k] * powerMultiplier}}) {
        if (SavedCellText(value).empty())
          cells.push_back(point + ": " + what + " " + MapCellText(value));
      }
    }
  }
  return cells;
}

void PutSmoothedMap(CompressorMapModel& model, const SmoothedMap& map, double capacityMultiplier,
                    double powerMultiplier) {
  for (std::size_t k = 0; k < kAnalysisCells; ++k) {
    model.m_capacity[k] = SavedCellText(map.capacity[k] * capacityMultiplier);
    model.m_power[k] = SavedCellText(map.power[k] * powerMultiplier);
  }
  for (std::size_t r = 0; r < kAnalysisRows; ++r) {
    const double temperature = model.m_analysis.condTemp[r];
    // The row's values were computed at the temperature its capacity text reads; a whole-number
    // text of a fractional temperature would file them under another temperature.
    const bool whole = !std::isfinite(temperature) || temperature == std::trunc(temperature);
    model.m_condTemp[2 * r] = model.m_condTemp[2 * r + 1] =
        whole ? TruncatedText(temperature) : model.m_condTemp[2 * r];
  }
}
