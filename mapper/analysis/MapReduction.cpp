#include "mapper/analysis/MapReduction.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "mapper/analysis/MapFluid.h"
#include "mapper/model/CompressorMapModel.h"
#include "mapper/model/MapEntryChecks.h"

namespace {

std::size_t Cell(int row, int column) {
  return static_cast<std::size_t>(kAnalysisColumns * row + column);
}

}  // namespace

MapReduction::MapReduction(CompressorMapModel& model, CMapFluid& fluid)
    : m_model(model), m_fluid(fluid), m_rating(RatingOf(model)) {}

int MapReduction::Rows() const { return std::clamp(m_model.m_condRows, 0, kAnalysisRows); }

int MapReduction::Columns() const { return std::clamp(m_model.m_evapColumns, 0, kAnalysisColumns); }

void MapReduction::LoadMapValues(bool powerOnly) {
  for (std::size_t k = 0; k < kAnalysisCells; ++k) m_power[k] = ParseNumber(m_model.m_power[k]);
  m_mapPower = m_power;
  if (powerOnly) return;
  m_rating = RatingOf(m_model);
  for (std::size_t c = 0; c < kAnalysisColumns; ++c)
    m_evapTemp[c] = ParseNumber(m_model.m_evapTemp[c]);
  for (std::size_t r = 0; r < kAnalysisRows; ++r)
    m_condTemp[r] = ParseNumber(m_model.m_condTemp[2 * r]);
  for (std::size_t k = 0; k < kAnalysisCells; ++k)
    m_capacity[k] = ParseNumber(m_model.m_capacity[k]);
  m_mapCapacity = m_capacity;
}

void MapReduction::Report(int row, int column, const std::string& what) {
  m_problems.push_back(MapPointName(m_rating.english, m_condTemp[static_cast<std::size_t>(row)],
                                    m_evapTemp[static_cast<std::size_t>(column)]) +
                       ": " + what);
}

bool MapReduction::ReducePoint(int row, int column) {
  if (row < 0 || row >= kAnalysisRows || column < 0 || column >= kAnalysisColumns) return false;
  const std::size_t k = Cell(row, column);
  // A point that cannot be reduced is not valid and enters no fit.
  m_reduced[k] = false;
  m_pressureRatio[k] = 0;
  m_volumeFlow[k] = 0;
  m_efficiency[k] = 0;
  m_massFlow[k] = 0;
  const MapPointConditions point =
      ConvertPoint(m_rating, m_condTemp[static_cast<std::size_t>(row)],
                   m_evapTemp[static_cast<std::size_t>(column)], m_capacity[k]);
  std::string problem;
  const auto states = ComputePointStates(m_fluid, point, problem);
  if (!states) {
    Report(row, column, problem);
    return false;
  }
  const double M = m_fluid.MolarMass();
  const double massFlow = point.capacity / (states->suctionH / M - states->liquidH / M);
  const double pressureRatio = states->condensingP / states->evaporatingP;
  if (!std::isfinite(massFlow) || !std::isfinite(pressureRatio)) {
    Report(row, column, "the refrigerant states give the point no mass flow or pressure ratio");
    return false;
  }
  m_massFlow[k] = massFlow;
  m_pressureRatio[k] = pressureRatio;
  m_volumeFlow[k] = massFlow / states->suctionDensity;
  if (point.condensingT < point.liquidValue) m_volumeFlow[k] = -1;
  const double efficiency =
      (states->isentropicH / M - states->suctionH / M) * massFlow / (m_power[k] * kWattToKJh);
  if (!std::isfinite(efficiency)) {
    m_volumeFlow[k] = std::min(m_volumeFlow[k], 0.0);
    Report(row, column, "no power is given, so the point has no efficiency and enters no fit");
    return false;
  }
  m_efficiency[k] = efficiency;
  m_reduced[k] = true;
  return true;
}

void MapReduction::ReduceMap() {
  if (!m_fluid.Loaded()) {
    m_reduced.fill(false);
    m_pressureRatio.fill(0);
    m_volumeFlow.fill(0);
    m_efficiency.fill(0);
    m_massFlow.fill(0);
    ReportNoFluid();
    return;
  }
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Columns(); ++c) ReducePoint(r, c);
  }
}

