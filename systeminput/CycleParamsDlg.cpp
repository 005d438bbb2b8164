/*
 * Shows the cycle settings that follow from the cabinet type and lets the user choose refrigerants
 * and cycling losses. Opening copies the app's values into dialog members, sets up the controls,
 * fills the refrigerant lists and only then selects the stored entries. OK checks the selections
 * and the cycles per hour, compares with the app's values to set m_modified, and then writes the
 * members back. In English units the temperatures are converted on the way in and back to SI on
 * the way out. Messages to the owner's top-level window open and close the converter.
 */
#include "systeminput/CycleParamsDlg.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleCodes.h"
#include "core/CycleDoc.h"
#include "core/RefrigerantList.h"
#include "core/UnitConversion.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

constexpr int kFirstCategoryRadio = 1004;
constexpr int kFirstCycleRadio = 1000;
constexpr int kCategoryRadios = 3;
constexpr int kCycleRadios = 2;
constexpr int kIncludeCheck = 1651;
constexpr int kCyclesPerHour = 1652;
constexpr int kRefrigLabel = 1014;
constexpr int kRefrigLabelFF = 2280;
constexpr int kRoomLabel = 1729;
constexpr int kLowLabel = 1015;
constexpr int kMediumLabel = 1016;
constexpr int kRoomEdit = 1011;
constexpr int kLowEdit = 1012;
constexpr int kMediumEdit = 1013;

// Without a list file the upper loop is offered the built-in refrigerants but the last (R744).
constexpr std::size_t kBuiltInUpperLoop = kBuiltInRefrigerants - 1;

// A record name as the list file gave it may end in its line break, which a list cannot show.
std::string ShownName(const std::string& name) {
  // Takes off each trailing line-break character, so a name ending in a carriage return and a line
  // feed loses both.
  std::string shown = name;
  while (!shown.empty() && (shown.back() == '\n' || shown.back() == '\r')) shown.pop_back();
  return shown;
}

}  // namespace

CCycleParamsDlg::CCycleParamsDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  MapCommand(kIncludeCheck, [this] { OnIncludeClicked(); });
  MapMessage(WM_SHOWWINDOW, [](WPARAM shown, LPARAM) {
    // Uses App() rather than m_pApp, which is null until OnInitDialog sets it.
    if (shown) App().m_nHelpContext = kHelpTopic;
    return LRESULT{0};
  });
  // The temperatures are the Temperatures page's; they are shown here, not edited.
  for (CFocusEdit* edit : {&m_tempRoomEdit, &m_tempLowEdit, &m_tempMediumEdit}) {
    // Focus that lands on a temperature box moves straight on to OK, so the user cannot type
    // there.
    edit->m_onSetFocus = [this] {
      if (CWnd* ok = GetDlgItem(IDOK)) ok->SetFocus();
    };
  }
}

void CCycleParamsDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kRefrigListFF, m_refrigComboFF);
  DDX_Control(pDX, kCyclesPerHour, m_cyclesPerHourEdit);
  DDX_Control(pDX, kRefrigList, m_refrigCombo);
  DDX_Control(pDX, kRoomEdit, m_tempRoomEdit);
  DDX_Control(pDX, kLowEdit, m_tempLowEdit);
  DDX_Control(pDX, kMediumEdit, m_tempMediumEdit);
  DDX_Radio(pDX, kFirstCategoryRadio, m_categoryRadio);
  DDX_Radio(pDX, kFirstCycleRadio, m_cycleTypeRadio);
  DDX_Text(pDX, kMediumEdit, m_tempMedium);
  DDX_Text(pDX, kLowEdit, m_tempLow);
  DDX_Text(pDX, kRoomEdit, m_tempRoom);
  DDX_Check(pDX, kIncludeCheck, m_cyclingLoss);
  DDX_Text(pDX, kCyclesPerHour, m_cyclesPerHour);
}

// Goes by the cabinet type, not by a member the dialog loads, so it needs m_pApp and works only
// once OnInitDialog has set it.
bool CCycleParamsDlg::DualLoop() const {
  return m_pApp->m_nCabinetType == CabinetType::overUnder;
}

