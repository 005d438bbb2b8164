// A sheet that holds the door heat-leak paths page as its member page 6 behind a first page
// whose Next adds it, as the Doors sheet does.
#pragma once

#include "cabinetinput/pages/DoorFlange.h"
#include "core/AnalysisApp.h"
#include "wizard/WizardMessages.h"
#include "wizard/WizardSheet.h"

class FlangeHostFirstPage : public CWizardPage {
 public:
  FlangeHostFirstPage()
      : CWizardPage(*ParseDialogTemplate("DIALOG 9200 0 0 200 60 \"Doors\"\n"
                                         "CONTROL static -1 10 10 100 10 \"First page\"\n"),
                    170) {}
  LRESULT OnWizardNext() override {
    // The page is added before 0 is returned, so that the wizard has a page to advance to; Back
    // and Finish are then set for that page, the last one.
    SendToSheet(WM_SHEET_ADD_PAGE, CDoorFlange::kPageNumber);
    SendToSheet(WM_SHEET_ENABLE_BACK);
    SendToSheet(WM_SHEET_SHOW_FINISH);
    return 0;
  }
  void OnCancel() override { PageOnCancel(); }
};

// Holds both pages by value, so they live as long as the sheet. Just the first is added at
// construction; m_flange enters when the first page's Next asks for its number and MemberPage
// answers.
class FlangeHostSheet : public CWizardSheet {
 public:
  FlangeHostSheet(const std::string& caption, CWnd* parent, int selectPage)
      : CWizardSheet(caption, parent, selectPage,
                     {.multiPage = true, .showsSheetTitle = true, .pageFlow = true,
                      .refreshTitle = true},
                     {{&CAnalysisApp::m_breakerHeatLower},
                      {&CAnalysisApp::m_breakerHeatUpper},
                      {&CAnalysisApp::m_gasketHeatLower},
                      {&CAnalysisApp::m_gasketHeatUpper},
                      {&CAnalysisApp::m_openingsPerHour},
                      {&CAnalysisApp::m_openTime},
                      {&CAnalysisApp::m_airExchangeFraction}}) {
    AddPage(&m_first);
  }
  FlangeHostFirstPage m_first;
  CDoorFlange m_flange;

 protected:
  CPropertyPage* MemberPage(int number) override {
    // Any other number gives null, as this host has a single member page.
    return number == CDoorFlange::kPageNumber ? &m_flange : nullptr;
  }
};
