// The condenser sheet walked as a user walks it: the pages of each configuration and fin for one
// loop and for both loops, their titles and buttons, what the pages store, and what Cancel gives
// back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputFileItems.h"
#include "systeminput/CondenserSheet.h"
#include "wizard/WizardMessages.h"

namespace {

// Each test seeds the App's condenser fields, hands Run a script that works the open sheet as a
// user would, and then checks the outcome and the App once Run has returned. The first page
// depends on the cycle type, and each Next adds the page that the chosen configuration and fin
// call for, so the page count and tab titles reflect the path taken so far. Going back drops the
// page that was left. The scripts settle the sheet after each Next, Back, Finish or Cancel before
// they look at the active page. A script has to end by closing the sheet, and the App fields it
// leaves behind are what the final checks read.
class CondenserSheet : public SheetFixture {
 protected:
  // The tab texts that the sheet set; an empty one keeps the template's caption.
  static std::vector<std::string> Titles(CPropertySheet& sheet) {
    std::vector<std::string> titles;
    // Untouched tabs are kept as empty strings, so an expected list needs one entry per page and a
    // comparison also checks the page count. A three-page walk with only its middle tab renamed
    // gives an empty string, the title and an empty string.
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
      titles.push_back(sheet.GetTabControl()->GetItemText(i));
    }
    return titles;
  }
  static bool BackEnabled(CPropertySheet& sheet) {
    // This asks whether Back can be pressed, not whether it is visible. Next and Finish are told
    // apart by IsShown instead.
    return sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled();
  }
  static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }
};

