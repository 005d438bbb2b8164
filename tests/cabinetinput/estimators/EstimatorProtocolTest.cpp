// The estimator protocol in the running program: the pages ask the main frame for test
// estimators, one of each at a time; "Use" fills the page, "Don't Use" leaves it; a page or
// sheet that closes first leaves the estimator nothing to harm, whichever way it then closes.
#include <gtest/gtest.h>

#include <QTest>

#include "DoorFlangeHost.h"
#include "SheetDriver.h"
#include "TestEstimator.h"
#include "WizardTestWindows.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/pages/OnePageSheets.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/CabinetHeatCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

using Protocol = CEstimatorDialog::Protocol;
using Delivery = CEstimatorDialog::Delivery;

// Each protocol names the Calculate button, the application flag that tells whether the tool is
// open, the help topic, the message for the page and how that message travels. A posted result
// reaches the page only when the queue is run, so the page can be gone by then.
const Protocol kFlange{TestEstimator::kCalculate, &CAnalysisApp::m_bFlangeEstimatorOpen, 200,
                       WM_PAGE_USE_BREAKER_RESULT, Delivery::Post};
const Protocol kGasket{TestEstimator::kCalculate, &CAnalysisApp::m_bGasketEstimatorOpen, 200,
                       WM_PAGE_USE_GASKET_RESULT, Delivery::Post};
// This one is sent, so the page has the result before the press on Use returns.
const Protocol kAntiSweatEnergy{TestEstimator::kCalculate,
                                &CAnalysisApp::m_bAntiSweatEstimatorOpen, 260,
                                WM_PAGE_USE_ANTISWEAT_ENERGY, Delivery::Send};

class EstimatorProtocol : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
    App().m_nCabinetType = CabinetType::uprightCoilHousing;
    App().m_bSectionReviewed[2] = 1;
    View().m_bCabinetChecked[0] = 1;
    View().SetSectionSheet(6, AntiSweatCommand(&View()));
  }
  void TearDown() override {
    // A test that leaves an estimator open hands it to the program's end.
    ProgramFixture::TearDown();
    // The flags are cleared after the base TearDown, so that an estimator still open at the end
    // does not leave its tool marked as open.
    App().m_bAntiSweatEstimatorOpen = App().m_bFlangeEstimatorOpen = 0;
    App().m_bGasketEstimatorOpen = 0;
  }

  // The frame opens a test estimator for the tool; `alive` counts its instances.
  void Register(ModelessTool tool, Protocol protocol,
                std::vector<std::string CAnalysisApp::*> fields, int& alive) {
    // Protocol and fields are copied into the factory, but `alive` is held by reference: the
    // test's counter has to outlive every estimator made here.
    Frame().RegisterTool(tool, [this, protocol, fields, &alive](const CRect&) -> CDialog* {
      auto* estimator = new TestEstimator(protocol, fields, &alive);
      m_last = estimator;
      return estimator;
    });
  }
  // The estimator opened last, while its window exists.
  TestEstimator* Last() {
    return m_last && m_last->GetSafeHwnd() ? m_last : nullptr;
  }
  // An empty value makes the calculation fail and closes the estimator, so a caller must not go on
  // using it after that.
  static void Calculate(TestEstimator& estimator, const std::string& value) {
    TypeInto(estimator, TestEstimator::kValue, value);
    estimator.PressButton(TestEstimator::kCalculate);
  }

  // The helper presses no closing button; each script ends the sheet itself with Finish or Cancel.
  // Scripts may capture the test's variables by reference, since the sheet has run before this
  // call returns.
  void RunAntiSweat(const std::function<void(CAntisweat&, CLiquidline&)>& script) {
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      auto& sheet = dynamic_cast<CAntisweat&>(dialog);
      script(sheet, sheet.m_page);
      ProcessPostedMessages();
    });
    Frame().SendMessage(WM_COMMAND, ID_ANTI_SWEAT);
    ProcessPostedMessages();
  }
  // With drain false, what the script leaves posted is handled only after the sheet is gone.
  void RunFlangeHost(const std::function<void(FlangeHostSheet&, CDoorFlange&)>& script,
                     bool drain = true) {
    m_prompts.m_modalScripts.push_back([script, drain](CDialog& dialog) {
      auto& sheet = dynamic_cast<FlangeHostSheet&>(dialog);
      sheet.PressButton(ID_WIZNEXT);
      ProcessPostedMessages();
      script(sheet, sheet.m_flange);
      // Running the queue here delivers a posted result while the page still exists. Skipping it
      // leaves the result in the queue until the sheet has gone.
      if (drain) ProcessPostedMessages();
    });
    RunWizardSheet<FlangeHostSheet>("doors", &View(), CRect{190, 40, 900, 600});
    ProcessPostedMessages();
  }

  TestEstimator* m_last = nullptr;
};