int MapReduction::CollectValidPoints() {
  std::vector<std::size_t> cells;
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Columns(); ++c) {
      const std::size_t k = Cell(r, c);
      if (m_reduced[k] && Valid(m_volumeFlow[k])) cells.push_back(k);
    }
  }
  // Equal pressure ratios keep the order in which they were gathered.
  std::stable_sort(cells.begin(), cells.end(), [this](std::size_t a, std::size_t b) {
    return m_pressureRatio[a] < m_pressureRatio[b];
  });
  m_sortedPressureRatio.clear();
  m_sortedVolumeFlow.clear();
  m_sortedEfficiency.clear();
  for (std::size_t k : cells) {
    m_sortedPressureRatio.push_back(m_pressureRatio[k]);
    m_sortedVolumeFlow.push_back(m_volumeFlow[k]);
    m_sortedEfficiency.push_back(m_efficiency[k]);
  }
  return static_cast<int>(cells.size());
}

void MapReduction::FitEfficiencies() {
  const std::size_t firstProblem = m_problems.size();
  ReduceMap();
  HandOverReduction();
  CollectValidPoints();
  // Without a refrigerant nothing was reduced, and the user has been told why.
  if (m_fluid.Loaded()) ReportLeftOutPoints(firstProblem);
  m_fits = MapFits{};
  m_fits.volumeLine = FitLine(m_sortedPressureRatio, m_sortedVolumeFlow);
  m_fits.efficiencyLine = FitLine(m_sortedPressureRatio, m_sortedEfficiency);
  m_fits.quadratic = FitQuadratic(m_sortedPressureRatio, m_sortedEfficiency);
  // A row's fits take every reduced point of the row, valid or not.
  for (int r = 0; r < Rows(); ++r) {
    std::vector<double> x, y;
    for (int c = 0; c < Columns(); ++c) {
      const std::size_t k = Cell(r, c);
      if (!m_reduced[k]) continue;
      x.push_back(m_pressureRatio[k]);
      y.push_back(m_efficiency[k]);
    }
    m_fits.rowLine[static_cast<std::size_t>(r)] = FitLine(x, y);
    m_fits.rowQuadratic[static_cast<std::size_t>(r)] = FitQuadratic(x, y);
  }
}

void MapReduction::ReportLeftOutPoints(std::size_t at) {
  int total = 0, unreduced = 0, belowLiquid = 0, noFlow = 0;
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Columns(); ++c) {
      const std::size_t k = Cell(r, c);
      ++total;
      if (!m_reduced[k]) {
        ++unreduced;
      } else if (m_volumeFlow[k] == -1) {
        ++belowLiquid;
      } else if (!Valid(m_volumeFlow[k])) {
        ++noFlow;
      }
    }
  }
  if (unreduced + belowLiquid + noFlow == 0) return;
  std::string text = "The fits left out " + IntToString(unreduced + belowLiquid + noFlow) +
                     " of " + IntToString(total) + " points:";
  if (unreduced > 0)
    text += " " + IntToString(unreduced) + " that could not be reduced (from every fit);";
  if (belowLiquid > 0)
    text += " " + IntToString(belowLiquid) +
            " condensing below the rating liquid temperature (from the fits over all points);";
  if (noFlow > 0)
    text += " " + IntToString(noFlow) + " without capacity (from the fits over all points);";
  text.back() = '.';
  // Ahead of the points it counts, so that a long list does not hide it.
  const auto place = static_cast<std::ptrdiff_t>(std::min(at, m_problems.size()));
  m_problems.insert(m_problems.begin() + place, text);
}

void MapReduction::ApplyOption(int method, bool allPoints) {
  m_allPoints = allPoints;
  if (method == kOriginalMapData) {
    LoadMapValues(false);
    return;
  }
  if (method != kLinearVolumetric && method != kLinearIsentropic && method != kQuadraticIsentropic)
    return;
  if (!m_fits.volumeLine.fitted) {
    m_problems.push_back(
        "The volume flow cannot be fitted: the map needs valid points at two or more pressure "
        "ratios. The map keeps its own values.");
    LoadMapValues(false);
    return;
  }
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Columns(); ++c) {
      const std::size_t k = Cell(r, c);
      const double x = m_pressureRatio[k];
      m_volumeFlow[k] = m_fits.volumeLine.At(x);
      if (method == kLinearVolumetric) continue;
      const auto efficiency = SmoothedEfficiency(m_fits, method, allPoints, r, x);
      // A cell without a fitted efficiency is marked; RecomputeMap leaves it as the map has it.
      m_efficiency[k] = efficiency.value_or(0.0);
    }
  }
  if (method == kLinearVolumetric) LoadMapValues(true);
  RecomputeMap(method);
}

