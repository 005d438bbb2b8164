/*
 * Passes seven texts between the page's boxes and the application object through one field table,
 * which also drives the range check. Estimator results arrive as messages without data: the
 * handlers fetch the values from the application object into the boxes, and they reach the model's
 * own fields only when the page is left. Back stores unchecked, while Finish checks first. The
 * cabinet type decides which boxes, pictures and estimator are used.
 */
#include "cabinetinput/pages/DoorFlange.h"

#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/PageFields.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/HeatLeakPictures.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

constexpr int kBreakerEdit = 2073;
constexpr int kBreakerUpperEdit = 2072;
constexpr int kGasketEdit = 2075;
constexpr int kGasketUpperEdit = 2074;
constexpr int kLowerColumn = 2076;
constexpr int kUpperColumn = 2077;

// Each row ties a control to a page member and an application field, and loading, storing,
// exchange and checking all walk this table. A new row also needs another element in m_edits,
// which has seven.
constexpr PageField<CDoorFlange, std::string> kEditFields[] = {
    {kBreakerEdit, &CDoorFlange::m_breakerHeatLeak, &CAnalysisApp::m_breakerHeatLower},
    {kBreakerUpperEdit, &CDoorFlange::m_breakerHeatLeakUpper, &CAnalysisApp::m_breakerHeatUpper},
    {kGasketEdit, &CDoorFlange::m_gasketHeatLeak, &CAnalysisApp::m_gasketHeatLower},
    {kGasketUpperEdit, &CDoorFlange::m_gasketHeatLeakUpper, &CAnalysisApp::m_gasketHeatUpper},
    {1905, &CDoorFlange::m_doorOpeningsPerHour, &CAnalysisApp::m_openingsPerHour},
    {1906, &CDoorFlange::m_doorOpenTime, &CAnalysisApp::m_openTime},
    {2119, &CDoorFlange::m_airExchangeFraction, &CAnalysisApp::m_airExchangeFraction},
};

}  // namespace

CDoorFlange::CDoorFlange() : CEstimatorPage(kTemplateId, kHelpTopic) {
  MapMessage(WM_PAGE_USE_BREAKER_RESULT, [this](WPARAM, LPARAM) { return OnUseBreakerResult(); });
  MapMessage(WM_PAGE_USE_GASKET_RESULT, [this](WPARAM, LPARAM) { return OnUseGasketResult(); });
}

void CDoorFlange::DoDataExchange(CDataExchange* pDX) {
  CEstimatorPage::DoDataExchange(pDX);
  ExchangeFields(pDX, *this, kEditFields, m_edits);
}

// Both F6 and the greying of its hint ask here, so the hint cannot refer to a different estimator
// from the one the key opens.
UINT CDoorFlange::BreakerEstimatorMessage() const {
  return m_pApp->m_nCabinetType == CabinetType::bottleCooler ? WM_FRAME_OPEN_BREAKER_ESTIMATOR
                                                             : WM_FRAME_OPEN_FLANGE_ESTIMATOR;
}

// The keys are handled before normal dispatch, so they work whichever box has the focus. The
// message goes on to PagePreTranslateF4 in every case.
BOOL CDoorFlange::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && m_pApp) {
    if (msg->wParam == VK_F5) OnTogglePicture();
    if (msg->wParam == VK_F6) {
      if (m_pApp->m_nCabinetType == CabinetType::bottleCooler)
        m_pApp->m_estimatorMode = EST_HEAT_LEAK;
      OpenEstimator(BreakerEstimatorMessage());
    }
    if (msg->wParam == VK_F7) OpenEstimator(WM_FRAME_OPEN_GASKET_ESTIMATOR);
  }
  return PagePreTranslateF4(msg);
}

