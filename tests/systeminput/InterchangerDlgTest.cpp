// The Interchanger dialog as a user meets it: one or two loops, the effectiveness or a given
// shell inlet temperature, OK writes exactly what was typed and Cancel writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "mainwindow/commands/CycleDataCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "platform/ui/Prompts.h"
#include "systeminput/InterchangerDlg.h"
#include "tests/mainwindow/ProgramFixture.h"
#include "wizard/WizardMessages.h"

namespace {

using Dlg = CInterchangerDlg;

class Interchanger : public ::testing::Test {
 protected:
  void SetUp() override { OnFileNew(App(), true); }

  struct Outcome {
    int result;
    int modified;
  };
  Outcome Run(const std::function<void(Dlg&)>& script) {
    prompts.m_modalScripts.push_back(
        [script](CDialog& dialog) { script(dynamic_cast<Dlg&>(dialog)); });
    Dlg dialog(&windows.view);
    dialog.m_viewRect = windows.workArea;
    const int result = dialog.DoModal();
    ProcessPostedMessages();
    return {result, dialog.m_modified};
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(Interchanger, SingleLoopShowsOneEffectivenessAndTheInletCheckSwapsTheBoxes) {
  App().m_cycleType = CycleType::singleEvaporator;
  const Outcome outcome = Run([](Dlg& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "Interchanger");
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kEffectivenessLabel), "Interchanger");
    EXPECT_FALSE(IsShown(dialog, Dlg::kEffectivenessFF));
    EXPECT_FALSE(IsShown(dialog, Dlg::kEffectivenessFFLabel));
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kShellTempLabel), "Compressor shell inlet temp (F)");
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kEffectiveness), "0.9");
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kShellTemp), "77.0");
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kEffectiveness)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(Dlg::kShellTemp)->IsWindowEnabled());
    SaveScreenshot(dialog, "interchanger-single-loop");

    dialog.PressButton(Dlg::kSpecifyInlet);
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kShellTemp)->IsWindowEnabled());
    EXPECT_FALSE(dialog.GetDlgItem(Dlg::kEffectiveness)->IsWindowEnabled());
    dialog.PressButton(Dlg::kSpecifyInlet);
    EXPECT_FALSE(dialog.GetDlgItem(Dlg::kShellTemp)->IsWindowEnabled());
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kEffectiveness)->IsWindowEnabled());
    dialog.PressButton(IDOK);
  });
  EXPECT_EQ(outcome.result, IDOK);
  EXPECT_EQ(outcome.modified, 0) << "checked and cleared again is no change";
}

// OK refuses what the check before a run would refuse, in a box the run reads, and stays open.
TEST_F(Interchanger, OkRefusesAValueOutsideItsRange) {
  const struct {
    int cycleType;
    bool specifyInlet;
    int control;
    const char* typed;
    const char* refusal;  // empty: OK closes
  } cases[] = {
      {CycleType::singleEvaporator, true, Dlg::kShellTemp, "110.5",
       "   The temperature of the refrigerant entering the compressor must be between 40 F and "
       "110 F.    "},
      {CycleType::singleEvaporator, true, Dlg::kShellTemp, "40", ""},
      {CycleType::singleEvaporator, false, Dlg::kEffectiveness, "1.01",
       "   The interchanger effectiveness must be between 0 and 1.    "},
      {CycleType::dualLoop, false, Dlg::kEffectivenessFF, "1.5",
       "   The upper section interchanger effectiveness must be between 0 and 1.    "},
      // A box the run does not read is not judged.
      {CycleType::singleEvaporator, true, Dlg::kEffectiveness, "1.5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    OnFileNew(App(), true);
    App().m_cycleType = c.cycleType;
    App().m_ihxSpecifyInlet = c.specifyInlet;
    prompts.m_messages.clear();
    bool stayedOpen = false;
    Run([&](Dlg& dialog) {
      dialog.SetDlgItemText(c.control, c.typed);
      dialog.PressButton(IDOK);
      stayedOpen = !dialog.HasEnded();
      if (stayedOpen) dialog.PressButton(IDCANCEL);
    });
    EXPECT_EQ(stayedOpen, *c.refusal != 0);
    if (*c.refusal) {
      ASSERT_EQ(prompts.m_messages.size(), 1u);
      EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
    }
  }
}

TEST_F(Interchanger, DualLoopLabelsBothLoopsAndOkStoresAllFourAsTyped) {
  App().m_cycleType = CycleType::dualLoop;
  const Outcome outcome = Run([](Dlg& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "Interchangers for Dual Loop Cycle");
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kEffectivenessLabel), "Lower section");
    EXPECT_EQ(dialog.GetDlgItemText(Dlg::kEffectivenessFFLabel), "Upper section");
    EXPECT_TRUE(IsShown(dialog, Dlg::kEffectivenessFF));
    EXPECT_TRUE(dialog.GetDlgItem(Dlg::kEffectivenessFF)->IsWindowEnabled());
    SaveScreenshot(dialog, "interchanger-dual-loop");
    TypeInto(dialog, Dlg::kEffectiveness, "0.90");
    TypeInto(dialog, Dlg::kEffectivenessFF, "1.5");  // no range check: the caption is the hint
    dialog.PressButton(Dlg::kSpecifyInlet);
    EXPECT_FALSE(dialog.GetDlgItem(Dlg::kEffectivenessFF)->IsWindowEnabled());
    TypeInto(dialog, Dlg::kShellTemp, "65");
    dialog.PressButton(IDOK);
  });
  EXPECT_EQ(outcome.result, IDOK);
  EXPECT_EQ(outcome.modified, 1) << "0.90 is another text than 0.9";
  EXPECT_EQ(App().m_ihxEffectiveness, "0.90");
  EXPECT_EQ(App().m_ihxEffectivenessFF, "1.5") << "stored though its box is disabled";
  EXPECT_EQ(App().m_ihxSpecifyInlet, 1);
  EXPECT_EQ(App().m_ihxShellInletTemp, "65");
}

TEST_F(Interchanger, CancelWritesNothingAndF4OpensTheCalculatorOnly) {
  App().m_cycleType = CycleType::dualLoop;
  const Outcome outcome = Run([this](Dlg& dialog) {
    TypeInto(dialog, Dlg::kEffectiveness, "0.5");
    dialog.PressButton(Dlg::kSpecifyInlet);
    PressKey(dialog, Dlg::kEffectiveness, Qt::Key_F4);
    ProcessPostedMessages();
    EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
    dialog.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_ihxEffectiveness, "0.9");
  EXPECT_EQ(App().m_ihxSpecifyInlet, 0);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 0) << "the calculator stays open";
}

// The view's Interchanger command opens the dialog and marks the section on OK.
class InterchangerCommandTest : public ProgramFixture {};

TEST_F(InterchangerCommandTest, OkMarksTheSectionReviewed) {
  Start();
  View().SetSectionSheet(11, InterchangerCommand(&View()));
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  View().m_bCycleChecked[0] = 1;
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    EXPECT_EQ(App().m_nHelpContext, Dlg::kHelpTopic);
    TypeInto(dialog, Dlg::kEffectiveness, "0.8");
    dialog.PressButton(IDOK);
  });
  Frame().SendMessage(WM_COMMAND, ID_INTERCHANGER);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_ihxEffectiveness, "0.8");
  EXPECT_EQ(View().m_bCycleChecked[4], 1);
  EXPECT_EQ(View().m_bInputsChanged, 1);
}

}  // namespace
