// The Compartments sheet driven as a user drives it: the compressor compartment page, then the
// wall page of a single-section cabinet or the three pages of the over / under model; typing,
// Next, Back, Finish, Cancel, F4 and F5, with message boxes and picture dialogs answered through
// the seam.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "CompartmentsFixture.h"
#include "SheetDriver.h"
#include "cabinetinput/pages/Compartments.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "core/InputFileItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ResourceFiles.h"
#include "wizard/WizardMessages.h"

namespace {

using Compartments = CompartmentsFixture;

// Every field of the input file, as text, for comparing whole models.
std::vector<std::string> AllFields(const CAnalysisApp& app) {
  std::vector<std::string> values;
  for (const InputItem& item : InputFileItems()) {
    std::visit(
        [&](auto member) {
          // The visitor is instantiated once for each member type the variant can hold. The test
          // must be made at compile time, since std::to_string takes no string and push_back takes
          // no int.
          if constexpr (std::is_same_v<decltype(member), int CAnalysisApp::*>) {
            values.push_back(std::to_string(app.*member));
          } else {
            values.push_back(app.*member);
          }
        },
        item.field);
  }
  // The values stand in the order of InputFileItems, so two snapshots can be compared element by
  // element and differ as soon as one field's text does.
  return values;
}

using A = CAnalysisApp;

// Within a page the typed values all differ, so two controls stored into each other's fields would
// fail ExpectStored. The path is Next, Back, Next, Finish, which has the wall page stored,
// removed, rebuilt and stored again.
TEST_F(Compartments, SingleSectionTypeGoesToTheWallPageAndFinishStoresBothPages) {
  // With auto the braces give a std::initializer_list<Typed>, whose array lives as long as this
  // variable. The script captures it by reference, which holds because Run returns only after the
  // modal sheet has closed.
  const auto first = {
      Typed{1459, "4.5", &A::m_compartmentHeight}, Typed{1460, "12", &A::m_compartmentWidth},
      Typed{1481, "2.5", &A::m_dividingWallThickness},
      Typed{1482, "2.75", &A::m_dividingWallThickness2}, Typed{1566, "8.25", &A::m_storageVolume}};
  const auto walls = {
      Typed{1466, "3.5", &A::m_cabTopThickness},  Typed{1470, "2.25", &A::m_cabSideThickness},
      Typed{1471, "2.5", &A::m_cabBackThickness}, Typed{1480, "4", &A::m_cabBottomThickness},
      Typed{1479, "7.1", &A::m_wallResistivity},  Typed{1477, "12.5", &A::m_cabPenetrationHeat}};
  const WizardOutcome outcome = Run(CabinetType::worktop, [&](CCompartments& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "Cabinet Compartments: test");
    EXPECT_EQ(App().m_nHelpContext, 140);
    EXPECT_TRUE(NextShown(sheet));
    EXPECT_FALSE(BackEnabled(sheet));
    TypeAll(sheet.m_cabinets, first);
    Press(sheet, ID_WIZNEXT);
    // A failed ASSERT returns from the script lambda, not from the test, so the checks after Run
    // are still carried out.
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_cabinetWalls);
    EXPECT_FALSE(NextShown(sheet)) << "Finish on the single wall page";
    EXPECT_TRUE(Shown(sheet, ID_WIZFINISH));
    EXPECT_TRUE(BackEnabled(sheet));
    EXPECT_EQ(App().m_nHelpContext, 150);
    // The trailing blank belongs to the expected title; the comparison is exact.
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(1), "Cabinet Section: Worktop / Undercounter ");
    EXPECT_EQ(App().m_compartmentHeight, "4.5") << "stored by Next";
    TypeAll(sheet.m_cabinetWalls, walls);
    // Back keeps what was typed; Next makes the page anew from it.
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_cabinets);
    // Back takes the wall page out of the sheet, so just the compressor page is left. What was
    // typed there survives in the application's fields, not in the page.
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_TRUE(NextShown(sheet));
    EXPECT_EQ(App().m_cabTopThickness, "3.5");
    // Changing the field alone does not retitle the open sheet; the message makes it read the
    // title again.
    App().m_sheetTitle = "Cabinet Compartments: again";
    sheet.SendMessage(WM_SHEET_REFRESH_TITLE);
    EXPECT_EQ(sheet.GetWindowText(), "Cabinet Compartments: again");
    Press(sheet, ID_WIZNEXT);
    // The page was rebuilt by this Next, so "4" can only come from the field that Back stored.
    EXPECT_EQ(sheet.m_cabinetWalls.GetDlgItemText(1480), "4");
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(outcome.modified, 1);
  ExpectStored(first);
  ExpectStored(walls);
  // Finish of a single-section type sets this flag; the over / under test below expects 0 for it.
  EXPECT_EQ(App().m_compartmentInCabinet, 1);
  // The sheet closes the converter once, however many pages were passed through: four buttons were
  // pressed here and the count is still 1.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
  // Back and Finish of the wall page each close the flange estimator.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_FLANGE_ESTIMATOR), 2);
}

