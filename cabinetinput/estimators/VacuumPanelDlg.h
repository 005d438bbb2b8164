// The vacuum panel calculator: the net insulation resistivity of a freezer side wall partly
// covered by a vacuum insulation panel. The cabinet section's values come from the opener.
#pragma once

#include <string>

#include "calculators/VacuumPanel.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FilterEdits.h"

class CVacuumPanelDlg : public CDialog {
 public:
  static constexpr int kTemplateId = 289;
  static constexpr int kCalculate = 1621;
  static constexpr int kShuntIncluded = 1708;
  static constexpr int kHelpButton = 1709;
  static constexpr int kResult = 1620;

  explicit CVacuumPanelDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // Read only: the two sides of the wall face and the insulation thickness (cm).
  std::string m_strSide1;
  std::string m_strSide2;
  std::string m_strInsulation;
  std::string m_strFoamResistivity;
  std::string m_strCoverage;
  std::string m_strPanelFraction;
  std::string m_strPanelResistivity;
  std::string m_strEnclosureThickness;
  std::string m_strEnclosureConductivity;
  std::string m_strAreaPerimeter;
  std::string m_strNetResistivity;
  int m_bShuntIncluded = 0;
  int m_nPanelLocation = 0;  // 0 shell, 1 liner
  int m_bCalculated = 0;
  // The cabinet skins of the section (m, W/m-K), from the opener.
  double m_linerThickness = 0.0;
  double m_linerConductivity = 0.0;
  double m_shellThickness = 0.0;
  double m_shellConductivity = 0.0;

 private:
  void OnCalculate();
  void OnShuntIncluded();
  CNumberEdit m_edits[11];
};
