// The flange, mullion and thermal-break estimator: the heat the door frame adds to the cabinet
// beyond the plain wall, or the share of anti-sweat heat at the breaker that reaches the
// cabinet, from conduction models of the frame sections and mullions.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorDialog.h"
#include "platform/ui/FilterEdits.h"

class CFlangeHeatDlg : public CEstimatorDialog {
 public:
  static constexpr int kTemplateId = 458;
  static constexpr int kCalculate = 1810;
  static constexpr int kPicture = 1847;
  static constexpr int kHeatLeak = 2053;
  static constexpr int kHeatLeakLower = 2078;
  static constexpr int kFraction = 2049;
  static constexpr int kFractionLower = 2056;

  explicit CFlangeHeatDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_strCapWidth;
  std::string m_strCapThickness;
  std::string m_strBreakerThickness;
  std::string m_strLinerGap;
  std::string m_strConductivity;
  std::string m_strHeatLeak;
  std::string m_strHeatLeakLower;
  std::string m_strFraction;
  std::string m_strFractionLower;

 protected:
  void LoadInputs() override;
  Outcome Calculate() override;
  void StoreToApp() override;

 private:
  void SetUpLabels();
  void Show(std::initializer_list<int> ids, bool show);
  CNumberEdit m_edits[6];
};