// The over / under model puts three pages after the first one. The test goes forward through them,
// back to the start and forward again, so each page is stored by a button and then rebuilt from
// its fields before Finish.
TEST_F(Compartments, OverUnderGoesThroughLowerUpperAndSeparatorPages) {
  const auto first = {Typed{1566, "6", &A::m_storageVolume},
                      Typed{1565, "9.5", &A::m_storageVolumeUpper}};
  const auto lower = {
      Typed{1484, "2.1", &A::m_lowerSideThickness}, Typed{1485, "2.2", &A::m_lowerBackThickness},
      Typed{1486, "2.3", &A::m_lowerBottomThickness}, Typed{1980, "6.5", &A::m_lowerResistivity},
      Typed{1495, "3", &A::m_lowerPenetrationHeat}};
  const auto upper = {
      Typed{1496, "1.1", &A::m_upperTopThickness}, Typed{1497, "1.2", &A::m_upperSideThickness},
      Typed{1498, "1.3", &A::m_upperBackThickness}, Typed{1982, "5.5", &A::m_upperResistivity},
      Typed{1508, "4", &A::m_upperPenetrationHeat}};
  const auto separator = {Typed{1514, "30", &A::m_topDistance},
                          Typed{1516, "2", &A::m_mullionWallThickness},
                          Typed{1517, "4.2", &A::m_mullionWallResistivity}};
  const WizardOutcome outcome = Run(CabinetType::overUnder, [&](CCompartments& sheet) {
    TypeAll(sheet.m_cabinets, first);
    Press(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_lowerWalls);
    EXPECT_TRUE(NextShown(sheet));
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(1),
              "Lower Section: Over / Under Dual-Temp Model ");
    TypeAll(sheet.m_lowerWalls, lower);
    Press(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_upperWalls);
    EXPECT_TRUE(NextShown(sheet));
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(2),
              "Upper Section: Over / Under Dual-Temp Model ");
    TypeAll(sheet.m_upperWalls, upper);
    Press(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_separator);
    // The separator is the last page of this type, so Next gives way to Finish here and not on the
    // lower or upper page.
    EXPECT_FALSE(NextShown(sheet));
    EXPECT_EQ(App().m_nHelpContext, 160);
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(3), "") << "the separator keeps its title";
    TypeAll(sheet.m_separator, separator);
    // Back through every page: Back stays enabled until the first page.
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_upperWalls);
    EXPECT_TRUE(NextShown(sheet));
    EXPECT_TRUE(BackEnabled(sheet));
    EXPECT_EQ(App().m_nHelpContext, 150);
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_lowerWalls);
    EXPECT_TRUE(BackEnabled(sheet));
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_cabinets);
    EXPECT_FALSE(BackEnabled(sheet));
    // From the compressor page, three presses lead through the lower and upper pages to the
    // separator. Their values must pass the pages' checks again on the way.
    for (int i = 0; i < 3; ++i) Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_separator.GetDlgItemText(1516), "2");
    // Nothing was typed into this control, which the user cannot see. It still has to carry its
    // value, because the page is stored as a whole and the field is expected to hold "37.0" after
    // Finish.
    EXPECT_EQ(sheet.m_separator.Text(1515), "37.0") << "the hidden side distance";
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  // The outer list copies the four lists, which copies no entries; they stay in the arrays of the
  // named variables above.
  for (const auto& page : {first, lower, upper, separator}) ExpectStored(page);
  EXPECT_EQ(App().m_sideDistanceFF, "37.0");
  // The opposite of the worktop's result: the over / under model finishes with this flag clear.
  EXPECT_EQ(App().m_compartmentInCabinet, 0);
}

