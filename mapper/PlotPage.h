// The analysis page: the map reduced to pressure ratio, volume flow and isentropic efficiency,
// shown as plots (capacity or power against evaporating temperature, efficiencies against
// pressure ratio), with the choice of how the map is smoothed for the smoothed-map page.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mapper/MapPage.h"
#include "platform/ui/chart/Chart.h"

class MapReduction;
struct MapPlot;

inline constexpr int kPlotForm = 137;
inline constexpr int kHelpPlots = 120;

class CPlot : public CMapPage {
 public:
  explicit CPlot(CMapApp& app);
  ~CPlot() override;

  void OnInitialUpdate() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void StorePage() override { StoreOptions(); }

  // Draws the plot of the chosen type from the map as it now stands (map or smoothed).
  void DrawPlot();
  // Copies the options of the page into the model.
  void StoreOptions();

  CChart& Chart() { return m_chart; }

  int m_plotType = 0;
  int m_fitEachRow = 0;
  int m_fitAllPoints = 1;
  int m_smoothingMethod = 0;

 private:
  // Smooths the map by the page's method and scope, then draws.
  void ApplyOption();
  void ShowPlot(const MapPlot& plot);
  // Tells the user what failed in the analysis since the last report.
  void ReportProblems();
  void OnPlotType(int type);
  void OnMethod(int method);
  void OnScope(bool allPoints);
  void OnNext();

  std::unique_ptr<MapReduction> m_reduction;
  CChart m_chart;
  CRect m_chartRect;
  std::vector<std::string> m_reported;
};
