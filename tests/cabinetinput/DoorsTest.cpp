// The Doors sheet driven as a user drives it, for the single-section types (1, 7), the bottle
// cooler (5), the milk cooler (8) and the over / under model (9): lists, columns, flags and
// counts, the page order on to the heat-leak paths page, Back, Cancel, the keys and the
// pictures.
#include "DoorsSheetFixture.h"
#include "cabinetinput/estimators/EstimatorMessages.h"
#include "cabinetinput/pages/CabinetPageIds.h"
#include "core/CabinetTypes.h"
#include "wizard/WizardMessages.h"

namespace {

TEST_F(DoorsSheet, Type1FullDoorsGoStraightToTheHeatLeaksAndBackNoneHidesTheBackColumn) {
  App().m_doorLayout1 = 0;
  App().m_doorLayoutBack1 = 0;
  App().m_doorFlagA3 = 1;
  const WizardOutcome outcome = Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    EXPECT_EQ(sheet.GetWindowText(), "Doors: test cabinet");
    EXPECT_EQ(App().m_nHelpContext, 170);
    EXPECT_FALSE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(Entries(page, 1944),
              (std::vector<std::string>{"Solid Full", "Solid Half", "Glass Full", "Glass Half"}));
    EXPECT_EQ(Entries(page, 1945), (std::vector<std::string>{"Solid Full", "Solid Half",
                                                             "Glass Full", "Glass Half", "None"}));
    EXPECT_EQ(page.GetDlgItemText(1691), "Average door height (in)");
    // One section of full doors: nothing follows but the heat-leak page.
    EXPECT_EQ(Offered(sheet), "Next");
    EXPECT_EQ(page.NextPageNumber(), kDoorFlangePage);
    // Solid doors: insulation, no glass pack; one section: no separation; no half doors.
    for (const int id : {1948, 1946, 1949, 1947}) EXPECT_TRUE(Enabled(page, id)) << id;
    for (const int id : {1950, 2063, 1951, 2064, 1902, 1953, 1971, 1972}) {
      EXPECT_FALSE(Enabled(page, id)) << id;
    }
    Choose(page, 1945, 4);
    for (const int id : {1952, 1977, 1953, 1972, 1947, 1949, 1951, 2064}) {
      EXPECT_FALSE(Shown(page, id)) << id;
    }
    EXPECT_EQ(App().m_doorFlagA3, 0);
    EXPECT_EQ(App().m_doorLayoutBack1, 0) << "the code reaches the model on leaving the page";
    TypeInto(page, 1921, "72.0");
    GoToHeatLeakPage(sheet);
    EXPECT_FALSE(Shown(sheet.m_doorFlange, 2072)) << "one column but for the over / under model";
    SaveScreenshot(sheet, "doors-heat-leak-paths");
    TypeInto(sheet.m_doorFlange, 1905, "2.5");
    TypeInto(sheet.m_doorFlange, 2075, "3.1");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_doorLayoutBack1, 4);
  EXPECT_EQ(app.m_frontDoorHeight, "72.0");
  EXPECT_EQ(app.m_backDoorHeight, "72.0") << "full doors both sides share the height";
  EXPECT_EQ(app.m_backDoorWidth, "23.00") << "the hidden column keeps its texts";
  EXPECT_EQ(app.m_nFullDoors, 1);
  EXPECT_EQ(app.m_nHalfDoors, 0);
  EXPECT_EQ(app.m_hasVerticalMullion, 0);
  EXPECT_EQ(app.m_openingsPerHour, "2.5") << "Finish on the heat-leak page stores it";
  EXPECT_EQ(app.m_gasketHeatLower, "3.1");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_FLANGE_ESTIMATOR), 1);
}