TEST_F(EstimatorProtocol, UseFillsThePageAndDontUseLeavesItOneEstimatorAtATime) {
  int alive = 0;
  Register(ModelessTool::FlangeEstimator, kFlange, {&CAnalysisApp::m_flangeEstimateFraction},
           alive);
  App().m_antiSweatUseSource1 = 1;
  RunAntiSweat([&](CAntisweat& sheet, CLiquidline& page) {
    // With source 1 in use the page offers the fraction estimator and greys the hint for the
    // energy one.
    EXPECT_TRUE(page.GetDlgItem(CLiquidline::kFractionHint)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(CLiquidline::kEnergyHint)->IsWindowEnabled());
    PressKey(page, 1384, Qt::Key_F6);
    // The second F6 comes before the first has been processed, the hardest case for the rule of
    // one estimator per tool; the count of 1 shows that it adds nothing.
    PressKey(page, 1384, Qt::Key_F6);
    ProcessPostedMessages();
    EXPECT_EQ(alive, 1);
    EXPECT_EQ(App().m_estimatorMode, EST_FRACTION);
    EXPECT_EQ(App().m_bFlangeEstimatorOpen, 1);
    EXPECT_EQ(App().m_nHelpContext, 200);
    ASSERT_NE(Last(), nullptr);
    // Both closing buttons are off until a calculation has succeeded.
    EXPECT_FALSE(Last()->GetDlgItem(CEstimatorDialog::kUse)->IsWindowEnabled());
    EXPECT_FALSE(Last()->GetDlgItem(CEstimatorDialog::kDontUse)->IsWindowEnabled());
    Calculate(*Last(), "0.31");
    EXPECT_TRUE(Last()->GetDlgItem(CEstimatorDialog::kUse)->IsWindowEnabled());
    Last()->PressButton(CEstimatorDialog::kUse);
    ProcessPostedMessages();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(App().m_bFlangeEstimatorOpen, 0);
    EXPECT_EQ(App().m_nHelpContext, 250) << "the page's topic comes back";
    // The key was pressed in box 1384, but the result goes to 1385: the estimated quantity decides
    // the box, not the focus.
    EXPECT_EQ(page.GetDlgItemText(1385), "0.31");
    EXPECT_EQ(App().m_antiSweatLowerFraction, "0.0") << "the model changes when the page stores";

    PressKey(page, 1384, Qt::Key_F6);
    ProcessPostedMessages();
    ASSERT_NE(Last(), nullptr);
    Calculate(*Last(), "0.5");
    Last()->PressButton(CEstimatorDialog::kDontUse);
    ProcessPostedMessages();
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(page.GetDlgItemText(1385), "0.31");
    EXPECT_EQ(App().m_flangeEstimateFraction, "0.5") << "closing stores the estimate all the same";

    // Left open, the flange estimator closes with the page's Finish.
    PressKey(page, 1384, Qt::Key_F6);
    ProcessPostedMessages();
    EXPECT_EQ(alive, 1);
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(App().m_bFlangeEstimatorOpen, 0);
  // The model receives the page's 0.31, not the later estimate of 0.5 that was declined.
  EXPECT_EQ(App().m_antiSweatLowerFraction, "0.31");
  EXPECT_EQ(App().m_antiSweatUseSource1, 1);
}

TEST_F(EstimatorProtocol, SheetClosedFirstLeavesALateUseNothingToHarm) {
  int energyAlive = 0;
  int flangeAlive = 0;
  Register(ModelessTool::AntiSweatEstimator, kAntiSweatEnergy,
           {&CAnalysisApp::m_antiSweatEnergyLower}, energyAlive);
  Register(ModelessTool::FlangeEstimator, kFlange, {&CAnalysisApp::m_flangeEstimateFraction},
           flangeAlive);
  App().m_antiSweatUseSource1 = 1;
  HWND energyEstimator = 0;
  HWND page = 0;
  RunAntiSweat([&](CAntisweat& sheet, CLiquidline& liquidline) {
    page = liquidline.GetSafeHwnd();
    PressKey(liquidline, 1384, Qt::Key_F5);
    ProcessPostedMessages();
    ASSERT_NE(Last(), nullptr);
    // The handle is kept, not the pointer: FromHandle gives null for a window that is gone, and
    // Last() will soon mean the flange estimator.
    energyEstimator = Last()->GetSafeHwnd();
    EXPECT_EQ(App().m_nHelpContext, 260);
    Calculate(*Last(), "44");
    // Different tools may be open side by side; the limit of one applies to each tool separately.
    PressKey(liquidline, 1384, Qt::Key_F6);
    ProcessPostedMessages();
    EXPECT_EQ(flangeAlive, 1);
    sheet.PressButton(IDCANCEL);
  });
  // The cancel closed the flange estimator; the energy estimator stays with the frame.
  EXPECT_EQ(flangeAlive, 0);
  EXPECT_EQ(energyAlive, 1);
  // The application still records the closed page's handle, so the late Use below is aimed at a
  // window that no longer exists.
  EXPECT_EQ(App().m_notifyWnd, page);
  EXPECT_EQ(CWnd::FromHandle(page), nullptr) << "the recorded page is gone";
  auto* estimator = dynamic_cast<TestEstimator*>(CWnd::FromHandle(energyEstimator));
  ASSERT_NE(estimator, nullptr);
  estimator->PressButton(CEstimatorDialog::kUse);
  ProcessPostedMessages();
  EXPECT_EQ(energyAlive, 0);
  EXPECT_EQ(App().m_bAntiSweatEstimatorOpen, 0);
  EXPECT_EQ(App().m_antiSweatEnergyLower, "44") << "the estimate is kept";
  EXPECT_EQ(App().m_antiSweatLowerRate, "0.0") << "but no page took it";

  // A new page takes the next result.
  RunAntiSweat([&](CAntisweat& sheet, CLiquidline& liquidline) {
    PressKey(liquidline, 1384, Qt::Key_F5);
    ProcessPostedMessages();
    ASSERT_NE(Last(), nullptr);
    Calculate(*Last(), "52");
    Last()->PressButton(CEstimatorDialog::kUse);
    // The box is read without running the queue first, which tells a sent result from a posted
    // one.
    EXPECT_EQ(liquidline.GetDlgItemText(1384), "52") << "a sent result arrives at once";
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_antiSweatLowerRate, "52");
}

TEST_F(EstimatorProtocol, UsePostedJustBeforeThePageClosesArrivesNowhere) {
  int alive = 0;
  Register(ModelessTool::GasketEstimator, kGasket, {&CAnalysisApp::m_gasketEstimate}, alive);
  HWND page = 0;
  RunFlangeHost(
      [&](FlangeHostSheet& sheet, CDoorFlange& flange) {
        page = flange.GetSafeHwnd();
        EXPECT_TRUE(flange.GetDlgItem(CDoorFlange::kGasketHint)->IsWindowEnabled());
        EXPECT_FALSE(flange.GetDlgItem(CDoorFlange::kBreakerHint)->IsWindowEnabled());
        PressKey(flange, 2075, Qt::Key_F7);
        ProcessPostedMessages();
        ASSERT_NE(Last(), nullptr);
        Calculate(*Last(), "2.8");
        // The result is on its way when the user cancels the sheet.
        Last()->PressButton(CEstimatorDialog::kUse);
        // Cancel follows Use with nothing processed in between, and the `false` below keeps the
        // helper from running the queue as well. The posted result is therefore handled only after
        // the page has gone.
        sheet.PressButton(IDCANCEL);
      },
      false);
  EXPECT_EQ(CWnd::FromHandle(page), nullptr);
  EXPECT_EQ(alive, 0);
  // The estimate itself is stored when the estimator closes, whatever becomes of the message,
  // while the page's model value keeps its 1.9.
  EXPECT_EQ(App().m_gasketEstimate, "2.8");
  EXPECT_EQ(App().m_gasketHeatLower, "1.9");
}

TEST_F(EstimatorProtocol, EstimatorClosedFirstWhicheverWayItCloses) {
  int alive = 0;
  Register(ModelessTool::GasketEstimator, kGasket, {&CAnalysisApp::m_gasketEstimate}, alive);
  // The topic is set to a value that neither page nor estimator uses, so a close that brought back
  // the topic from before the sheet would show 170 and not 200.
  App().m_nHelpContext = 170;
  RunFlangeHost([&](FlangeHostSheet& sheet, CDoorFlange& page) {
    // An entry in another box shows that the estimators touch only their own: it has to survive
    // four of them and be stored by Finish.
    TypeInto(page, 1905, "2");
    // Don't Use, Escape, a failed calculation: the page keeps its text each time.
    const std::function<void(TestEstimator&)> closings[] = {
        [](TestEstimator& e) {
          Calculate(e, "9.9");
          e.PressButton(CEstimatorDialog::kDontUse);
        },
        [](TestEstimator& e) { QTest::keyClick(e.Widget(), Qt::Key_Escape); },
        [](TestEstimator& e) { Calculate(e, ""); }};
    for (const auto& close : closings) {
      PressKey(page, 2075, Qt::Key_F7);
      ProcessPostedMessages();
      ASSERT_NE(Last(), nullptr);
      EXPECT_EQ(alive, 1);
      close(*Last());
      ProcessPostedMessages();
      EXPECT_EQ(alive, 0);
      EXPECT_EQ(App().m_bGasketEstimatorOpen, 0);
      EXPECT_EQ(App().m_nHelpContext, 200);
      // The text stays at 1.9 even after the first closing, which had calculated 9.9 before
      // declining it.
      EXPECT_EQ(page.GetDlgItemText(2075), "1.9");
    }
    PressKey(page, 2075, Qt::Key_F7);
    ProcessPostedMessages();
    Calculate(*Last(), "2.6");
    Last()->PressButton(CEstimatorDialog::kUse);
    ProcessPostedMessages();
    EXPECT_EQ(page.GetDlgItemText(2075), "2.6");
    EXPECT_EQ(page.GetDlgItemText(1905), "2");
    sheet.PressButton(ID_WIZFINISH);
  });
  // Only the calculation on an empty value raises a message; Don't Use, Escape and the final Use
  // close silently.
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text, "Nothing to estimate");
  EXPECT_EQ(App().m_gasketHeatLower, "2.6");
  EXPECT_EQ(App().m_openingsPerHour, "2");
}

}  // namespace
