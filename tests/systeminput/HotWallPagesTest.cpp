// The hot-wall condenser pages of the lower section: the side walls with the count of other
// walls stepped by its arrows, the additional walls that count asks for, and Cancel.
#include <gtest/gtest.h>

#include <string>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "systeminput/CondenserSheet.h"
#include "wizard/WizardMessages.h"

namespace {

class HotWallPages : public SheetFixture {
 protected:
  void SetUp() override {
    SheetFixture::SetUp();
    App().m_cycleType = CycleType::dualLoop;
    App().m_refrigCategory = RefrigeratorCategory::dualLoop;
  }
  // The design page offers no hot wall; its Next would lead to the side walls as here, showing
  // Finish on them while no other wall is stored, and move on.
  static void OpenSideWalls(CCondenser& sheet) {
    sheet.SendMessage(App().m_hotWallOtherCount == 0 ? WM_SHEET_SHOW_FINISH : WM_SHEET_SHOW_NEXT);
    sheet.SendMessage(WM_SHEET_ADD_PAGE, 9);
    sheet.SendMessage(WM_SHEET_ENABLE_BACK);
    sheet.SetActivePage(sheet.GetPageCount() - 1);
    ProcessPostedMessages();
  }
  static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
  static int Count(CCondenser& sheet) {
    return std::stoi(sheet.m_hotWall.GetDlgItemText(CHotWall::kCountEdit));
  }
};

constexpr int kTopWallEdits[] = {1248, 1249, 1250, 1251};

TEST_F(HotWallPages, CountStepsWithinItsRangeAndItsWallsAreStored) {
  App().m_bEnglishUnits = 1;
  App().m_hotWallOtherCount = 1;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    OpenSideWalls(sheet);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_hotWall);
    EXPECT_EQ(App().m_nHelpContext, 410);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    // The walls are entered in SI whatever the units.
    EXPECT_EQ(sheet.m_hotWall.GetDlgItemText(CHotWall::kCountLabel),
              "Number of other hotwalls (0-2)");
    EXPECT_EQ(sheet.m_hotWall.PictureShown(), 173);
    CSpinButtonCtrl& arrows = sheet.m_hotWall.CountSpinner();
    struct Step {
      bool up;
      int count;
      int button;
    };
    const Step steps[] = {{false, 0, ID_WIZFINISH}, {false, 0, ID_WIZFINISH},
                          {true, 1, ID_WIZNEXT},    {true, 2, ID_WIZNEXT},
                          {true, 2, ID_WIZNEXT}};
    for (const Step& s : steps) {
      s.up ? arrows.ClickUp() : arrows.ClickDown();
      EXPECT_EQ(Count(sheet), s.count);
      EXPECT_TRUE(IsShown(sheet, s.button)) << s.count;
    }
    SaveScreenshot(sheet, "condenser-hot-wall");
    TypeInto(sheet.m_hotWall, 1236, "2.1");
    TypeInto(sheet.m_hotWall, 1238, "30");
    TypeInto(sheet.m_hotWall, 1243, "16.2");
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_otherWalls);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    for (const int id : kTopWallEdits) EXPECT_TRUE(Enabled(sheet.m_otherWalls, id)) << id;
    TypeInto(sheet.m_otherWalls, 1244, "0.8");
    TypeInto(sheet.m_otherWalls, 1250, "12");
    PressAndSettle(sheet, ID_WIZBACK);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_hotWall);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    EXPECT_EQ(sheet.GetPageCount(), 2);
    sheet.m_hotWall.CountSpinner().ClickDown();
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_otherWalls);
    // One other wall is the back wall alone; the top wall keeps what was stored.
    for (const int id : kTopWallEdits) EXPECT_FALSE(Enabled(sheet.m_otherWalls, id)) << id;
    EXPECT_EQ(sheet.m_otherWalls.GetDlgItemText(1250), "12");
    SaveScreenshot(sheet, "condenser-other-walls");
    TypeInto(sheet.m_otherWalls, 1247, "4.5");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_hotWallOtherCount, 1);
  EXPECT_EQ(app.m_hotWallArea, "2.1");
  EXPECT_EQ(app.m_hotWallLegs, 30);
  EXPECT_EQ(app.m_hotWallConductivity, "16.2");
  EXPECT_EQ(app.m_otherWallArea1, "0.8");
  EXPECT_EQ(app.m_otherWallTubingLength1, "4.5");
  EXPECT_EQ(app.m_otherWallLegs2, 12);
  // These pages never open the conversion calculator, so they close none.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 0);
}

// A chest freezer is one wall: no count to step. Back returns to the design page, and Cancel
// gives back what the walls held.
TEST_F(HotWallPages, ChestFreezerHasNoCountAndCancelGivesTheWallsBack) {
  App().m_refrigCategory = RefrigeratorCategory::bottleCooler;
  App().m_hotWallOtherCount = 0;
  const std::string area = App().m_hotWallArea;
  const int legs = App().m_hotWallLegs;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    OpenSideWalls(sheet);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_hotWall);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    for (const int id : {CHotWall::kCountLabel, CHotWall::kCountEdit}) {
      EXPECT_FALSE(sheet.m_hotWall.GetDlgItem(id)->IsWindowVisible()) << id;
    }
    EXPECT_FALSE(sheet.m_hotWall.CountSpinner().IsWindowVisible());
    sheet.m_hotWall.CountSpinner().ClickUp();
    EXPECT_EQ(Count(sheet), 0);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    TypeInto(sheet.m_hotWall, 1236, "3.3");
    PressAndSettle(sheet, ID_WIZBACK);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_condDual);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_EQ(App().m_hotWallArea, "3.3");
    OpenSideWalls(sheet);
    EXPECT_EQ(sheet.m_hotWall.GetDlgItemText(1236), "3.3");
    TypeInto(sheet.m_hotWall, 1238, "");
    PressAndSettle(sheet, ID_WIZFINISH);
    // A count that is no whole number keeps the page open.
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_hotWall);
    TypeInto(sheet.m_hotWall, 1238, "41");
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_hotWallArea, area);
  EXPECT_EQ(App().m_hotWallLegs, legs);
}

}  // namespace
