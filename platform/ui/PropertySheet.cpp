#include "platform/ui/PropertySheet.h"

#include <QEvent>
#include <algorithm>

#include "platform/ui/PropertyPage.h"

namespace {

// Pixels around the page and of the button row below it.
constexpr int kMargin = 8;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;
constexpr int kButtonGap = 6;

DialogTemplate SheetTemplate(const std::string& caption) {
  DialogTemplate sheet;
  sheet.caption = caption;
  sheet.units = {0, 0, 200, 100};
  const auto button = [](int id, const char* text) {
    ControlTemplate control;
    control.id = id;
    control.kind = ControlKind::Button;
    control.text = text;
    return control;
  };
  sheet.controls = {button(ID_WIZBACK, "< &Back"), button(ID_WIZNEXT, "&Next >"),
                    button(ID_WIZFINISH, "Finish"), button(IDCANCEL, "Cancel")};
  return sheet;
}

// Tells the sheet when its window gains or loses the activation.
class ActivationWatcher : public QObject {
 public:
  explicit ActivationWatcher(HWND sheet) : m_sheet(sheet) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowDeactivate) ::SendMessage(m_sheet, WM_ACTIVATE, WA_INACTIVE);
    if (event->type() == QEvent::WindowActivate) ::SendMessage(m_sheet, WM_ACTIVATE, WA_ACTIVE);
    return false;
  }

 private:
  HWND m_sheet;
};

}  // namespace

bool CTabCtrl::SetItem(int index, const TCITEM* item) {
  if (!item || index < 0 || index >= GetItemCount()) return false;
  if (item->mask & TCIF_TEXT) m_items[static_cast<std::size_t>(index)] = item->pszText;
  return true;
}

std::string CTabCtrl::GetItemText(int index) const {
  if (index < 0 || index >= GetItemCount()) return {};
  return m_items[static_cast<std::size_t>(index)];
}

CPropertySheet::CPropertySheet(const std::string& caption, CWnd* parent, int selectPage)
    : CDialog(SheetTemplate(caption), parent), m_startPage(selectPage) {}

CPropertySheet::~CPropertySheet() = default;

void CPropertySheet::AddPage(CPropertyPage* page) {
  if (!page || GetPageIndex(page) >= 0) return;
  m_pages.push_back(page);
  m_tabs.m_items.emplace_back();
}

void CPropertySheet::RemovePage(CPropertyPage* page) {
  RemovePage(GetPageIndex(page));
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount() || index == m_active) return;
  CPropertyPage* page = m_pages[static_cast<std::size_t>(index)];
  m_pages.erase(m_pages.begin() + index);
  m_tabs.m_items.erase(m_tabs.m_items.begin() + index);
  if (index < m_active) --m_active;
  page->DestroyWindow();
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  if (index < 0 || index >= GetPageCount()) return nullptr;
  return m_pages[static_cast<std::size_t>(index)];
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  return GetPage(m_active);
}

bool CPropertySheet::SetActivePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page || !m_pageArea) return false;
  if (!page->IsWindow() && !page->CreateInSheet(*this, m_pageArea)) return false;
  if (CPropertyPage* previous = GetActivePage(); previous && previous != page) {
    previous->ShowWindow(SW_HIDE);
    previous->SendMessage(WM_SHOWWINDOW, FALSE);
  }
  m_active = index;
  FitToPage(*page);
  page->ShowWindow(SW_SHOW);
  page->SendMessage(WM_SHOWWINDOW, TRUE);
  return true;
}

BOOL CPropertySheet::OnInitDialog() {
  CDialog::OnInitDialog();
  m_pageArea = new QWidget(Widget());
  m_pageArea->move(kMargin, kMargin);
  auto* watcher = new ActivationWatcher(GetSafeHwnd());
  watcher->setParent(Widget());
  Widget()->installEventFilter(watcher);
  PlaceButtons();
  if (!SetActivePage(std::clamp(m_startPage, 0, std::max(0, GetPageCount() - 1)))) return TRUE;
  m_pageArea->show();
  return FocusFirstControl() ? FALSE : TRUE;
}