// Next and Back write into the application while the sheet is open, so Cancel has to undo what
// several pages have already stored. The snapshot of all input fields shows up a field that a page
// changes but Cancel forgets.
TEST_F(Compartments, CancelAfterNextAndBackRestoresEveryField) {
  struct Case {
    int type;
    int pagesForward;
  };
  // The second number is how many times Next is pressed after going back: 1 reaches the first wall
  // page, 3 reaches the separator. The over / under model is cancelled at both depths.
  for (const Case c : {Case{CabinetType::bottleCooler, 1}, Case{CabinetType::milkCooler, 1},
                       Case{CabinetType::overUnder, 3}, Case{CabinetType::overUnder, 1}}) {
    // SetUp runs once for the whole test, so each case has to start from a new model itself.
    OnFileNew(App(), true);
    // Both flags start at 1 because the pages can clear them: clicking the milk cooler's cover
    // stores 0 for the cold wall, and the over / under model stores 0 for the other. Starting from
    // 0 would hide a missing restore.
    App().m_coldWallCabinet = 1;
    App().m_compartmentInCabinet = 1;
    // Run sets the type as well, but after the snapshot. Setting it here first keeps the type from
    // counting as a difference.
    App().m_nCabinetType = c.type;
    const std::vector<std::string> before = AllFields(App());
    const WizardOutcome outcome = Run(c.type, [&](CCompartments& sheet) {
      TypeInto(sheet.m_cabinets, 1566, "1");
      TypeInto(sheet.m_cabinets, 1565, "2");
      if (c.type == CabinetType::milkCooler) ClickControl(sheet.m_cabinets, CCabinets::kEvapCover);
      Press(sheet, ID_WIZNEXT);
      if (c.type == CabinetType::milkCooler) {
        EXPECT_EQ(App().m_coldWallCabinet, 0) << "the cover was set";
      }
      CCompartmentWallPage* const pages[] = {&sheet.m_cabinetWalls, &sheet.m_lowerWalls};
      for (CCompartmentWallPage* page : pages) {
        // One of the two pages is active after the first Next, depending on the type; the other is
        // passed over.
        if (sheet.GetActivePage() != page) continue;
        for (const int id : {1466, 1470, 1880, 1882, 1479, 1477, 1484, 1485, 1486, 1980, 1495}) {
          // The list joins the controls of both pages, and GetDlgItem gives null for one the page
          // does not have, so a single loop serves them.
          if (page->GetDlgItem(id)) TypeInto(*page, id, "9");
        }
      }
      // Away from the page and back, so that it is stored and removed, then on.
      Press(sheet, ID_WIZBACK);
      for (int i = 0; i < c.pagesForward; ++i) Press(sheet, ID_WIZNEXT);
      // At the separator both it and the upper page get a changed value. Back stores the separator
      // and Next stores the upper page, so Cancel comes when all the pages have been written.
      if (c.pagesForward == 3) {
        TypeInto(sheet.m_separator, 1516, "0.5");
        Press(sheet, ID_WIZBACK);
        TypeInto(sheet.m_upperWalls, 1496, "0.5");
        Press(sheet, ID_WIZNEXT);
      }
      // Guards the test itself: if nothing had been stored by now, the comparison after Cancel
      // would pass without proving a restore.
      EXPECT_NE(AllFields(App()), before);
      sheet.PressButton(IDCANCEL);
    });
    EXPECT_EQ(outcome.result, IDCANCEL);
    EXPECT_EQ(outcome.modified, 0);
    EXPECT_EQ(AllFields(App()), before) << "type " << c.type << ", " << c.pagesForward;
  }
}

