// The estimators and calculators as the user meets them: opened by the frame, the view's
// commands and the pages' keys, typed into, calculated, used; results checked against the
// window-free calculations and the worked values. Screenshots go to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <map>

#include "DoorFlangeHost.h"
#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/estimators/AntiSweatEstimateDlg.h"
#include "cabinetinput/estimators/BreakerHeatDlg.h"
#include "cabinetinput/estimators/ConvertDlg.h"
#include "cabinetinput/estimators/DoorWedgeDlg.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/estimators/FlangeHeatDlg.h"
#include "cabinetinput/estimators/GasketHeatDlg.h"
#include "cabinetinput/estimators/VacuumPanelDlg.h"
#include "cabinetinput/estimators/ViewFactorDlg.h"
#include "calculators/FlangeEstimate.h"
#include "calculators/UnitConverter.h"
#include "calculators/VacuumPanel.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"
#include "mainwindow/commands/ToolCommands.h"
#include "mainwindow/frame/MainFrame.h"
#include "tests/mainwindow/ProgramFixture.h"
#include "wizard/WizardMessages.h"

namespace {

// The page that takes the estimators' results: it counts their messages.
class UseRecorder : public CWnd {
 public:
  // The recorder owns a real window without a parent, so its handle can stand in for a page's in
  // m_notifyWnd. Each handler captures its message by value, which keeps the three counters apart
  // once the loop has ended.
  UseRecorder() {
    CreateFromWidget(new WindowWidget, nullptr);
    for (const UINT message :
         {WM_PAGE_USE_BREAKER_RESULT, WM_PAGE_USE_GASKET_RESULT, WM_PAGE_USE_ANTISWEAT_ENERGY}) {
      MapMessage(message, [this, message](WPARAM, LPARAM) {
        ++m_count[message];
        return LRESULT{0};
      });
    }
  }
  // Indexing the map adds a zero entry for a message that never came, so asking about it gives 0;
  // this is also why the method is not const.
  int Count(UINT message) { return m_count[message]; }

 private:
  std::map<UINT, int> m_count;
};

class EstimatorDialogs : public ProgramFixture {
 protected:
  // Start comes before everything that needs the frame. The tool dialogs are registered next, so
  // that a frame message finds a factory, and the cabinet values are set before a dialog can read
  // them.
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
    RegisterToolDialogs(Frame());
    App().m_nCabinetType = CabinetType::uprightCoilHousing;
    App().m_tempRoom = "90";
    App().m_tempLowCompartment = "38";
    // The page that takes the results records messages.
    App().m_notifyWnd = m_page.GetSafeHwnd();
  }
  void TearDown() override {
    // The anti-sweat estimator is not in this list: the test that opens it presses Use in every
    // round and expects its open flag back at 0.
    for (const ModelessTool tool : {ModelessTool::Converter, ModelessTool::FlangeEstimator,
                                    ModelessTool::GasketEstimator, ModelessTool::BreakerEstimator}) {
      // OpenTool gives null for a tool that is not open. The cancel has to come before the base
      // TearDown, while the frame can still be asked for its tools.
      if (CDialog* open = Frame().OpenTool(tool)) open->OnCancel();
    }
    ProgramFixture::TearDown();
  }

  // Opens the frame's tool through its message and returns it while its window exists.
  template <typename Dialog>
  Dialog* Open(ModelessTool tool, UINT message) {
    // The factory below writes the new dialog here through a reference. That works because
    // SendMessage returns only after the frame has handled the message, so the pointer is set, or
    // still null, by the time it is read.
    Dialog* made = nullptr;
    Frame().RegisterTool(tool, [&made](const CRect&) -> CDialog* { return made = new Dialog; });
    Frame().SendMessage(message);
    // Registering the usual factories again replaces the one above, which would otherwise keep a
    // reference to a local variable of a finished call. Later requests, such as a key on a page,
    // then create their dialogs without touching it.
    RegisterToolDialogs(Frame());
    // Null covers both a frame that never called the factory and a dialog whose window did not
    // come up, so one ASSERT_NE in the test is enough.
    return made && made->GetSafeHwnd() ? made : nullptr;
  }