TEST_F(DoorsSheet, Type1HalfGlassDoorsGoOnToTheMullionsAndCountEveryLeaf) {
  App().m_doorSections = 2;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    EXPECT_EQ(Offered(sheet), "Next") << "two sections need mullions";
    Choose(page, 1944, 3);  // Glass Half
    Choose(page, 1945, 0);  // Solid Full
    EXPECT_EQ(App().m_doorFlagA1, 1);
    EXPECT_EQ(App().m_doorFlagA3, 0);
    EXPECT_EQ(App().m_doorFlagB1, 1);
    EXPECT_EQ(App().m_doorFlagB3, 0);
    for (const int id : {1950, 2063, 1971, 1902, 1953}) EXPECT_TRUE(Enabled(page, id)) << id;
    for (const int id : {1948, 1946, 1972}) EXPECT_FALSE(Enabled(page, id)) << id;
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);
    EXPECT_EQ(sheet.GetWindowText(), "Door Mullions");
    EXPECT_EQ(App().m_nHelpContext, 185);
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(Offered(sheet), "Next") << "the heat-leak page follows";
    for (const int id : {2019, 2021, 2020, 2023}) EXPECT_TRUE(Enabled(sheet.m_doorMullion, id));
    EXPECT_EQ(App().m_nHalfDoors, 4);
    EXPECT_EQ(App().m_nFullDoors, 2);
    EXPECT_EQ(App().m_hasVerticalMullion, 1);
    EXPECT_EQ(App().m_doorLayout1, 3);

    // Back to the first page: title and Back as when it opened.
    TypeInto(sheet.m_doorMullion, 2040, "5.5");
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &page);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_EQ(sheet.GetWindowText(), "Doors: test cabinet");
    EXPECT_FALSE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(App().m_mullionResistivity, "5.5") << "Back stores";

    // One section, solid full doors front and back: the mullion page no longer follows.
    App().m_doorSections = 1;
    Choose(page, 1944, 0);
    EXPECT_EQ(page.NextPageNumber(), kDoorFlangePage);
    Choose(page, 1945, 1);
    EXPECT_EQ(page.NextPageNumber(), kDoorMullionPage)
        << "half doors at the back need a horizontal mullion";
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);
    EXPECT_FALSE(Enabled(sheet.m_doorMullion, 2019)) << "one section, no vertical mullion";
    EXPECT_FALSE(Enabled(sheet.m_doorMullion, 2021));
    EXPECT_TRUE(Enabled(sheet.m_doorMullion, 2023));
    SaveScreenshot(sheet, "doors-mullions");
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_nFullDoors, 1);
  EXPECT_EQ(App().m_nHalfDoors, 2);
}

TEST_F(DoorsSheet, SynchronisationCopiesRowsAndHeightsOnlyBetweenLikeColumns) {
  App().m_bSyncFrontBackDoors = 1;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    // Both full: a back height typed goes to the front.
    TypeAndLeave(page, 1952, "48");
    EXPECT_EQ(page.GetDlgItemText(1921), "48");
    Choose(page, 1944, 1);  // front Solid Half
    TypeAndLeave(page, 1976, "30.5");
    EXPECT_EQ(page.GetDlgItemText(1977), "30.5");
    TypeAndLeave(page, 1921, "36");
    EXPECT_EQ(page.GetDlgItemText(1952), "48") << "half doors and full doors differ in height";
    EXPECT_EQ(App().m_doorFlagD1, 1);
    EXPECT_EQ(App().m_doorFlagD2, 0);
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_frontDoorHeight, "36");
  EXPECT_EQ(App().m_backDoorHeight, "48");

  App().m_bSyncFrontBackDoors = 0;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    TypeAndLeave(page, 1976, "20");
    EXPECT_EQ(page.GetDlgItemText(1977), "30.5");
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_doorFlagD1, 0) << "no height rule without synchronisation";
}

