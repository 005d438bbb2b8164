// The Door Heat Leak Paths page, the last page of the Doors sheet (its member page 6): the heat
// leaks per length of the cabinet-opening thermal break and of the door gasket, for the cabinet
// or the lower and upper sections of the over / under model, and the door-opening schedule.
// F5 switches the picture between thermal break and gasket; F6 and F7 open the thermal-break
// (or flange) and gasket estimators, whose "Use" fills the page's columns.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorPage.h"
#include "platform/ui/FilterEdits.h"

class CDoorFlange : public CEstimatorPage {
 public:
  static constexpr int kTemplateId = 463;
  static constexpr HelpTopic kHelpTopic = 200;
  // The member page number in the Doors sheet.
  static constexpr int kPageNumber = 6;
  static constexpr int kPicture = 1847;
  static constexpr int kPictureHint = 1850;
  static constexpr int kBreakerHint = 2080;
  static constexpr int kGasketHint = 2081;

  CDoorFlange();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;

  std::string m_breakerHeatLeak;
  std::string m_breakerHeatLeakUpper;
  std::string m_gasketHeatLeak;
  std::string m_gasketHeatLeakUpper;
  std::string m_doorOpeningsPerHour;
  std::string m_doorOpenTime;
  std::string m_airExchangeFraction;
  // 0 shows the thermal break next, 1 the gasket.
  int m_nF5State = 0;
  // The picture shown.
  int m_nPicture = 476;

 private:
  void StoreToApp();
  // Refuses a typed value outside its input's range, of the boxes shown.
  bool TypedValuesHold();
  void SetupControls();
  void ShowPicture(int picture);
  void OnTogglePicture();
  // The message the F6 key posts for the cabinet type.
  UINT BreakerEstimatorMessage() const;
  LRESULT OnUseBreakerResult();
  LRESULT OnUseGasketResult();

  CNumberEdit m_edits[7];
};