  static void Type(CDialog& dialog, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [id, text] : texts) TypeInto(dialog, id, text);
  }
  // Shown on its dialog, whether or not the dialog is on the screen yet.
  static bool Shown(CDialog& dialog, int id) { return !dialog.GetDlgItem(id)->Widget()->isHidden(); }
  // The edit takes the focus, as a click into it gives (the modal script runs before the
  // dialog is on the screen, where no focus moves).
  static void Touch(CDialog& dialog, int id) {
    // The event can live on the stack because sendEvent delivers it before returning and does not
    // take ownership, unlike postEvent.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(dialog.GetDlgItem(id)->Widget(), &in);
  }
  static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

  // The door heat-leak page in its sheet; the script runs on the page, then Finish.
  void RunFlangeHostScript(const std::function<void(FlangeHostSheet&, CDoorFlange&)>& script) {
    // The script is queued before the sheet runs, since RunWizardSheet returns only when the modal
    // sheet has ended. Capturing it by value keeps it alive inside the queue.
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      // A cast to a reference throws when another dialog came up, so a wrong sheet fails here and
      // not through a bad pointer further on.
      auto& sheet = dynamic_cast<FlangeHostSheet&>(dialog);
      // Next leads to the door heat-leak page. The posted messages are run before the script, so
      // that it meets the page in its settled state.
      sheet.PressButton(ID_WIZNEXT);
      ProcessPostedMessages();
      script(sheet, sheet.m_flange);
      sheet.PressButton(ID_WIZFINISH);
      ProcessPostedMessages();
    });
    RunWizardSheet<FlangeHostSheet>("doors", &View(), CRect{190, 40, 900, 600});
    ProcessPostedMessages();
  }

  // As a member of the fixture the recorder outlives TearDown, so the handle in m_notifyWnd stays
  // good while the tools are being closed.
  UseRecorder m_page;
};