TEST_F(CondenserSheet, SingleLoopWireFinWalksTheWirePagesAndStoresWhatWasTyped) {
  App().m_cycleType = CycleType::singleEvaporator;
  // The unit system is fixed here because the captions checked below carry F, cfm and in.
  App().m_bEnglishUnits = 1;
  App().m_condConfig = 1;
  App().m_condFinType = 0;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    // A failed ASSERT inside a script returns from the lambda only. The expectations after Run
    // belong to the test body and are not skipped by it.
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_condDef);
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_EQ(sheet.m_condDef.PictureShown(), 171);
    EXPECT_EQ(sheet.m_condDef.GetDlgItemText(1785), "Subcooling (F)");
    EXPECT_EQ(sheet.m_condDef.GetDlgItemText(1786), "Rated air flow rate (cfm)");
    SaveScreenshot(sheet, "condenser-design");
    TypeInto(sheet.m_condDef, 1165, "8.5");
    TypeInto(sheet.m_condDef, 1161, "12");
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireTube);
    EXPECT_TRUE(BackEnabled(sheet));
    // The help context has to be read while the tube page is active, since it is a single App
    // field that other pages and dialogs write too.
    EXPECT_EQ(App().m_nHelpContext, 400);
    EXPECT_EQ(sheet.m_wireTube.GetDlgItemText(1787), "Length of tube along L direction (in) *");
    SaveScreenshot(sheet, "condenser-wire-tube");
    TypeInto(sheet.m_wireTube, 1191, "20.5");
    TypeInto(sheet.m_wireTube, 1192, "14");
    // This button must end up as m_wireDirection 2 in the checks after Finish.
    sheet.m_wireTube.PressButton(1188);  // H-direction
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireFin);
    // The fin page is the last one for a single loop, so Finish is expected here. With two loops
    // the same page must offer Next.
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(sheet.m_wireFin.GetDlgItemText(1758), "Wire thermal conductivity (Btu/hr-ft-F)");
    SaveScreenshot(sheet, "condenser-wire-fin");
    TypeInto(sheet.m_wireFin, 1198, "60");
    // After Finish this choice is expected as m_wireOneSide 1, so the value 1 goes with the
    // two-sides button whatever the field's name suggests.
    sheet.m_wireFin.PressButton(1203);  // two sides
    // The titles are read on the last page, when all three pages exist. Earlier in the walk the
    // list would be shorter.
    EXPECT_EQ(Titles(sheet), (std::vector<std::string>{"", "Wire and Tube Condenser Geometry", ""}));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_subcooling, "8.5");
  EXPECT_EQ(app.m_condFanPower, "12");
  // Neither speed is typed in this walk, so the two fields are compared with each other and not
  // with a number.
  EXPECT_EQ(app.m_condFanSpeed, app.m_condFanRatedSpeed);
  EXPECT_EQ(app.m_wireTubeLength, "20.5");
  EXPECT_EQ(app.m_wireRowsH, 14);
  EXPECT_EQ(app.m_wireDirection, 2);
  EXPECT_EQ(app.m_wireCount, 60);
  EXPECT_EQ(app.m_wireOneSide, 1);
  // Finishing must tell the frame to close the converter once, not once per page visited.
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// Each plate fin follows the tube page by its fin type, and its page stores its own block.
TEST_F(CondenserSheet, SingleLoopPlateFinsEachLeadToTheirFinPage) {
  // One row ties the button pressed on the design page to the fin code it must store and to the
  // edit box and App field of that fin's own page.
  struct Case {
    int radio;
    int finType;
    int thicknessEdit;
    // A pointer to member lets the shared loop body read a different App field per row, through
    // App().*c.thickness.
    std::string CAnalysisApp::*thickness;
  };
  // The button ids do not follow the order of the fin codes: 1172 gives 1 but 1171 gives 3, so the
  // code cannot be worked out from the id.
  const Case cases[] = {
      {1172, 1, 1212, &CAnalysisApp::m_condWavyFinThickness},
      {1174, 2, 1219, &CAnalysisApp::m_condSlitFinThickness},
      {1171, 3, 1224, &CAnalysisApp::m_condPlainFinThickness},
      {1173, 4, 1229, &CAnalysisApp::m_condBoneFinThickness},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finType);
    // The App outlives each sheet, so every row starts from a new file. Otherwise the 3 circuits
    // stored by the first row would still be there and the later rows could pass without storing
    // anything.
    OnFileNew(App(), true);
    App().m_cycleType = CycleType::singleEvaporator;
    App().m_condConfig = 1;
    const WizardOutcome outcome = Run<CCondenser>([&c](CCondenser& sheet) {
      sheet.m_condDef.PressButton(c.radio);
      EXPECT_EQ(sheet.m_condDef.PictureShown(), 175);
      PressAndSettle(sheet, ID_WIZNEXT);
      // All four fins share this tube page. Only the page after it differs.
      ASSERT_EQ(sheet.GetActivePage(), &sheet.m_tubeData);
      EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
      TypeInto(sheet.m_tubeData, 2117, "3");
      PressAndSettle(sheet, ID_WIZNEXT);
      EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
      // The three pages are design, tube and fin. The check comes before the active page is used
      // as the fin page.
      ASSERT_EQ(sheet.GetPageCount(), 3);
      // The fin page has a different class in each row, so it is handled as a plain CDialog and
      // its edit is found by id.
      CDialog& fin = *sheet.GetActivePage();
      if (c.finType == 2) SaveScreenshot(sheet, "condenser-slit-fin");
      TypeInto(fin, c.thicknessEdit, "0.0061");
      PressAndSettle(sheet, ID_WIZFINISH);
    });
    EXPECT_EQ(outcome.result, ID_WIZFINISH);
    EXPECT_EQ(App().m_condFinType, c.finType);
    EXPECT_EQ(App().m_condCircuits, 3);
    EXPECT_EQ(App().*c.thickness, "0.0061");
  }
}

TEST_F(CondenserSheet, SpecifiedAirSideForcesTheWavyFinAndAsksForAreaAndCoefficient) {
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_condConfig = 1;
  // Starting from fin code 3 makes the forced change to 1 visible.
  App().m_condFinType = 3;
  Run<CCondenser>([](CCondenser& sheet) {
    sheet.m_condDef.PressButton(1692);
    EXPECT_EQ(sheet.m_condDef.PictureShown(), 315);
    // 1171 is the button of the fin that was stored, so even the current choice is locked while
    // the air side is specified.
    EXPECT_FALSE(Enabled(sheet.m_condDef, 1171));
    PressAndSettle(sheet, ID_WIZNEXT);
    // This is read while the sheet is still open: by the time Next has settled, the App already
    // holds the forced fin, without waiting for Finish.
    EXPECT_EQ(App().m_condFinType, 1);
    EXPECT_EQ(sheet.m_tubeData.PictureShown(), 315);
    PressAndSettle(sheet, ID_WIZNEXT);
    // The walk takes the same tube page as a wavy fin but ends here and not on the wavy fin's
    // page.
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_spiny);
    SaveScreenshot(sheet, "condenser-difficult-to-model");
    TypeInto(sheet.m_spiny, 1693, "4.5");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_condUserArea, "4.5");
  EXPECT_EQ(App().m_condUserAirSide, 1);
}

