/*
 * Moves a page's numeric texts between the application object, a working copy and the edit boxes,
 * all driven by one table. Load fills the copy, Exchange swaps it with the controls, and Store
 * writes it back. The table, the texts and the edits are parallel, so one index serves all three.
 * Units are converted by the page, through the pointers that UnitTexts hands out.
 */
#include "cabinetinput/pages/PageTextFields.h"

#include <QWidget>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "wizard/InputRangeRefusal.h"

PageTextFields::PageTextFields(std::span<const PageTextField> fields)
    : m_fields(fields), m_texts(fields.size()) {
  // A plain box gets a null entry so that m_edits keeps the table's indexes. The table itself is
  // only viewed through a span and must outlive this object.
  for (const PageTextField& field : m_fields) {
    m_edits.push_back(field.edit == TextEdit::Number ? std::make_unique<CNumberEdit>() : nullptr);
  }
}

void PageTextFields::Exchange(CDataExchange* pDX) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    const int id = m_fields[i].control;
    if (m_edits[i]) DDX_Control(pDX, id, *m_edits[i]);
    DDX_Text(pDX, id, m_texts[i]);
    // A hidden box is not the user's to correct.
    const CWnd* control = pDX->Control(id);
    // isHidden() asks about the box itself, so a box on a page that is merely not on screen is
    // still checked.
    if (pDX->m_bSaveAndValidate && m_fields[i].edit == TextEdit::CheckedNumber && control &&
        !control->Widget()->isHidden() && !ParseLeadingNumber(m_texts[i])) {
      pDX->Fail(id, "Please enter a number.");
    }
  }
}

void PageTextFields::Load(const CAnalysisApp& app) {
  for (std::size_t i = 0; i < m_fields.size(); ++i) m_texts[i] = app.*m_fields[i].field;
}

// Copies the texts as they stand, so the page must convert them to the model's units first.
void PageTextFields::Store(CAnalysisApp& app) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) app.*m_fields[i].field = m_texts[i];
}

std::vector<UnitText> PageTextFields::UnitTexts() { return UnitTexts(m_texts); }

// The texts must match the table entry for entry, and the returned pointers hold only until that
// vector is resized.
std::vector<UnitText> PageTextFields::UnitTexts(std::vector<std::string>& texts) const {
  std::vector<UnitText> units;
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].unit != kNoUnit) units.push_back({&texts[i], m_fields[i].unit});
  }
  return units;
}

// Stops at the first refusal, in table order, so one box is reported at a time.
bool PageTextFields::RangesHold(CDialog& page, const std::vector<std::string>& stored) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (RefuseOutsideRangeIfEditable(page, m_fields[i].control, m_fields[i].field, stored[i]))
      return false;
  }
  return true;
}

bool PageTextFields::RangesHold(CWizardPage& page) const {
  // Converting a copy leaves the working texts in the units the user sees.
  std::vector<std::string> stored = m_texts;
  page.ConvertUnits(UnitTexts(stored), true);
  return RangesHold(page, stored);
}

const std::string& PageTextFields::Text(int control) const {
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  const std::ptrdiff_t i = IndexOf(control);
  return i >= 0 ? m_texts[i] : kNone;
}

std::string* PageTextFields::TextOf(int control) {
  const std::ptrdiff_t i = IndexOf(control);
  return i >= 0 ? &m_texts[i] : nullptr;
}

std::ptrdiff_t PageTextFields::IndexOf(int control) const {
  for (std::size_t i = 0; i < m_fields.size(); ++i) {
    if (m_fields[i].control == control) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

void ShowControl(CDialog& page, int id, bool show) {
  if (CWnd* control = page.GetDlgItem(id)) control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void EnableControl(CDialog& page, int id, bool enable) {
  if (CWnd* control = page.GetDlgItem(id)) control->EnableWindow(enable);
}

void MoveControlUp(CDialog& page, int id, int pixels) {
  CWnd* control = page.GetDlgItem(id);
  if (!control) return;
  // Subtracting the page's origin makes the position relative to the page: page top 100, control
  // top 150 and 10 pixels give 40.
  const CRect origin = page.GetWindowRect();
  const CRect on = control->GetWindowRect();
  control->MoveWindow({on.left - origin.left, on.top - origin.top - pixels, on.right - origin.left,
                       on.bottom - origin.top - pixels});
}