TEST_F(EstimatorDialogs, BreakerEstimatorWorkedExampleInBothModes) {
  App().m_nCabinetType = CabinetType::bottleCooler;
  // Both rounds use the same inputs and expect the same two results. The mode decides only which
  // result box is visible; the hidden one is filled as well.
  for (const int mode : {EST_HEAT_LEAK, EST_FRACTION}) {
    App().m_estimatorMode = mode;
    auto* dlg = Open<CBreakerHeatDlg>(ModelessTool::BreakerEstimator, WM_FRAME_OPEN_BREAKER_ESTIMATOR);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(App().m_nHelpContext, 200);
    EXPECT_EQ(Shown(*dlg, CBreakerHeatDlg::kHeatResult), mode == EST_HEAT_LEAK);
    EXPECT_EQ(Shown(*dlg, CBreakerHeatDlg::kFractionResult), mode == EST_FRACTION);
    // Use stays off until there is a result to hand over; the same button is checked again after
    // Calculate.
    EXPECT_FALSE(Enabled(*dlg, CEstimatorDialog::kUse));
    Type(*dlg, {{2274, "0.11"}, {2133, "0.125"}, {2270, "0.719"}, {2273, "2.00"}, {2271, "0.063"},
                {2272, "0.266"}});
    dlg->PressButton(CBreakerHeatDlg::kCalculate);
    EXPECT_EQ(dlg->GetDlgItemText(CBreakerHeatDlg::kHeatResult), "3.795");
    EXPECT_EQ(dlg->GetDlgItemText(CBreakerHeatDlg::kFractionResult), "0.780");
    ASSERT_TRUE(Enabled(*dlg, CEstimatorDialog::kUse));
    // The heat result is not typed into: the focus moves on to Calculate.
    QApplication::setActiveWindow(dlg->Widget());
    // The window was made active just before this, because HasFocus can only become true inside
    // the active window. The focus event then reaches the result box, and its handler is expected
    // to pass the focus to Calculate.
    Touch(*dlg, CBreakerHeatDlg::kHeatResult);
    EXPECT_TRUE(dlg->GetDlgItem(CBreakerHeatDlg::kCalculate)->HasFocus());
    if (mode == EST_FRACTION) SaveScreenshot(*dlg, "estimator-bottle-breaker");
    dlg->PressButton(CEstimatorDialog::kUse);
    // The queue is run before the checks, so that what Use leaves posted has been handled when the
    // flag and the stored texts are read.
    ProcessPostedMessages();
    EXPECT_EQ(App().m_bBreakerEstimatorOpen, 0);
    EXPECT_EQ(App().m_flangeEstimateHeatLeak, "3.795");
    EXPECT_EQ(App().m_flangeEstimateFraction, "0.780");
    EXPECT_EQ(App().m_bottleBreakerThickness, "0.125");
  }
  // A ledge too shallow for its breakers gives a message, no number, and the estimator stays.
  auto* dlg = Open<CBreakerHeatDlg>(ModelessTool::BreakerEstimator, WM_FRAME_OPEN_BREAKER_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  // Only this box is changed, from the 0.719 of the worked example to 0.2; the others keep
  // whatever the dialog opened with.
  TypeInto(*dlg, 2270, "0.2");
  dlg->PressButton(CBreakerHeatDlg::kCalculate);
  // The count covers the whole test, so exactly one message also proves that the two successful
  // rounds above gave none.
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(Frame().OpenTool(ModelessTool::BreakerEstimator), nullptr);
  EXPECT_FALSE(Enabled(*dlg, CEstimatorDialog::kUse));
  // The check is for the text "nan" and not for an empty box: the rule is that a failed
  // calculation must not show an invalid number.
  EXPECT_EQ(dlg->GetDlgItemText(CBreakerHeatDlg::kHeatResult).find("nan"), std::string::npos);
}

TEST_F(EstimatorDialogs, GasketAndWiperEstimates) {
  auto* dlg = Open<CGasketHeatDlg>(ModelessTool::GasketEstimator, WM_FRAME_OPEN_GASKET_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  // The result box starts at "0.0", so the 2.070 below can only come from the calculation.
  EXPECT_EQ(dlg->GetDlgItemText(CGasketHeatDlg::kResult), "0.0");
  Type(*dlg, {{2081, "0.50"}, {2086, "0.20"}, {2087, "0.250"}, {2088, "0.025"}, {2089, "1.7"},
              {2090, "0.11"}});
  dlg->PressButton(CGasketHeatDlg::kCalculate);
  EXPECT_EQ(dlg->GetDlgItemText(CGasketHeatDlg::kResult), "2.070");
  PressKey(*dlg, 2081, Qt::Key_F5);
  EXPECT_EQ(dlg->GetDlgItemText(CGasketHeatDlg::kHint), "Press F5 to View Gasket and Door");
  SaveScreenshot(*dlg, "estimator-gasket");
  // F4 works from inside an estimator too. Nothing in this test closes the calculator again;
  // TearDown does.
  PressKey(*dlg, 2081, Qt::Key_F4);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_bConverterOpen, 1) << "F4 opens the conversion calculator";
  dlg->PressButton(CEstimatorDialog::kDontUse);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_gasketEstimate, "2.070") << "closing stores the estimate";
  // Don't Use stores the estimate in the application but sends the page nothing, so the counter is
  // still 0 here and the single Use further down brings it to exactly 1.
  EXPECT_EQ(m_page.Count(WM_PAGE_USE_GASKET_RESULT), 0);

  App().m_nCabinetType = CabinetType::bottleCooler;
  // The same dialog class serves the wiper of a bottle cooler. The cabinet type has to be set
  // before the dialog opens, because the labels and the visible boxes are checked without any
  // further action.
  dlg = Open<CGasketHeatDlg>(ModelessTool::GasketEstimator, WM_FRAME_OPEN_GASKET_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetDlgItemText(1599), "Total height of wiper (in)");
  EXPECT_TRUE(Shown(*dlg, 2133));
  EXPECT_FALSE(Shown(*dlg, 2081));
  Type(*dlg, {{2133, "0.572"}, {2265, "0.247"}, {2266, "0.040"}, {2267, "14.0"}, {2268, "9.0"},
              {2090, "0.11"}});
  dlg->PressButton(CGasketHeatDlg::kCalculate);
  EXPECT_EQ(dlg->GetDlgItemText(CGasketHeatDlg::kResult), "1.492");
  SaveScreenshot(*dlg, "estimator-wiper");
  dlg->PressButton(CEstimatorDialog::kUse);
  ProcessPostedMessages();
  EXPECT_EQ(m_page.Count(WM_PAGE_USE_GASKET_RESULT), 1);
  EXPECT_EQ(App().m_wiperTotalHeight, "0.572");

  // A gasket narrower than four walls: the message, and the estimator closes.
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  dlg = Open<CGasketHeatDlg>(ModelessTool::GasketEstimator, WM_FRAME_OPEN_GASKET_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  // By the rule in the message, 0.09 is too narrow for any wall thicker than 0.0225, since 4 x
  // 0.0225 = 0.09.
  TypeInto(*dlg, 2081, "0.09");
  dlg->PressButton(CGasketHeatDlg::kCalculate);
  // The assertion stops the test on an empty list, where calling back() would be undefined.
  ASSERT_FALSE(m_prompts.m_messages.empty());
  EXPECT_EQ(m_prompts.m_messages.back().text,
            "    The gasket width is less than 4 x the gasket wall thickness.    ");
  EXPECT_EQ(App().m_bGasketEstimatorOpen, 0);
}

TEST_F(EstimatorDialogs, AntiSweatEnergyTotalsByCabinetType) {
  App().m_nFullDoors = 2;
  App().m_nHalfDoors = 3;
  App().m_nDoorUnitsLower = 5;
  App().m_nDoorUnitsUpper = 4;
  struct Case {
    int type;
    const char* lower;
    const char* upper;
  };
  // Each door counts its perimeter in feet times its watts per foot. A full door gives 2 x (60 +
  // 23) / 12 x 4.0 = 55.333 and a half door 2 x (30 + 23) / 12 x 3.0 = 26.5. Two full and three
  // half doors make 110.667 + 79.5 = 190.167. The base model takes the two full doors and one 10
  // by 20 door at 2.0, which adds 10: 120.667. Over / under has 5 x 55.333 = 276.667 below and 4 x
  // 26.5 = 106.000 above.
  for (const Case& c : {Case{CabinetType::uprightCoilHousing, "190.167", nullptr},
                        Case{CabinetType::baseModel, "120.667", nullptr},
                        Case{CabinetType::overUnder, "276.667", "106.000"}}) {
    App().m_nCabinetType = c.type;
    auto* dlg = Open<CAntiSweatEstimateDlg>(ModelessTool::AntiSweatEstimator,
                                            WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(App().m_nHelpContext, 260);
    // Over / under shows the number of lower door units, 5, where the other types show the 2 full
    // doors.
    EXPECT_EQ(dlg->GetDlgItemText(CAntiSweatEstimateDlg::kFullCount),
              c.type == CabinetType::overUnder ? "5" : "2");
    EXPECT_EQ(Enabled(*dlg, 2250), c.type == CabinetType::baseModel);
    EXPECT_EQ(Shown(*dlg, CAntiSweatEstimateDlg::kUpperTotal), c.type == CabinetType::overUnder);
    // All nine boxes are filled for every type, including those that do not apply. The expected
    // totals therefore also show that an unused door size stays out of the sum.
    Type(*dlg, {{2133, "60"}, {2247, "23"}, {2249, "4.0"}, {2253, "30"}, {2254, "23"},
                {2256, "3.0"}, {2250, "10"}, {2251, "20"}, {2252, "2.0"}});
    dlg->PressButton(CAntiSweatEstimateDlg::kCalculate);
    EXPECT_EQ(dlg->GetDlgItemText(CAntiSweatEstimateDlg::kLowerTotal), c.lower);
    // The null upper total marks a cabinet with a single section. It must not reach the
    // comparison, because a std::string cannot be compared with a null pointer.
    if (c.upper) {
      EXPECT_EQ(dlg->GetDlgItemText(CAntiSweatEstimateDlg::kUpperTotal), c.upper);
    }
    if (c.type == CabinetType::overUnder) {
      EXPECT_EQ(dlg->GetDlgItemText(2259), "Lower Cabinet");
      SaveScreenshot(*dlg, "estimator-antisweat-energy");
    }
    dlg->PressButton(CEstimatorDialog::kUse);
    // No posted messages are run between Use and these checks: the stored totals and the cleared
    // flag have to be there as soon as the button press returns.
    EXPECT_EQ(App().m_antiSweatEnergyLower, c.lower);
    if (c.upper) {
      EXPECT_EQ(App().m_antiSweatEnergyUpper, c.upper);
    }
    EXPECT_EQ(App().m_bAntiSweatEstimatorOpen, 0);
  }
  // One message for each of the three cabinet types; a result delivered twice, or lost, would
  // change the count.
  EXPECT_EQ(m_page.Count(WM_PAGE_USE_ANTISWEAT_ENERGY), 3);
}

TEST_F(EstimatorDialogs, FlangeEstimatorByMode) {
  App().m_doorModelMode = 1;
  auto* dlg = Open<CFlangeHeatDlg>(ModelessTool::FlangeEstimator, WM_FRAME_OPEN_FLANGE_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetWindowText(),
            "Estimate Cabinet Thermal Break Heat Leak  (Press Esc to dismiss dialog)");
  EXPECT_TRUE(Shown(*dlg, CFlangeHeatDlg::kHeatLeak));
  EXPECT_FALSE(Shown(*dlg, CFlangeHeatDlg::kFraction));
  Type(*dlg, {{2042, "2.25"}, {2043, "0.005"}, {2044, "0.276"}, {2045, "0.594"}, {2046, "0.120"}});
  dlg->PressButton(CFlangeHeatDlg::kCalculate);
  // The order here differs from that of the boxes: the first value is that of box 2045, followed
  // by 2042, 2043, 2044 and 2046. The mode, 1, matches m_doorModelMode above.
  const FlangeEstimate expected =
      EstimateFlangeHeat(App(), {0.594, 2.25, 0.005, 0.276, 0.120}, 1);
  // Without this check a calculation that fails in the dialog and here alike could pass as two
  // equal texts.
  ASSERT_TRUE(expected.message.empty());
  EXPECT_EQ(dlg->GetDlgItemText(CFlangeHeatDlg::kHeatLeak), expected.heatLeak);
  SaveScreenshot(*dlg, "estimator-flange");
  dlg->PressButton(CEstimatorDialog::kUse);
  ProcessPostedMessages();
  EXPECT_EQ(m_page.Count(WM_PAGE_USE_BREAKER_RESULT), 1);
  EXPECT_EQ(App().m_flangeEstimateHeatLeak, expected.heatLeak);
  EXPECT_EQ(App().m_flangeConductivity, "0.120");

  // The over / under case on another cabinet computes nothing; "Use" stays off.
  App().m_doorModelMode = 2;
  dlg = Open<CFlangeHeatDlg>(ModelessTool::FlangeEstimator, WM_FRAME_OPEN_FLANGE_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  dlg->PressButton(CFlangeHeatDlg::kCalculate);
  EXPECT_FALSE(Enabled(*dlg, CEstimatorDialog::kUse));
  // The frame can also close an estimator on request. The message is sent, not posted, so the flag
  // is down when the call returns.
  Frame().SendMessage(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
  EXPECT_EQ(App().m_bFlangeEstimatorOpen, 0);

  // The over / under model: both sections, heat and fractions, each in its own box.
  App().m_nCabinetType = CabinetType::overUnder;
  // EstimateFlangeHeat takes the application as an argument, so the cabinet's dimensions are set
  // there and are the same for the dialog and for the expected values.
  App().m_cabinetHeight = "62";
  App().m_frontDoorHeight = "25";
  App().m_upperFrontDoorHeight = "25";
  App().m_upperFrontDoorWidth = "23";
  App().m_upperTopThickness = "5";
  App().m_lowerBottomThickness = "5";
  App().m_topDistance = "28";
  App().m_mullionWallThickness = "6";
  App().m_doorLayoutBack9 = 4;
  App().m_doorLayoutExtra2 = 4;
  for (const int mode : {2, 4}) {
    App().m_doorModelMode = mode;
    dlg = Open<CFlangeHeatDlg>(ModelessTool::FlangeEstimator, WM_FRAME_OPEN_FLANGE_ESTIMATOR);
    ASSERT_NE(dlg, nullptr);
    // Mode 2 gives heat leaks and mode 4 gives fractions. The upper section uses the box that a
    // cabinet with one section uses, and the lower section has a box of its own.
    const int upper = mode == 2 ? CFlangeHeatDlg::kHeatLeak : CFlangeHeatDlg::kFraction;
    const int lower = mode == 2 ? CFlangeHeatDlg::kHeatLeakLower : CFlangeHeatDlg::kFractionLower;
    EXPECT_TRUE(Shown(*dlg, upper));
    EXPECT_TRUE(Shown(*dlg, lower));
    dlg->PressButton(CFlangeHeatDlg::kCalculate);
    // Nothing is typed in these rounds. The results can match only if the reopened dialog starts
    // with the values that the first Use stored, such as the conductivity 0.120.
    const FlangeEstimate e = EstimateFlangeHeat(App(), {0.594, 2.25, 0.005, 0.276, 0.120}, mode);
    EXPECT_EQ(dlg->GetDlgItemText(upper), mode == 2 ? e.heatLeak : e.fraction);
    EXPECT_EQ(dlg->GetDlgItemText(lower), mode == 2 ? e.heatLeakLower : e.fractionLower);
    EXPECT_EQ(dlg->GetDlgItemText(2059),
              mode == 2 ? "Breaker Heat Leak to Cabinet" : "Fraction of Anti-sweat Energy");
    if (mode == 4) SaveScreenshot(*dlg, "estimator-flange-over-under-fractions");
    dlg->PressButton(CEstimatorDialog::kUse);
    ProcessPostedMessages();
    if (mode == 2) {
      // The member names mislead here: m_breakerEstimateFraction2 receives the lower heat leak,
      // while the lower fraction goes to m_breakerEstimateFraction.
      EXPECT_EQ(App().m_breakerEstimateFraction2, e.heatLeakLower);
      EXPECT_EQ(App().m_flangeEstimateHeatLeak, e.heatLeak);
    } else {
      EXPECT_EQ(App().m_breakerEstimateFraction, e.fractionLower);
      EXPECT_EQ(App().m_flangeEstimateFraction, e.fraction);
    }
  }

  // Anti-sweat fractions of a bottle cooler are not available: the message, and it closes.
  App().m_doorModelMode = 4;
  App().m_nCabinetType = CabinetType::bottleCooler;
  dlg = Open<CFlangeHeatDlg>(ModelessTool::FlangeEstimator, WM_FRAME_OPEN_FLANGE_ESTIMATOR);
  ASSERT_NE(dlg, nullptr);
  EXPECT_FALSE(Enabled(*dlg, 2043));
  dlg->PressButton(CFlangeHeatDlg::kCalculate);
  ProcessPostedMessages();
  ASSERT_FALSE(m_prompts.m_messages.empty());
  EXPECT_EQ(m_prompts.m_messages.back().text, "    Not yet available for bottle cooler.    ");
  EXPECT_EQ(App().m_bFlangeEstimatorOpen, 0);
}

TEST_F(EstimatorDialogs, DoorWedgeFromTheViewCommand) {
  // The script must be queued first: the command below opens a modal dialog, and SendMessage does
  // not return until that dialog has ended.
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& dlg = dynamic_cast<CDoorWedgeDlg&>(dialog);
    // Results and Calculate button take turns: before a calculation the button shows and the
    // results are hidden, afterwards it is the other way round.
    EXPECT_FALSE(Shown(dlg, 2107));
    EXPECT_TRUE(Shown(dlg, CDoorWedgeDlg::kCalculate));
    dlg.PressButton(CDoorWedgeDlg::kCalculate);
    EXPECT_EQ(dlg.GetDlgItemText(2107), "0.080");
    EXPECT_EQ(dlg.GetDlgItemText(2108), "0.072");
    // No exact value is expected for the wedge result, only that it is above zero and below the
    // 0.080 of box 2107.
    const double wedge = ParseNumber(dlg.GetDlgItemText(2109));
    EXPECT_GT(wedge, 0.0);
    EXPECT_LT(wedge, 0.080);
    EXPECT_TRUE(Shown(dlg, 2109));
    EXPECT_FALSE(Shown(dlg, CDoorWedgeDlg::kCalculate));
    SaveScreenshot(dlg, "calculator-door-wedge");
    // Touching an input hides the results and brings the button back.
    Touch(dlg, 2102);
    TypeInto(dlg, 2102, "0");
    EXPECT_FALSE(Shown(dlg, 2109));
    dlg.PressButton(CDoorWedgeDlg::kCalculate);
    EXPECT_EQ(dlg.GetDlgItemText(2108), dlg.GetDlgItemText(2107)) << "no overlap: Qa-b = Qa";
    Touch(dlg, 2104);
    TypeInto(dlg, 2104, "0");
    dlg.PressButton(CDoorWedgeDlg::kCalculate);
    EXPECT_FALSE(Shown(dlg, 2109)) << "a zero conductivity gives a message, not a number";
  });
  View().SendMessage(WM_COMMAND, ID_DOOR_WEDGE);
  EXPECT_EQ(m_prompts.m_modalTemplates.back(), CDoorWedgeDlg::kTemplateId);
  // One message in all: it belongs to the zero conductivity, so the two calculations before it
  // raised none.
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);
}

TEST_F(EstimatorDialogs, ViewFactorFromTheViewCommand) {
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& dlg = dynamic_cast<CViewFactorDlg&>(dialog);
    Type(dlg, {{1554, "1"}, {1555, "1"}, {1556, "1"}});
    PressKey(dlg, 1556, Qt::Key_Return);
    EXPECT_FALSE(dlg.HasEnded()) << "Enter calculates and keeps the dialog";
    EXPECT_EQ(dlg.GetDlgItemText(1561), "0.200");
    EXPECT_EQ(dlg.GetDlgItemText(1562), "0.200");
    // Calculating also rewrites the inputs with three decimals, so the typed "1" reads "1.000".
    EXPECT_EQ(dlg.GetDlgItemText(1554), "1.000");
    dlg.PressButton(1553);
    EXPECT_EQ(dlg.GetDlgItemText(1558), "Edge w");
    TypeInto(dlg, 1554, "2");
    TypeInto(dlg, 1555, "2");
    TypeInto(dlg, 1556, "2");
    // A view factor depends on the ratios of the edges and not on their size, so three edges of 2
    // count the same as three of 1. The two results add up to one: 0.200 + 0.800.
    dlg.PressButton(CViewFactorDlg::kCalculate);
    EXPECT_EQ(dlg.GetDlgItemText(1561), "0.200");
    EXPECT_EQ(dlg.GetDlgItemText(1562), "0.800");
    SaveScreenshot(dlg, "calculator-view-factor");
  });
  View().SendMessage(WM_COMMAND, ID_VIEW_CALCULATIONS);
  EXPECT_EQ(m_prompts.m_modalTemplates.back(), CViewFactorDlg::kTemplateId);
}

