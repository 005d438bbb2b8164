// The door heat-leak paths page in a sheet of its own: columns and pictures by cabinet type,
// Finish, Back and Cancel, the estimators' results taken into the page.
#include <gtest/gtest.h>

#include "DoorFlangeHost.h"
#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"

namespace {

// Drives the door heat-leak page inside a host sheet and checks what it shows, what it stores in
// App() and which messages reach the frame window. Each test sets the cabinet type and other
// inputs on App() first, because the page takes its columns and pictures from them when it opens.
// Run then opens the sheet, goes on to the page and hands both to the test's script, which works
// the controls and ends the sheet with Finish or Cancel. Checks placed after Run see what the
// closed sheet left behind.
bool Shown(CDialog& page, int id) {
  return page.GetDlgItem(id)->Widget()->isVisibleTo(page.Widget());
}

class DoorFlange : public ::testing::Test {
 protected:
  // Tests count on starting values they never set, such as the open time 6.0 that must be back
  // after Cancel.
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_sheetTitle = "Doors: test";
  }

  // Opens the sheet, goes on to the page and runs the script there.
  WizardOutcome Run(const std::function<void(FlangeHostSheet&, CDoorFlange&)>& script) {
    // Queued before the sheet opens, because RunWizardSheet returns only when the sheet has ended.
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      // The cast to a reference throws if some other dialog comes up, so a script never works on
      // the wrong window.
      auto& sheet = dynamic_cast<FlangeHostSheet&>(dialog);
      sheet.PressButton(ID_WIZNEXT);
      // Whatever Next posted is handled before the script looks at the page.
      ProcessPostedMessages();
      script(sheet, sheet.m_flange);
      ProcessPostedMessages();
    });
    const WizardOutcome outcome =
        RunWizardSheet<FlangeHostSheet>("doors", &windows.view, windows.workArea);
    // Messages posted while the sheet closed must arrive before the caller counts them in
    // windows.frame.
    ProcessPostedMessages();
    return outcome;
  }

  ScriptedPrompts prompts;
  // New for each test but shared by all Run calls within one, so the frame's message counts add up
  // over a loop.
  WizardTestWindows windows;
};

TEST_F(DoorFlange, ColumnsPicturesAndEstimatorModeFollowTheCabinetType) {
  struct Case {
    int type;
    int doorModelMode;
    int picture;
    int breakerPicture;
  };
  // The milk cooler, for example, opens with picture 476, goes to 478 on the first F5 and returns
  // to 476 on the second.
  for (const Case c :
       {Case{CabinetType::uprightCoilHousing, 1, 476, 475}, Case{CabinetType::backBar, 1, 476, 475},
        Case{CabinetType::bottleCooler, 5, 524, 525}, Case{CabinetType::milkCooler, 6, 476, 478},
        Case{CabinetType::overUnder, 2, 476, 475}}) {
    App().m_nCabinetType = c.type;
    Run([&](FlangeHostSheet& sheet, CDoorFlange& page) {
      EXPECT_EQ(sheet.GetActivePage(), &page);
      EXPECT_EQ(App().m_nHelpContext, 200);
      EXPECT_EQ(App().m_doorModelMode, c.doorModelMode) << c.type;
      // The estimators' results are posted to this window, so it has to be the page and not the
      // sheet.
      EXPECT_EQ(App().m_notifyWnd, page.GetSafeHwnd());
      // Only the over/under type has a second column; for the others the caption stays empty and
      // the three controls below are hidden.
      EXPECT_EQ(page.GetDlgItemText(2076), c.type == CabinetType::overUnder ? "Lower Cab" : "");
      for (const int id : {2077, 2072, 2074})
        EXPECT_EQ(Shown(page, id), c.type == CabinetType::overUnder) << id;
      EXPECT_EQ(page.m_nPicture, c.picture) << c.type;
      if (c.type == CabinetType::overUnder) SaveScreenshot(sheet, "door-flange-over-under");
      PressKey(page, 1905, Qt::Key_F5);
      EXPECT_EQ(page.m_nPicture, c.breakerPicture) << c.type;
      // The hint names the picture the next F5 will bring, not the one on show.
      EXPECT_EQ(page.GetDlgItemText(CDoorFlange::kPictureHint), "Press F5 to View Gasket");
      if (c.type == CabinetType::bottleCooler)
        SaveScreenshot(sheet, "door-flange-bottle-cooler-thermal-break");
      PressKey(page, 1905, Qt::Key_F5);
      EXPECT_EQ(page.m_nPicture, c.picture);
      EXPECT_EQ(page.GetDlgItemText(CDoorFlange::kPictureHint), "Press F5 to View Thermal Break");
      sheet.PressButton(IDCANCEL);
    });
  }
}

