// The anti-sweat energy estimator: the electric anti-sweat energy of the cabinet's door or
// drawer openings, from their sizes, counts and heat per foot of edge.
#pragma once

#include <string>

#include "cabinetinput/estimators/EstimatorDialog.h"
#include "platform/ui/FilterEdits.h"

class CAntiSweatEstimateDlg : public CEstimatorDialog {
 public:
  static constexpr int kTemplateId = 517;
  static constexpr int kCalculate = 1810;
  static constexpr int kFullCount = 2248;
  static constexpr int kHalfCount = 2255;
  static constexpr int kLowerTotal = 2257;
  static constexpr int kUpperTotal = 2258;

  explicit CAntiSweatEstimateDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  std::string m_fullHeight;
  std::string m_fullWidth;
  std::string m_fullHeat;
  std::string m_halfHeight;
  std::string m_halfWidth;
  std::string m_halfHeat;
  std::string m_overHeight;
  std::string m_overWidth;
  std::string m_overHeat;
  std::string m_lowerTotal;
  std::string m_upperTotal;
  int m_fullCount = 0;
  int m_halfCount = 0;

 protected:
  void LoadInputs() override;
  Outcome Calculate() override;
  void StoreToApp() override;
  void StoreUseResults() override;
  bool HasConverterKey() const override { return false; }

 private:
  void UpdateControls();
  CNumberEdit m_edits[11];
  CDigitEdit m_counts[2];
};