TEST_F(EstimatorDialogs, VacuumPanelCalculation) {
  // This dialog is built directly and its caller fills the members before DoModal. It lives on the
  // stack, so m_bCalculated can still be read once the window has closed.
  CVacuumPanelDlg dlg(&View());
  dlg.m_strSide1 = "100";
  dlg.m_strSide2 = "60";
  dlg.m_strInsulation = "5";
  dlg.m_linerThickness = 0.001;
  dlg.m_linerConductivity = 160.0;
  dlg.m_shellThickness = 0.0007;
  dlg.m_shellConductivity = 45.0;
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& d = dynamic_cast<CVacuumPanelDlg&>(dialog);
    Type(d, {{1613, "0.45"}, {1614, "1.5"}, {1615, "0.5"}, {1616, "5.0"}, {1617, "0.1"},
             {1618, "200"}});
    d.PressButton(CVacuumPanelDlg::kCalculate);
    EXPECT_EQ(d.GetDlgItemText(1614), "1.0") << "a coverage above 1 is taken as 1";
    // The order is not that of the boxes: after 0.45 comes the 5.0 of box 1616, and only then the
    // coverage, given as 1.0 because the dialog cuts 1.5 down to 1, and the 0.5 of box 1615.
    VacuumPanelInputs in{100, 60, 5, 0.45, 5.0, 1.0, 0.5, 0.1, 200, false, 0.001, 160.0, 0.0007, 45.0};
    EXPECT_EQ(d.GetDlgItemText(CVacuumPanelDlg::kResult),
              FormatNumber(ComputeVacuumPanel(in).netResistivity, -3));
    d.PressButton(CVacuumPanelDlg::kShuntIncluded);
    // With the shunt marked as included, its input no longer applies and the box is switched off.
    EXPECT_FALSE(Enabled(d, 1617));
    SaveScreenshot(d, "calculator-vacuum-panel");
  });
  dlg.DoModal();
  EXPECT_EQ(dlg.m_bCalculated, 1);
}