// The flag compares the texts at the end with those at the start; it does not record that someone
// typed. Typing "1" and then the former "6.03" therefore leaves it at 0, while "3" in place of
// "3.00" sets it although the number is the same.
TEST_F(Compartments, ModifiedTellsWhetherAFieldChanged) {
  const WizardOutcome unchanged = Run(CabinetType::uprightCoilHousing, [](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_cabinetWalls, 1466, "1");
    TypeInto(sheet.m_cabinetWalls, 1466, "6.03");
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(unchanged.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(unchanged.modified, 0);
  const WizardOutcome changed = Run(CabinetType::uprightCoilHousing, [](CCompartments& sheet) {
    TypeInto(sheet.m_cabinets, 1776, "3");  // "3.00" before
    Press(sheet, ID_WIZNEXT);
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(changed.modified, 1);
  EXPECT_EQ(App().m_housingThickness, "3");
}

TEST_F(Compartments, StorageVolumeThatIsNoNumberKeepsThePageOpen) {
  const WizardOutcome outcome = Run(CabinetType::overUnder, [&](CCompartments& sheet) {
    // The height is a valid entry on the same page. It is there to show that the volume is checked
    // before anything is stored: after the refusal the field must still read "3.6", not "5".
    TypeInto(sheet.m_cabinets, 1459, "5");
    // The first character is the letter O, so the text does not begin with a number.
    TypeInto(sheet.m_cabinets, 1565, "O1");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_cabinets);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    // The size is asserted first because the next line indexes the list, which must not happen
    // when it is empty.
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text, "Please enter a number.");
    EXPECT_EQ(App().m_compartmentHeight, "3.6") << "nothing stored";
    EXPECT_EQ(App().m_storageVolumeUpper, "10.00");
    TypeInto(sheet.m_cabinets, 1565, "");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(prompts.m_messages.size(), 2u) << "an empty volume is no number either";
    // The prompts are not cleared between the attempts, so a third message would show in the count
    // of 2 checked at the end of the test.
    TypeInto(sheet.m_cabinets, 1565, "10.5");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_lowerWalls);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  // The last Next had stored "10.5"; Cancel brings back the volume from before the sheet was
  // opened.
  EXPECT_EQ(App().m_storageVolumeUpper, "10.00");
  // A single-section cabinet has no upper volume to correct.
  App().m_storageVolumeUpper = "";
  // The same empty text that was refused above now lets Next through, because the check of the
  // upper volume applies to the model that has an upper section.
  Run(CabinetType::uprightCoilHousing, [](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_cabinetWalls);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(prompts.m_messages.size(), 2u);
}

// The box takes any character; a text the run reads as a number passes as it stands.
TEST_F(Compartments, StorageVolumeTakesWhatTheRunReadsAsANumber) {
  // These have a decimal comma, a unit after the number and a leading blank.
  for (const char* typed : {"10,5", "12 ft3", " 7.5"}) {
    SCOPED_TRACE(typed);
    const WizardOutcome outcome = Run(CabinetType::uprightCoilHousing, [&](CCompartments& sheet) {
      TypeInto(sheet.m_cabinets, 1566, typed);
      Press(sheet, ID_WIZNEXT);
      EXPECT_EQ(sheet.GetActivePage(), &sheet.m_cabinetWalls);
      Press(sheet, ID_WIZFINISH);
    });
    EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
    // The field keeps the exact text, blank and unit included; the page does not rewrite it as a
    // plain number.
    EXPECT_EQ(App().m_storageVolume, typed);
    EXPECT_TRUE(prompts.m_messages.empty());
  }
}

TEST_F(Compartments, EvapCoverSetsTheMilkCoolersColdWall) {
  // The first three members set up a case, the last two are what Finish must leave. The cover box
  // is the inverse of the cold wall: a stored 0 opens with the box set, and a click that clears it
  // gives cold wall 1 and cover 0.
  struct Case {
    int type;
    int storedColdWall;
    bool clickCover;
    int coldWall;
    int evapCover;
  };
  const Case cases[] = {
      {CabinetType::milkCooler, 0, true, 1, 0},           // cleared: cold wall
      {CabinetType::milkCooler, 1, true, 0, 1},           // set: no cold wall
      {CabinetType::milkCooler, 1, false, 1, 0},          // left as loaded
      {CabinetType::uprightCoilHousing, 1, false, 1, 0},  // other types keep the stored flag
  };
  for (const Case& c : cases) {
    App().m_coldWallCabinet = c.storedColdWall;
    // Starts the field at the opposite of the expected value, for example at 1 where 0 is
    // expected, so the check fails if Finish does not write it.
    App().m_compartmentLocation = 1 - c.evapCover;
    Run(c.type, [&](CCompartments& sheet) {
      CCabinets& page = sheet.m_cabinets;
      // The box belongs to the milk cooler; for the coil-housing type it must stay hidden and the
      // stored flag must come through unchanged.
      EXPECT_EQ(Shown(page, CCabinets::kEvapCover), c.type == CabinetType::milkCooler);
      if (c.clickCover) ClickControl(page, CCabinets::kEvapCover);
      Press(sheet, ID_WIZNEXT);
      sheet.PressButton(ID_WIZFINISH);
    });
    EXPECT_EQ(App().m_coldWallCabinet, c.coldWall) << c.type << " " << c.storedColdWall;
    EXPECT_EQ(App().m_compartmentLocation, c.evapCover) << c.type << " " << c.storedColdWall;
  }
}

TEST_F(Compartments, EachPageOfAWorktopAndOfTheOverUnderModelIsPictured) {
  Run(CabinetType::worktop, [](CCompartments& sheet) {
    EXPECT_EQ(sheet.m_cabinets.PictureShown(), 397);
    SaveScreenshot(sheet, "compartments-worktop-1-compressor");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_cabinetWalls.PictureShown(), 467);
    SaveScreenshot(sheet, "compartments-worktop-2-walls");
    sheet.PressButton(IDCANCEL);
  });
  // These are the help contexts the sheet sets: 140 on the compressor page, 150 on the wall pages
  // and 160 on the separator. Each needs a help file to open.
  for (const int topic : {140, 150, 160}) {
    EXPECT_TRUE(ReadResourceFile("help/" + std::to_string(topic) + ".html")) << topic;
  }
  Run(CabinetType::overUnder, [](CCompartments& sheet) {
    EXPECT_EQ(sheet.m_cabinets.PictureShown(), 392);
    SaveScreenshot(sheet, "compartments-over-under-1-compressor");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_lowerWalls.PictureShown(), 503);
    SaveScreenshot(sheet, "compartments-over-under-2-lower");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_upperWalls.PictureShown(), 502);
    SaveScreenshot(sheet, "compartments-over-under-3-upper");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_separator.PictureShown(), 444);
    SaveScreenshot(sheet, "compartments-over-under-4-separator");
    sheet.PressButton(IDCANCEL);
  });
  // The milk cooler's housing rows move up, and the coil-housing types show the housing.
  for (const int type :
       {CabinetType::uprightCoilHousing, CabinetType::uprightInteriorCoil, CabinetType::backBar,
        CabinetType::bottleCooler, CabinetType::milkCooler}) {
    Run(type, [type](CCompartments& sheet) {
      SaveScreenshot(sheet, "compartments-type-" + std::to_string(type) + "-compressor");
      Press(sheet, ID_WIZNEXT);
      // The wall pages of these two types have pictures of their own, 496 and 495; the worktop's
      // wall page with picture 467 has been saved above.
      if (type == CabinetType::bottleCooler || type == CabinetType::milkCooler) {
        SaveScreenshot(sheet, "compartments-type-" + std::to_string(type) + "-walls");
      }
      sheet.PressButton(IDCANCEL);
    });
  }
}