TEST_F(CondenserSheet, MicrochannelChecksLouverAndTubeAndFinTurnsItBackToWire) {
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_condConfig = 1;
  App().m_condFinType = 0;
  // The specified air side starts switched on so that the microchannel choice has something to
  // clear and Cancel something to keep.
  App().m_condUserAirSide = 1;
  Run<CCondenser>([](CCondenser& sheet) {
    CCondDef& page = sheet.m_condDef;
    // Choosing microchannel checks the louver fin, locks the wire fin, and both clears and locks
    // the specified air side.
    page.PressButton(1168);
    EXPECT_TRUE(IsChecked(page, 1175));
    EXPECT_FALSE(Enabled(page, 1170));
    EXPECT_FALSE(Enabled(page, 1692));
    EXPECT_FALSE(IsChecked(page, 1692));
    EXPECT_EQ(page.PictureShown(), 174);
    // Going back to tube and fin reverses the lock: the wire fin is checked again and the louver
    // fin can no longer be chosen.
    page.PressButton(1167);
    EXPECT_TRUE(IsChecked(page, 1170));
    EXPECT_FALSE(Enabled(page, 1175));
    EXPECT_EQ(page.PictureShown(), 171);
    PressAndSettle(sheet, IDCANCEL);
  });
  // The box was cleared on the page, yet the App must still hold 1 after Cancel.
  EXPECT_EQ(App().m_condUserAirSide, 1);
}

// Wire fin below, plate fin above; Back from the upper design page; the lower-section titles.
TEST_F(CondenserSheet, DualLoopWalksLowerThenUpperSection) {
  App().m_cycleType = CycleType::dualLoop;
  App().m_condConfig = 2;  // hot wall, which the dual-loop page turns into tube and fin
  App().m_condFinType = 0;
  App().m_condConfigFF = 1;
  App().m_condFinTypeFF = 3;
  App().m_condUserAirSideFF = 0;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_condDual);
    EXPECT_TRUE(IsChecked(sheet.m_condDual, 1167));
    // The conversion reaches the App as the sheet opens, before any button is pressed.
    EXPECT_EQ(App().m_condConfig, 1);
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireFin);
    // The wire fin page ends a single-loop walk but is only the third of six pages here, so it
    // must show Next and not Finish.
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_condDefFF);
    SaveScreenshot(sheet, "condenser-upper-design");
    PressAndSettle(sheet, ID_WIZBACK);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireFin);
    // Back from the fourth page leaves three, so the upper design page was removed and not just
    // hidden. The following Next has to add it again.
    EXPECT_EQ(sheet.GetPageCount(), 3);
    PressAndSettle(sheet, ID_WIZNEXT);
    // The value is typed after the page has been added a second time, so the final check also
    // covers the page that was rebuilt.
    TypeInto(sheet.m_condDefFF, 1282, "6.5");
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_tubeDataFF);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_finsFF.m_plain);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    // Of the six tabs only the second and third are renamed, both for the lower section. The first
    // page and the three upper-section pages keep an empty entry.
    EXPECT_EQ(Titles(sheet),
              (std::vector<std::string>{"", "Wire and Tube Condenser Geometry: Lower Section",
                                        "Condenser Wire Fin Geometry: Lower Section", "", "",
                                        ""}));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_subcoolingFF, "6.5");
}

TEST_F(CondenserSheet, CancelGivesBackEveryCondenserFieldButKeepsTheDualLoopConversion) {
  App().m_cycleType = CycleType::dualLoop;
  App().m_condConfig = 2;
  App().m_condFinType = 0;
  App().m_condConfigFF = 1;
  App().m_condFinTypeFF = 0;
  // The starting wire values are not set by this test, so they are noted before the sheet opens
  // and compared after Cancel.
  const std::string wireDiameterFF = App().m_wireDiameterFF;
  const int wireCountFF = App().m_wireCountFF;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    TypeInto(sheet.m_condDual, 1165, "9.9");
    // Three steps lead from the dual-loop page over the wire tube and wire fin pages to the upper
    // design page.
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    sheet.m_condDefFF.PressButton(1704);
    PressAndSettle(sheet, ID_WIZNEXT);  // wavy: the specified air side's tube page
    PressAndSettle(sheet, ID_WIZBACK);
    // The second press switches the specified air side off again. Next then leads to the wire
    // pages, so the wavy fin forced in between did not stick.
    sheet.m_condDefFF.PressButton(1704);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireTubeFF);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_wireFinFF);
    TypeInto(sheet.m_wireFinFF, 1294, "0.11");
    TypeInto(sheet.m_wireFinFF, 1295, "77");
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  // The sheet reports no change even though the stored configuration went from 2 to 1 when it
  // opened.
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_condConfig, 1);
  // 5.4 is not set in this test. It is the subcooling the App held before 9.9 was typed and three
  // Nexts were pressed.
  EXPECT_EQ(App().m_subcooling, "5.4");
  EXPECT_EQ(App().m_condUserAirSideFF, 0);
  EXPECT_EQ(App().m_wireDiameterFF, wireDiameterFF);
  EXPECT_EQ(App().m_wireCountFF, wireCountFF);
}