TEST_F(EstimatorDialogs, ConverterFromTheViewAndTheToolsMenu) {
  // Category 0 is length, as the title below confirms. It is set explicitly because the calculator
  // opens on the category used last.
  App().m_nConverterCategory = 0;
  View().Widget()->setFocus();
  QTest::keyClick(View().Widget(), Qt::Key_F4);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_bConverterOpen, 1);
  auto* dlg = dynamic_cast<CConvertDlg*>(Frame().OpenTool(ModelessTool::Converter));
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(App().m_nHelpContext, CConvertDlg::kHelpTopic);
  EXPECT_EQ(dlg->GetWindowText(), "Conversion Calculator (Hot Key = F4): Length");
  EXPECT_FALSE(Enabled(*dlg, CConvertDlg::kCalculate));
  TypeInto(*dlg, 1589, "1");
  EXPECT_TRUE(Enabled(*dlg, CConvertDlg::kCalculate));
  PressKey(*dlg, 1589, Qt::Key_Return);
  // One inch is 1 / 12 = 0.0833 ft, 25.4 mm and 0.0254 m, each shown with four decimals.
  EXPECT_EQ(dlg->GetDlgItemText(1590), "0.0833");
  EXPECT_EQ(dlg->GetDlgItemText(1591), "25.4000");
  EXPECT_EQ(dlg->GetDlgItemText(1593), "0.0254");
  // Typing in another box empties the rest.
  TypeInto(*dlg, 1591, "10");
  EXPECT_EQ(dlg->GetDlgItemText(1589), "");
  dlg->PressButton(CConvertDlg::kCalculate);
  // The conversion starts from the box typed into last, here millimetres: 10 / 25.4 = 0.3937 in.
  EXPECT_EQ(dlg->GetDlgItemText(1589), "0.3937");

  dlg->PressButton(1596);  // conductivity
  TypeInto(*dlg, 1592, "0");
  dlg->PressButton(CConvertDlg::kCalculate);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text,
            "   A zero thermal conductivity or resistivity is not allowed   ");
  dlg->PressButton(1597);  // temperature
  // Temperature needs fewer units than length, so the last box is hidden.
  EXPECT_FALSE(Shown(*dlg, 1593));
  TypeInto(*dlg, 1589, "32");
  dlg->PressButton(CConvertDlg::kCalculate);
  // 32 degrees Fahrenheit is 32 + 459.67 = 491.67 Rankine and 273.15 kelvin.
  EXPECT_EQ(dlg->GetDlgItemText(1590), "491.6700");
  EXPECT_EQ(dlg->GetDlgItemText(1592), "273.1500");
  SaveScreenshot(*dlg, "calculator-conversion");
  // A second request opens no second calculator.
  View().SendMessage(WM_COMMAND, ID_UNIT_CONVERSION);
  ProcessPostedMessages();
  // The same pointer comes back, so the second request kept the open calculator and did not
  // replace it.
  EXPECT_EQ(Frame().OpenTool(ModelessTool::Converter), dlg);
  Frame().SendMessage(WM_FRAME_CLOSE_CONVERTER);
  EXPECT_EQ(App().m_bConverterOpen, 0);
  // Closing keeps the category, which is what lets the next opening start on temperature.
  EXPECT_EQ(App().m_nConverterCategory, CONV_TEMPERATURE);

  // The Tools menu opens it again, on the category used last.
  View().SendMessage(WM_COMMAND, ID_UNIT_CONVERSION);
  ProcessPostedMessages();
  dlg = dynamic_cast<CConvertDlg*>(Frame().OpenTool(ModelessTool::Converter));
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetWindowText(), "Conversion Calculator (Hot Key = F4): Temperature");
  dlg->PressButton(CConvertDlg::kDone);
  EXPECT_EQ(App().m_bConverterOpen, 0);
}

