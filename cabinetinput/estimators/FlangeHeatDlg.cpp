/*
 * Estimates the heat leak at the door frame's thermal break, or the fraction of anti-sweat heat
 * that reaches the cabinet, as m_doorModelMode selects. Two tables bind the edits to the
 * application object; opening loads the inputs, picks the picture and title and shows the fields
 * that belong to the mode. Calculate parses the texts, passes them to EstimateFlangeHeat and keeps
 * the returned texts, which StoreToApp writes to the application object when the dialog closes.
 */
#include "cabinetinput/estimators/FlangeHeatDlg.h"

#include "cabinetinput/estimators/CalculatorControls.h"
#include "cabinetinput/estimators/EstimatorIds.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "calculators/FlangeEstimate.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/EstimatorPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using namespace flange_heat;

using Dlg = CFlangeHeatDlg;

// The breaker inputs, filtered as numbers, and the lower fraction, which is filtered too.
constexpr PageField<Dlg, std::string> kFiltered[] = {
    {kCapWidthEdit, &Dlg::m_strCapWidth, &CAnalysisApp::m_flangeCapWidth},
    {kCapThicknessEdit, &Dlg::m_strCapThickness, &CAnalysisApp::m_flangeCapThickness},
    {kBreakerThicknessEdit, &Dlg::m_strBreakerThickness, &CAnalysisApp::m_flangeBreakerThickness},
    {kLinerGapEdit, &Dlg::m_strLinerGap, &CAnalysisApp::m_flangeLinerGap},
    {kConductivityEdit, &Dlg::m_strConductivity, &CAnalysisApp::m_flangeConductivity},
    {Dlg::kFractionLower, &Dlg::m_strFractionLower, &CAnalysisApp::m_breakerEstimateFraction},
};
constexpr PageField<Dlg, std::string> kResults[] = {
    {Dlg::kHeatLeak, &Dlg::m_strHeatLeak, &CAnalysisApp::m_flangeEstimateHeatLeak},
    {Dlg::kHeatLeakLower, &Dlg::m_strHeatLeakLower, &CAnalysisApp::m_breakerEstimateFraction2},
    {Dlg::kFraction, &Dlg::m_strFraction, &CAnalysisApp::m_flangeEstimateFraction},
};

constexpr CEstimatorDialog::Protocol kProtocol{Dlg::kCalculate,
                                               &CAnalysisApp::m_bFlangeEstimatorOpen, 200,
                                               WM_PAGE_USE_BREAKER_RESULT,
                                               CEstimatorDialog::Delivery::Post};

}  // namespace

CFlangeHeatDlg::CFlangeHeatDlg(CWnd* parent) : CEstimatorDialog(kTemplateId, parent, kProtocol) {}

void CFlangeHeatDlg::DoDataExchange(CDataExchange* pDX) {
  // Row i of kFiltered is bound to m_edits[i]. The template takes its size from both arrays, so a
  // row added to the table compiles only when m_edits grows with it.
  ExchangeFields(pDX, *this, kFiltered, m_edits);
  for (const auto& entry : kResults) DDX_Text(pDX, entry.id, this->*entry.member);
}

void CFlangeHeatDlg::LoadInputs() {
  LoadFields(*this, *m_pApp, kFiltered);
  // LoadFields has just brought in the lower fraction of the last estimate, because it sits in
  // kFiltered; the reset has to follow the load, or that old value would show as a result.
  m_strFraction = m_strHeatLeak = m_strHeatLeakLower = m_strFractionLower = "0.0";
}

BOOL CFlangeHeatDlg::OnInitDialog() {
  CEstimatorDialog::OnInitDialog();
  const int type = m_pApp->m_nCabinetType;
  if (CWnd* picture = GetDlgItem(kPicture)) {
    SetPicture(*picture, DrawEstimatorPicture(type == CabinetType::bottleCooler ? 470
                                              : type == CabinetType::milkCooler ? 469
                                                                                : 459));
  }
  const int mode = m_pApp->m_doorModelMode;
  // The modes are grouped as in SetUpLabels: 1, 2, 5 and 6 give a heat leak, 4 gives a fraction. A
  // new mode needs a branch in both places.
  if (mode == 1 || mode == 2 || mode == 5 || mode == 6) {
    SetWindowText("Estimate Cabinet Thermal Break Heat Leak  (Press Esc to dismiss dialog)");
  } else if (mode == 4) {
    SetWindowText("Estimate Anti-sweat Energy Fraction to Cabinet  (Press Esc to dismiss dialog)");
  } else {
    SetWindowText("");
  }
  SetUpLabels();
  PassFocusOn(*this, {kFraction, kHeatLeak, kFractionLower}, kCalculate);
  return TRUE;
}