TEST_F(CondenserSheet, SingleLoopMicrochannelWalksTubesThenLouverFin) {
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_bEnglishUnits = 1;
  App().m_condConfig = 3;
  const WizardOutcome outcome = Run<CCondenser>([](CCondenser& sheet) {
    EXPECT_TRUE(IsChecked(sheet.m_condDef, 1168));
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_micro);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    EXPECT_EQ(App().m_nHelpContext, 440);
    EXPECT_EQ(sheet.m_micro.GetDlgItemText(1766), "Pitch (in)");
    EXPECT_EQ(sheet.m_micro.GetDlgItemText(1767), "Pitch (in)");
    SaveScreenshot(sheet, "condenser-microchannel");
    TypeInto(sheet.m_micro, 1255, "14");
    TypeInto(sheet.m_micro, 1260, "0.75");
    PressAndSettle(sheet, ID_WIZBACK);
    // Back has returned to the first page, where there is nothing further to go back to.
    EXPECT_FALSE(BackEnabled(sheet));
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.m_micro.GetDlgItemText(1255), "14") << "reloaded from what Back stored";
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_louver);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    SaveScreenshot(sheet, "condenser-louver-fin");
    TypeInto(sheet.m_louver, 1267, "27.5");
    EXPECT_EQ(Titles(sheet),
              (std::vector<std::string>{"", "Microchannel Condenser Geometry", ""}));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  // No fin is chosen in this walk: code 5 comes with the microchannel configuration.
  EXPECT_EQ(App().m_condFinType, 5);
  EXPECT_EQ(App().m_microChannels, 14);
  EXPECT_EQ(App().m_microTubePitch, "0.75");
  EXPECT_EQ(App().m_louverAngle, "27.5");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

TEST_F(CondenserSheet, DualLoopMicrochannelAboveEndsOnTheUpperLouverFin) {
  App().m_cycleType = CycleType::dualLoop;
  App().m_condConfig = 3;
  App().m_condConfigFF = 3;
  Run<CCondenser>([](CCondenser& sheet) {
    // Two steps lead from the dual-loop page over the lower microchannel page to the lower louver
    // fin, which must offer Next because the upper section follows.
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_louver);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_microFF);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    TypeInto(sheet.m_microFF, 1339, "0.81");
    PressAndSettle(sheet, ID_WIZBACK);
    // The upper design page still has the lower section before it, so Back stays enabled, unlike
    // on the single-loop design page.
    EXPECT_TRUE(BackEnabled(sheet));
    // The two steps go through the upper microchannel page a second time. The 0.81 typed before
    // Back must survive that reload to reach the App.
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_louverFF);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(Titles(sheet), (std::vector<std::string>{
                                 "", "Microchannel Condenser Geometry: Lower Section",
                                 "Microchannel Condenser Geometry with Louver Fin: Lower Section",
                                 "", "", ""}));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_microTubePitchFF, "0.81");
}

// A stored hot-wall condenser is not offered for one loop: no configuration is checked and Next
// goes nowhere until the user picks one.
TEST_F(CondenserSheet, SingleLoopStoredHotWallStaysOnTheDesignPage) {
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_condConfig = 2;
  Run<CCondenser>([](CCondenser& sheet) {
    EXPECT_FALSE(IsChecked(sheet.m_condDef, 1167));
    EXPECT_FALSE(IsChecked(sheet.m_condDef, 1168));
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_condDef);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_FALSE(BackEnabled(sheet));
    // The page messages are sent straight to the sheet here. After a removal with a single page
    // left and an addition with 23, one page must remain, and the rest of the walk needs the
    // design page to be still usable.
    sheet.SendMessage(WM_SHEET_REMOVE_PAGE, 0);
    sheet.SendMessage(WM_SHEET_ADD_PAGE, 23);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    // Once a configuration is picked, the same Next that went nowhere before leads to the tube
    // page.
    sheet.m_condDef.PressButton(1167);
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_wireTube);
    PressAndSettle(sheet, IDCANCEL);
  });
  // Cancel leaves the stored 2 in place, in contrast to the dual-loop sheet, whose conversion to 1
  // outlasts Cancel.
  EXPECT_EQ(App().m_condConfig, 2);
}

