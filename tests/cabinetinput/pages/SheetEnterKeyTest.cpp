// Enter in a field of a section's sheet presses the button the sheet shows of Next and Finish,
// so a section is gone through and finished from the keyboard.
#include <gtest/gtest.h>

#include "CompartmentsFixture.h"
#include "OnePageSheetRun.h"
#include "SheetDriver.h"
#include "core/CabinetTypes.h"

namespace {

using A = CAnalysisApp;

TEST_F(CompartmentsFixture, EnterInAFieldPressesNextThenFinishOnTheLastPage) {
  const WizardOutcome outcome = Run(CabinetType::worktop, [](CCompartments& sheet) {
    sheet.Widget()->show();
    TypeInto(sheet.m_cabinets, 1459, "4.5");
    // Return and, on the next page, Enter from the keypad are distinct Qt keys, so the two presses
    // between them cover both.
    PressKey(sheet.m_cabinets, 1459, Qt::Key_Return);
    // Whatever the key press posted has to be handled before the active page is read, or the check
    // could still see the first page.
    ProcessPostedMessages();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_cabinetWalls) << "Enter pressed Next";
    SaveScreenshot(sheet, "compartments-walls-after-enter");
    TypeInto(sheet.m_cabinetWalls, 1466, "3.5");
    // No drain of the messages is needed after this key, since nothing more is checked while the
    // sheet is open.
    PressKey(sheet.m_cabinetWalls, 1466, Qt::Key_Enter);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH)) << "Enter pressed Finish";
  // One value from each page: the height was left behind by Next and the thickness by Finish, so
  // both ways off a page must store the edit that still had the focus.
  ExpectStored({Typed{1459, "4.5", &A::m_compartmentHeight},
                Typed{1466, "3.5", &A::m_cabTopThickness}});
}

TEST(SheetEnterKey, EnterInAFieldFinishesAOnePageSheet) {
  // This test has no fixture, so it resets the shared model itself before it picks the type and
  // title.
  OnFileNew(App(), true);
  App().m_nCabinetType = CabinetType::worktop;
  App().m_sheetTitle = "Compartment Temperatures: test";
  ScriptedPrompts prompts;
  WizardTestWindows windows;
  const WizardOutcome outcome = RunOnePageSheet<CTemperatures>(
      prompts, windows, RunTemperatures, [](CTemperatures& sheet) {
        sheet.Widget()->show();
        TypeInto(sheet.m_page, 1376, "95");
        PressKey(sheet.m_page, 1376, Qt::Key_Return);
      });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  // The model holds the entry as text, so the comparison is with the typed characters.
  EXPECT_EQ(App().m_tempRoomAir, "95");
}

}  // namespace
