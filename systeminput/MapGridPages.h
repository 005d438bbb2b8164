// The compressor map pages: the chosen map as a read-only table of capacity and power over
// condensing and evaporating temperatures, and the compressor's three multipliers.
#pragma once

#include <array>
#include <string>

#include "core/CompressorMapValues.h"
#include "platform/ui/FilterEdits.h"
#include "platform/ui/GridCtrl.h"
#include "systeminput/EvapDesignPage.h"
#include "wizard/WizardPage.h"

// What tells the two map pages apart.
struct MapGridDesign {
  int templateId;
  int frameId;
  // Capacity, power and speed multiplier boxes and their fields.
  std::array<int, 3> editIds;
  std::array<AppText, 3> multipliers;
  AppText file;
  // Whose numeric map the page fills.
  CompressorSection section;
  // The member page number it removes on Back.
  int ownNumber;
};

class CMapGridPage : public CWizardPage {
 public:
  static constexpr HelpTopic kHelpTopic = 490;
  static constexpr int kRows = 17;
  static constexpr int kColumns = 9;
  static constexpr COLORREF kHeaderColour = RGB(208, 208, 208);

  explicit CMapGridPage(const MapGridDesign& design);

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;
  void OnCancel() override;

  std::array<CNumberEdit, 3> m_multiplierEdits;
  std::array<std::string, 3> m_multiplierTexts;
  CGridCtrl m_grid;

 protected:
  void StoreMultipliers();
  // Refuses, on the page, a multiplier outside what the run takes.
  bool MultipliersHold();

 private:
  bool LoadMap();
  void ShowMap(bool loaded);
  void FillValues();

  MapGridDesign m_design;
};

// The map of the only or lower-section compressor (member page 1).
class CGrid : public CMapGridPage {
 public:
  CGrid();
  LRESULT OnWizardNext() override;
};

// The map of the upper-section compressor (member page 3).
class CGridFF : public CMapGridPage {
 public:
  CGridFF();
};
