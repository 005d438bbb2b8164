// The main view's Cabinet Design command with the real sheet: a new cabinet type starts a new
// model state, a cancelled sheet changes nothing.
#include <QTest>

#include "SheetDriver.h"
#include "cabinetinput/pages/Cabinet.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/CabinetDesignCommand.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// Runs the Cabinet Design command from the main frame down to the model and the view. RunCommand
// ties the command to section 1 of the view, queues a script for the sheet and sends the menu
// command; the script acts while the sheet is open. A test must call Start before it uses the view
// or frame, and sets the old state between Start and RunCommand so that a reset, or its absence,
// can be seen.
class CabinetDesignCommandTest : public ProgramFixture {
 protected:
  void RunCommand(const std::function<void(CCabinet&)>& script) {
    View().SetSectionSheet(1, CabinetDesignCommand(&View()));
    // The script has to be queued before the command is sent, because the sheet opens and closes
    // within SendMessage. The reference cast throws if some other dialog takes the script.
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CCabinet&>(dialog));
      ProcessPostedMessages();
    });
    Frame().SendMessage(WM_COMMAND, ID_CABINET_DESIGN);
    ProcessPostedMessages();
  }
};

TEST_F(CabinetDesignCommandTest, NewTypeStartsANewModelState) {
  Start();
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorSections = 1;
  App().m_cycleType = CycleType::dualLoop;
  // All marks start at 1 and the cycle at dualLoop, so each value expected below must have been
  // written by the command.
  View().m_bCycleChecked.fill(1);
  View().m_bCabinetChecked.fill(1);
  RunCommand([this](CCabinet& sheet) {
    EXPECT_EQ(sheet.GetParent(), &View());
    ClickAt(sheet.m_shell, 150, 120);  // horizontal bottle cooler
    TypeInto(sheet.m_shell, 1370, "2");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_nCabinetType, CabinetType::bottleCooler);
  EXPECT_EQ(App().m_doorSections, 2);
  EXPECT_EQ(App().m_doorFlagB2, 0) << "sliding doors have no mullion";
  EXPECT_EQ(App().m_bNewRun, 1);
  EXPECT_EQ(App().m_cycleType, CycleType::singleEvaporator);
  EXPECT_EQ(View().m_nCabinetPicture, 8);
  EXPECT_EQ(View().m_bInputsChanged, 1);
  // Only the first cabinet mark is set again, for the section just filled in; the other five and
  // all cycle marks are cleared.
  EXPECT_EQ(View().m_bCabinetChecked, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(View().m_bCycleChecked, (std::array<int, 5>{}));
  EXPECT_EQ(Frame().GetWindowText(), "VEMO Cabinet Data: Horizontal Bottle Cooler");
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(CabinetDesignCommandTest, MoreSectionsAloneStartANewModelStateButChangeNothingSaved) {
  Start();
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorSections = 1;
  App().m_doorFlagB2 = 0;
  App().m_cycleType = CycleType::dualLoop;
  RunCommand([](CCabinet& sheet) {
    TypeInto(sheet.m_shell, 1370, "2");
    sheet.PressButton(ID_WIZFINISH);
  });
  // Going from 1 to 2 sections turns the mullion flag from 0 to 1. That is enough to reset the
  // cycle type although the cabinet type is the same.
  EXPECT_EQ(App().m_doorFlagB2, 1);
  EXPECT_EQ(App().m_cycleType, CycleType::singleEvaporator) << "the mullion flag changed";
  EXPECT_EQ(View().m_bInputsChanged, 0) << "the section count alone is no change of inputs";
}

TEST_F(CabinetDesignCommandTest, CancelledSheetLeavesTheModelAsItWas) {
  Start();
  App().m_nCabinetType = CabinetType::uprightInteriorCoil;
  App().m_cycleType = CycleType::dualLoop;
  RunCommand([](CCabinet& sheet) {
    ClickAt(sheet.m_shell, 230, 190);  // over / under
    TypeInto(sheet.m_shell, 1367, "99");
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(App().m_nCabinetType, CabinetType::uprightInteriorCoil);
  // The typed 99 is dropped and the height is still that of a new file; dualLoop shows that no new
  // model state was started.
  EXPECT_EQ(App().m_cabinetHeight, "62.25");
  EXPECT_EQ(App().m_cycleType, CycleType::dualLoop);
  EXPECT_EQ(View().m_nCabinetPicture, kCabinetChooser);
  EXPECT_EQ(View().m_bInputsChanged, 0);
}

}  // namespace