BOOL CDoorFlange::OnInitDialog() {
  CEstimatorPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  // The members are filled first, then UpdateData(false) shows them; the other way round the boxes
  // would show the old members.
  LoadFields(*this, app, kEditFields);
  UpdateData(false);
  // Must agree with the picture SetupControls shows: state 0 goes with the gasket picture, so the
  // first F5 brings the thermal break.
  m_nF5State = 0;
  SetupControls();
  const int type = app.m_nCabinetType;
  m_pApp->m_doorModelMode = type == CabinetType::overUnder      ? 2
                            : type == CabinetType::bottleCooler ? 5
                            : type == CabinetType::milkCooler   ? 6
                                                                : 1;
  RecordAsReceiver();
  GreyHintUnlessAvailable(kBreakerHint, BreakerEstimatorMessage());
  GreyHintUnlessAvailable(kGasketHint, WM_FRAME_OPEN_GASKET_ESTIMATOR);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CDoorFlange::SetupControls() {
  const int type = m_pApp->m_nCabinetType;
  if (type == CabinetType::overUnder) {
    SetDlgItemText(kLowerColumn, "Lower Cab");
  } else {
    // The upper column is only hidden. Its texts are still loaded and stored with the rest, so
    // they keep their values for a cabinet with one section.
    for (const int id : {kUpperColumn, kBreakerUpperEdit, kGasketUpperEdit}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
  ShowPicture(type == CabinetType::bottleCooler ? 524 : 476);
}

void CDoorFlange::ShowPicture(int picture) {
  m_nPicture = picture;
  if (CWnd* control = GetDlgItem(kPicture)) SetPicture(*control, DrawHeatLeakPicture(picture));
}

// The hint names the picture the next press will bring, not the one now shown. A milk cooler goes
// from 476 to 478 and back to 476; it shares the gasket picture with the general case but has its
// own for the thermal break.
void CDoorFlange::OnTogglePicture() {
  const int type = m_pApp->m_nCabinetType;
  if (m_nF5State == 0) {
    ShowPicture(type == CabinetType::bottleCooler ? 525
                : type == CabinetType::milkCooler ? 478
                                                  : 475);
    SetDlgItemText(kPictureHint, "Press F5 to View Gasket");
    m_nF5State = 1;
  } else {
    ShowPicture(type == CabinetType::bottleCooler ? 524 : 476);
    SetDlgItemText(kPictureHint, "Press F5 to View Thermal Break");
    m_nF5State = 0;
  }
}

LRESULT CDoorFlange::OnUseBreakerResult() {
  // What was typed since the page last read its controls stays.
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  // The same estimate goes to different boxes: m_flangeEstimateHeatLeak fills the upper box for
  // the over / under model, whose lower box has its own result, and the single box for other
  // types.
  if (app.m_nCabinetType == CabinetType::overUnder) {
    m_breakerHeatLeak = app.m_breakerEstimateFraction2;
    m_breakerHeatLeakUpper = app.m_flangeEstimateHeatLeak;
  } else {
    m_breakerHeatLeak = app.m_flangeEstimateHeatLeak;
  }
  UpdateData(false);
  return 0;
}

LRESULT CDoorFlange::OnUseGasketResult() {
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  m_gasketHeatLeak = app.m_gasketEstimate;
  // One gasket estimate serves both sections, so a differing upper value is replaced.
  if (app.m_nCabinetType == CabinetType::overUnder) m_gasketHeatLeakUpper = app.m_gasketEstimate;
  UpdateData(false);
  return 0;
}

// Does not read the controls itself; both callers run UpdateData(true) first, and without that the
// last typed text would be lost.
void CDoorFlange::StoreToApp() {
  StoreFields(*this, *m_pApp, kEditFields);
}

void CDoorFlange::OnCancel() {
  PageOnCancel();
}

// Values are stored without a range check, so the user can go back with an unfinished entry. Only
// Finish insists on valid ones.
LRESULT CDoorFlange::OnWizardBack() {
  if (!UpdateData(true)) return -1;
  StoreToApp();
  SendToSheet(WM_SHEET_SHOW_NEXT);
  const CAnalysisApp& app = *m_pApp;
  const int type = app.m_nCabinetType;
  // Whether the page before this one is the sheet's first: no mullion page came between.
  const bool noMullions =
      app.m_doorSections <= 1 && !app.m_hasVerticalMullion && !app.m_hasHorizontalMullion;
  // Back is switched off when the page returned to is the first. A back bar with one section and
  // no mullions qualifies; with two sections the mullion page lies between and Back stays on. The
  // base model is not named because CDoorGroup always sends it through the mullion page.
  const bool backToFirst =
      type == CabinetType::bottleCooler || type == CabinetType::milkCooler ||
      ((IsUprightCabinet(type) || type == CabinetType::backBar || type == CabinetType::worktop) &&
       noMullions);
  if (backToFirst) {
    SendToSheet(WM_SHEET_DISABLE_BACK);
    PostToSheet(WM_SHEET_REFRESH_TITLE);
  }
  // Posted so that the page is removed after this handler has returned, not while it is running.
  PostToSheet(WM_SHEET_REMOVE_PAGE, kPageNumber);
  return 0;
}

// Tests the members as last read and stops at the first refusal.
bool CDoorFlange::TypedValuesHold() {
  for (const auto& entry : kEditFields) {
    if (RefuseOutsideRangeIfEditable(*this, entry.id, entry.field, this->*entry.member))
      return false;
  }
  return true;
}

// Nothing is stored or closed until every check has passed; FALSE keeps the sheet open.
BOOL CDoorFlange::OnWizardFinish() {
  if (!UpdateData(true) || !TypedValuesHold()) return FALSE;
  StoreToApp();
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  PostToFrame(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
  return TRUE;
}
