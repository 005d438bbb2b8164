// A page of a property sheet: a dialog template shown inside the sheet and told of the wizard's
// Next, Back, Finish and Cancel. Clicks and pointer moves over the page (and over its static
// texts and pictures, which let them through) reach it as WM_LBUTTONDOWN and WM_MOUSEMOVE in
// page pixels; a changed list or combo-box selection reaches it as WM_COMMAND with
// CBN_SELCHANGE; an edit box that gains or loses the focus reaches it as WM_COMMAND with
// EN_SETFOCUS or EN_KILLFOCUS; the sheet sends WM_SHOWWINDOW when it shows or hides the page.
#pragma once

#include "platform/ui/Dialog.h"

class CPropertySheet;
class QWidget;

// Notification of a changed selection in the high word of WM_COMMAND's wParam.
constexpr unsigned CBN_SELCHANGE = 1;
constexpr unsigned EN_SETFOCUS = 0x0100;
constexpr unsigned EN_KILLFOCUS = 0x0200;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(int templateId);
  // A page from a template that is not among the program's resources.
  explicit CPropertyPage(DialogTemplate dialogTemplate);

  // 0 moves one page on, -1 stays, any other value moves to the page of that template id.
  virtual LRESULT OnWizardNext();
  // 0 moves one page back, -1 stays, any other value as for OnWizardNext.
  virtual LRESULT OnWizardBack();
  // TRUE ends the wizard with ID_WIZFINISH; FALSE keeps it open on this page.
  virtual BOOL OnWizardFinish();
  // The sheet is being cancelled; the page itself ends nothing.
  void OnCancel() override;

  CPropertySheet* GetSheet() const;

  // As the dialog's, and a group box's text is its title.
  std::string GetDlgItemText(int id) const;
  void SetDlgItemText(int id, const std::string& text);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // Binds WM_LBUTTONDOWN or WM_MOUSEMOVE to a handler of the point in page pixels.
  void MapPointer(UINT message, std::function<void(CPoint)> handler);

 private:
  friend class CPropertySheet;
  // Makes the page's window inside the sheet's page area; its OnInitDialog runs.
  bool CreateInSheet(CPropertySheet& sheet, QWidget* area);
  void ForwardPointerAndSelections();
  // The edit box of the page that holds the focus tells the page it is left, as a click elsewhere
  // would; the focus stays where it is.
  void LeaveFocusedEdit();
};
