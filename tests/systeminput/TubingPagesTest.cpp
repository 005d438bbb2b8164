// The chest freezer's cold-wall page on the bottle-cooler sheet under a two-evaporator cycle,
// and the freezer-box page, which no sheet holds, on a sheet of its own.
#include <gtest/gtest.h>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"
#include "systeminput/EvaporatorSheets.h"
#include "systeminput/TubingPages.h"
#include "wizard/WizardMessages.h"

namespace {

class IceBoxSheet : public CWizardSheet {
 public:
  IceBoxSheet(const std::string& caption, CWnd* parent, int selectPage)
      : CWizardSheet(caption, parent, selectPage, {}, {{&CAnalysisApp::m_iceBoxLeftDistance}}) {
    AddPage(&m_iceBox);
  }
  CIceBox m_iceBox;
};

using TubingPages = SheetFixture;

TEST_F(TubingPages, ChestFreezerEndsTheBottleCoolerSheetUnderTwoEvaporators) {
  App().m_cycleType = 2;  // no cycle type now: an old two-evaporator file
  const WizardOutcome outcome = Run<CChest>([](auto& sheet) {
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    CChestFreezer& page = sheet.m_chestFreezer;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(3), "") << "the page gets no title";
    SaveScreenshot(sheet, "evaporator-chest-freezer");
    TypeInto(page, 1083, "10");
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_plainFin);
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled()) << "the fin page keeps its Back";
    EXPECT_EQ(App().m_chestColdWallSideTubes, 10);
    PressAndSettle(sheet, ID_WIZNEXT);
    TypeInto(page, 1087, "33.5");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_chestColdWallBottomWidth, "33.5");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 0) << "no F4 on this page";
}

TEST_F(TubingPages, FreezerBoxGapsFollowTheirSurfacesAndFinishMarksTheBox) {
  App().m_iceBoxOption = 0;
  App().m_iceBoxLeftSide = 1;
  App().m_iceBoxTop = 0;
  const WizardOutcome outcome = Run<IceBoxSheet>([](IceBoxSheet& sheet) {
    CIceBox& page = sheet.m_iceBox;
    EXPECT_FALSE(page.GetDlgItem(1672)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1673)->IsWindowEnabled());
    SaveScreenshot(sheet, "freezer-box");
    page.PressButton(1676);  // left side no longer present: its gap rests, its text stays
    EXPECT_FALSE(page.GetDlgItem(1673)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1674)->IsWindowEnabled());
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_iceBoxLeftSide, 0);
  EXPECT_EQ(App().m_iceBoxLeftDistance, "1.5");
  EXPECT_EQ(App().m_iceBoxOption, 1);
}

}  // namespace