TEST_F(Compartments, CompressorPageShowsTheRowsOfTheCabinetType) {
  // Types share controls, so a case checks the captions as well as which rows are visible: 1576 is
  // captioned as the housing's surface area for one type and as "Width (in)" for another.
  struct Case {
    int type;
    std::vector<int> shown;
    std::vector<int> hidden;
    std::vector<std::pair<int, const char*>> texts;
  };
  const Case cases[] = {
      {CabinetType::uprightCoilHousing,
       {1774, 1576, 1775, 1776, 1777, 1566},
       {1459, 1460, 1481, 1482, 1691, 1779, 1778, 1565, 1850, 2120, 2122, 1918, 1872, 2113},
       {{1771, "Evaporator Coil Housing Data"},
        {1774, "The compressor and evaporator housing are on top of the cabinet"},
        {1576, "Exterior surface area of housing (ft2)"},
        {1585, "Insulation resistivity (hr-ft2-F/Btu-in)"},
        {1567, "Cabinet"},
        {1454, "Compressor on top of unit"}}},
      {CabinetType::uprightInteriorCoil,
       {1774, 1778},
       {1775, 1776, 1459, 1576},
       {{1771, "Compressor and Evaporator Locations"},
        {1774,
         "The compressor is on top of the cabinet and the evaporator coil is inside the cabinet"}}},
      {CabinetType::backBar,
       {1459, 1460, 1691, 1576, 1779, 1850},
       {1481, 1482, 1773, 1974, 1975, 1585, 1775, 1774},
       {{1771, "Compressor Compartment Data"},
        {1576, "Width (in)"},
        {1779,
         "The compressor compartment is separate from the refrigerated cabinet space, but it is "
         "included in the definition of cabinet width"},
        {1454, "Compressor outside refrigerated space"}}},
      {CabinetType::baseModel,
       {1459, 1460, 1481, 1482, 1773, 1974, 1975, 1779},
       {1585, 1775},
       {{1691, "Height (in)"}, {1773, "Wall (in) +"}, {1784, "Storage volume (cu-ft)"}}},
      {CabinetType::milkCooler,
       {2120, 1576, 1775, 1776, 1777, 1872, 1573, 2113, 2114, 1918},
       {1774, 1459, 2122, 1815, 1920},
       {{1771, "Evaporator Housing and Cabinet Bottom Information"},
        {1576, "Exterior surface area of housing (ft2)*"},
        {1573, "Fraction of top area covered (-)"},
        {1918, "* The evaporator housing area includes housing sides"},
        {1454, "Compressor is located under cabinet on all models"}}},
      {CabinetType::overUnder,
       {1774, 1778, 1565, 1568},
       {1775, 1459, 1850},
       {{1567, "Lower"}, {1771, "Compressor and Evaporator Locations"}}},
  };
  for (const Case& c : cases) {
    Run(c.type, [&](CCompartments& sheet) {
      CCabinets& page = sheet.m_cabinets;
      // Shown asks whether the control would be visible within its page. It uses the control
      // without a null test, so an id in these lists must exist on the page even where it is
      // expected to be hidden.
      for (const int id : c.shown) EXPECT_TRUE(Shown(page, id)) << c.type << ": " << id;
      for (const int id : c.hidden) EXPECT_FALSE(Shown(page, id)) << c.type << ": " << id;
      for (const auto& [id, text] : c.texts) {
        EXPECT_EQ(page.GetDlgItemText(id), text) << c.type << ": " << id;
      }
      sheet.PressButton(IDCANCEL);
    });
  }
}

