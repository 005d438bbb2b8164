// The smoothed-map page: the map that will be saved, recomputed from the analysis page's fits,
// with a multiplier for all capacities and one for all powers, and the save of the map.
#pragma once

#include <string>

#include "mapper/MapPage.h"
#include "mapper/analysis/SmoothedMap.h"
#include "platform/ui/FocusEdit.h"
#include "platform/ui/GridCtrl.h"

class CSmoothedMapPage : public CMapPage {
 public:
  static constexpr int kGridRows = 17;
  static constexpr int kGridColumns = 9;

  explicit CSmoothedMapPage(CMapApp& app);

  void OnInitialUpdate() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Shows the map times the multipliers typed.
  void OnUpdate();
  // Puts the map shown into the model and saves it under a name the user chooses.
  void SaveSmoothedMap();

  const CGridCtrl& Grid() const { return m_grid; }
  // The map without multipliers.
  const SmoothedMap& Map() const { return m_map; }

  double m_capacityMultiplier = 1.0;
  double m_powerMultiplier = 1.0;
  std::string m_methodText;

 private:
  void SetupGrid();
  void ShowValues();

  CFocusEdit m_methodEdit;
  CGridCtrl m_grid;
  SmoothedMap m_map;
};