bool CPropertySheet::FocusFirstControl() {
  CPropertyPage* page = GetActivePage();
  if (!page) return false;
  // The focus goes to the page's first control, not to the buttons.
  for (QWidget* child : page->Widget()->findChildren<QWidget*>()) {
    if (child->focusPolicy() != Qt::NoFocus && child->isEnabled() && !child->isHidden()) {
      child->setFocus(Qt::OtherFocusReason);
      return true;
    }
  }
  return false;
}

void CPropertySheet::FitToPage(const CPropertyPage& page) {
  QWidget* sheet = Widget();
  const QSize area = m_pageArea->size().expandedTo(page.Widget()->size());
  m_pageArea->resize(area);
  const int width = std::max(area.width() + 2 * kMargin, 4 * (kButtonWidth + kButtonGap) + kMargin);
  const int height = area.height() + 3 * kMargin + kButtonHeight;
  // The sheet takes the size of its first page; a larger page grows it, so none is cut off.
  if (m_bSized && width <= sheet->width() && height <= sheet->height()) return;
  sheet->setFixedSize(m_bSized ? std::max(width, sheet->width()) : width,
                      m_bSized ? std::max(height, sheet->height()) : height);
  m_bSized = true;
  PlaceButtons();
}

void CPropertySheet::PlaceButtons() {
  const QSize size = Widget()->size();
  const int top = size.height() - kMargin - kButtonHeight;
  const int cancelLeft = size.width() - kMargin - kButtonWidth;
  const int nextLeft = cancelLeft - kButtonGap - kButtonWidth;
  const int backLeft = nextLeft - kButtonWidth;
  const auto place = [&](int id, int left) {
    if (CWnd* button = GetDlgItem(id))
      button->MoveWindow({left, top, left + kButtonWidth, top + kButtonHeight});
  };
  place(ID_WIZBACK, backLeft);
  place(ID_WIZNEXT, nextLeft);
  place(ID_WIZFINISH, nextLeft);
  place(IDCANCEL, cancelLeft);
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const UINT id = LOWORD(wParam);
    if (id == ID_WIZBACK || id == ID_WIZNEXT || id == ID_WIZFINISH) {
      OnWizardButton(id);
      return 0;
    }
    // A mapped command runs once here; the dialog's own dispatch would run it a second time.
    if (OnCmdMsg(id, nullptr)) return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CPropertySheet::OnWizardButton(UINT id) {
  CPropertyPage* page = GetActivePage();
  if (!page) return;
  if (id == ID_WIZFINISH) {
    if (page->OnWizardFinish()) EndWizard(ID_WIZFINISH);
    return;
  }
  const LRESULT target = id == ID_WIZNEXT ? page->OnWizardNext() : page->OnWizardBack();
  if (target == -1) return;
  // The page's answer is read after its handler ran: pages it added or removed count.
  int index = GetPageIndex(page);
  if (target == 0) {
    index += id == ID_WIZNEXT ? 1 : -1;
  } else {
    index = -1;
    for (int i = 0; i < GetPageCount(); ++i) {
      if (GetPage(i)->TemplateId() == static_cast<int>(target)) index = i;
    }
  }
  if (index >= 0 && index < GetPageCount()) SetActivePage(index);
}

void CPropertySheet::OnCancel() {
  // A page's cancel may remove pages; the list is taken first.
  const std::vector<CPropertyPage*> pages = m_pages;
  for (CPropertyPage* page : pages) {
    if (page->IsWindow()) page->OnCancel();
  }
  EndWizard(IDCANCEL);
}

void CPropertySheet::EndWizard(int result) {
  SendMessage(WM_ACTIVATE, WA_INACTIVE);
  EndDialog(result);
}

void CPropertySheet::PostNcDestroy() {
  m_pageArea = nullptr;
  m_active = -1;
  m_bSized = false;
  CDialog::PostNcDestroy();
}