// The coil-housing type serves as the reference position, and the milk cooler's rows are measured
// against it.
TEST_F(Compartments, MilkCoolerHousingRowsTakeThePlaceOfTheCompartmentRows) {
  std::map<int, int> top;
  for (const int type : {CabinetType::uprightCoilHousing, CabinetType::milkCooler}) {
    Run(type, [&](CCompartments& sheet) {
      for (const int id : {1576, 1775, 1777, 1573, 2113}) {
        const int y = sheet.m_cabinets.GetDlgItem(id)->GetWindowRect().top;
        // The first run stores the top edge and the second replaces it with the reference minus
        // the new edge, so a positive result means the row moved up. The order of the two types
        // matters: the other way round, the first run would subtract from an empty entry.
        top[id] = type == CabinetType::uprightCoilHousing ? y : top[id] - y;
      }
      sheet.PressButton(IDCANCEL);
    });
  }
  EXPECT_EQ(top[1576], 48);
  EXPECT_EQ(top[1775], 48);
  EXPECT_EQ(top[1777], 48);
  EXPECT_EQ(top[1573], 48);
  // This control moves 12 units further than the other four. It is hidden for the coil-housing
  // type, but its rectangle still gives the reference position.
  EXPECT_EQ(top[2113], 60);
}

TEST_F(Compartments, SiCaptionsWhenTheUnitsFlagIsClear) {
  // SetUp selects English units, so the flag is cleared before a sheet is opened. It then holds
  // for all three runs of this test.
  App().m_bEnglishUnits = 0;
  Run(CabinetType::uprightCoilHousing, [](CCompartments& sheet) {
    EXPECT_EQ(sheet.m_cabinets.GetDlgItemText(1576), "Exterior surface area of housing (m2)");
    EXPECT_EQ(sheet.m_cabinets.GetDlgItemText(1577), "Insulation thickness (cm)");
    EXPECT_EQ(sheet.m_cabinets.GetDlgItemText(1784), "Storage volume (ft3)");
    sheet.PressButton(IDCANCEL);
  });
  Run(CabinetType::worktop, [](CCompartments& sheet) {
    EXPECT_EQ(sheet.m_cabinets.GetDlgItemText(1691), "Height (cm)");
    EXPECT_EQ(sheet.m_cabinets.GetDlgItemText(1773), "Wall (cm) +");
    sheet.PressButton(IDCANCEL);
  });
  Run(CabinetType::overUnder, [](CCompartments& sheet) {
    // The sheet starts on the compressor page, so each wall page's captions can be read only after
    // Next has created that page.
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_lowerWalls.GetDlgItemText(1780), "Side wall (cm)");
    EXPECT_EQ(sheet.m_lowerWalls.GetDlgItemText(1981), "Resistivity (m2-C/W-cm)");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_upperWalls.GetDlgItemText(1509), "Top wall (cm)");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_separator.GetDlgItemText(1518), "Distance to outside top surface (cm) ");
    EXPECT_EQ(sheet.m_separator.GetDlgItemText(1783), "Insulation resistivity (m2-C/W-cm)");
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(Compartments, OverUnderWallPagesTakeEnglishCaptions) {
  Run(CabinetType::overUnder, [](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    const CFZWalls& lower = sheet.m_lowerWalls;
    EXPECT_EQ(lower.GetDlgItemText(1780), "Side wall thickness (in)");
    EXPECT_EQ(lower.GetDlgItemText(1510), "Back wall thickness (in)*");
    EXPECT_EQ(lower.GetDlgItemText(1579), "Bottom wall thickness (in)");
    EXPECT_EQ(lower.GetDlgItemText(1981), "Resistivity (hr-ft2-F/Btu-in)");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_upperWalls.GetDlgItemText(1509), "Top wall thickness (in)");
    Press(sheet, ID_WIZNEXT);
    CMullion& separator = sheet.m_separator;
    EXPECT_EQ(separator.GetDlgItemText(1518), "Height of upper section (in)");
    EXPECT_EQ(separator.GetDlgItemText(1760), "Separating wall thickness (in)*");
    EXPECT_EQ(separator.GetDlgItemText(1783), "Insulation resistivity (hr-ft2-F/Btu-lb)");
    EXPECT_FALSE(Shown(separator, 1515));
    // Hidden and disabled, the control can neither be clicked nor reached by keyboard, yet its
    // text is still there to be stored.
    EXPECT_FALSE(separator.GetDlgItem(1515)->IsWindowEnabled());
    EXPECT_FALSE(separator.GetDlgItem(1519)->IsWindowEnabled());
    sheet.PressButton(IDCANCEL);
  });
}