TEST_F(DoorsSheet, Type5SlidingDoorsAreSolidAndCountAsOneHalfDoor) {
  App().m_doorFlagA1 = App().m_doorFlagA2 = App().m_doorFlagA3 = App().m_doorFlagA4 = 1;
  App().m_doorLayout5 = 0;
  for (const int sliding : {1, 2}) {
    App().m_doorSections = sliding;
    Run(CabinetType::bottleCooler, [sliding](CDoors& sheet) {
      CBottle& page = sheet.m_bottle;
      EXPECT_EQ(sheet.GetActivePage(), &page);
      EXPECT_EQ(App().m_nHelpContext, 175);
      EXPECT_EQ(Enabled(page, 1902), sliding > 1);
      EXPECT_EQ(page.GetDlgItemText(1911), "Door thickness (in)");
      EXPECT_EQ(Offered(sheet), "Next");
      if (sliding == 2) SaveScreenshot(sheet, "doors-bottle-cooler");
      TypeInto(page, 1955, "2.5");
      TypeInto(page, 2100, "0.5");
      FinishOnHeatLeakPage(sheet);
    });
  }
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_bottleDoorThickness, "2.5");
  EXPECT_EQ(app.m_doorFrameFrontLip, "0.5");
  EXPECT_EQ(app.m_doorLayout5, 1);
  EXPECT_EQ(app.m_doorFlagA1 + app.m_doorFlagA2 + app.m_doorFlagA3 + app.m_doorFlagA4, 0);
  EXPECT_EQ(app.m_nHalfDoors, 1);
  EXPECT_EQ(app.m_nFullDoors, 0);
}

TEST_F(DoorsSheet, Type7PassesTheMullionsAndTheDoorOverTheCompressor) {
  App().m_doorLayout6 = 1;  // Glass Full
  Run(CabinetType::baseModel, [](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    EXPECT_EQ(Entries(page, 1944), (std::vector<std::string>{"Solid Full", "Glass Full"}));
    EXPECT_EQ(Entries(page, 1945), (std::vector<std::string>{"None"}));
    EXPECT_FALSE(Shown(page, 1952));
    EXPECT_TRUE(Enabled(page, 1902)) << "the base model's section separation";
    EXPECT_FALSE(Enabled(page, 1971));
    EXPECT_EQ(Offered(sheet), "Next");
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);
    EXPECT_TRUE(Enabled(sheet.m_doorMullion, 2019)) << "a vertical mullion beside the over door";
    EXPECT_EQ(Offered(sheet), "Next");
    sheet.PressButton(ID_WIZNEXT);

    COver& over = sheet.m_over;
    EXPECT_EQ(sheet.GetActivePage(), &over);
    EXPECT_EQ(sheet.GetWindowText(),
              "Base Model Door Over the Compressor Compartment (Drawer Treated as Door)");
    EXPECT_EQ(App().m_nHelpContext, 190);
    EXPECT_EQ(Offered(sheet), "Next");
    EXPECT_EQ(over.GetDlgItemText(2092), "Glass");
    EXPECT_EQ(over.GetDlgItemText(2097), "0.45");
    EXPECT_TRUE(Enabled(over, 2097));
    EXPECT_TRUE(Enabled(over, 2098));
    EXPECT_FALSE(Enabled(over, 2095));
    EXPECT_FALSE(Enabled(over, 2096));
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(over.GetDlgItem(2097)->Widget(), &in);
    EXPECT_TRUE(Focused(over, CDoorPage::kPicture)) << "shown, not typed into";
    SaveScreenshot(sheet, "doors-over-compressor");

    // Back drops what was typed since the last Next.
    TypeInto(over, 2093, "20");
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);
    EXPECT_EQ(sheet.GetWindowText(), "Door Mullions");
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.m_over.GetDlgItemText(2093), "12.75");
    TypeInto(sheet.m_over, 2093, "14");
    GoToHeatLeakPage(sheet);
    // Back from the heat-leak page returns to the over door; Back stays open.
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_over);
    EXPECT_EQ(sheet.GetWindowText(),
              "Base Model Door Over the Compressor Compartment (Drawer Treated as Door)");
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(Offered(sheet), "Next");
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_overDoorHeight, "14");
  EXPECT_EQ(App().m_doorLayout6, 1);
  EXPECT_EQ(App().m_nFullDoors, 1);
  EXPECT_EQ(App().m_doorFlagA1, 1);
}

