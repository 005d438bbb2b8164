// The pages of the template wizard: the kind of template, then for a prepared template the
// cabinet's design and the refrigeration system's. Their choices go into
// CAnalysisApp::m_newModel; cancelling leaves what an earlier Next stored.
#pragma once

#include <string>
#include <vector>

#include "core/NewModelChoices.h"
#include "mainwindow/options/OptionDialogsTextBox.h"
#include "platform/ui/Controls.h"
#include "systeminput/MapFileScan.h"
#include "wizard/WizardPage.h"

// The template wizard's member page numbers.
inline constexpr int kTemplateCabPage = 1;
inline constexpr int kTemplateCyclePage = 2;

// A check box of a template page and the choice it shows.
struct TemplateCheck {
  int id;
  int NewModelChoices::*field;
};

class CTemplatePage : public CWizardPage {
 public:
  static constexpr HelpTopic kHelpTopic = 120;
  using CWizardPage::CWizardPage;
  // Cancelling stores nothing and restores nothing.
  void OnCancel() override {}

 protected:
  void EnableControl(int id, bool enable);
  void ShowControl(int id, bool show);
  // Clears the choice and disables its box.
  void ClearAndDisable(int NewModelChoices::*field, int id);
  void ExchangeChecks(CDataExchange* pDX, const std::vector<TemplateCheck>& checks);
  // Runs `update` after each click on one of the boxes, with the page data exchanged.
  void OnChecksClicked(const std::vector<TemplateCheck>& checks, std::function<void(int)> update);

  // The page's own copy of the choices it shows.
  NewModelChoices m_choices;
};

class CSelectType : public CTemplatePage {
 public:
  static constexpr int kTemplateId = 507;
  static constexpr int kHelpText = 2133;
  static constexpr int kPicture = 2230;
  static constexpr int kRawRadio = 2224;
  static constexpr int kProcessedRadio = 2228;

  CSelectType();
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;

  // TemplateMode; the prepared template unless the user chooses otherwise.
  int m_choice = TEMPLATE_PROCESSED;
  CMultiLineTextBox m_helpText;
};

class CSelectCab : public CTemplatePage {
 public:
  static constexpr int kTemplateId = 504;
  static constexpr int kModelName = 2133;
  static constexpr int kFirstTypeRadio = 2147;
  static constexpr int kFirstHeading = 2207;
  static constexpr int kUpperHeading = 2208;
  static constexpr int kLowerFrontGlass = 2190;
  static constexpr int kLowerBackDoor = 2191;
  static constexpr int kLowerBackGlass = 2192;
  static constexpr int kLowerElectric = 2193;
  static constexpr int kLowerVapor = 2194;
  static constexpr int kUpperFrontGlass = 2195;
  static constexpr int kUpperBackDoor = 2196;
  static constexpr int kUpperBackGlass = 2197;
  static constexpr int kUpperElectric = 2198;
  static constexpr int kUpperVapor = 2199;
  static constexpr int kAutomaticDefrost = 2200;
  static constexpr int kMilkEvapCover = 2201;

  CSelectCab();
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;

 private:
  void UpdateControls();
};

class CSelectCycle : public CTemplatePage {
 public:
  static constexpr int kTemplateId = 505;
  static constexpr int kRefrigerantRight = 2167;
  static constexpr int kRefrigerantLeft = 2168;
  static constexpr int kRefrigerantLeftLabel = 2281;
  static constexpr int kLowerMapList = 1935;
  static constexpr int kUpperMapList = 1934;
  static constexpr int kLowerMapLabel = 2163;
  static constexpr int kUpperMapLabel = 2164;
  static constexpr int kFirstHeading = 2207;
  static constexpr int kUpperHeading = 2208;
  static constexpr int kColdWallEvap = 2209;
  static constexpr int kLowerCondUserAirSide = 2210;
  static constexpr int kCyclingLosses = 2211;
  static constexpr int kLowerEvapUserAirSide = 2212;
  static constexpr int kLowerMicrochannel = 2213;
  static constexpr int kShellInletTemp = 2214;
  static constexpr int kLowerWireFin = 2215;
  static constexpr int kUpperCondUserAirSide = 2216;
  static constexpr int kUpperEvapUserAirSide = 2217;
  static constexpr int kUpperMicrochannel = 2218;
  static constexpr int kUpperWireFin = 2219;
  // The maps of the folder read for the lists, as many as the compressor pages list.
  static constexpr std::size_t kListedMaps = 200;

  CSelectCycle();
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;

  CComboBox m_refrigerantRight;
  CComboBox m_refrigerantLeft;
  CComboBox m_lowerMaps;
  CComboBox m_upperMaps;

 private:
  void FillLists();
  // Each map list shows the maps of its loop's refrigerant.
  void FillMapLists();
  void UpdateControls();
  void ApplyExclusions(int clicked);

  // The maps of the folder that read whole, in list order.
  std::vector<MapFileRow> m_maps;
};