// F4 opens the calculator ready for typing: digits go into the first unit's box and Enter
// converts them, the calculator staying open.
TEST_F(EstimatorDialogs, ConverterOpensWithTheFocusInTheFirstBox) {
  App().m_nConverterCategory = 0;
  View().Widget()->setFocus();
  QTest::keyClick(View().Widget(), Qt::Key_F4);
  ProcessPostedMessages();
  auto* dlg = dynamic_cast<CConvertDlg*>(Frame().OpenTool(ModelessTool::Converter));
  ASSERT_NE(dlg, nullptr);
  QWidget* first = dlg->GetDlgItem(CConvertDlg::kFirstBox)->Widget();
  dlg->Widget()->activateWindow();
  ProcessPostedMessages();
  // The keys below go to whichever widget holds the focus, not to a box chosen by its number, so
  // this has to hold before anything is typed.
  ASSERT_EQ(dlg->Widget()->focusWidget(), first);
  QTest::keyClicks(dlg->Widget()->focusWidget(), "12");
  QTest::keyClick(dlg->Widget()->focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dlg->GetDlgItemText(CConvertDlg::kFirstBox), "12.0000");
  EXPECT_EQ(dlg->GetDlgItemText(1590), "1.0000") << "12 in is one foot";
  EXPECT_EQ(dlg->GetDlgItemText(1591), "304.8000");
  EXPECT_EQ(App().m_bConverterOpen, 1);
  SaveScreenshot(*dlg, "calculator-conversion-opened");
}