TEST_F(DoorsSheet, Type8BackNoneMakesASingleServiceMilkCooler) {
  App().m_bSyncFrontBackDoors = 1;
  App().m_doorLayoutBack8 = 0;
  Run(CabinetType::milkCooler, [](CDoors& sheet) {
    CMilkDoors& page = sheet.m_milkDoors;
    EXPECT_EQ(sheet.GetActivePage(), &page);
    EXPECT_EQ(App().m_nHelpContext, 180);
    EXPECT_EQ(Entries(page, 1944), (std::vector<std::string>{"Solid Full"}));
    EXPECT_EQ(Entries(page, 1945), (std::vector<std::string>{"Solid Full", "None"}));
    EXPECT_EQ(page.GetDlgItemText(1691), "Height of door (in)");
    for (const int id : {1952, 1947, 1949}) EXPECT_TRUE(Shown(page, id));
    TypeAndLeave(page, 1946, "3.5");
    EXPECT_EQ(page.GetDlgItemText(1947), "3.5");
    SaveScreenshot(sheet, "doors-milk-cooler");
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_milkWallSide, 0);
  EXPECT_EQ(App().m_nFullDoors, 2);
  EXPECT_EQ(App().m_milkDoorThickness2, "3.5");
  EXPECT_EQ(App().m_milkDoorThickness, "3.5");

  Run(CabinetType::milkCooler, [](CDoors& sheet) {
    CMilkDoors& page = sheet.m_milkDoors;
    Choose(page, 1945, 1);
    for (const int id : {1952, 1947, 1949}) EXPECT_FALSE(Shown(page, id));
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_doorLayoutBack8, 1);
  EXPECT_EQ(App().m_milkWallSide, 1);
  EXPECT_EQ(App().m_nFullDoors, 1);
  EXPECT_EQ(App().m_nHalfDoors, 0);
}

TEST_F(DoorsSheet, Type9GoesThroughTheUpperSectionAndToMullionsOnlyForHalfDoors) {
  App().m_doorLayout9 = App().m_doorLayoutBack9 = 0;
  App().m_doorLayoutExtra1 = App().m_doorLayoutExtra2 = 0;
  App().m_hasHorizontalMullion = 1;
  Run(CabinetType::overUnder, [](CDoors& sheet) {
    EXPECT_EQ(App().m_hasHorizontalMullion, 0) << "cleared as the sheet opens";
    CDoorGroup& lower = sheet.m_doorGroup;
    EXPECT_EQ(Offered(sheet), "Next");
    Choose(lower, 1944, 3);  // Glass Half
    Choose(lower, 1945, 4);  // None
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(App().m_nDoorUnitsLower, 2);
    EXPECT_EQ(App().m_doorLayout9, 3);
    EXPECT_EQ(App().m_doorLayoutBack9, 4);

    CDualDoor& upper = sheet.m_dualDoor;
    EXPECT_EQ(sheet.GetActivePage(), &upper);
    EXPECT_EQ(sheet.GetWindowText(), "Doors: Over / Under Dual-Temp Model: Upper Section");
    EXPECT_EQ(Offered(sheet), "Next") << "the lower section's half doors need a mullion";
    EXPECT_EQ(upper.GetDlgItemText(2011), "30.0");
    SaveScreenshot(sheet, "doors-upper-section");
    Choose(upper, 1934, 1);  // Solid Half
    EXPECT_EQ(App().m_doorFlagC1, 1);
    EXPECT_TRUE(Enabled(upper, 1937));
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(App().m_nDoorUnitsUpper, 3);
    EXPECT_EQ(App().m_hasHorizontalMullion, 1);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_doorMullion);

    // Back to the upper section: Back stays, the title is the page's.
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &upper);
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetWindowText(), "Doors: Over / Under Dual-Temp Model: Upper Section");
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &lower);
    EXPECT_EQ(sheet.GetWindowText(), "Doors: test cabinet");

    // Full doors in both sections: the heat-leak page follows the upper section.
    Choose(lower, 1944, 2);
    sheet.PressButton(ID_WIZNEXT);
    Choose(sheet.m_dualDoor, 1934, 0);
    EXPECT_EQ(Offered(sheet), "Next");
    EXPECT_EQ(sheet.m_dualDoor.NextPageNumber(), kDoorFlangePage);
    GoToHeatLeakPage(sheet);
    EXPECT_EQ(sheet.m_doorFlange.GetDlgItemText(2076), "Lower Cab");
    EXPECT_TRUE(Shown(sheet.m_doorFlange, 2072));
    SaveScreenshot(sheet, "doors-heat-leak-paths-over-under");
    // Back returns to the upper section, not to the first page.
    Back(sheet);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_dualDoor);
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetWindowText(), "Doors: Over / Under Dual-Temp Model: Upper Section");
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_doorLayout9, 2);
  EXPECT_EQ(App().m_doorLayoutExtra1, 0);
  EXPECT_EQ(App().m_nDoorUnitsLower, 1);
  EXPECT_EQ(App().m_nDoorUnitsUpper, 2);
  EXPECT_EQ(App().m_doorFlagA1, 1);
  EXPECT_EQ(App().m_hasVerticalMullion, 0);
}