void MapReduction::ReportNoFluid() {
  const std::string& reason = m_fluid.Error();
  m_problems.push_back("The map cannot be analysed: " +
                       (reason.empty() ? std::string("no refrigerant is set up.") : reason));
}

void MapReduction::RecomputeMap(int method) {
  if (!m_fluid.Loaded()) {
    m_capacity = m_mapCapacity;
    m_power = m_mapPower;
    ReportNoFluid();
    return;
  }
  const double M = m_fluid.MolarMass();
  const bool allPoints = m_allPoints;
  for (int r = 0; r < Rows(); ++r) {
    bool rowReported = false;
    for (int c = 0; c < Columns(); ++c) {
      const std::size_t k = Cell(r, c);
      // What the cell keeps when it cannot be recomputed.
      m_capacity[k] = m_mapCapacity[k];
      m_power[k] = m_mapPower[k];
      const bool efficiencyFitted = method == kLinearVolumetric ||
                                    SmoothedEfficiency(m_fits, method, allPoints, r, 0).has_value();
      if (!efficiencyFitted) {
        if (!rowReported) {
          m_problems.push_back(MapRowName(m_rating.english,
                                          m_condTemp[static_cast<std::size_t>(r)]) +
                               ": " + EfficiencyFitName(method, allPoints) +
                               " could not be made (too few distinct pressure ratios); the row "
                               "keeps the map's values.");
          rowReported = true;
        }
        continue;
      }
      const MapPointConditions point =
          ConvertPoint(m_rating, m_condTemp[static_cast<std::size_t>(r)],
                       m_evapTemp[static_cast<std::size_t>(c)], 0.0);
      std::string problem;
      const auto states = ComputePointStates(m_fluid, point, problem);
      if (!states) {
        Report(r, c, problem + "; the point keeps the map's values");
        continue;
      }
      const double capacity = CapacityOfVolumeFlow(*states, M, m_rating, m_volumeFlow[k]);
      double power = 0;
      if (method == kLinearVolumetric) {
        // The power goes with the capacity: scaled by the smoothed over the map's capacity.
        if (!(m_mapCapacity[k] > 0)) {
          m_capacity[k] = capacity;
          Report(r, c, "the map gives no capacity, so its power is not scaled");
          continue;
        }
        power = m_mapPower[k] * capacity / m_mapCapacity[k];
      } else {
        power = PowerOfEfficiency(*states, M, m_volumeFlow[k], m_efficiency[k]);
      }
      if (!std::isfinite(capacity) || !std::isfinite(power)) {
        Report(r, c, "the smoothed efficiency is 0 there; the point keeps the map's values");
        continue;
      }
      m_capacity[k] = capacity;
      m_power[k] = power;
    }
  }
}

void MapReduction::HandOverReduction() {
  MapAnalysis& out = m_model.m_analysis;
  out.condTemp = m_condTemp;
  out.evapTemp = m_evapTemp;
  out.capacity = m_capacity;
  out.power = m_power;
  out.pressureRatio = m_pressureRatio;
  out.volumeFlow = m_volumeFlow;
  out.efficiency = m_efficiency;
}

void MapReduction::HandOverOnNext() {
  MapAnalysis& out = m_model.m_analysis;
  for (int r = 0; r < Rows(); ++r) {
    const auto row = static_cast<std::size_t>(r);
    out.condTemp[row] = m_condTemp[row];
    out.fits.rowLine[row] = m_fits.rowLine[row];
    out.fits.rowQuadratic[row] = m_fits.rowQuadratic[row];
    for (int c = 0; c < Columns(); ++c) {
      const auto column = static_cast<std::size_t>(c);
      const std::size_t k = Cell(r, c);
      out.evapTemp[column] = m_evapTemp[column];
      out.capacity[k] = m_capacity[k];
      out.power[k] = m_power[k];
      out.pressureRatio[k] = m_pressureRatio[k];
      out.volumeFlow[k] = m_volumeFlow[k];
      out.efficiency[k] = m_efficiency[k];
    }
  }
  out.fits.volumeLine = m_fits.volumeLine;
  out.fits.efficiencyLine = m_fits.efficiencyLine;
  out.fits.quadratic = m_fits.quadratic;
}
