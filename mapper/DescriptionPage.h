// The description page: the compressor's description, the map's units and refrigerant, and
// the rating condition of the maker's map.
#pragma once

#include <string>

#include "mapper/MapPage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FilterEdits.h"

class CDescriptionPage : public CMapPage {
 public:
  explicit CDescriptionPage(CMapApp& app);

  void OnInitialUpdate() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void StorePage() override { StoreDescription(); }

  void LoadDescription();
  void StoreDescription();
  void SetUnitLabels();

 private:
  void OnNext();
  void OnUnits(bool english);
  void OnNew();
  void OnOpen();
  // Ctrl+P: the print job of the page.
  void OnPrint();
  void FillRefrigerantList();

  CNumberEdit m_voltageEdit, m_speedEdit, m_capacityEdit, m_suctionEdit, m_liquidEdit;
  CComboBox m_refrigCombo;
  std::string m_suction, m_liquid, m_manufacturer, m_model, m_capacity, m_speed, m_voltage;
  int m_english = 1;
  int m_si = 0;
  int m_suctionRadio = 1;
  int m_liquidRadio = 1;
  int m_refrigerant = 0;
};