TEST_F(DoorsSheet, CancelRestoresTextsCodesAndTheFlagsDerivedFromThem) {
  App().m_doorLayout9 = App().m_doorLayoutBack9 = 0;
  App().m_doorLayoutExtra1 = App().m_doorLayoutExtra2 = 0;
  App().m_doorFlagA1 = App().m_doorFlagB1 = App().m_nDoorUnitsLower = 0;
  const CAnalysisApp before = App();
  const WizardOutcome outcome = Run(CabinetType::overUnder, [](CDoors& sheet) {
    Choose(sheet.m_doorGroup, 1944, 3);
    TypeInto(sheet.m_doorGroup, 1948, "9.9");
    sheet.PressButton(ID_WIZNEXT);
    Choose(sheet.m_dualDoor, 1935, 2);
    TypeInto(sheet.m_dualDoor, 2014, "19");
    sheet.PressButton(ID_WIZNEXT);
    TypeInto(sheet.m_doorMullion, 2021, "3");
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_doorLayout9, 0);
  EXPECT_EQ(app.m_doorLayoutExtra2, 0);
  EXPECT_EQ(app.m_frontDoorResistivity, before.m_frontDoorResistivity);
  EXPECT_EQ(app.m_upperFrontDoorWidth, before.m_upperFrontDoorWidth);
  EXPECT_EQ(app.m_verticalMullionWidth, before.m_verticalMullionWidth);
  EXPECT_EQ(app.m_doorFlagA1, 0) << "the glass flag agrees with the restored code";
  EXPECT_EQ(app.m_doorFlagB1, 0);
  EXPECT_EQ(app.m_hasVerticalMullion, before.m_hasVerticalMullion);
  EXPECT_EQ(app.m_nDoorUnitsLower, 0);
  EXPECT_GE(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// Back from the heat-leak page to a first page, then Cancel: Back stores the heat leaks and
// closes Back again under the opener's title; Cancel takes back those and the door texts.
TEST_F(DoorsSheet, BackFromTheHeatLeaksToTheFirstPageThenCancelRestoresEverything) {
  struct Case {
    int type;
    int doorEdit;
    std::string CAnalysisApp::*doorField;
    int help;
    const char* typed;
  };
  for (const Case c :
       {Case{CabinetType::uprightCoilHousing, 1950, &CAnalysisApp::m_frontGlassUValue, 170, "0.55"},
        Case{CabinetType::bottleCooler, 1955, &CAnalysisApp::m_bottleDoorThickness, 175, "9.9"},
        Case{CabinetType::milkCooler, 1946, &CAnalysisApp::m_milkDoorThickness2, 180, "9.9"}}) {
    SCOPED_TRACE(c.type);
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_doorSections = 1;
    App().m_doorLayout1 = App().m_doorLayoutBack1 = 0;
    const CAnalysisApp before = App();
    const WizardOutcome outcome = Run(c.type, [&c](CDoors& sheet) {
      CPropertyPage* first = sheet.GetActivePage();
      if (c.type == CabinetType::uprightCoilHousing)
        Choose(sheet.m_doorGroup, 1944, 2);  // Glass Full
      TypeInto(*first, c.doorEdit, c.typed);
      GoToHeatLeakPage(sheet);
      CDoorFlange& flange = sheet.m_doorFlange;
      TypeInto(flange, 2073, "7.7");
      TypeInto(flange, 1906, "11");
      Back(sheet);
      EXPECT_EQ(sheet.GetActivePage(), first);
      EXPECT_EQ(sheet.GetPageCount(), 1);
      EXPECT_FALSE(Enabled(sheet, ID_WIZBACK));
      EXPECT_EQ(sheet.GetWindowText(), "Doors: test cabinet");
      EXPECT_EQ(App().m_nHelpContext, c.help);
      EXPECT_EQ(Offered(sheet), "Next");
      EXPECT_EQ(App().m_breakerHeatLower, "7.7") << "Back stores";
      EXPECT_EQ(App().m_openTime, "11");
      EXPECT_EQ(App().*c.doorField, c.typed) << "Next stored the door page";
      GoToHeatLeakPage(sheet);
      EXPECT_EQ(flange.GetDlgItemText(2073), "7.7") << "added again with what it stored";
      Back(sheet);
      sheet.PressButton(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    EXPECT_EQ(outcome.modified, 0);
    const CAnalysisApp& app = App();
    EXPECT_EQ(app.*c.doorField, before.*c.doorField);
    EXPECT_EQ(app.m_doorLayout1, 0);
    EXPECT_EQ(app.m_doorLayout5, before.m_doorLayout5);
    EXPECT_EQ(app.m_breakerHeatLower, before.m_breakerHeatLower);
    EXPECT_EQ(app.m_openTime, before.m_openTime);
    EXPECT_EQ(app.m_doorFlagA1, before.m_doorFlagA1);
  }
}

TEST_F(DoorsSheet, CodesOutsideTheListAreShownAndStoredAsTheFirstEntry) {
  App().m_doorLayout1 = 9;
  App().m_doorLayoutBack1 = -2;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    EXPECT_EQ(sheet.m_doorGroup.GetDlgItemText(1944), "Solid Full");
    EXPECT_EQ(App().m_doorFlagA1, 0);
    FinishOnHeatLeakPage(sheet);
  });
  EXPECT_EQ(App().m_doorLayout1, 0);
  EXPECT_EQ(App().m_doorLayoutBack1, 0);

  App().m_doorLayout6 = 5;
  App().m_doorSections = 1;
  Run(CabinetType::baseModel, [](CDoors& sheet) {
    sheet.PressButton(ID_WIZNEXT);
    sheet.PressButton(ID_WIZNEXT);
    EXPECT_EQ(sheet.m_over.GetDlgItemText(2092), "Solid");
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(DoorsSheet, F5TurnsEachPictureAndF4AsksForTheCalculator) {
  Run(CabinetType::uprightCoilHousing, [this](CDoors& sheet) {
    CDoorGroup& page = sheet.m_doorGroup;
    const QImage solid = page.GetDlgItem(CDoorPage::kPicture)->Widget()->grab().toImage();
    SaveScreenshot(sheet, "doors-group-solid");
    PressKey(page, 1921, Qt::Key_F5);
    EXPECT_TRUE(page.ShowsSecondPicture());
    EXPECT_EQ(page.GetDlgItemText(CDoorPage::kHint), "Press F5 to View Solid Door");
    EXPECT_NE(page.GetDlgItem(CDoorPage::kPicture)->Widget()->grab().toImage(), solid);
    SaveScreenshot(sheet, "doors-group-glass");
    PressKey(page, 1921, Qt::Key_F5);
    EXPECT_FALSE(page.ShowsSecondPicture());
    EXPECT_EQ(page.GetDlgItemText(CDoorPage::kHint), "Press F5 to View Glass Door");
    PressKey(page, 1921, Qt::Key_F4);
    ProcessPostedMessages();
    EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
    sheet.PressButton(IDCANCEL);
  });
  App().m_doorSections = 2;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    sheet.PressButton(ID_WIZNEXT);
    CDoorMullion& page = sheet.m_doorMullion;
    PressKey(page, 2040, Qt::Key_F5);
    EXPECT_EQ(page.GetDlgItemText(CDoorPage::kHint), "Press F5 to View Half-Door \n Mullion Overlap");
    SaveScreenshot(sheet, "doors-mullion-top-section");
    sheet.PressButton(IDCANCEL);
  });
  Run(CabinetType::bottleCooler, [](CDoors& sheet) {
    PressKey(sheet.m_bottle, 1955, Qt::Key_F5);
    EXPECT_EQ(sheet.m_bottle.GetDlgItemText(CDoorPage::kHint),
              "Press F5 to View Horizontal Sliding Door(s)");
    SaveScreenshot(sheet, "doors-bottle-frame-lip");
    PressKey(sheet.m_bottle, 1955, Qt::Key_F5);
    EXPECT_EQ(sheet.m_bottle.GetDlgItemText(CDoorPage::kHint),
              "Press F5 to View Door Frame and Front Lip Details");
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(DoorsSheet, MetricModelsKeepTheTemplatesCaptions) {
  App().m_bEnglishUnits = 0;
  Run(CabinetType::uprightCoilHousing, [](CDoors& sheet) {
    EXPECT_EQ(sheet.m_doorGroup.GetDlgItemText(1691), "Door height (cm)");
    EXPECT_EQ(sheet.m_doorGroup.GetDlgItemText(1943), "Solid door resistivity (m2-C/W-cm)");
    sheet.PressButton(IDCANCEL);
  });
  Run(CabinetType::milkCooler, [](CDoors& sheet) {
    EXPECT_EQ(sheet.m_milkDoors.GetDlgItemText(1691), "Height of lower door (cm)");
    sheet.PressButton(IDCANCEL);
  });
}

// Finish on the heat-leak page judges its shown boxes the same way; the upper section's boxes,
// hidden but for the over / under model, are not judged.
TEST_F(DoorsSheet, FinishRefusesAHeatLeakPageValueOutsideItsRange) {
  App().m_doorLayoutBack1 = 4;
  App().m_gasketHeatUpper = "-1";  // as a file may hold it; the box takes no minus sign
  const WizardOutcome outcome = Run(CabinetType::uprightCoilHousing, [this](CDoors& sheet) {
    GoToHeatLeakPage(sheet);
    CDoorFlange& page = sheet.m_doorFlange;
    TypeInto(page, 2119, "1.5");
    sheet.PressButton(ID_WIZFINISH);
    ProcessPostedMessages();
    EXPECT_EQ(sheet.GetActivePage(), &page);
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "   The fraction of cabinet air exchanged per opening must be between 0 and 1.    ");
    EXPECT_TRUE(Focused(page, 2119));
    TypeInto(page, 2119, "1");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_EQ(App().m_airExchangeFraction, "1");
}

// Next refuses a typed door value outside its input's range with the words of the check before a
// run, on the field, which keeps the focus; a field the chosen doors have no use for is not
// judged.
TEST_F(DoorsSheet, NextRefusesADoorValueOutsideItsRange) {
  using namespace door_pages;
  const std::string kWidth =
      "   The front door width must be greater than 0 in and at most 480 in.    ";
  const std::string kThickness =
      "   The front door thickness must be greater than 0 in and at most 24 in.    ";
  struct Case {
    const char* what;
    int type;
    bool glass;
    bool backNone;
    int control;
    const char* typed;
    std::string refusal;  // empty: Next goes on
    // A disabled box takes no typing: its text comes from the file.
    std::string CAnalysisApp::*loaded = nullptr;
    // The box refused when it is not the one typed in (a copy of it); 0 for the one typed in.
    int refusedAt = 0;
    bool unsynchronised = false;
  };
  const Case cases[] = {
      {"width at the bound", CabinetType::uprightCoilHousing, false, false, 1976, "480", ""},
      {"width beyond it", CabinetType::uprightCoilHousing, false, false, 1976, "480.5", kWidth},
      {"thickness beyond the thickest wall", CabinetType::uprightCoilHousing, false, false, 1946,
       "24.5", kThickness},
      {"thickness of a glass door", CabinetType::uprightCoilHousing, true, false, 1946, "24.5", "",
       &CAnalysisApp::m_frontDoorThickness},
      {"glass U-value that the check before a run refuses", CabinetType::uprightCoilHousing, true,
       false, 1950, "0.61",
       "   The front door glass U-value must be greater than 0 Btu/hr-ft2-F and at most 0.6"
       " Btu/hr-ft2-F.    "},
      {"back width with no back doors", CabinetType::uprightCoilHousing, false, true, 1977, "500",
       ""},
      {"milk cooler door height", CabinetType::milkCooler, false, false, kMilkBackHeightEdit, "481",
       "   The milk cooler door height must be greater than 0 in and at most 480 in.    ", nullptr,
       0, true},
      {"milk cooler door height copied into the front column", CabinetType::milkCooler, false,
       false, kMilkBackHeightEdit, "481",
       "   The milk cooler panel height must be greater than 0 in and at most 480 in.    ",
       nullptr, kMilkFrontHeightEdit},
      {"milk cooler without back doors", CabinetType::milkCooler, false, true, kMilkBackHeightEdit,
       "481", ""},
      {"sliding door thickness", CabinetType::bottleCooler, false, false, kBottleDoorThicknessEdit,
       "24.5", "   The sliding door thickness must be greater than 0 in and at most 24 in.    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();  // each case from a new model
    App().m_doorLayout1 = c.glass ? 2 : 0;
    App().m_doorLayoutBack1 = c.backNone ? 4 : 0;
    App().m_doorLayoutBack8 = c.backNone ? 1 : 0;
    if (c.loaded) App().*c.loaded = c.typed;
    if (c.unsynchronised) App().m_bSyncFrontBackDoors = 0;
    prompts.m_messages.clear();
    Run(c.type, [&](CDoors& sheet) {
      CPropertyPage* page = sheet.GetActivePage();
      if (!c.loaded) TypeInto(*page, c.control, c.typed);
      sheet.PressButton(ID_WIZNEXT);
      ProcessPostedMessages();
      if (c.refusal.empty()) {
        EXPECT_NE(sheet.GetActivePage(), page);
        EXPECT_TRUE(prompts.m_messages.empty());
      } else {
        EXPECT_EQ(sheet.GetActivePage(), page);
        ASSERT_EQ(prompts.m_messages.size(), 1u);
        EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
        EXPECT_TRUE(Focused(*page, c.refusedAt ? c.refusedAt : c.control));
      }
      sheet.PressButton(IDCANCEL);
    });
  }
}

}  // namespace
