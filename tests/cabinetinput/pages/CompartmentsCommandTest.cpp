// The main view's Compartments command with the real sheet: its title, the section's mark, and
// the results that a changed wall makes stale.
#include "SheetDriver.h"
#include "cabinetinput/pages/Compartments.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/CompartmentsCommand.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// Sends the Compartments command to the frame and checks what the view and the application hold
// once the sheet has closed. StartWithResults prepares a worktop with valid results, and
// RunCommand queues a script before it sends the command, because the sheet is modal and the
// script runs inside that call. The tests end the sheet in different ways: Finish marks the
// section with or without a change, a changed wall also withdraws the results, and Cancel leaves
// mark and results alone.
class CompartmentsCommandTest : public ProgramFixture {
 protected:
  // A worktop whose Cabinet Design is confirmed and whose last run's results are shown.
  void StartWithResults() {
    Start();
    App().m_nCabinetType = CabinetType::worktop;
    // As the view leaves it after Cabinet Design of a worktop.
    App().m_compartmentInCabinet = 1;
    // Index 0 is the Cabinet Design mark; the tests look for the Compartments mark at index 1.
    View().m_bCabinetChecked[0] = 1;
    View().m_bResultsValid = 1;
    View().SetSectionSheet(2, CompartmentsCommand(&View()));
  }

  void RunCommand(const std::function<void(CCompartments&)>& script) {
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CCompartments&>(dialog));
      ProcessPostedMessages();
    });
    Frame().SendMessage(WM_COMMAND, ID_COMPARTMENTS);
    ProcessPostedMessages();
  }

  static void Press(CCompartments& sheet, UINT id) {
    sheet.PressButton(static_cast<int>(id));
    ProcessPostedMessages();
  }
};

TEST_F(CompartmentsCommandTest, ChangedWallMarksTheSectionAndWithdrawsTheResults) {
  StartWithResults();
  RunCommand([this](CCompartments& sheet) {
    EXPECT_EQ(sheet.GetParent(), &View());
    EXPECT_EQ(sheet.GetWindowText(), "Cabinet Compartments: Worktop / Undercounter");
    EXPECT_EQ(App().m_nHelpContext, 140);
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_cabinetWalls, 1470, "2");
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_cabSideThickness, "2");
  EXPECT_EQ(View().m_bCabinetChecked[1], 1);
  EXPECT_EQ(App().m_bSectionReviewed[1], 1);
  EXPECT_EQ(View().m_bInputsChanged, 1);
  EXPECT_EQ(View().m_bResultsValid, 0);
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(CompartmentsCommandTest, UnchangedFinishMarksTheSectionAndKeepsTheResults) {
  StartWithResults();
  RunCommand([](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(View().m_bCabinetChecked[1], 1);
  EXPECT_EQ(View().m_bInputsChanged, 0);
  EXPECT_EQ(View().m_bResultsValid, 1);
}

TEST_F(CompartmentsCommandTest, CancelLeavesTheSectionUnmarked) {
  StartWithResults();
  RunCommand([](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_cabinetWalls, 1470, "2");
    // Back stores the typed "2" in the application, so the Cancel that follows has to put "4.76"
    // back and not just drop the page's text.
    Press(sheet, ID_WIZBACK);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(App().m_cabSideThickness, "4.76");
  EXPECT_EQ(View().m_bCabinetChecked[1], 0);
  EXPECT_EQ(View().m_bInputsChanged, 0);
  EXPECT_EQ(View().m_bResultsValid, 1);
}

}  // namespace
