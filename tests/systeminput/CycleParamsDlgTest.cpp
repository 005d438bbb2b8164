// The Cycle Parameters dialog as a user meets it: the codes the cabinet type fixes, the
// refrigerant lists, the temperatures shown from the Temperatures page, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <ostream>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"
#include "systeminput/CycleParamsDlg.h"
#include "tests/engine/RunSequenceFixture.h"
#include "wizard/WizardMessages.h"

namespace {

// The tests run the dialog modally with a script that presses its controls, then compare the App
// before and after. The fixture's Run queues the script, opens the dialog and returns its result
// together with its modified flag. Three stages matter: the refrigerant category is written as the
// dialog opens, the other values only on OK, and Cancel leaves those others alone. The
// temperatures are read from one set of App fields and stored by OK in another, so tests give the
// two sets different values to see which was written.
constexpr int kOk = IDOK;

class CycleParams : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    // Without a document and with the table flag cleared, the dialog offers its built-in
    // refrigerants, which the tests count as seven.
    App().m_pDoc = nullptr;
    App().m_bRefrigTableLoaded = 0;
    App().m_tempRoomAir = "90";
    App().m_tempLowCompartment = "-5";
    App().m_tempMediumCompartment = "38";
  }
  // A test may point the App at a document that is a local variable of its body. That document is
  // gone by now, so the pointer must not stay behind for the next test.
  void TearDown() override { App().m_pDoc = nullptr; }

  struct Outcome {
    int result;
    int modified;
  };
  Outcome Run(const std::function<void(CCycleParamsDlg&)>& script) {
    // The script has to be queued first, because DoModal returns only after the dialog has ended.
    prompts.m_modalScripts.push_back(
        [script](CDialog& dialog) { script(dynamic_cast<CCycleParamsDlg&>(dialog)); });
    CCycleParamsDlg dialog(&windows.view);
    dialog.m_viewRect = windows.workArea;
    const int result = dialog.DoModal();
    // Messages posted during the dialog are delivered before the tests count what the frame
    // received.
    ProcessPostedMessages();
    return {result, dialog.m_modified};
  }

  static int Radio(CCycleParamsDlg& dialog, int first, int count) {
    // The result is the offset of the first checked button, or -1 when none is checked. With first
    // 1004 and count 3, a checked 1006 gives 2.
    for (int k = 0; k < count; ++k) {
      if (IsChecked(dialog, first + k)) return k;
    }
    return -1;
  }

  // Google Test builds a new fixture for each test, so messages and frame counts do not carry over
  // between tests. Rows looped within one test do share them.
  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

// The category code and its button position are separate fields because they need not agree. The
// cycle type serves as both.
struct CabinetCase {
  int type;
  int category;
  int categoryRadio;
  int cycleType;
  bool dual;
  const char* refrigLabel;
  const char* lowLabel;
  // Google Test finds this by argument lookup and names the case by its type. Without it a failure
  // would print the raw bytes of the struct.
  friend void PrintTo(const CabinetCase& c, std::ostream* os) { *os << "type " << c.type; }
};

class CycleParamsByType : public CycleParams, public ::testing::WithParamInterface<CabinetCase> {};

