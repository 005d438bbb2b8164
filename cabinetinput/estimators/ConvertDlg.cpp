/*
 * Converts a number typed in one of up to five unit boxes into the other units of the chosen
 * category. OnBoxEdited remembers the box typed in as the source and clears the rest, OnCalculate
 * fills them from that source, and ShowCategory swaps captions and units. The category is kept in
 * the application, so the calculator reopens where it was left. The help context is saved on
 * opening and put back on closing.
 */
#include "cabinetinput/estimators/ConvertDlg.h"

#include "calculators/UnitConverter.h"
#include "cabinetinput/estimators/CalculatorControls.h"
#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"

namespace {

// The radio buttons in tab order: the radio index is the category.
constexpr int kCategoryRadios[kConversionCategories] = {1594, 1595, 1597, 1596, 1598, 1622, 1623};
// The five labels have consecutive ids, 1599 to 1603, as do the boxes from kFirstBox on, so index
// i finds both.
constexpr int kFirstLabel = 1599;

}  // namespace

CConvertDlg::CConvertDlg(CWnd* parent) : CDialog(kTemplateId, parent) {
  for (int category = 0; category < kConversionCategories; ++category) {
    MapCommand(static_cast<UINT>(kCategoryRadios[category]), [this, category] {
      m_nCategory = category;
      ShowCategory();
    });
  }
  MapCommand(kReset, [this] { Reset(); });
  MapCommand(kCalculate, [this] { OnCalculate(); });
  MapCommand(kDone, [this] {
    m_pApp->m_nHelpContext = m_pApp->m_nSavedHelpContext;
    OnCancel();
  });
}

void CConvertDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Radio(pDX, kCategoryRadios[0], m_nCategory);
  for (int i = 0; i < 5; ++i) {
    DDX_Control(pDX, kFirstBox + i, m_boxes[i]);
    DDX_Text(pDX, kFirstBox + i, m_strValue[i]);
  }
}

BOOL CConvertDlg::OnInitDialog() {
  m_pApp = &App();
  CDialog::OnInitDialog();
  m_pApp->m_nSavedHelpContext = m_pApp->m_nHelpContext;
  m_pApp->m_nHelpContext = kHelpTopic;
  m_nCategory = m_pApp->m_nConverterCategory;
  // No category counts as shown yet, which makes the first ShowCategory call fill in the captions
  // rather than return early.
  m_nShownCategory = -1;
  m_nSourceBox = -1;
  for (int box = 1; box <= 5; ++box) {
    OnUserEdit(*this, kFirstBox + box - 1, [this, box] { OnBoxEdited(box); });
  }
  ShowCategory();
  Reset();
  // Typing starts at once, in the first unit's box.
  GetDlgItem(kFirstBox)->SetFocus();
  // FALSE keeps the focus set just above; TRUE would let the dialog manager choose the control.
  return FALSE;
}

void CConvertDlg::ShowCategory() {
  // Clicking the category already shown leaves the typed number and results alone.
  if (m_nCategory == m_nShownCategory) return;
  // A category out of range changes no captions and is not saved; the boxes are just cleared.
  if (m_nCategory >= 0 && m_nCategory < kConversionCategories) {
    m_nShownCategory = m_nCategory;
    m_pApp->m_nConverterCategory = m_nCategory;
    const ConversionCategoryInfo& info = ConversionCategoryTable(m_nCategory);
    SetWindowText(std::string("Conversion Calculator (Hot Key = F4): ") + info.captionSuffix);
    for (int i = 0; i < 5; ++i) SetDlgItemText(kFirstLabel + i, info.units[i].name);
    const bool five = info.boxes == 5;
    GetDlgItem(kFirstLabel + 4)->ShowWindow(five ? SW_SHOW : SW_HIDE);
    GetDlgItem(kFirstBox + 4)->ShowWindow(five ? SW_SHOW : SW_HIDE);
  }
  Reset();
}

void CConvertDlg::Reset() {
  for (std::string& value : m_strValue) value.clear();
  UpdateData(false);
  GetDlgItem(kCalculate)->EnableWindow(false);
}

// Boxes count from 1 here and the array from 0. After typing in box 2, the old results in boxes 1,
// 3, 4 and 5 are cleared, so they cannot be taken for conversions of the new text.
void CConvertDlg::OnBoxEdited(int box) {
  m_nSourceBox = box;
  UpdateData(true);
  // The box being typed in keeps its text and caret.
  for (int i = 0; i < 5; ++i) {
    if (i == box - 1 || m_strValue[i].empty()) continue;
    m_strValue[i].clear();
    SetDlgItemText(kFirstBox + i, "");
  }
  GetDlgItem(kCalculate)->EnableWindow(!m_strValue[box - 1].empty());
}

BOOL CConvertDlg::PreTranslateMessage(MSG* msg) {
  // Enter converts and never closes the calculator.
  if (IsEnterKey(*msg)) {
    // Enter arrives as a key and again as a character. Both are swallowed, but only the key
    // calculates, so one press converts once.
    if (msg->message == WM_KEYDOWN) OnCalculate();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

void CConvertDlg::OnCalculate() {
  UpdateData(true);
  // Until something has been typed the source is -1 and there is nothing to convert.
  if (m_nSourceBox < 1) return;
  std::string& source = m_strValue[m_nSourceBox - 1];
  const double v = ParseNumber(source);
  const ConversionResult r = ConvertUnits(m_nCategory, m_nSourceBox - 1, v);
  if (!r.message.empty()) {
    AfxMessageBox(r.message, MB_ICONERROR);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    // A unit without a value leaves its text unchanged. This covers a category with fewer than
    // five units.
    if (r.values[i]) m_strValue[i] = FormatNumber(*r.values[i], -4);
  }
  UpdateData(false);
}

void CConvertDlg::OnCancel() {
  // Without a window there is nothing to close, and m_pApp may not be set yet because OnInitDialog
  // sets it. The check also makes a second call harmless to the help context.
  if (!GetSafeHwnd()) return;
  m_pApp->m_nHelpContext = m_pApp->m_nSavedHelpContext;
  m_pApp->m_bConverterOpen = 0;
  DestroyWindow();
}
