// The gasket estimator: the heat leak through the door gasket per foot of gasket, or for the
// bottle cooler through the tapered wiper of its sliding doors. F5 cycles the pictures.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorDialog.h"
#include "platform/ui/FilterEdits.h"

class CGasketHeatDlg : public CEstimatorDialog {
 public:
  static constexpr int kTemplateId = 480;
  static constexpr int kResult = 2083;
  static constexpr int kCalculate = 2082;
  static constexpr int kPicture = 2091;
  static constexpr int kHint = 1850;

  explicit CGasketHeatDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  std::string m_faceWidth;
  std::string m_billowsHeight;
  std::string m_magnetHeight;
  std::string m_baseThickness;
  std::string m_magnetConductivity;
  std::string m_gasketConductivity;
  std::string m_wiperHeight;
  std::string m_taperHeight;
  std::string m_taperBaseThickness;
  std::string m_leftTaperAngle;
  std::string m_rightTaperAngle;
  std::string m_result;
  // 0 and 1 alternate the gasket pictures, 3 stays on the wiper.
  int m_nF5State = 0;

 protected:
  void LoadInputs() override;
  Outcome Calculate() override;
  void StoreToApp() override;

 private:
  void SetUpLabels();
  void ShowPicture(int resourceId, const char* hint);
  bool Wiper() const;
  CNumberEdit m_edits[12];
};