// The captions depend on type and units together. The bottle cooler reuses the back wall's caption
// for its bottom wall and the bottom wall's caption for its insulated top fraction, with the edits
// 1880 and 1882 shown in place of 1471 and 1480.
TEST_F(Compartments, CabinetWallCaptionsAndEditsFollowTheTypeAndUnits) {
  struct Case {
    int type;
    int english;
    const char* top;
    const char* side;
    const char* back;
    const char* bottom;
    bool bottle;
  };
  const Case cases[] = {
      {CabinetType::uprightCoilHousing, 1, "Top wall thickness (in)", "Side wall thickness (in)",
       "Back wall thickness (in)*", "Bottom wall thickness (in)", false},
      {CabinetType::uprightInteriorCoil, 0, "Top wall (cm)", "Side wall (cm)",
       "Back wall thickness (cm)", "Bottom wall thickness (cm)", false},
      {CabinetType::bottleCooler, 1, "Top wall thickness (in)", "Side wall thickness (in)",
       "Bottom wall thickness (in)", "Insulated top depth fraction (-)", true},
      {CabinetType::bottleCooler, 0, "Top wall thickness (cm)", "Side wall thickness (cm)",
       "Bottom wall thickness (cm)", "Insulated top depth fraction (-)", true},
      {CabinetType::milkCooler, 1, "Top lid thickness (in)", "Side wall thickness (in)",
       "Front / Back wall thickness (in)", "Bottom wall thickness (in)", false},
      {CabinetType::milkCooler, 0, "Top panel thickness (cm)", "Side wall (cm)",
       "Front / Back walls (cm)", "Bottom wall thickness (cm)", false},
  };
  for (const Case& c : cases) {
    App().m_bEnglishUnits = c.english;
    Run(c.type, [&](CCompartments& sheet) {
      Press(sheet, ID_WIZNEXT);
      CCabWalls& page = sheet.m_cabinetWalls;
      const std::string which = std::to_string(c.type) + (c.english ? " in" : " cm");
      EXPECT_EQ(page.GetDlgItemText(1509), c.top) << which;
      EXPECT_EQ(page.GetDlgItemText(1578), c.side) << which;
      EXPECT_EQ(page.GetDlgItemText(1510), c.back) << which;
      EXPECT_EQ(page.GetDlgItemText(1579), c.bottom) << which;
      EXPECT_EQ(page.GetDlgItemText(1979),
                c.english ? "Resistivity (hr-ft2-F/Btu-in)" : "Resistivity (m2-C/W-cm)");
      EXPECT_EQ(Shown(page, 1880), c.bottle) << which;
      EXPECT_EQ(Shown(page, 1882), c.bottle) << which;
      EXPECT_EQ(Shown(page, 1471), !c.bottle) << which;
      EXPECT_EQ(Shown(page, 1480), !c.bottle) << which;
      // This compares the type numbers by size, so the expectation depends on the order in which
      // the CabinetType constants are numbered.
      EXPECT_EQ(Shown(page, 1812), c.type > CabinetType::rollInCoilHousing) << which;
      EXPECT_EQ(page.PictureShown(), c.type == CabinetType::bottleCooler ? 496
                                     : c.type == CabinetType::milkCooler ? 495
                                                                         : 467);
      sheet.PressButton(IDCANCEL);
    });
  }
}

