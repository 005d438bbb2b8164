// The page flow that every multi-page input section shares: pages added by Next and removed by
// Back through the sheet messages, the buttons they show, the load and store of each page, the
// snapshot that Cancel writes back and the modified flag of each deactivation.
#include <gtest/gtest.h>

#include <functional>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"
#include "wizard/WizardPage.h"
#include "wizard/WizardSheet.h"

namespace {

constexpr int kEdit = 1001;

DialogTemplate PageTemplate(int number) {
  return *ParseDialogTemplate("DIALOG " + std::to_string(9100 + number) +
                              " 0 0 200 60 \"Page\"\n"
                              "CONTROL edit 1001 10 10 60 12 \"\"\n");
}

// A topic of its own for each of the three pages.
constexpr HelpTopic kPageTopics[] = {700, 710, 720};

// Page n of three: edits one text field, or on page 2 the section count as an int.
class FlowPage : public CWizardPage {
 public:
  explicit FlowPage(int number)
      : CWizardPage(PageTemplate(number), kPageTopics[number - 1]), m_number(number) {}

  void DoDataExchange(CDataExchange* pDX) override {
    if (m_number == 2) {
      DDX_Text(pDX, kEdit, m_count);
    } else {
      DDX_Text(pDX, kEdit, m_text);
    }
  }
  BOOL OnInitDialog() override {
    CWizardPage::OnInitDialog();
    ++m_inits;
    if (m_number == 1) m_text = m_pApp->m_cabinetHeight;
    if (m_number == 2) m_count = m_pApp->m_doorSections;
    if (m_number == 3) m_text = m_pApp->m_cabinetWidth;
    UpdateData(false);
    m_pApp->m_nHelpContext = m_nHelpTopic;
    return TRUE;
  }
  LRESULT OnWizardNext() override {
    if (!UpdateData(true)) return -1;
    Store();
    SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(m_number + 1));
    if (m_number == 1) SendToSheet(WM_SHEET_ENABLE_BACK);
    SendToSheet(m_number + 1 == 3 ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
    return 0;
  }
  LRESULT OnWizardBack() override {
    if (!UpdateData(true)) return -1;
    Store();
    SendToSheet(WM_SHEET_SHOW_NEXT);
    if (m_number == 2) SendToSheet(WM_SHEET_DISABLE_BACK);
    PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_number));
    return 0;
  }
  BOOL OnWizardFinish() override {
    if (!UpdateData(true)) return FALSE;
    Store();
    PostToFrame(WM_FRAME_CLOSE_CONVERTER);
    return TRUE;
  }
  void OnCancel() override { PageOnCancel(); }
  BOOL PreTranslateMessage(MSG* msg) override { return PagePreTranslateF4(msg); }

  int m_number;
  std::string m_text;
  int m_count = 0;
  int m_inits = 0;

 private:
  void Store() {
    if (m_number == 1) m_pApp->m_cabinetHeight = m_text;
    if (m_number == 2) m_pApp->m_doorSections = m_count;
    if (m_number == 3) m_pApp->m_cabinetWidth = m_text;
  }
};

class FlowSheet : public CWizardSheet {
 public:
  FlowSheet(const std::string& caption, CWnd* parent, int selectPage)
      : CWizardSheet(
            caption, parent, selectPage,
            {.multiPage = true, .showsSheetTitle = true, .pageFlow = true, .refreshTitle = true},
            {{&CAnalysisApp::m_cabinetHeight},
             {&CAnalysisApp::m_doorSections, false},
             {&CAnalysisApp::m_cabinetWidth}}) {
    AddPage(&m_page1);
  }
  FlowPage m_page1{1};
  FlowPage m_page2{2};
  FlowPage m_page3{3};

 protected:
  CPropertyPage* MemberPage(int number) override {
    if (number == 2) return &m_page2;
    if (number == 3) return &m_page3;
    return nullptr;
  }
  void OnPageAdded(int number) override {
    const TCITEM item{TCIF_TEXT, "Step " + std::to_string(number)};
    GetTabControl()->SetItem(GetPageCount() - 1, &item);
  }
};

class WizardFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_sheetTitle = "Flow: test";
  }

  WizardOutcome Run(const std::function<void(FlowSheet&)>& script) {
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<FlowSheet&>(dialog));
      ProcessPostedMessages();
    });
    const WizardOutcome outcome =
        RunWizardSheet<FlowSheet>("Flow", &windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

  static bool Shown(FlowSheet& sheet, UINT id) {
    return sheet.GetDlgItem(static_cast<int>(id))->Widget()->isVisibleTo(sheet.Widget());
  }
  // Presses a wizard button and lets the posted removals run, as the message loop would.
  static void Press(FlowSheet& sheet, UINT id) {
    sheet.PressButton(static_cast<int>(id));
    ProcessPostedMessages();
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(WizardFlow, NextAndBackMoveThroughThePagesWithTheirButtons) {
  Run([](FlowSheet& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "Flow: test");
    EXPECT_TRUE(Shown(sheet, ID_WIZNEXT));
    EXPECT_FALSE(Shown(sheet, ID_WIZFINISH));
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_page2);
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_EQ(App().m_nHelpContext, 710);
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), "Step 2");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_page3);
    EXPECT_TRUE(Shown(sheet, ID_WIZFINISH));
    EXPECT_FALSE(Shown(sheet, ID_WIZNEXT));
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_page2);
    EXPECT_EQ(sheet.GetPageCount(), 2) << "the page left by Back is removed";
    EXPECT_FALSE(sheet.m_page3.IsWindow());
    EXPECT_EQ(App().m_nHelpContext, 710) << "the topic follows the visible page";
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    // A number the sheet does not know adds nothing.
    sheet.SendMessage(WM_SHEET_ADD_PAGE, 7);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(WizardFlow, NextBackThenCancelRestoresEveryVisitedPage) {
  const WizardOutcome outcome = Run([&](FlowSheet& sheet) {
    TypeInto(sheet.m_page1, kEdit, "80");
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_page2, kEdit, "3");
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_page3, kEdit, "41.5");
    Press(sheet, ID_WIZBACK);
    // Page 3 is gone, but what was typed there was stored.
    EXPECT_EQ(App().m_cabinetWidth, "41.5");
    EXPECT_EQ(App().m_cabinetHeight, "80");
    EXPECT_EQ(App().m_doorSections, 3);
    // Opening the calculator deactivates the sheet, which then sees the change.
    sheet.SendMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(sheet.m_modified, 1);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_cabinetHeight, "62.25");
  EXPECT_EQ(App().m_cabinetWidth, "26.00");
  EXPECT_EQ(App().m_doorSections, 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 2) << "one per page with a window";
}

TEST_F(WizardFlow, BackStoresWhatWasTypedAndNextLoadsItAgain) {
  Run([](FlowSheet& sheet) {
    Press(sheet, ID_WIZNEXT);
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_page3, kEdit, "33.3");
    Press(sheet, ID_WIZBACK);
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_page3.m_inits, 2) << "made anew";
    EXPECT_EQ(sheet.m_page3.GetDlgItemText(kEdit), "33.3");
    EXPECT_EQ(App().m_nHelpContext, 720);
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_cabinetWidth, "33.3");
}

TEST_F(WizardFlow, FailedIntegerExchangeKeepsTheUserOnThePage) {
  for (const UINT button : {ID_WIZNEXT, ID_WIZBACK}) {
    const WizardOutcome outcome = Run([&](FlowSheet& sheet) {
      Press(sheet, ID_WIZNEXT);
      TypeInto(sheet.m_page2, kEdit, "x2");
      Press(sheet, button);
      EXPECT_EQ(sheet.GetActivePage(), &sheet.m_page2);
      EXPECT_EQ(sheet.GetPageCount(), 2);
      EXPECT_EQ(App().m_doorSections, 1) << "nothing stored";
      sheet.PressButton(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
  }
  ASSERT_EQ(prompts.m_messages.size(), 2u);
  EXPECT_EQ(prompts.m_messages[1].text, "Please enter an integer.");
}

TEST_F(WizardFlow, ModifiedIsTheFlagOfTheLastDeactivation) {
  const WizardOutcome typedBack = Run([](FlowSheet& sheet) {
    TypeInto(sheet.m_page1, kEdit, "1");
    Press(sheet, ID_WIZNEXT);
    sheet.SendMessage(WM_ACTIVATE, WA_INACTIVE);
    EXPECT_EQ(sheet.m_modified, 1);
    // The old text typed again is no change; the section count is not compared.
    Press(sheet, ID_WIZBACK);
    TypeInto(sheet.m_page1, kEdit, "62.25");
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_page2, kEdit, "2");
    Press(sheet, ID_WIZNEXT);
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(typedBack.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(typedBack.modified, 0);
  EXPECT_EQ(App().m_doorSections, 2);
}

TEST_F(WizardFlow, EscapeInAPageCancelsTheSheetAndFourAsksForTheCalculator) {
  App().m_cabinetHeight = "5";
  const WizardOutcome outcome = Run([&](FlowSheet& sheet) {
    TypeInto(sheet.m_page1, kEdit, "6");
    Press(sheet, ID_WIZNEXT);
    PressKey(sheet.m_page2, kEdit, Qt::Key_F4);
    ProcessPostedMessages();
    EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
    PressKey(sheet.m_page2, kEdit, Qt::Key_Escape);
    EXPECT_TRUE(sheet.HasEnded());
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(App().m_cabinetHeight, "5");
}

}  // namespace