BOOL CCycleParamsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pApp = &App();
  m_pDoc = m_pApp->m_pDoc;
  CenterInRect(m_viewRect);
  ShowWindow(SW_SHOW);
  LoadFromApp();
  SetupControls();
  // The lists must be full by now: FillRefrigerantLists empties them first, which drops any
  // selection. An index past the end leaves no selection, which SelectionsOffered catches at OK.
  m_refrigCombo.SetCurSel(m_refrigIndex);
  if (DualLoop()) m_refrigComboFF.SetCurSel(m_refrigIndexFF);
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CCycleParamsDlg::LoadFromApp() {
  const CAnalysisApp& app = *m_pApp;
  m_refrigIndex = app.m_refrigIndex;
  m_refrigIndexFF = app.m_refrigIndexFF;
  m_tempRoom = app.m_tempRoomAir;
  m_tempLow = app.m_tempLowCompartment;
  m_tempMedium = app.m_tempMediumCompartment;
  m_cyclingLoss = app.m_cyclingLoss;
  m_cyclesPerHour = app.m_cyclesPerHour;
  // The app holds the temperatures in SI; the members are converted before UpdateData(false) shows
  // them.
  if (app.m_bEnglishUnits) {
    for (std::string* text : {&m_tempRoom, &m_tempLow, &m_tempMedium}) {
      *text = FormatToEnglish(UNIT_TEMP, *text);
    }
  }
  UpdateData(false);
}

void CCycleParamsDlg::SetupControls() {
  const CycleCodes codes = CycleCodesOf(m_pApp->m_nCabinetType);
  // The radio members are set before UpdateData(false) shows them. The codes are derived again
  // from the cabinet type each time the dialog opens, whatever cycle type the app held.
  m_category = codes.category;
  m_categoryRadio = codes.categoryRadio;
  m_cycleTypeRadio = codes.cycleType;
  const bool dual = DualLoop();
  for (const int id : {kRefrigLabelFF, kRefrigListFF}) {
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(dual ? SW_SHOW : SW_HIDE);
  }
  SetDlgItemText(kRefrigLabel, dual ? "Ref - LowT" : "Refrigerant");
  // Written at opening, not at OK, so Cancel leaves it in place.
  m_pApp->m_refrigCategory = m_category;
  UpdateData(false);

  const bool english = m_pApp->m_bEnglishUnits != 0;
  if (english) SetDlgItemText(kRoomLabel, "Room Temp (F)");
  if (m_category == RefrigeratorCategory::dualLoop) {
    SetDlgItemText(kLowLabel, english ? "Lower Cab Temp (F)" : "Low Temp (C)");
    if (english) SetDlgItemText(kMediumLabel, "Upper Cab Temp (F)");
  } else {
    SetDlgItemText(kLowLabel, english ? "Cabinet Temp (F)" : "Cabinet Temp (C)");
  }
  for (const int id : {kMediumLabel, kMediumEdit}) {
    if (CWnd* control = GetDlgItem(id))
      control->ShowWindow(m_category == RefrigeratorCategory::dualLoop ? SW_SHOW : SW_HIDE);
  }
  m_cyclesPerHourEdit.EnableWindow(m_cyclingLoss != 0);
  // The codes are shown; the cabinet type decides them.
  for (int k = 0; k < kCategoryRadios; ++k) {
    if (CWnd* radio = GetDlgItem(kFirstCategoryRadio + k)) radio->EnableWindow(false);
  }
  for (int k = 0; k < kCycleRadios; ++k) {
    if (CWnd* radio = GetDlgItem(kFirstCycleRadio + k)) radio->EnableWindow(false);
  }
  FillRefrigerantLists();
}

void CCycleParamsDlg::FillRefrigerantLists() {
  // The list position is the refrigerant index the app stores, so names must go in by table order.
  // With n built-in refrigerants the lower list gets n and the upper n - 1; a loaded table gives
  // both lists all its records.
  const bool fromFile = m_pApp->m_bRefrigTableLoaded && m_pDoc;
  for (CComboBox* list : {&m_refrigCombo, &m_refrigComboFF}) {
    list->ResetContent();
    if (fromFile) {
      for (int i = 0; i < m_pDoc->m_nRefrigTableCount; ++i) {
        list->AddString(ShownName(m_pDoc->m_pRefrigTable[static_cast<std::size_t>(i)].m_name));
      }
      continue;
    }
    const std::size_t count =
        list == &m_refrigCombo ? BuiltInRefrigerants().size() : kBuiltInUpperLoop;
    for (std::size_t i = 0; i < count; ++i) list->AddString(BuiltInRefrigerants()[i].m_name);
  }
}

