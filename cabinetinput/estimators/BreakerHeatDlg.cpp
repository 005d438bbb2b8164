/*
 * Estimates the heat leak at a bottle cooler's breaker and the fraction that reaches the cabinet.
 * One table ties the boxes to dialog members and application fields for loading, exchange and
 * storing. Each calculation yields both results, and the application's estimator mode decides
 * which one is visible. StoreToApp also copies both into the flange estimate fields.
 */
#include "cabinetinput/estimators/BreakerHeatDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "calculators/BreakerEstimate.h"
#include "core/NumberText.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

// The eight rows match the eight edits in m_edits. Ids are not in numeric order, so rows must be
// matched by id and member, not by counting up.
constexpr PageField<CBreakerHeatDlg, std::string> kFields[] = {
    {2133, &CBreakerHeatDlg::m_breakerThickness, &CAnalysisApp::m_bottleBreakerThickness},
    {2270, &CBreakerHeatDlg::m_ledgeDepth, &CAnalysisApp::m_bottleLedgeDepth},
    {2271, &CBreakerHeatDlg::m_bracketThickness, &CAnalysisApp::m_bottleBracketThickness},
    {2273, &CBreakerHeatDlg::m_bracketHeight, &CAnalysisApp::m_bottleBracketHeight},
    {2272, &CBreakerHeatDlg::m_standoffHeight, &CAnalysisApp::m_bottleStandoffHeight},
    {2274, &CBreakerHeatDlg::m_conductivity, &CAnalysisApp::m_bottleBreakerConductivity},
    {CBreakerHeatDlg::kHeatResult, &CBreakerHeatDlg::m_heatResult,
     &CAnalysisApp::m_bottleBreakerOutput1},
    {CBreakerHeatDlg::kFractionResult, &CBreakerHeatDlg::m_fractionResult,
     &CAnalysisApp::m_bottleBreakerOutput2},
};

// The result message is posted here, where the anti-sweat estimator sends its own, so the page
// must not be expected to have handled it at once.
constexpr CEstimatorDialog::Protocol kProtocol{CBreakerHeatDlg::kCalculate,
                                               &CAnalysisApp::m_bBreakerEstimatorOpen, 200,
                                               WM_PAGE_USE_BREAKER_RESULT,
                                               CEstimatorDialog::Delivery::Post};

}  // namespace

CBreakerHeatDlg::CBreakerHeatDlg(CWnd* parent) : CEstimatorDialog(kTemplateId, parent, kProtocol) {}

void CBreakerHeatDlg::DoDataExchange(CDataExchange* pDX) {
  ExchangeFields(pDX, *this, kFields, m_edits);
}

void CBreakerHeatDlg::LoadInputs() {
  LoadFields(*this, *m_pApp, kFields);
}

BOOL CBreakerHeatDlg::OnInitDialog() {
  CEstimatorDialog::OnInitDialog();
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawEstimatorPicture(527));
  SetUpMode();
  // The heat result is computed, never typed; the fraction box takes typing.
  PassFocusOn(*this, {kHeatResult}, kCalculate);
  return TRUE;
}

// Only the label and visibility change with the mode. The hidden result box still takes part in
// the data exchange and keeps its value.
void CBreakerHeatDlg::SetUpMode() {
  const bool fraction = m_pApp->m_estimatorMode == EST_FRACTION;
  SetDlgItemText(kResultLabel, fraction ? "Cabinet fraction (-)" : "Cabinet heat (Btu/hr-ft-100F)");
  GetDlgItem(kFractionResult)->ShowWindow(fraction ? SW_SHOW : SW_HIDE);
  GetDlgItem(kHeatResult)->ShowWindow(fraction ? SW_HIDE : SW_SHOW);
}

CEstimatorDialog::Outcome CBreakerHeatDlg::Calculate() {
  // The six numbers are passed by position, so swapping two of them would still compile and give a
  // wrong estimate.
  const BreakerEstimate r = EstimateBreakerHeat(
      *m_pApp, {ParseNumber(m_breakerThickness), ParseNumber(m_ledgeDepth),
                ParseNumber(m_bracketThickness), ParseNumber(m_bracketHeight),
                ParseNumber(m_standoffHeight), ParseNumber(m_conductivity)});
  // A message means there is no result. Both result texts then keep their earlier values, and
  // Refused tells the base class that nothing new was shown.
  if (!r.message.empty()) {
    AfxMessageBox(r.message, MB_ICONERROR);
    return Outcome::Refused;
  }
  m_heatResult = FormatNumber(r.heatLeak, -3);
  m_fractionResult = FormatNumber(r.fraction, -3);
  return Outcome::Shown;
}

void CBreakerHeatDlg::StoreToApp() {
  StoreFields(*this, *m_pApp, kFields);
  // These two copies are made in either mode, as text rounded for display, so a reader of the
  // flange fields gets no more digits than the boxes show.
  m_pApp->m_flangeEstimateHeatLeak = m_heatResult;
  m_pApp->m_flangeEstimateFraction = m_fractionResult;
}
