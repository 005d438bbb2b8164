/*
 * Runs a section's sheet by answering its pages' messages: the constructor maps the handlers that
 * the style asks for, and OnInitDialog sets the buttons, takes the snapshot and walks to the start
 * page. The snapshot comes before that walk because leaving a page stores its fields. Cancel
 * writes the snapshot back, while a comparison on losing the activation sets m_modified, which
 * RunWizardSheet hands to the opener.
 */
#include "wizard/WizardSheet.h"

#include <algorithm>

#include "core/AnalysisApp.h"
#include "wizard/WizardMessages.h"
#include "wizard/WizardPage.h"

namespace {

// A field bound twice is kept once, compared when either binding compares it.
void Include(std::vector<SnapshotField>& fields, const std::vector<SnapshotField>& more) {
  for (const SnapshotField& entry : more) {
    const auto held = std::find_if(fields.begin(), fields.end(), [&entry](const SnapshotField& f) {
      return f.field == entry.field;
    });
    if (held == fields.end()) {
      fields.push_back(entry);
    } else {
      // Order does not matter: a field listed as not compared and bound by a page as compared ends
      // up once in the list, compared.
      held->compared = held->compared || entry.compared;
    }
  }
}

}  // namespace

CWizardSheet::CWizardSheet(const std::string& caption, CWnd* parent, int selectPage,
                           WizardSheetStyle style, std::vector<SnapshotField> listedFields)
    : CPropertySheet(caption, parent, selectPage),
      m_style(style),
      m_listedFields(std::move(listedFields)),
      m_snapshot({}) {
  MapMessage(WM_SHEET_SHOW_FINISH, [this](WPARAM w, LPARAM l) { return OnSheetShowFinish(w, l); });
  MapMessage(WM_SHEET_DISABLE_BACK,
             [this](WPARAM w, LPARAM l) { return OnSheetDisableBack(w, l); });
  MapMessage(WM_SHEET_RESTORE_INPUTS, [this](WPARAM w, LPARAM l) { return OnRestoreInputs(w, l); });
  // A multiPage style needs pageFlow too, since OnInitDialog then sends WM_SHEET_SHOW_NEXT, which
  // this class maps only here.
  if (m_style.pageFlow) {
    MapMessage(WM_SHEET_ADD_PAGE, [this](WPARAM w, LPARAM) { return OnAddPage(w); });
    MapMessage(WM_SHEET_REMOVE_PAGE, [this](WPARAM w, LPARAM) { return OnRemovePage(w); });
    MapMessage(WM_SHEET_SHOW_NEXT, [this](WPARAM w, LPARAM l) { return OnSheetShowNext(w, l); });
    MapMessage(WM_SHEET_ENABLE_BACK,
               [this](WPARAM w, LPARAM l) { return OnSheetEnableBack(w, l); });
  }
  if (m_style.refreshTitle) {
    MapMessage(WM_SHEET_REFRESH_TITLE, [this](WPARAM, LPARAM) { return OnRefreshTitle(); });
  }
  if (m_style.enableNext) {
    MapMessage(WM_SHEET_ENABLE_NEXT,
               [this](WPARAM w, LPARAM l) { return OnSheetEnableNext(w, l); });
  }
  if (m_style.activation != SheetActivation::NotHandled) {
    MapMessage(WM_ACTIVATE, [this](WPARAM w, LPARAM) {
      if (LOWORD(w) == WA_INACTIVE) {
        // Each deactivation overwrites the earlier result, so a change that was found once and
        // then restored counts as 0 at the next one.
        if (m_style.activation == SheetActivation::Compare) {
          CompareSnapshot();
        } else {
          m_modified = 0;
        }
      }
      return LRESULT{0};
    });
  }
}

BOOL CWizardSheet::OnInitDialog() {
  const BOOL result = CPropertySheet::OnInitDialog();
  m_pApp = &App();
  SendMessage(WM_SHEET_DISABLE_BACK);
  SendMessage(m_style.multiPage ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
  TakeSnapshot();
  CenterInRect(m_viewRect);
  Invalidate();
  if (m_style.showsSheetTitle) SetWindowText(m_pApp->m_sheetTitle);
  // A page after the first exists once the pages before it went Next, as the user would go.
  const int from = GetActiveIndex();
  // Stops when Next does not advance, as when a page refuses to be left. To open at page 2, Next
  // goes from 0 to 1 to 2; if page 1 refuses, the index stays 1, the loop ends and the sheet opens
  // there instead of looping for ever.
  while (GetActiveIndex() < StartPage()) {
    const int before = GetActiveIndex();
    SendMessage(WM_COMMAND, ID_WIZNEXT);
    if (GetActiveIndex() <= before) break;
  }
  ShowPageTitle();
  // Each page change placed the focus in its page.
  if (GetActiveIndex() != from) return FALSE;
  return result;
}

LRESULT CWizardSheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base class changes the page, so it must run first for the title to be read from the new
  // page.
  const LRESULT result = CPropertySheet::WindowProc(message, wParam, lParam);
  if (message == WM_COMMAND && (LOWORD(wParam) == ID_WIZNEXT || LOWORD(wParam) == ID_WIZBACK)) {
    ShowPageTitle();
  }
  return result;
}