// Next refuses a typed fan value outside its input's range with the words of the check before a
// run; the efficiency only of a fan that draws power.
TEST_F(CondenserSheet, NextRefusesAFanValueOutsideItsRange) {
  // The power is put into the App before the sheet opens, while the typed value goes into the
  // control during the script. A row can therefore test the efficiency under a given fan power.
  struct Case {
    const char* power;
    int control;
    const char* typed;
    std::string refusal;  // empty: Next goes on
  };
  // The rows sit on and just beyond the limits: an efficiency of 1 passes and 1.01 is refused at
  // 12 W, but 1.01 passes at 0 W. A subcooling of 1 passes and 0.5 is refused.
  const Case cases[] = {
      {"12", 1161, "501", "   The condenser fan power must be between 0 W and 500 W.    "},
      {"12", 2132, "1.01", "   The condenser fan motor efficiency must be between 0.05 and 1.    "},
      {"12", 2132, "1", ""},
      {"0", 2132, "1.01", ""},
      {"12", 1165, "0.5", "   The condenser subcooling must be at least 1 F.    "},
      {"12", 1165, "1", ""},
  };
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_condConfig = 1;
  App().m_condFinType = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.control));
    App().m_condFanPower = c.power;
    // The prompts are shared by all rows, so messages of an earlier row would otherwise count
    // against this one.
    prompts.m_messages.clear();
    Run<CCondenser>([&](CCondenser& sheet) {
      TypeInto(sheet.m_condDef, c.control, c.typed);
      PressAndSettle(sheet, ID_WIZNEXT);
      // Both directions are checked at once: a refused value must stay on the design page and an
      // accepted one must leave it.
      EXPECT_EQ(sheet.GetActivePage() == &sheet.m_condDef, !c.refusal.empty());
      std::vector<std::string> texts;
      for (const MessageBoxRecord& m : prompts.m_messages) texts.push_back(m.text);
      // Comparing the whole list also fails on a second or an unexpected message, not just on a
      // wrong text.
      EXPECT_EQ(texts, c.refusal.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{c.refusal});
      // Each row ends with Cancel so that the typed value does not carry over into the next row.
      PressAndSettle(sheet, IDCANCEL);
    });
  }
}

TEST_F(CondenserSheet, EmptyCountStaysOnThePage) {
  App().m_cycleType = CycleType::singleEvaporator;
  App().m_condConfig = 1;
  App().m_condFinType = 0;
  Run<CCondenser>([this](CCondenser& sheet) {
    PressAndSettle(sheet, ID_WIZNEXT);
    // The count is emptied on the second page, so the first Next has to succeed before the refusal
    // can be tested.
    TypeInto(sheet.m_wireTube, 1194, "");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_wireTube);
    // Calling back() on an empty vector is undefined, so the script stops here if no message came.
    ASSERT_FALSE(prompts.m_messages.empty());
    EXPECT_EQ(prompts.m_messages.back().text, "Please enter an integer.");
    PressAndSettle(sheet, IDCANCEL);
  });
}

TEST(CondenserSnapshot, CoversTheCondenserItemsOfBothSections) {
  const std::vector<SnapshotField> fields = CondenserSnapshot();
  int texts = 0;
  // holds_alternative yields a bool, which adds 1 for a text field and 0 for any other kind. Of
  // 181 fields 144 are texts, which leaves 37 of other kinds.
  for (const SnapshotField& f : fields) texts += std::holds_alternative<AppText>(f.field);
  EXPECT_EQ(fields.size(), 181u);
  EXPECT_EQ(texts, 144);
  // The positions are part of the check: an item inserted before index 138 shifts both lookups.
  // std::get throws if the item there is not a text.
  EXPECT_EQ(std::get<AppText>(InputFileItems()[138].field), &CAnalysisApp::m_condFanPower);
  EXPECT_EQ(std::get<AppText>(InputFileItems()[701].field), &CAnalysisApp::m_condFanEfficiencyFF);
}

}  // namespace