void CCycleParamsDlg::OnIncludeClicked() {
  UpdateData(true);
  m_cyclesPerHourEdit.EnableWindow(m_cyclingLoss == 1);
}

bool CCycleParamsDlg::SelectionsOffered() {
  // A stored index the list no longer offers leaves the list without a selection; OK then asks
  // for one rather than storing no refrigerant.
  const bool lower = m_refrigCombo.GetCount() == 0 || m_refrigCombo.GetCurSel() >= 0;
  // The upper list counts only on a dual loop, where it is visible; elsewhere OnInitDialog selects
  // nothing in it, and that must not block OK.
  const bool upper =
      !DualLoop() || m_refrigComboFF.GetCount() == 0 || m_refrigComboFF.GetCurSel() >= 0;
  if (lower && upper) return true;
  AfxMessageBox("Please select a refrigerant.", MB_ICONEXCLAMATION);
  (lower ? m_refrigComboFF : m_refrigCombo).SetFocus();
  return false;
}

// Must run before StoreToApp, which makes the app equal to the dialog and would hide the changes.
// The cycles per hour are compared as text, so "2" against "2.0" counts as a change. A list
// without a selection, index -1, does not.
void CCycleParamsDlg::CheckModified() {
  UpdateData(true);
  const CAnalysisApp& app = *m_pApp;
  m_modified = 0;
  const int lower = m_refrigCombo.GetCurSel();
  const int upper = m_refrigComboFF.GetCurSel();
  if (lower >= 0 && lower != app.m_refrigIndex) m_modified = 1;
  if (DualLoop() && upper >= 0 && upper != app.m_refrigIndexFF) m_modified = 1;
  if (m_cyclingLoss != app.m_cyclingLoss) m_modified = 1;
  if (m_cyclesPerHour != app.m_cyclesPerHour) m_modified = 1;
}

void CCycleParamsDlg::StoreToApp() {
  // Reads the controls afresh, so the temperatures are in shown units and the conversion below
  // applies once. Without it, a second pass would convert text already in SI.
  UpdateData(true);
  CAnalysisApp& app = *m_pApp;
  if (app.m_bEnglishUnits) {
    for (std::string* text : {&m_tempRoom, &m_tempLow, &m_tempMedium}) {
      *text = FormatToSI(UNIT_TEMP, *text);
    }
  }
  // An empty list keeps the index it had.
  if (m_refrigCombo.GetCurSel() >= 0) m_refrigIndex = m_refrigCombo.GetCurSel();
  if (DualLoop() && m_refrigComboFF.GetCurSel() >= 0) m_refrigIndexFF = m_refrigComboFF.GetCurSel();
  app.m_refrigCategory = m_category;
  app.m_cycleType = m_cycleTypeRadio;
  app.m_refrigIndex = m_refrigIndex;
  app.m_refrigIndexFF = m_refrigIndexFF;
  app.m_tempMedium = m_tempMedium;
  app.m_tempLow = m_tempLow;
  app.m_tempRoom = m_tempRoom;
  app.m_cyclingLoss = m_cyclingLoss;
  app.m_cyclesPerHour = m_cyclesPerHour;
}

// Posts rather than sends, so the caller goes on at once and the frame handles the message later.
void CCycleParamsDlg::PostToOwner(UINT message) {
  if (CWnd* owner = GetParent()) owner->GetTopLevelParent()->PostMessage(message);
}

void CCycleParamsDlg::OnOK() {
  // A failed check returns with the dialog still open, before the user's choices reach the app.
  if (!SelectionsOffered() || !UpdateData(true)) return;
  // The count is read only while the cycling loss is taken.
  if (m_cyclingLoss && IsCabinetType(m_pApp->m_nCabinetType) &&
      RefuseOutsideRange(*this, kCyclesPerHour, Input::cyclesPerHour, m_cyclesPerHour)) {
    return;
  }
  CheckModified();
  StoreToApp();
  PostToOwner(WM_FRAME_CLOSE_CONVERTER);
  CDialog::OnOK();
}

void CCycleParamsDlg::OnCancel() {
  m_modified = 0;
  PostToOwner(WM_FRAME_CLOSE_CONVERTER);
  CDialog::OnCancel();
}

BOOL CCycleParamsDlg::PreTranslateMessage(MSG* msg) {
  // F4 asks for the converter but still goes on to the base class.
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F4) PostToOwner(WM_FRAME_OPEN_CONVERTER);
  return CDialog::PreTranslateMessage(msg);
}
