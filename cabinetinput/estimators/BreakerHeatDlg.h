// The bottle cooler's thermal-break estimator: the heat leak through the thermal breaker at the
// cabinet opening per foot of edge, and the share of a heater's energy at the breaker that
// reaches the cabinet, from a conduction network of the breaker and its support bracket.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorDialog.h"
#include "platform/ui/FilterEdits.h"

class CBreakerHeatDlg : public CEstimatorDialog {
 public:
  static constexpr int kTemplateId = 521;
  static constexpr int kHeatResult = 2269;
  static constexpr int kFractionResult = 2278;
  static constexpr int kResultLabel = 2277;
  static constexpr int kCalculate = 2276;
  static constexpr int kPicture = 2275;

  explicit CBreakerHeatDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_breakerThickness;
  std::string m_ledgeDepth;
  std::string m_bracketThickness;
  std::string m_bracketHeight;
  std::string m_standoffHeight;
  std::string m_conductivity;
  std::string m_heatResult;
  std::string m_fractionResult;

 protected:
  void LoadInputs() override;
  Outcome Calculate() override;
  void StoreToApp() override;

 private:
  void SetUpMode();
  CNumberEdit m_edits[8];
};
