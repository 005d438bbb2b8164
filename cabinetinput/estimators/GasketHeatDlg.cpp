/*
 * Estimates the heat leak of a door gasket or, for a bottle cooler, of the sliding doors' wiper;
 * Wiper makes that choice for the labels, the pictures and the formula alike. One table loads,
 * exchanges and stores both sets of inputs, while kRows decides which set is visible. Calculate
 * passes the visible set to its estimate function, and F5 moves m_nF5State between the gasket
 * pictures.
 */
#include "cabinetinput/estimators/GasketHeatDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "calculators/GasketEstimate.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"

namespace {

using Dlg = CGasketHeatDlg;

// Row i is bound to m_edits[i], so the number of rows must equal the size of that array. The
// gasket conductivity, 2090, serves both sets and therefore has no row in kRows. The result is a
// row here so that StoreToApp writes it along with the inputs.
constexpr PageField<Dlg, std::string> kInputs[] = {
    {2081, &Dlg::m_faceWidth, &CAnalysisApp::m_gasketFaceWidth},
    {2086, &Dlg::m_billowsHeight, &CAnalysisApp::m_gasketBillowsHeight},
    {2087, &Dlg::m_magnetHeight, &CAnalysisApp::m_gasketMagnetHeight},
    {2088, &Dlg::m_baseThickness, &CAnalysisApp::m_gasketBaseThickness},
    {2089, &Dlg::m_magnetConductivity, &CAnalysisApp::m_gasketMagnetConductivity},
    {2090, &Dlg::m_gasketConductivity, &CAnalysisApp::m_gasketConductivity},
    {2133, &Dlg::m_wiperHeight, &CAnalysisApp::m_wiperTotalHeight},
    {2265, &Dlg::m_taperHeight, &CAnalysisApp::m_wiperTaperHeight},
    {2266, &Dlg::m_taperBaseThickness, &CAnalysisApp::m_wiperTaperBaseThickness},
    {2267, &Dlg::m_leftTaperAngle, &CAnalysisApp::m_wiperLeftTaperAngle},
    {2268, &Dlg::m_rightTaperAngle, &CAnalysisApp::m_wiperRightTaperAngle},
    {Dlg::kResult, &Dlg::m_result, &CAnalysisApp::m_gasketEstimate},
};

// Labels 1599 to 1603 with the edit each set shows beside them.
struct LabelRow {
  int label;
  const char* gasketText;
  int gasketEdit;
  const char* wiperText;
  int wiperEdit;
};
constexpr LabelRow kRows[] = {
    {1599, "Gasket face width (in)", 2081, "Total height of wiper (in)", 2133},
    {1600, "Billows height (in)", 2086, "Height of taper (in)", 2265},
    {1601, "Magnet height (in)", 2087, "Taper base thickness (in)", 2266},
    {1602, "Gasket base thickness (in)", 2088, "Left taper angle (deg)", 2267},
    {1603, "Magnet cond (Btu/hr-ft-F)", 2089, "Right taper angle (deg)", 2268},
};

// With Post, OnCancel has stored m_gasketEstimate before the page handles the message and can read
// it.
constexpr CEstimatorDialog::Protocol kProtocol{Dlg::kCalculate,
                                               &CAnalysisApp::m_bGasketEstimatorOpen, 200,
                                               WM_PAGE_USE_GASKET_RESULT,
                                               CEstimatorDialog::Delivery::Post};

}  // namespace

CGasketHeatDlg::CGasketHeatDlg(CWnd* parent) : CEstimatorDialog(kTemplateId, parent, kProtocol) {}

void CGasketHeatDlg::DoDataExchange(CDataExchange* pDX) {
  ExchangeFields(pDX, *this, kInputs, m_edits);
}

// Needs m_pApp, which CEstimatorDialog::OnInitDialog sets, so it cannot be used in the
// constructor, and SetUpLabels has to follow the base call.
bool CGasketHeatDlg::Wiper() const {
  return m_pApp->m_nCabinetType == CabinetType::bottleCooler;
}

void CGasketHeatDlg::LoadInputs() {
  LoadFields(*this, *m_pApp, kInputs);
  // The result starts afresh at every opening.
  m_result = "0.0";
}

BOOL CGasketHeatDlg::OnInitDialog() {
  CEstimatorDialog::OnInitDialog();
  SetUpLabels();
  PassFocusOn(*this, {kResult}, kCalculate);
  return TRUE;
}

void CGasketHeatDlg::SetUpLabels() {
  const bool wiper = Wiper();
  for (const LabelRow& row : kRows) {
    SetDlgItemText(row.label, wiper ? row.wiperText : row.gasketText);
    // A hidden edit still takes part in the exchange, so the values of the unused set go back to
    // the application object as they were loaded.
    GetDlgItem(row.gasketEdit)->ShowWindow(wiper ? SW_HIDE : SW_SHOW);
    GetDlgItem(row.wiperEdit)->ShowWindow(wiper ? SW_SHOW : SW_HIDE);
  }
  m_nF5State = wiper ? 3 : 0;
  if (wiper) {
    ShowPicture(519, "Door Wiper Details");
  } else {
    ShowPicture(481, "Press F5 to View Gasket Details");
  }
}

void CGasketHeatDlg::ShowPicture(int resourceId, const char* hint) {
  if (CWnd* picture = GetDlgItem(kPicture)) SetPicture(*picture, DrawEstimatorPicture(resourceId));
  SetDlgItemText(kHint, hint);
}

BOOL CGasketHeatDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == static_cast<WPARAM>(VK_F5)) {
    // From state 0 the first F5 shows 482 and sets 1, the second shows 468 and sets 0, the third
    // shows 482 again. Picture 481 appears only at opening. State 3 matches neither branch, so the
    // wiper picture stays.
    if (m_nF5State == 0) {
      ShowPicture(482, "Press F5 to View Gasket and Door");
      m_nF5State = 1;
    } else if (m_nF5State == 1) {
      ShowPicture(468, "Press F5 to View Gasket Details");
      m_nF5State = 0;
    }
    // F5 is consumed in the wiper state as well; other keys go on to the base class, which looks
    // for the converter key.
    return TRUE;
  }
  return CEstimatorDialog::PreTranslateMessage(msg);
}

CEstimatorDialog::Outcome CGasketHeatDlg::Calculate() {
  HeatLeakEstimate e;
  const double kg = ParseNumber(m_gasketConductivity);
  if (Wiper()) {
    // Both estimates take their values by position, with the gasket conductivity last.
    e = EstimateWiperHeat({ParseNumber(m_wiperHeight), ParseNumber(m_taperHeight),
                           ParseNumber(m_taperBaseThickness), ParseNumber(m_leftTaperAngle),
                           ParseNumber(m_rightTaperAngle), kg});
  } else {
    e = EstimateGasketHeat({ParseNumber(m_faceWidth), ParseNumber(m_billowsHeight),
                            ParseNumber(m_magnetHeight), ParseNumber(m_baseThickness),
                            ParseNumber(m_magnetConductivity), kg});
  }
  // On a refusal m_result and its edit keep the earlier text, and the base class greys "Use" so
  // that this text cannot be taken as the answer to the new inputs.
  if (!e.message.empty()) {
    AfxMessageBox(e.message, MB_ICONERROR);
    // A gasket narrower than its walls closes the estimator; other inputs can be corrected.
    return e.tooNarrow ? Outcome::Closed : Outcome::Refused;
  }
  m_result = FormatNumber(e.value, -3);
  return Outcome::Shown;
}

void CGasketHeatDlg::StoreToApp() {
  StoreFields(*this, *m_pApp, kInputs);
}
