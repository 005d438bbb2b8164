// The main view's Cycle Parameters and Evaporator commands with the real dialog and sheets:
// the evaporator asks for the cycle parameters first, the accepted dialog marks its section,
// and a too small exit superheat is reported after the sheet.
#include <QTest>

#include "SheetDriver.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/CycleDataCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "systeminput/CondenserSheet.h"
#include "systeminput/CycleParamsDlg.h"
#include "systeminput/EvaporatorSheets.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// These tests send menu commands to the real main frame and answer the dialogs that open with
// queued scripts, then look at the messages, the view's flags and the App. Each test starts the
// program, registers the commands with the view and queues its scripts before sending the command,
// because the dialogs run modally inside it. Scripts are used up in the order the dialogs open, so
// an unused script or an extra dialog shows that the command took another path.
class CycleDataCommands : public ProgramFixture {
 protected:
  void Register() {
    View().SetSectionSheet(7, CycleParametersCommand(&View()));
    View().SetSectionSheet(8, EvaporatorCommand(&View()));
    View().SetSectionSheet(9, CondenserCommand(&View()));
  }
  void Script(const std::function<void(CDialog&)>& script) {
    // The wrapper handles posted messages right after the script, while the dialog object still
    // exists.
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dialog);
      ProcessPostedMessages();
    });
  }
};

TEST_F(CycleDataCommands, EvaporatorAsksForTheCycleParametersFirst) {
  Start();
  Register();
  App().m_nCabinetType = CabinetType::bottleCooler;
  App().m_refrigIndex = 0;
  // 0.5 lies below the 1.0 F minimum, which triggers the last message even though the sheet is
  // cancelled.
  App().m_chestSuperheat = "0.5";
  Script([](CDialog& dialog) {
    // The cast to a reference throws if another dialog opens first, so it also checks the order.
    auto& params = dynamic_cast<CCycleParamsDlg&>(dialog);
    ChooseEntry(params, CCycleParamsDlg::kRefrigList, 3);
    params.PressButton(IDOK);
  });
  Script([](CDialog& dialog) {
    auto& sheet = dynamic_cast<CChest&>(dialog);
    EXPECT_EQ(sheet.GetWindowText(), "Evaporator");
    EXPECT_EQ(App().m_nHelpContext, 310);
    sheet.PressButton(IDCANCEL);
  });
  Frame().SendMessage(WM_COMMAND, ID_EVAPORATOR);
  ProcessPostedMessages();

  // Only the first and last messages are pinned. Others may come between them.
  ASSERT_GE(m_prompts.m_messages.size(), 2u);
  EXPECT_EQ(m_prompts.m_messages.front().text,
            "   The cycle parameters need to be reviewed first ...  ");
  EXPECT_EQ(m_prompts.m_messages.back().text,
            "   The minimum superheat is 1.0 F.  Please correct value.  ");
  EXPECT_EQ(App().m_refrigIndex, 3);
  EXPECT_EQ(App().m_refrigCategory, RefrigeratorCategory::bottleCooler);
  EXPECT_EQ(View().m_bCycleChecked[0], 1);
  EXPECT_EQ(View().m_bCycleChecked[1], 0) << "a cancelled sheet confirms nothing";
  EXPECT_EQ(View().m_bInputsChanged, 1) << "a new refrigerant";
  EXPECT_EQ(App().m_bSectionReviewed[6], 1);
  EXPECT_EQ(Frame().GetWindowText(), "VEMO Cycle Data: Horizontal Bottle Cooler, Single Loop Cycle");
  EXPECT_EQ(App().m_nHelpContext, 75);
}

TEST_F(CycleDataCommands, CancelledCycleParametersOpenNoEvaporator) {
  Start();
  Register();
  App().m_nCabinetType = CabinetType::overUnder;
  Script([](CDialog& dialog) { dialog.PressButton(IDCANCEL); });
  Frame().SendMessage(WM_COMMAND, ID_EVAPORATOR);
  ProcessPostedMessages();
  EXPECT_TRUE(m_prompts.m_modalScripts.empty());
  // One recorded template means that only the cycle parameters were opened.
  EXPECT_EQ(m_prompts.m_modalTemplates.size(), 1u) << "the evaporator sheet stays shut";
  EXPECT_EQ(View().m_bCycleChecked[0], 0);
  EXPECT_EQ(App().m_refrigCategory, RefrigeratorCategory::dualLoop)
      << "written when the dialog opened";
}

TEST_F(CycleDataCommands, CondenserOpensTheCondenserSheet) {
  Start();
  Register();
  // With the cycle parameters already confirmed, the first dialog to open must be the condenser
  // sheet itself.
  View().m_bCycleChecked[0] = 1;
  App().m_cycleType = CycleType::singleEvaporator;
  Script([](CDialog& dialog) {
    auto& sheet = dynamic_cast<CCondenser&>(dialog);
    EXPECT_EQ(sheet.GetWindowText(), "Condenser");
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_condDef);
    EXPECT_EQ(App().m_nHelpContext, 390);
    sheet.PressButton(IDCANCEL);
  });
  Frame().SendMessage(WM_COMMAND, ID_CONDENSER);
  ProcessPostedMessages();
  EXPECT_TRUE(m_prompts.m_modalScripts.empty()) << "the sheet was opened";
}

}  // namespace