// The cabinet type fixes the codes, which OK writes; the dialog shows the loops and the
// temperatures that type has.
TEST_P(CycleParamsByType, CodesCaptionsAndTheirWritesOnOk) {
  const CabinetCase c = GetParam();
  App().m_nCabinetType = c.type;
  // Both codes start at values the dialog must replace, so an unchanged field cannot pass for a
  // written one.
  App().m_cycleType = 2;  // a two-evaporator cycle from an old file
  App().m_refrigCategory = 0;  // no category yet
  const Outcome outcome = Run([&](CCycleParamsDlg& dialog) {
    EXPECT_EQ(App().m_refrigCategory, c.category) << "written as the dialog opens";
    EXPECT_EQ(Radio(dialog, 1004, 3), c.categoryRadio);
    // The expected code is compared directly with the button offset, so the cycle types used here
    // are 0 or 1.
    EXPECT_EQ(Radio(dialog, 1000, 2), c.cycleType);
    EXPECT_FALSE(dialog.GetDlgItem(1004)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(1001)->IsWindowEnabled());
    EXPECT_EQ(IsShown(dialog, 1934), c.dual);
    EXPECT_EQ(IsShown(dialog, 1013), c.dual);
    EXPECT_EQ(dialog.GetDlgItemText(1014), c.refrigLabel);
    EXPECT_EQ(dialog.GetDlgItemText(1729), "Room Temp (F)");
    EXPECT_EQ(dialog.GetDlgItemText(1015), c.lowLabel);
    if (c.dual) {
      EXPECT_EQ(dialog.GetDlgItemText(1016), "Upper Cab Temp (F)");
    }
    EXPECT_EQ(dialog.GetDlgItemText(1011), "90");
    SaveScreenshot(dialog, "cycle-parameters-type" + std::to_string(c.type));
    dialog.PressButton(kOk);
  });
  EXPECT_EQ(outcome.result, IDOK);
  EXPECT_EQ(outcome.modified, 0) << "temperatures and codes are no change";
  EXPECT_EQ(App().m_refrigCategory, c.category);
  EXPECT_EQ(App().m_cycleType, c.cycleType);
  // The 90 came from m_tempRoomAir. OK copies the shown temperatures into these separate fields.
  EXPECT_EQ(App().m_tempRoom, "90");
  EXPECT_EQ(App().m_tempLow, "-5");
  EXPECT_EQ(App().m_tempMedium, "38");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// The three types between them cover all three category buttons, at offsets 1, 2 and 0. The name
// function builds each test name from the type number, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Types, CycleParamsByType,
    ::testing::Values(CabinetCase{CabinetType::bottleCooler, RefrigeratorCategory::bottleCooler, 1,
                                  CycleType::singleEvaporator, false, "Refrigerant",
                                  "Cabinet Temp (F)"},
                      CabinetCase{CabinetType::overUnder, RefrigeratorCategory::dualLoop, 2,
                                  CycleType::dualLoop, true, "Ref - LowT", "Lower Cab Temp (F)"},
                      CabinetCase{CabinetType::uprightInteriorCoil,
                                  RefrigeratorCategory::singleLoop, 0, CycleType::singleEvaporator,
                                  false, "Refrigerant", "Cabinet Temp (F)"}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

TEST_F(CycleParams, OkStoresTheChosenRefrigerantsAndCyclingLosses) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_refrigIndex = 0;
  App().m_refrigIndexFF = 0;
  App().m_cyclingLoss = 1;
  App().m_cyclesPerHour = "2.0";
  const Outcome outcome = Run([](CCycleParamsDlg& dialog) {
    EXPECT_EQ(dialog.m_refrigCombo.GetCount(), 7);
    EXPECT_EQ(dialog.m_refrigComboFF.GetCount(), 6) << "no R744 for the upper loop";
    EXPECT_EQ(dialog.m_refrigComboFF.GetLBText(5), "R600a");
    ChooseEntry(dialog, 1010, 3);
    // The upper list is one entry shorter, so 5 is its last position.
    ChooseEntry(dialog, 1934, 5);
    dialog.PressButton(1651);  // Include cleared: the count is kept but not editable
    EXPECT_FALSE(dialog.GetDlgItem(1652)->IsWindowEnabled());
    EXPECT_EQ(dialog.GetDlgItemText(1652), "2.0");
    dialog.PressButton(kOk);
  });
  // A new refrigerant counts as a change, whereas OK with only codes and temperatures written
  // reports 0.
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_refrigIndex, 3);
  EXPECT_EQ(App().m_refrigIndexFF, 5);
  EXPECT_EQ(App().m_cyclingLoss, 0);
  EXPECT_EQ(App().m_cyclesPerHour, "2.0");
}