// The estimators open from the door heat-leak page through the protocol and fill it.
TEST_F(EstimatorDialogs, GasketEstimatorFillsTheDoorHeatLeakPage) {
  App().m_bSectionReviewed[2] = 1;
  RunFlangeHostScript([this](FlangeHostSheet&, CDoorFlange& page) {
    // Here the page itself asks for the estimator. No factory is swapped in, so the dialog comes
    // from RegisterToolDialogs and the result goes to the page and not to the recorder.
    PressKey(page, 2075, Qt::Key_F7);
    ProcessPostedMessages();
    auto* dlg = dynamic_cast<CGasketHeatDlg*>(Frame().OpenTool(ModelessTool::GasketEstimator));
    // A failed ASSERT leaves only this lambda. RunFlangeHostScript then still presses Finish, so
    // the modal sheet ends and the test does not hang.
    ASSERT_NE(dlg, nullptr);
    Type(*dlg, {{2081, "0.50"}, {2086, "0.20"}, {2087, "0.250"}, {2088, "0.025"}, {2089, "1.7"},
                {2090, "0.11"}});
    dlg->PressButton(CGasketHeatDlg::kCalculate);
    dlg->PressButton(CEstimatorDialog::kUse);
    // The page's box is read only after the queue has been run, because the result may still be on
    // its way when the button press returns.
    ProcessPostedMessages();
    EXPECT_EQ(page.GetDlgItemText(2075), "2.070");
    PressKey(page, 2075, Qt::Key_F4);
    ProcessPostedMessages();
    EXPECT_EQ(App().m_bConverterOpen, 1);
  });
  // Finish is what moves the text from the page into the model; until then the value stands only
  // in the page's box.
  EXPECT_EQ(App().m_gasketHeatLower, "2.070");
  EXPECT_EQ(App().m_bConverterOpen, 0) << "the page's Finish closes the calculator";
}

}  // namespace