void CWizardSheet::ShowPageTitle() {
  CPropertyPage* page = GetActivePage();
  if (m_style.pageTitles == PageTitles::Sheet || !page) return;
  if (m_style.pageTitles == PageTitles::LaterPages && GetActiveIndex() == 0) {
    // Coming Back to the first page would otherwise leave the later page's title in the window.
    if (m_style.showsSheetTitle) SetWindowText(App().m_sheetTitle);
    return;
  }
  const std::string tab = GetTabControl()->GetItemText(GetActiveIndex());
  SetWindowText(tab.empty() ? page->GetWindowText() : tab);
}

std::vector<SnapshotField> CWizardSheet::SnapshotFields() const {
  std::vector<SnapshotField> fields;
  Include(fields, m_listedFields);
  // Pages that may be added later are gathered with those held now, so that Cancel covers them as
  // well. A page found in both lists does no harm, as Include keeps each field once.
  std::vector<CPropertyPage*> pages = MemberPages();
  for (int i = 0; i < GetPageCount(); ++i) pages.push_back(GetPage(i));
  for (const CPropertyPage* page : pages) {
    if (const auto* wizardPage = dynamic_cast<const CWizardPage*>(page)) {
      Include(fields, wizardPage->BoundFields());
    }
  }
  return fields;
}

// Taken from the pages when the sheet opens: the pages were made after this base.
void CWizardSheet::TakeSnapshot() {
  // Calling this again makes the current values the new base for both Cancel and the comparison.
  m_snapshot = FieldSnapshot(SnapshotFields());
  m_snapshot.Take(App());
}

LRESULT CWizardSheet::OnRestoreInputs(WPARAM, LPARAM) {
  m_snapshot.Restore(App());
  return 0;
}

void CWizardSheet::CompareSnapshot() {
  m_modified = m_snapshot.Differs(App()) ? 1 : 0;
}

void CWizardSheet::ShowButton(UINT id, bool show) {
  if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CWizardSheet::EnableButton(UINT id, bool enable) {
  if (CWnd* button = GetDlgItem(static_cast<int>(id))) button->EnableWindow(enable);
}

// Enter presses the button shown of the two, so a section is finished from the keyboard.
LRESULT CWizardSheet::OnSheetShowFinish(WPARAM, LPARAM) {
  ShowButton(ID_WIZNEXT, false);
  ShowButton(ID_WIZFINISH, true);
  DefaultToForwardButton();
  return 0;
}

LRESULT CWizardSheet::OnSheetShowNext(WPARAM, LPARAM) {
  ShowButton(ID_WIZFINISH, false);
  ShowButton(ID_WIZNEXT, true);
  DefaultToForwardButton();
  return 0;
}

LRESULT CWizardSheet::OnSheetEnableBack(WPARAM, LPARAM) {
  EnableButton(ID_WIZBACK, true);
  return 0;
}

LRESULT CWizardSheet::OnSheetDisableBack(WPARAM, LPARAM) {
  EnableButton(ID_WIZBACK, false);
  return 0;
}

LRESULT CWizardSheet::OnSheetEnableNext(WPARAM wParam, LPARAM) {
  EnableButton(ID_WIZNEXT, wParam != 0);
  return 0;
}

// A sheet that overrides this should override MemberPages to match: a page given only here and not
// held at opening is left out of the snapshot, and Cancel would not restore the fields that it
// alone binds.
CPropertyPage* CWizardSheet::MemberPage(int) {
  return nullptr;
}

std::vector<CPropertyPage*> CWizardSheet::MemberPages() const {
  return {};
}

void CWizardSheet::OnPageAdded(int) {}

LRESULT CWizardSheet::OnAddPage(WPARAM number) {
  CPropertyPage* page = MemberPage(static_cast<int>(number));
  // A number without a page is ignored. Otherwise OnPageAdded runs after AddPage, so an override
  // finds the page already in the sheet.
  if (!page) return 0;
  AddPage(page);
  OnPageAdded(static_cast<int>(number));
  return 0;
}

LRESULT CWizardSheet::OnRemovePage(WPARAM number) {
  if (CPropertyPage* page = MemberPage(static_cast<int>(number))) RemovePage(page);
  return 0;
}

LRESULT CWizardSheet::OnRefreshTitle() {
  m_pApp = &App();
  SetWindowText(m_pApp->m_sheetTitle);
  return 0;
}