// OK refuses a typed cycle count outside its range with the words of the check before a run, on
// the box, which keeps the focus; with the cycling loss off the count is not judged.
TEST_F(CycleParams, OkRefusesACycleCountOutsideItsRange) {
  struct Case {
    const char* what;
    int cyclingLoss;
    const char* count;
    bool refused;
  };
  // The limit itself is allowed: 20 passes, 20.5 is refused, and the same 20.5 passes once the
  // loss is off.
  const Case cases[] = {
      {"at the bound", 1, "20", false},
      {"beyond it", 1, "20.5", true},
      {"beyond it with the loss off", 0, "20.5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App().m_nCabinetType = CabinetType::uprightInteriorCoil;
    App().m_refrigIndex = 0;
    App().m_cyclingLoss = c.cyclingLoss;
    App().m_cyclesPerHour = c.count;
    prompts.m_messages.clear();
    const Outcome outcome = Run([&](CCycleParamsDlg& dialog) {
      dialog.PressButton(kOk);
      // In an accepted row OK has already ended the dialog, so nothing more may be pressed.
      if (!c.refused) return;
      ASSERT_EQ(prompts.m_messages.size(), 1u);
      EXPECT_EQ(prompts.m_messages[0].text,
                "   The number of compressor cycles per hour must be between 0 and 20.    ");
      EXPECT_TRUE(Focused(dialog, 1652));
      // The refused dialog is still open and needs Cancel to end it, which is why a refused row
      // expects IDCANCEL as its result.
      dialog.PressButton(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, c.refused ? IDCANCEL : IDOK);
    if (!c.refused) {
      EXPECT_TRUE(prompts.m_messages.empty());
    }
  }
}

TEST_F(CycleParams, CancelWritesOnlyTheCategory) {
  App().m_nCabinetType = CabinetType::bottleCooler;
  App().m_cycleType = 2;  // no cycle type now: an old two-evaporator file
  // The stored category contradicts the cabinet type on purpose, so that its correction shows even
  // though the dialog is cancelled.
  App().m_refrigCategory = RefrigeratorCategory::dualLoop;
  App().m_refrigIndex = 2;
  // 75 differs from the 90 the dialog shows, so a temperature written in spite of Cancel would be
  // noticed.
  App().m_tempRoom = "75";
  App().m_cyclingLoss = 1;
  const Outcome outcome = Run([](CCycleParamsDlg& dialog) {
    ChooseEntry(dialog, 1010, 4);
    dialog.PressButton(1651);
    // A temperature is the Temperatures page's: clicking into it lands on OK.
    QApplication::setActiveWindow(dialog.Widget());
    dialog.GetDlgItem(1011)->SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.GetDlgItem(IDOK)->HasFocus());
    // F4 in the cycle count box must ask the frame to open the converter, and ending the dialog
    // must close it.
    PressKey(dialog, 1652, Qt::Key_F4);
    dialog.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_refrigCategory, RefrigeratorCategory::bottleCooler);
  EXPECT_EQ(App().m_cycleType, 2) << "the old two-evaporator code is kept";
  EXPECT_EQ(App().m_refrigIndex, 2);
  EXPECT_EQ(App().m_cyclingLoss, 1);
  EXPECT_EQ(App().m_tempRoom, "75");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// With a list file both lists offer its records, shown without their line breaks.
TEST_F(CycleParams, ListFileRecordsFillBothLists) {
  CCycleDoc doc(kSourceDataFolder / "Refrigerants.txt");
  ASSERT_EQ(App().m_bRefrigTableLoaded, 1);
  // More than seven records are needed to tell the file's list from the built-in one.
  ASSERT_GT(doc.m_nRefrigTableCount, 7);
  App().m_pDoc = &doc;
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_refrigIndex = doc.m_nRefrigTableCount - 1;
  Run([&](CCycleParamsDlg& dialog) {
    // With a file both lists have the same length, unlike the built-in lists, where the upper one
    // lacks an entry.
    EXPECT_EQ(dialog.m_refrigCombo.GetCount(), doc.m_nRefrigTableCount);
    EXPECT_EQ(dialog.m_refrigComboFF.GetCount(), doc.m_nRefrigTableCount);
    const std::string last = dialog.m_refrigCombo.GetLBText(doc.m_nRefrigTableCount - 1);
    EXPECT_EQ(last.find('\n'), std::string::npos);
    EXPECT_EQ(dialog.m_refrigCombo.GetCurSel(), doc.m_nRefrigTableCount - 1);
    dialog.PressButton(IDCANCEL);
  });
}

// A stored refrigerant the list no longer offers leaves no selection; OK then asks for one
// instead of storing no refrigerant.
TEST_F(CycleParams, OkWithoutASelectionAsksForARefrigerant) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  // The built-in list ends at index 6, so 12 matches no entry.
  App().m_refrigIndex = 12;
  const Outcome outcome = Run([](CCycleParamsDlg& dialog) {
    EXPECT_EQ(dialog.m_refrigCombo.GetCurSel(), -1);
    dialog.PressButton(kOk);
    // The refused OK must leave the dialog open so that the user can still choose.
    EXPECT_FALSE(dialog.HasEnded());
    ChooseEntry(dialog, 1010, 6);
    dialog.PressButton(kOk);
  });
  // A single message shows that the second OK, with entry 6 chosen, was accepted without a prompt.
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_EQ(prompts.m_messages[0].text, "Please select a refrigerant.");
  EXPECT_EQ(outcome.result, IDOK);
  EXPECT_EQ(App().m_refrigIndex, 6);
}

}  // namespace