TEST_F(DoorFlange, WithoutEstimatorsTheirHintsAreGreyAndTheirKeysAskForNothing) {
  App().m_nCabinetType = CabinetType::bottleCooler;
  // Set before the sheet opens; with this mode both hints are disabled and F6 and F7 send no
  // request.
  App().m_estimatorMode = EST_FRACTION;
  Run([](FlangeHostSheet& sheet, CDoorFlange& page) {
    EXPECT_FALSE(page.GetDlgItem(CDoorFlange::kBreakerHint)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CDoorFlange::kGasketHint)->IsWindowEnabled());
    PressKey(page, 2073, Qt::Key_F6);
    PressKey(page, 2073, Qt::Key_F7);
    PressKey(page, 2073, Qt::Key_F4);
    sheet.PressButton(IDCANCEL);
  });
  for (const UINT message : {WM_FRAME_OPEN_BREAKER_ESTIMATOR, WM_FRAME_OPEN_FLANGE_ESTIMATOR,
                             WM_FRAME_OPEN_GASKET_ESTIMATOR}) {
    EXPECT_EQ(windows.frame.Count(message), 0);
  }
  // The converter does not depend on the estimator mode. Its one request also shows that key
  // presses reach the page, so the zeros above mean something.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
}

TEST_F(DoorFlange, FinishStoresBothColumnsAndTheScheduleAndClosesTheTools) {
  App().m_nCabinetType = CabinetType::overUnder;
  const WizardOutcome outcome = Run([](FlangeHostSheet& sheet, CDoorFlange& page) {
    // In each pair the lower cabinet's box has the higher id: 2073 is stored as lower and 2072 as
    // upper. All values differ, so a swapped pair would fail.
    TypeInto(page, 2073, "6.2");
    TypeInto(page, 2072, "5.1");
    TypeInto(page, 2075, "2.4");
    TypeInto(page, 2074, "2.2");
    TypeInto(page, 1905, "3");
    TypeInto(page, 1906, "12");
    TypeInto(page, 2119, "0.45");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_breakerHeatLower, "6.2");
  EXPECT_EQ(app.m_breakerHeatUpper, "5.1");
  EXPECT_EQ(app.m_gasketHeatLower, "2.4");
  EXPECT_EQ(app.m_gasketHeatUpper, "2.2");
  EXPECT_EQ(app.m_openingsPerHour, "3");
  EXPECT_EQ(app.m_openTime, "12");
  EXPECT_EQ(app.m_airExchangeFraction, "0.45");
  // Finish sends both close messages although the script opened neither tool.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_FLANGE_ESTIMATOR), 1);
}

TEST_F(DoorFlange, BackStoresAndLeavesBackEnabledOnlyWhereAMullionPageCameBetween) {
  struct Case {
    int type;
    int sections;
    int halfDoors;
    bool backStaysEnabled;
  };
  // The number of sections alone does not decide: the bottle cooler with three loses Back, while
  // the base model with one keeps it.
  for (const Case c :
       {Case{CabinetType::bottleCooler, 3, 0, false}, Case{CabinetType::milkCooler, 1, 0, false},
        Case{CabinetType::uprightCoilHousing, 1, 0, false}, Case{CabinetType::worktop, 2, 0, true},
        Case{CabinetType::uprightInteriorCoil, 1, 1, true},
        Case{CabinetType::baseModel, 1, 0, true}, Case{CabinetType::overUnder, 1, 0, true}}) {
    App().m_nCabinetType = c.type;
    App().m_doorSections = c.sections;
    App().m_hasVerticalMullion = c.halfDoors;
    // The script overwrites the title, so each pass has to put it back before opening the sheet.
    App().m_sheetTitle = "Doors: test";
    const WizardOutcome outcome = Run([&](FlangeHostSheet& sheet, CDoorFlange& page) {
      TypeInto(page, 1906, "9");
      // Changed while the sheet is open, so the caption tells whether Back took the title from
      // App() again.
      App().m_sheetTitle = "Doors: retitled";
      sheet.PressButton(ID_WIZBACK);
      ProcessPostedMessages();
      EXPECT_EQ(sheet.GetPageCount(), 1) << c.type;
      EXPECT_FALSE(page.IsWindow());
      EXPECT_EQ(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled(), c.backStaysEnabled) << c.type;
      EXPECT_EQ(sheet.GetWindowText(), c.backStaysEnabled ? "Doors: test" : "Doors: retitled");
      EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->Widget()->isVisibleTo(sheet.Widget()));
      // The page has no window by now, so the typed value can be checked only in App().
      EXPECT_EQ(App().m_openTime, "9") << "Back stores what was typed";
      sheet.PressButton(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    EXPECT_EQ(App().m_openTime, "6.0") << "and Cancel restores it";
  }
}

TEST_F(DoorFlange, UsedResultsFillTheColumnsOfTheTypeAndKeepWhatWasTyped) {
  struct Case {
    int type;
    const char* breaker;
    const char* breakerUpper;
    const char* gasketUpper;
  };
  for (const Case c : {Case{CabinetType::uprightCoilHousing, "7.7", "5.0", "1.9"},
                       Case{CabinetType::overUnder, "8.8", "7.7", "3.3"}}) {
    // With one column the lower breaker box takes 7.7 and the upper keeps 5.0. With two, the lower
    // takes 8.8 and the upper 7.7, and the gasket's 3.3 goes into both columns.
    App().m_nCabinetType = c.type;
    App().m_flangeEstimateHeatLeak = "7.7";
    App().m_breakerEstimateFraction2 = "8.8";
    App().m_gasketEstimate = "3.3";
    // Finish in the first pass leaves 3.3 here, so it is set again for the check that the model is
    // still unchanged.
    App().m_gasketHeatLower = "1.9";
    Run([&](FlangeHostSheet& sheet, CDoorFlange& page) {
      // Typed but not yet stored, so reloading the whole page from App() when results arrive would
      // lose it.
      TypeInto(page, 1905, "4");
      ::PostMessage(App().m_notifyWnd, WM_PAGE_USE_BREAKER_RESULT);
      ::PostMessage(App().m_notifyWnd, WM_PAGE_USE_GASKET_RESULT);
      // PostMessage only queues, so the boxes change here.
      ProcessPostedMessages();
      EXPECT_EQ(page.GetDlgItemText(2073), c.breaker) << c.type;
      EXPECT_EQ(page.GetDlgItemText(2072), c.breakerUpper) << c.type;
      EXPECT_EQ(page.GetDlgItemText(2075), "3.3");
      EXPECT_EQ(page.GetDlgItemText(2074), c.gasketUpper) << c.type;
      EXPECT_EQ(page.GetDlgItemText(1905), "4");
      // The model changes only when the page stores.
      EXPECT_EQ(App().m_gasketHeatLower, "1.9");
      sheet.PressButton(ID_WIZFINISH);
    });
    EXPECT_EQ(App().m_breakerHeatLower, c.breaker);
    EXPECT_EQ(App().m_gasketHeatLower, "3.3");
    EXPECT_EQ(App().m_openingsPerHour, "4");
  }
}

}  // namespace
