// The main view's Doors command with the real sheet: its title, and the section marks after
// Finish and after Cancel.
#include "SheetDriver.h"
#include "cabinetinput/pages/Doors.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/DoorsCommand.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// Sends the Doors command through the main window with the real sheet and checks the title, the
// help context and the section marks held by View() and App(). StartWithCabinet has to run first,
// since it starts the program and sets every mark to 1. RunCommand then queues the script and
// sends the command. Index 2 of the marks belongs to the doors and index 5 to the anti-sweat heat,
// which Finish clears and Cancel leaves alone.
class DoorsCommandTest : public ProgramFixture {
 protected:
  void RunCommand(const std::function<void(CDoors&)>& script) {
    View().SetSectionSheet(3, DoorsCommand(&View()));
    // Queued first, because SendMessage returns only after the command has been handled.
    m_prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CDoors&>(dialog));
      ProcessPostedMessages();
    });
    Frame().SendMessage(WM_COMMAND, ID_DOORS);
    ProcessPostedMessages();
  }

  void StartWithCabinet(int type, int sections) {
    Start();
    App().m_nCabinetType = type;
    App().m_doorSections = sections;
    // With all marks at 1, a 0 found later was put there by the command or by the test itself.
    View().m_bCabinetChecked.fill(1);
    App().m_bSectionReviewed.fill(1);
  }
};

TEST_F(DoorsCommandTest, FinishMarksTheDoorsAndCallsForTheAntiSweatHeatAgain) {
  StartWithCabinet(CabinetType::uprightCoilHousing, 2);
  RunCommand([this](CDoors& sheet) {
    EXPECT_EQ(sheet.GetParent(), &View());
    EXPECT_EQ(sheet.GetWindowText(), "Doors: Upright with Coil Housing - Two Door Sections");
    EXPECT_EQ(App().m_nHelpContext, 170);
    TypeInto(sheet.m_doorGroup, 1921, "66.0");
    // With two door sections another page lies between the first and the heat-leak page, hence two
    // presses.
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorFlange);
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_frontDoorHeight, "66.0");
  EXPECT_EQ(View().m_bCabinetChecked[2], 1);
  // This mark started at 1, so the 0 shows that finishing the doors makes the anti-sweat section
  // due again.
  EXPECT_EQ(View().m_bCabinetChecked[5], 0);
  EXPECT_EQ(App().m_bSectionReviewed[2], 1);
  EXPECT_EQ(App().m_bSectionReviewed[5], 0);
  EXPECT_EQ(View().m_bInputsChanged, 1);
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(DoorsCommandTest, TitlesOfTheSpecialCabinetsAndCancelChangesNothing) {
  struct Case {
    int type;
    int sections;
    const char* title;
  };
  for (const Case c :
       {Case{CabinetType::bottleCooler, 3, "Doors: Horizontal Bottle Cooler - Three Sliding Doors"},
        Case{CabinetType::milkCooler, 1, "Doors: Milk Cooler"},
        Case{CabinetType::overUnder, 1, "Doors: Over / Under Dual-Temp Model: Lower Section"}}) {
    StartWithCabinet(c.type, c.sections);
    // Cleared after the start so that a Cancel which wrongly marked the doors would show as a 1.
    View().m_bCabinetChecked[2] = 0;
    App().m_bSectionReviewed[2] = 0;
    RunCommand([&c](CDoors& sheet) {
      EXPECT_EQ(sheet.GetWindowText(), c.title);
      sheet.PressButton(IDCANCEL);
    });
    EXPECT_EQ(View().m_bCabinetChecked[2], 0) << c.type;
    EXPECT_EQ(View().m_bCabinetChecked[5], 1) << c.type;
    EXPECT_EQ(App().m_bSectionReviewed[5], 1) << c.type;
    // Drops this pass's program before StartWithCabinet starts the next.
    m_program.reset();
  }
}

}  // namespace
