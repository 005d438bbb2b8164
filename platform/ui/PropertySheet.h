// Property sheets in wizard mode: pages shown one at a time over a row of buttons Back
// (ID_WIZBACK), Next (ID_WIZNEXT), Finish (ID_WIZFINISH) and Cancel. The sheet asks the active
// page before it moves: Next and Back go one page on or back in the page list, Finish ends the
// modal run with ID_WIZFINISH, and Cancel (the button, Escape or the close box) tells every page
// that has a window and ends the run with IDCANCEL. The sheet receives WM_ACTIVATE with
// WA_INACTIVE whenever it loses the activation, and once more as it closes. After every change
// of page the focus is on the page's first control and Enter goes forward. Before the page is
// asked, an edit box of the page that holds the focus tells it that it is left (EN_KILLFOCUS).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CPropertyPage;
class QWidget;

// Header flags of a sheet.
constexpr unsigned PSH_WIZARD = 0x20;
constexpr unsigned PSH_NOAPPLYNOW = 0x80;

struct PROPSHEETHEADER {
  unsigned dwFlags = 0;
};

// Item of a tab control; only the text is kept.
constexpr UINT TCIF_TEXT = 0x1;
struct TCITEM {
  UINT mask = 0;
  std::string pszText;
};

// The tab control of a sheet. A wizard hides it; its item texts are the pages' titles.
class CTabCtrl {
 public:
  bool SetItem(int index, const TCITEM* item);
  std::string GetItemText(int index) const;
  int GetItemCount() const { return static_cast<int>(m_items.size()); }

 private:
  friend class CPropertySheet;
  std::vector<std::string> m_items;
};

class CPropertySheet : public CDialog {
 public:
  CPropertySheet(const std::string& caption, CWnd* parent = nullptr, int selectPage = 0);
  ~CPropertySheet() override;

  // Appends a page; in a running sheet it becomes reachable by Next.
  void AddPage(CPropertyPage* page);
  // Takes a page out of the list; its window goes. The active page cannot be removed.
  void RemovePage(CPropertyPage* page);
  void RemovePage(int index);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const { return m_active; }
  bool SetActivePage(int index);
  // The page the sheet was asked to open at.
  int StartPage() const { return m_startPage; }
  CTabCtrl* GetTabControl() { return &m_tabs; }

  BOOL OnInitDialog() override;
  void OnCancel() override;

  PROPSHEETHEADER m_psh;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  // Enter presses the button that goes forward: Next, or Finish where Next is hidden.
  void DefaultToForwardButton();

 private:
  void OnWizardButton(UINT id);
  void EndWizard(int result);
  void FitToPage(const CPropertyPage& page);
  void PlaceButtons();
  CWnd* ForwardButton() const;

  std::vector<CPropertyPage*> m_pages;
  int m_startPage = 0;
  int m_active = -1;
  QWidget* m_pageArea = nullptr;
  bool m_bSized = false;
  CTabCtrl m_tabs;
};