// Each id must exist in the dialog template, since the window is used without a test for null.
void CFlangeHeatDlg::Show(std::initializer_list<int> ids, bool show) {
  for (const int id : ids) GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CFlangeHeatDlg::SetUpLabels() {
  const int mode = m_pApp->m_doorModelMode;
  const int type = m_pApp->m_nCabinetType;
  // Mode 2 has a leak for the upper and one for the lower cabinet. The label that captions the
  // lower fraction in mode 4 captions the lower heat leak here.
  if (mode == 2) {
    SetDlgItemText(kLowerFractionLabel, "Lower Cab (Btu/hr-ft-100F)");
    SetDlgItemText(kCabinetHeatLabel, "Upper Cab (Btu/hr-ft-100F)");
    Show({kHeatLeak, kHeatLeakLower, kCabinetHeatLabel, kLowerFractionLabel}, true);
    Show({kFraction, kFractionLower, kUpperFractionLabel}, false);
    SetDlgItemText(kCalculateGroup, "Breaker Heat Leak to Cabinet");
  } else if (mode == 4) {
    Show({kCabinetHeatLabel, kHeatLeak, kHeatLeakLower}, false);
    SetDlgItemText(kCalculateGroup, "Fraction of Anti-sweat Energy");
    if (type == CabinetType::overUnder) {
      SetDlgItemText(kUpperFractionLabel, "Upper cab fraction (-)");
      SetDlgItemText(kLowerFractionLabel, "Lower cab fraction (-)");
      Show({kUpperFractionLabel, kLowerFractionLabel, kFraction, kFractionLower}, true);
    } else {
      SetDlgItemText(kUpperFractionLabel, "Cabinet fraction (-)");
      Show({kUpperFractionLabel, kFraction}, true);
      Show({kLowerFractionLabel, kFractionLower}, false);
    }
  } else if (mode == 1 || mode == 5 || mode == 6) {
    SetDlgItemText(kCabinetHeatLabel, "Cabinet heat (Btu/hr-ft-100F)");
    Show({kCabinetHeatLabel, kHeatLeak}, true);
    Show({kFraction, kFractionLower, kHeatLeakLower, kUpperFractionLabel, kLowerFractionLabel},
         false);
    SetDlgItemText(kCalculateGroup, "Breaker Heat Leak to Cabinet");
  }
  // The edit is only greyed: its text is still exchanged, passed on by Calculate and stored.
  if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler)
    GetDlgItem(kCapThicknessEdit)->EnableWindow(false);
}

CEstimatorDialog::Outcome CFlangeHeatDlg::Calculate() {
  // The values go in by position, liner gap first, which is not the order of the rows in
  // kFiltered.
  const FlangeBreaker breaker{ParseNumber(m_strLinerGap), ParseNumber(m_strCapWidth),
                              ParseNumber(m_strCapThickness), ParseNumber(m_strBreakerThickness),
                              ParseNumber(m_strConductivity)};
  const FlangeEstimate e = EstimateFlangeHeat(*m_pApp, breaker, m_pApp->m_doorModelMode);
  // A case that did not run leaves everything as it was, "Use" included.
  if (!e.computed) return Outcome::Refused;
  const int mode = m_pApp->m_doorModelMode;
  // In the other modes the fractions keep the 0.0 that LoadInputs gave them.
  if (mode == 4) {
    m_strFraction = e.fraction;
    m_strFractionLower = e.fractionLower;
  }
  // Kept in mode 4 too, although its edit is hidden there, so that StoreToApp passes the leak on
  // together with the fraction.
  m_strHeatLeak = e.heatLeak;
  if (mode == 2 || (mode == 4 && m_pApp->m_nCabinetType == CabinetType::overUnder))
    m_strHeatLeakLower = e.heatLeakLower;
  // The result members are already set here, but Closed goes to OnCancel without writing them to
  // the controls. The UpdateData(true) there replaces them with the texts still in the edits, so
  // the results of a failed estimate are not stored.
  if (!e.message.empty()) {
    AfxMessageBox(e.message, MB_ICONERROR);
    // Posted, not sent, so this call returns and the dialog can close itself through Closed before
    // the message is handled.
    if (m_pApp->m_nCabinetType == CabinetType::bottleCooler || mode == 5) {
      if (CWnd* frame = GetParent()) frame->PostMessage(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
    }
    return Outcome::Closed;
  }
  return Outcome::Shown;
}

void CFlangeHeatDlg::StoreToApp() {
  StoreFields(*this, *m_pApp, kFiltered);
  StoreFields(*this, *m_pApp, kResults);
}
