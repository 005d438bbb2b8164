// The view's Temperatures, Accessories and Anti-sweat commands with their real sheets: each
// opens its sheet under the title the view prepared; Finish with a change marks the section and
// the inputs, Cancel marks nothing.
#include <QTest>

#include "SheetDriver.h"
#include "cabinetinput/pages/OnePageSheets.h"
#include "core/CabinetTypes.h"
#include "mainwindow/commands/CabinetHeatCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

class CabinetHeatCommand : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    Start();
    App().m_nCabinetType = CabinetType::overUnder;
    // Sections 4 to 6 start unmarked, so a mark found later comes from Finish. The array is
    // 0-based: section 4 is element 3.
    View().m_bCabinetChecked.fill(0);
    View().m_bCabinetChecked[0] = 1;
    View().SetSectionSheet(4, TemperaturesCommand(&View()));
    View().SetSectionSheet(5, AccessoriesCommand(&View()));
    View().SetSectionSheet(6, AntiSweatCommand(&View()));
  }
};

TEST_F(CabinetHeatCommand, EachCommandOpensItsSheetAndMarksItsSectionOnFinish) {
  struct Case {
    UINT command;
    int section;
    const char* title;
    int editId;
    std::string CAnalysisApp::*field;
    const char* typed;
  };
  for (const Case& c :
       {Case{ID_TEMPERATURES, 4, "Compartment Temperatures: ", 1376, &CAnalysisApp::m_tempRoomAir,
             "72.5"},
        Case{ID_ACCESSORIES, 5, "Accessories: ", 1424, &CAnalysisApp::m_accessoryOutside2, "7.25"},
        Case{ID_ANTI_SWEAT, 6, "Anti-Sweat Heat: ", 1398, &CAnalysisApp::m_antiSweatLowerCycleRate,
             "7.25"}}) {
    // Cancel runs before Finish: the field must still differ from the typed text after Cancel,
    // which could not be shown once Finish had stored it.
    for (const bool finish : {false, true}) {
      // Finish in the case before sets this flag, so each pass clears it.
      View().m_bInputsChanged = 0;
      App().m_antiSweatUseSource2 = 1;
      // The script is queued before the command is sent, because the modal sheet opens and closes
      // inside SendMessage; its captured references therefore stay valid.
      m_prompts.m_modalScripts.push_back([&](CDialog& dialog) {
        auto& sheet = dynamic_cast<CWizardSheet&>(dialog);
        // Searching backwards from position 0 returns 0 just when the caption starts with the
        // title, so text after it does not matter.
        EXPECT_EQ(sheet.GetWindowText().rfind(c.title, 0), 0u) << sheet.GetWindowText();
        EXPECT_EQ(sheet.GetParent(), &View());
        auto* page = dynamic_cast<CDialog*>(sheet.GetActivePage());
        TypeInto(*page, c.editId, c.typed);
        sheet.PressButton(finish ? ID_WIZFINISH : IDCANCEL);
        ProcessPostedMessages();
      });
      Frame().SendMessage(WM_COMMAND, c.command);
      ProcessPostedMessages();
      const auto index = static_cast<std::size_t>(c.section - 1);
      EXPECT_EQ(View().m_bCabinetChecked[index], finish ? 1 : 0) << c.section;
      EXPECT_EQ(View().m_bInputsChanged, finish ? 1 : 0) << c.section;
      // Compares two truths: the field holds the typed text exactly when finish is true.
      EXPECT_EQ(App().*c.field == c.typed, finish) << c.section;
      EXPECT_EQ(App().m_nHelpContext, 70);
    }
  }
}

}  // namespace
