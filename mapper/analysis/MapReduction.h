// The analysis of one compressor map: every point reduced to pressure ratio, suction volume
// flow and isentropic efficiency through the property routines, the fits of those against
// pressure ratio, the smoothing of the map by the fits, and the hand-over of the results to the
// smoothed-map page. Window-free; the analysis page owns one while it is shown.
//
// Calling order: LoadMapValues(false), FitEfficiencies(), ApplyOption(method, allPoints); each
// change of method or scope runs ApplyOption again; Next runs HandOverOnNext().
#pragma once

#include <array>
#include <string>
#include <vector>

#include "mapper/analysis/MapFits.h"
#include "mapper/analysis/MapPointStates.h"
#include "mapper/model/MapAnalysis.h"

class CMapFluid;
struct CompressorMapModel;

class MapReduction {
 public:
  // Reads the map from `model` and hands the results back into its m_analysis; the fluid must
  // have the map's refrigerant set up.
  MapReduction(CompressorMapModel& model, CMapFluid& fluid);

  // Parses the map texts (a text that is no number gives its numeric prefix, or 0): the
  // temperatures, capacities and powers, or with powerOnly the powers alone.
  void LoadMapValues(bool powerOnly);

  // Reduces cell (row, column) from the capacity and power it now holds. False when a state
  // call failed or the point has no efficiency (no power): the point then counts as not valid,
  // enters no fit, and Problems() says why.
  bool ReducePoint(int row, int column);
  // ReducePoint for every cell of the map's rows and columns.
  void ReduceMap();

  // Reduces the map, hands the cell arrays over, and fits the lines and parabolas; Problems()
  // then says how many points the fits left out and why.
  void FitEfficiencies();

  // Gathers the valid points (volume flow above 0) row by row into the sorted arrays and sorts
  // them by pressure ratio (a stable sort); returns their number.
  int CollectValidPoints();

  // Smooths the map by method 0 to 3 over all points (true) or each condenser temperature.
  // A cell whose fit was not made, or whose states fail, keeps its map values; Problems() says
  // which.
  void ApplyOption(int method, bool allPoints);

  // Recomputes capacity and power of every cell from the volume flow and (methods 2 and 3)
  // efficiency arrays, with the scope ApplyOption was given last.
  void RecomputeMap(int method);

  // Hands the map's rows and columns and the fits over to the model (the analysis page's Next).
  void HandOverOnNext();

  // What went wrong since the last ClearProblems(), one line each, in the order met.
  const std::vector<std::string>& Problems() const { return m_problems; }
  void ClearProblems() { m_problems.clear(); }

  int Rows() const;
  int Columns() const;
  static bool Valid(double volumeFlow) { return volumeFlow > 0.0; }

  MapFits m_fits;
  std::array<double, kAnalysisRows> m_condTemp{};     // map unit
  std::array<double, kAnalysisColumns> m_evapTemp{};  // map unit
  std::array<double, kAnalysisCells> m_capacity{};    // map unit
  std::array<double, kAnalysisCells> m_power{};       // W
  std::array<double, kAnalysisCells> m_pressureRatio{};
  // m3/h; -1 marks a point whose condensing temperature lies below the liquid-side value.
  std::array<double, kAnalysisCells> m_volumeFlow{};
  std::array<double, kAnalysisCells> m_efficiency{};
  // Mass flow of each reduced point, kg/h.
  std::array<double, kAnalysisCells> m_massFlow{};
  // The cell was reduced and its efficiency is a number: it may enter its row's fits.
  std::array<bool, kAnalysisCells> m_reduced{};
  std::vector<double> m_sortedVolumeFlow, m_sortedEfficiency, m_sortedPressureRatio;

 private:
  void HandOverReduction();
  // Tells, at problem `at`, how many points the fits left out and why.
  void ReportLeftOutPoints(std::size_t at);
  void Report(int row, int column, const std::string& what);
  void ReportNoFluid();

  CompressorMapModel& m_model;
  CMapFluid& m_fluid;
  MapRating m_rating;
  bool m_allPoints = true;
  // The map's own capacities and powers, which a cell keeps when it cannot be smoothed.
  std::array<double, kAnalysisCells> m_mapCapacity{};
  std::array<double, kAnalysisCells> m_mapPower{};
  std::vector<std::string> m_problems;
};