// The back and bottom edits are hidden for this type, so the user never sees them. Finish has to
// leave their fields at "4.76" and "5.08" and put the two visible values into the bottle cooler's
// own fields.
TEST_F(Compartments, BottleCoolerFinishKeepsTheHiddenBackAndBottomWalls) {
  Run(CabinetType::bottleCooler, [](CCompartments& sheet) {
    Press(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_cabinetWalls, 1880, "1.75");
    TypeInto(sheet.m_cabinetWalls, 1882, "0.55");
    Press(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_bottleBottomThickness, "1.75");
  EXPECT_EQ(App().m_bottleTopInsulatedFraction, "0.55");
  EXPECT_EQ(App().m_cabBackThickness, "4.76");
  EXPECT_EQ(App().m_cabBottomThickness, "5.08");
}

TEST_F(Compartments, FiveTogglesTheViewOrShowsTheWallPictureOfTheType) {
  // The compressor page: types 4 to 8 toggle two views, the others keep theirs.
  struct Case {
    int type;
    int first;
    int second;
  };
  for (const Case c :
       {Case{CabinetType::worktop, 397, 405}, Case{CabinetType::backBar, 398, 399},
        Case{CabinetType::bottleCooler, 400, 401}, Case{CabinetType::baseModel, 402, 403},
        Case{CabinetType::milkCooler, 406, 407}, Case{CabinetType::uprightCoilHousing, 394, 394},
        Case{CabinetType::overUnder, 392, 392}}) {
    Run(c.type, [&](CCompartments& sheet) {
      CCabinets& page = sheet.m_cabinets;
      EXPECT_EQ(page.PictureShown(), c.first);
      // The key goes to an edit on the page, as it would while the user is typing, so the page has
      // to pick it up from its child control.
      PressKey(page, 1566, Qt::Key_F5);
      EXPECT_EQ(page.PictureShown(), c.second) << c.type;
      if (c.first != c.second) {
        SaveScreenshot(sheet, "compartments-type-" + std::to_string(c.type) + "-second-view");
      }
      // With two views, the second F5 has to lead back to the first one.
      PressKey(page, 1566, Qt::Key_F5);
      EXPECT_EQ(page.PictureShown(), c.first) << c.type;
      sheet.PressButton(IDCANCEL);
    });
  }
  // The milk cooler's pictures follow the cover: cleared, the cold-wall views.
  App().m_coldWallCabinet = 0;
  Run(CabinetType::milkCooler, [](CCompartments& sheet) {
    CCabinets& page = sheet.m_cabinets;
    ClickControl(page, CCabinets::kEvapCover);
    EXPECT_EQ(page.m_bColdWall, 1);
    EXPECT_EQ(page.PictureShown(), 491);
    SaveScreenshot(sheet, "compartments-type-8-cold-wall-side");
    // The picture is not all that follows the cover: the rows and captions change at once too,
    // before Next is pressed.
    EXPECT_TRUE(Shown(page, 2122));
    EXPECT_FALSE(Shown(page, 1775));
    EXPECT_EQ(page.GetDlgItemText(1576), "Stationary member exterior area (ft2)*");
    EXPECT_EQ(page.GetDlgItemText(1771), "Top Stationary Member and Cabinet Bottom Information");
    PressKey(page, 1566, Qt::Key_F5);
    EXPECT_EQ(page.PictureShown(), 490);
    EXPECT_EQ(App().m_coldWallCabinet, 0) << "only Next stores the flag";
    SaveScreenshot(sheet, "compartments-type-8-cold-wall");
    sheet.PressButton(IDCANCEL);
  });
  // The wall page asks for the picture dialog of types 4 to 8 only; F4 asks for the calculator.
  prompts.m_modalTemplates.clear();
  for (const int type : {CabinetType::milkCooler, CabinetType::uprightInteriorCoil}) {
    Run(type, [](CCompartments& sheet) {
      Press(sheet, ID_WIZNEXT);
      PressKey(sheet.m_cabinetWalls, 1466, Qt::Key_F5);
      PressKey(sheet.m_cabinetWalls, 1466, Qt::Key_F4);
      // Handles whatever the two keys have posted while the sheet is still open, before Cancel
      // ends it.
      ProcessPostedMessages();
      sheet.PressButton(IDCANCEL);
    });
  }
  // Each sheet is one modal run; the picture dialog the only other.
  ASSERT_EQ(prompts.m_modalTemplates.size(), 3u);
  EXPECT_EQ(prompts.m_modalTemplates[1], 453);
  // F4 does not depend on the type: one request from each of the two sheets.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 2);
}

// Next and Finish of a wall page refuse a typed wall outside its input's range with the words of
// the check before a run, on the field, which keeps the focus; a box the type hides is not judged.
TEST_F(Compartments, WallPagesRefuseAValueOutsideItsRange) {
  struct Case {
    const char* what;
    int type;
    int pagesBefore;  // Next presses before the page
    int control;
    const char* typed;
    std::string refusal;  // empty: the page is left
  };
  const Case cases[] = {
      {"top wall at the bound", CabinetType::worktop, 1, 1466, "24", ""},
      {"top wall beyond it", CabinetType::worktop, 1, 1466, "24.5",
       "   The top wall thickness must be greater than 0 in and at most 24 in.    "},
      {"back wall a bottle cooler hides", CabinetType::bottleCooler, 1, 1471, "24.5", ""},
      {"upper top wall beyond the bound", CabinetType::overUnder, 2, 1496, "24.5",
       "   The upper section top wall thickness must be greater than 0 in and at most 24 in.    "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted case stores its value on Finish, for example "24", so the model is set up afresh
    // for the next one. The messages are cleared for the same reason: the refusal must be the
    // first and only one.
    SetUp();
    prompts.m_messages.clear();
    Run(c.type, [&](CCompartments& sheet) {
      for (int i = 0; i < c.pagesBefore; ++i) Press(sheet, ID_WIZNEXT);
      // Remembered before the button is pressed, so that staying on the page can be told from
      // moving on.
      CPropertyPage* page = sheet.GetActivePage();
      TypeInto(*page, c.control, c.typed);
      // The upper page is followed by the separator and has no Finish, so there Next is the button
      // that triggers the check.
      Press(sheet, c.type == CabinetType::overUnder ? ID_WIZNEXT : ID_WIZFINISH);
      if (c.refusal.empty()) {
        EXPECT_TRUE(prompts.m_messages.empty());
        // An accepted Finish has ended the sheet, and the active page is then not asked for,
        // because || stops at the first true operand.
        EXPECT_TRUE(sheet.HasEnded() || sheet.GetActivePage() != page);
      } else {
        EXPECT_EQ(sheet.GetActivePage(), page);
        ASSERT_EQ(prompts.m_messages.size(), 1u);
        EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
        EXPECT_TRUE(Focused(*page, c.control));
      }
      // After a refusal the sheet is still open and has to be cancelled for Run to return; an
      // accepted Finish has already ended it.
      if (!sheet.HasEnded()) sheet.PressButton(IDCANCEL);
    });
  }
}

}  // namespace
