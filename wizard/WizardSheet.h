// The sheet side of every input section: a modal wizard sheet that centres itself in the work
// area, snapshots the fields its pages may edit, writes the snapshot back on Cancel, tells its
// opener whether anything changed, and obeys the pages' messages (add or remove a page by its
// member number, show Next or Finish, enable or disable Back, restore the inputs, title).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/PropertySheet.h"
#include "wizard/FieldSnapshot.h"

class CAnalysisApp;

// What a sheet does when it loses the activation.
enum class SheetActivation { Compare, ClearModified, NotHandled };

// Whose title the sheet's window shows: its own, or that of the page in front (its tab text,
// else its caption) on every page or on the pages after the first, as wizards do.
enum class PageTitles { Sheet, LaterPages, EveryPage };

struct WizardSheetStyle {
  // Shows Next (more than one page possible) or Finish (one page) when it opens.
  bool multiPage = false;
  // Takes CAnalysisApp::m_sheetTitle as its window text.
  bool showsSheetTitle = false;
  SheetActivation activation = SheetActivation::Compare;
  // Handles ADD_PAGE, REMOVE_PAGE, SHOW_NEXT and ENABLE_BACK.
  bool pageFlow = false;
  bool refreshTitle = false;
  bool enableNext = false;
  PageTitles pageTitles = PageTitles::Sheet;
};

class CWizardSheet : public CPropertySheet {
 public:
  // `listedFields`: what Cancel restores beside the fields that the sheet's pages bind.
  CWizardSheet(const std::string& caption, CWnd* parent, int selectPage, WizardSheetStyle style,
               std::vector<SnapshotField> listedFields = {});

  BOOL OnInitDialog() override;

  void TakeSnapshot();
  LRESULT OnRestoreInputs(WPARAM wParam = 0, LPARAM lParam = 0);
  void CompareSnapshot();
  // The listed fields and those bound by every page the sheet holds or may add, each once.
  std::vector<SnapshotField> SnapshotFields() const;

  // The shared button bodies.
  LRESULT OnSheetShowFinish(WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT OnSheetShowNext(WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT OnSheetEnableBack(WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT OnSheetDisableBack(WPARAM wParam = 0, LPARAM lParam = 0);
  LRESULT OnSheetEnableNext(WPARAM wParam, LPARAM lParam = 0);

  // The work area's screen rectangle that the sheet centres in, written by the opener.
  CRect m_viewRect;
  // 1 when the last deactivation found a compared field changed since the sheet opened.
  int m_modified = 0;
  CAnalysisApp* m_pApp = nullptr;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The member page of a page number; nullptr for a number the sheet does not know.
  virtual CPropertyPage* MemberPage(int number);
  // The pages the sheet may add by number, held or not.
  virtual std::vector<CPropertyPage*> MemberPages() const;
  // After a page was added by number; sheets that title their pages do it here.
  virtual void OnPageAdded(int number);

 private:
  LRESULT OnAddPage(WPARAM number);
  LRESULT OnRemovePage(WPARAM number);
  LRESULT OnRefreshTitle();
  void ShowPageTitle();
  void ShowButton(UINT id, bool show);
  void EnableButton(UINT id, bool enable);

  WizardSheetStyle m_style;
  std::vector<SnapshotField> m_listedFields;
  FieldSnapshot m_snapshot;
};

// What the opener learns of a section's sheet.
struct WizardOutcome {
  // ID_WIZFINISH when confirmed, IDCANCEL when cancelled.
  int result = IDCANCEL;
  int modified = 0;
};

// Opens a section's sheet as the main view does: with its caption, the view as parent, the
// page to open at (0 for the first) and the rectangle to centre in; wizard mode without Apply;
// modal.
template <typename Sheet>
WizardOutcome RunWizardSheet(const std::string& caption, CWnd* view, const CRect& viewRect,
                             int page = 0) {
  Sheet sheet(caption, view, page);
  sheet.m_viewRect = viewRect;
  sheet.m_psh.dwFlags |= PSH_WIZARD | PSH_NOAPPLYNOW;
  const int result = sheet.DoModal();
  return {result, sheet.m_modified};
}
