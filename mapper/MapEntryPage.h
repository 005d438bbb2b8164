// The map-entry page: up to 6 condenser temperatures (rows) by 8 evaporator temperatures
// (columns), each point with a capacity and a power, on two grids.
#pragma once

#include <array>
#include <string>

#include "mapper/MapPage.h"
#include "mapper/model/CompressorMapModel.h"
#include "platform/ui/GridWnd.h"

class CMapEntryPage : public CMapPage {
 public:
  explicit CMapEntryPage(CMapApp& app);

  void OnInitialUpdate() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void StorePage() override { StoreMap(); }

  void LoadMap();
  void StoreMap();
  void ShowCells();
  // True when the map may be analysed; else the user has been told why.
  bool ValidateMap();

  CGridWnd& CapacityGrid() { return m_capacityGrid; }
  CGridWnd& PowerGrid() { return m_powerGrid; }
  CSpinButtonCtrl& RowSpinner() { return m_rowSpin; }
  CSpinButtonCtrl& ColumnSpinner() { return m_columnSpin; }

 private:
  // Grids and counts to the page fields and back; false when a count is no integer.
  bool ReadControls();
  void WriteControls();
  void OnSpin(bool rows, int delta);
  void OnClearData();
  void OnNext();
  void OnCellChanged(bool capacityGrid, int row, int column);

  CGridWnd m_capacityGrid, m_powerGrid;
  CSpinButtonCtrl m_rowSpin, m_columnSpin;
  std::array<std::string, 2 * kModelCondRows> m_condTemp;
  std::array<std::string, kMapEvapColumns> m_evapTemp;
  std::array<std::string, kModelCells> m_capacity, m_power;
  int m_columns = 8;
  int m_rows = 5;
};
