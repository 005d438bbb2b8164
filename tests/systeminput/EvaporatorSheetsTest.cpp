// The evaporator sheets walked as a user walks them, with stand-ins for the tube and fin pages:
// the pages each path shows and their titles, the buttons, what the design and natural-
// convection pages store, and what Cancel gives back.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SheetDriver.h"
#include "SheetFixture.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "platform/ui/Prompts.h"
#include "systeminput/EvaporatorSheets.h"
#include "wizard/WizardMessages.h"

namespace {

using EvaporatorSheet = CEvaporator;
using ChestSheet = CChest;
using MilkSheet = CMilkEvap;

class EvaporatorSheets : public SheetFixture {
 protected:
  // The titles of the pages after the first (which keeps its template's caption) on the
  // sheet's path, in order.
  static std::vector<std::string> Titles(CPropertySheet& sheet) {
    std::vector<std::string> titles;
    for (int i = 1; i < sheet.GetPageCount(); ++i) {
      titles.push_back(sheet.GetTabControl()->GetItemText(i));
    }
    return titles;
  }
  static bool BackEnabled(CPropertySheet& sheet) {
    return sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled();
  }
};

// Over / under, dual loop: plain fins below, a specified air side above.
TEST_F(EvaporatorSheets, DualLoopWalksBothSectionsAndFinishesOnTheUpperFinPage) {
  App().m_cycleType = CycleType::dualLoop;
  App().m_evapFinType = 0;
  App().m_evapUserAirSideFF = 0;
  const WizardOutcome outcome = Run<EvaporatorSheet>([](EvaporatorSheet& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "Evaporator");
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    EXPECT_EQ(App().m_nHelpContext, 310);
    SaveScreenshot(sheet, "evaporator-lower-section");
    TypeInto(sheet.m_evapDef, 1021, "7.2");
    TypeInto(sheet.m_evapDef, 2126, "0.3");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(App().m_evapSuperheat, "7.2");
    EXPECT_EQ(App().m_currentEvapFanEfficiency, "0.3");
    EXPECT_TRUE(BackEnabled(sheet));
    PressAndSettle(sheet, ID_WIZNEXT);  // tube page
    PressAndSettle(sheet, ID_WIZNEXT);  // plain fin page
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_evapDefFF);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    SaveScreenshot(sheet, "evaporator-upper-section");
    TypeInto(sheet.m_evapDefFF, 1119, "12.5");
    sheet.m_evapDefFF.PressButton(1700);  // specified air side above
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(App().m_evapUserAirSideFF, 1);
    PressAndSettle(sheet, ID_WIZNEXT);  // upper tube page
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coilFF.m_userFin);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(Titles(sheet),
              (std::vector<std::string>{"Tube and Fin Evaporator Geometry: Lower Section",
                                        "Tube and Plain Fin Evaporator Geometry: Lower Section",
                                        "Dual Loop Cycle: Upper Section Evaporator",
                                        "Tube and Fin Evaporator Geometry: Upper Section",
                                        "Evaporator Difficult-to-Model Fin Geometry: Upper Section"}));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_evapFanPowerFF, "12.5");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// The upper section's Back stores and returns to the lower fin page, which keeps Next.
TEST_F(EvaporatorSheets, UpperSectionBackKeepsWhatWasTyped) {
  App().m_cycleType = CycleType::dualLoop;
  Run<EvaporatorSheet>([](EvaporatorSheet& sheet) {
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    TypeInto(sheet.m_evapDefFF, 1115, "9.9");
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_plainFin);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    EXPECT_EQ(App().m_evapSuperheatFF, "9.9");
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(App().m_evapSuperheatFF, "5.4") << "Cancel restores";
}

// A two-evaporator cycle from an old file: the lower exit condition is calculated and the
// natural-convection page ends the wizard.
TEST_F(EvaporatorSheets, TwoEvaporatorCycleEndsOnTheNaturalConvectionPage) {
  App().m_cycleType = 2;  // no cycle type now: an old two-evaporator file
  App().m_dualEvapColdwall = 0;
  App().m_dualEvapFreeStanding = 0;
  const WizardOutcome outcome = Run<EvaporatorSheet>([](EvaporatorSheet& sheet) {
    EXPECT_EQ(sheet.m_evapDef.GetDlgItemText(1040), "Exit Condition Calculated");
    EXPECT_FALSE(IsShown(sheet.m_evapDef, 1021));
    for (int k = 0; k < 2; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT)) << "the fin page leads on";
    PressAndSettle(sheet, ID_WIZNEXT);
    CDualEvap& page = sheet.m_dualEvap;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(App().m_nHelpContext, 380);
    EXPECT_EQ(Titles(sheet).back(),
              "Two-door Refrigerator, Lorenz Cycle, Fresh Food Section Evaporator (Natural "
              "Convection)");
    // Loaded with neither box: the plate is open, the walls are not.
    EXPECT_TRUE(page.GetDlgItem(1080)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1110)->IsWindowEnabled());
    page.PressButton(CDualEvap::kColdWall);
    EXPECT_TRUE(IsChecked(page, CDualEvap::kColdWall));
    EXPECT_FALSE(IsChecked(page, CDualEvap::kFreeStanding));
    EXPECT_TRUE(page.GetDlgItem(1110)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1080)->IsWindowEnabled());
    SaveScreenshot(sheet, "evaporator-natural-convection");
    TypeInto(page, 1111, "1.5");  // a leg count takes digits only
    EXPECT_EQ(page.GetDlgItemText(1111), "15");
    TypeInto(page, 1111, "12");
    TypeInto(page, 1529, "4.0");
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_plainFin);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_dualEvapWallTubes, 12);
  EXPECT_EQ(App().m_dualEvapSuperheat, "4.0");
  EXPECT_EQ(App().m_dualEvapColdwall, 1);
  EXPECT_EQ(App().m_evapSuperheat, "5.4") << "the hidden superheat is stored back unchanged";
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 0);
}

// The bottle cooler: its Next hands the fin choice to the tube pages; a cancelled sheet gives
// back both the cooler's choice and the copy.
TEST_F(EvaporatorSheets, ChestForwardBackAndCancelRestoresEveryChoice) {
  App().m_chestFinType = 0;
  App().m_evapFinType = 0;
  App().m_evapFanPulsedFraction = "0.25";
  const WizardOutcome outcome = Run<ChestSheet>([](ChestSheet& sheet) {
    CChestDef& page = sheet.m_chestDef;
    EXPECT_FALSE(IsShown(page, 2282)) << "pulse rows only while the fan cycles";
    page.PressButton(2003);
    EXPECT_TRUE(IsShown(page, 2287));
    SaveScreenshot(sheet, "evaporator-bottle-cooler");
    page.PressButton(2003);
    EXPECT_FALSE(IsShown(page, 2287));
    EXPECT_FALSE(IsShown(page, 2282));
    page.PressButton(1735);  // herringbone
    page.PressButton(1732);  // specified air side: the fin radios rest, the choice stays
    EXPECT_FALSE(page.GetDlgItem(1733)->IsWindowEnabled());
    EXPECT_TRUE(IsChecked(page, 1735));
    page.PressButton(1732);
    EXPECT_TRUE(page.GetDlgItem(1733)->IsWindowEnabled());
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(App().m_chestFinType, 2);
    EXPECT_EQ(App().m_evapFinType, 2);
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_bone);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH)) << "a single loop ends on the fin page";
    EXPECT_EQ(Titles(sheet).back(), "Horizontal Bottle Cooler Evaporator - Tube and Herringbone Fin");
    PressAndSettle(sheet, ID_WIZBACK);
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_FALSE(BackEnabled(sheet));
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(App().m_chestFinType, 0);
  EXPECT_EQ(App().m_evapFinType, 0);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// The run reads the pulsing values: a change of them alone is a change of the inputs.
TEST_F(EvaporatorSheets, PulseValuesAloneAreAChange) {
  App().m_evapFanOffWithCompressor = 1;
  App().m_cycleType = CycleType::dualLoop;
  const WizardOutcome outcome = Run<EvaporatorSheet>([](EvaporatorSheet& sheet) {
    TypeInto(sheet.m_evapDef, 2287, "0.5");
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    // The upper page keeps its empty frame when its rows hide.
    EXPECT_TRUE(IsShown(sheet.m_evapDefFF, 2282));
    EXPECT_FALSE(IsShown(sheet.m_evapDefFF, 2285));
    for (int k = 0; k < 2; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_evapFanPulsedFraction, "0.5");
}

// The milk cooler: a cold wall goes straight to its tubing page, and the page warns when the
// choice disagrees with the cabinet. Cancel gives back the air-side flag the page writes.
TEST_F(EvaporatorSheets, MilkCoolerColdWallPathAndCancel) {
  App().m_nCabinetType = CabinetType::milkCooler;
  App().m_coldWallCabinet = 1;
  App().m_milkWallSide = 0;
  App().m_evapUserAirSide = 0;
  App().m_currentEvapFanEfficiency = "0.17";
  const WizardOutcome outcome = Run<MilkSheet>([this](MilkSheet& sheet) {
    CMilk& page = sheet.m_milk;
    ProcessPostedMessages();
    ASSERT_EQ(prompts.m_messages.size(), 1u) << "fan-forced in a cold-wall cabinet";
    EXPECT_EQ(prompts.m_messages[0].text,
              "     The cabinet has been defined as a cold wall.  Please review the data.    ");
    EXPECT_EQ(prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONERROR));
    TypeInto(page, 2131, "0.4");
    page.PressButton(1817);
    ProcessPostedMessages();
    EXPECT_EQ(prompts.m_messages.size(), 2u) << "asked again while they disagree";
    page.PressButton(CMilk::kColdWallRadio);
    ProcessPostedMessages();
    EXPECT_EQ(prompts.m_messages.size(), 2u);
    EXPECT_FALSE(page.GetDlgItem(1821)->IsWindowEnabled());
    EXPECT_FALSE(page.GetDlgItem(1818)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(2283)->IsWindowEnabled());
    SaveScreenshot(sheet, "evaporator-milk-cooler-cold-wall");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_milkWall);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(Titles(sheet).back(), "Cold Wall Tubing for Milk Cooler: Double Service");
    EXPECT_EQ(App().m_evapUserAirSide, 1);
    EXPECT_EQ(App().m_currentEvapFanEfficiency, "0.4");
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_FALSE(BackEnabled(sheet));
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    page.PressButton(CMilk::kFanForcedRadio);
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_tube);
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(App().m_evapArrangementMilk, 0);
  EXPECT_EQ(App().m_evapUserAirSide, 0);
  EXPECT_EQ(App().m_currentEvapFanEfficiency, "0.17");
}

// The design pages' captions in inch-pound units, and the running speed that follows the rated.
TEST_F(EvaporatorSheets, DesignPageCaptionsAndFanSpeed) {
  App().m_bEnglishUnits = 1;
  App().m_milkFanSpeed = "3450";
  App().m_milkFanRatedSpeed = "3000";
  Run<MilkSheet>([](MilkSheet& sheet) {
    EXPECT_EQ(sheet.m_milk.GetDlgItemText(1040), "Exit superheat (F)");
    EXPECT_EQ(sheet.m_milk.GetDlgItemText(1041), "Rated air flow rate (cfm)");
    PressAndSettle(sheet, ID_WIZNEXT);
    PressAndSettle(sheet, IDCANCEL);
  });
  App().m_milkFanRatedSpeed = "3000";
  Run<MilkSheet>([](MilkSheet& sheet) {
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(App().m_milkFanRatedSpeed, "3450");
    PressAndSettle(sheet, IDCANCEL);
  });
}

// An upright cabinet: its design page hands the fin choice on, the fin page ends the wizard;
// under a cycle type an old file carried, the fin page leads to the cold-wall page instead.
TEST_F(EvaporatorSheets, UprightSingleSectionPaths) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_uprightFinType = 1;
  App().m_evapArrangementUpright = 1;
  App().m_uprightFanRatedSpeed = "3450.0";
  App().m_uprightFanSpeed = "1725.0";
  const WizardOutcome outcome = Run<CUpright>([](auto& sheet) {
    EXPECT_TRUE(IsChecked(sheet.m_upDef, 1038));
    SaveScreenshot(sheet, "evaporator-upright");
    TypeInto(sheet.m_upDef, 1021, "6.5");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(App().m_evapFinType, 1);
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_wavy);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(sheet.GetTabControl()->GetItemText(2), "Tube and Wavy Fin Evaporator Geometry");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_uprightSuperheat, "6.5");
  EXPECT_EQ(App().m_evapArrangementUpright, 0) << "always stored fan-forced";
  EXPECT_EQ(App().m_uprightFanSpeed, "3450.0") << "the running speed takes the rated one";

  App().m_cycleType = 2;  // no cycle type now: an old two-evaporator file
  App().m_upNormalWallTubes = 8;
  Run<CUpright>([](auto& sheet) {
    for (int k = 0; k < 3; ++k) PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_upNormal);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_EQ(App().m_nHelpContext, 350);
    SaveScreenshot(sheet, "evaporator-upright-cold-wall");
    TypeInto(sheet.m_upNormal, 1074, "2.5");
    EXPECT_EQ(sheet.m_upNormal.GetDlgItemText(1074), "25") << "a leg count takes digits only";
    TypeInto(sheet.m_upNormal, 1074, "6");
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coil.m_wavy);
    EXPECT_TRUE(BackEnabled(sheet)) << "the fin page keeps its Back";
    EXPECT_EQ(App().m_upNormalWallTubes, 6);
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(App().m_upNormalWallTubes, 8) << "Cancel restores";
}

// Next refuses a typed fan value outside its input's range with the words of the check before a
// run, on the field, which keeps the focus; a value the run does not read is not judged: the
// efficiency of a fan that draws no power, the pulse values of a fan that does not pulse.
TEST_F(EvaporatorSheets, NextRefusesAFanValueOutsideItsRange) {
  struct Case {
    const char* what;
    int pulses;
    const char* power;
    int control;
    const char* typed;
    std::string refusal;  // empty: Next goes on
  };
  const Case cases[] = {
      {"power at the bound", 0, "9.4", 1027, "500", ""},
      {"power beyond it", 0, "9.4", 1027, "500.5",
       "   The evaporator fan power must be between 0 W and 500 W.    "},
      {"efficiency at the bound", 0, "9.4", 2128, "0.05", ""},
      {"efficiency below it", 0, "9.4", 2128, "0.04",
       "   The evaporator fan motor efficiency must be between 0.05 and 1.    "},
      {"efficiency of a fan without power", 0, "0", 2128, "0.04", ""},
      {"pulsed share above 1", 1, "9.4", 2287, "1.5",
       "   The fraction of time the evaporator fan runs pulsed must be between 0 and 1.    "},
      {"pulsed share of a fan that does not pulse", 0, "9.4", 2287, "1.5", ""},
      {"superheat at the bound", 0, "9.4", 1021, "15", ""},
      {"superheat above it", 0, "9.4", 1021, "15.5",
       "   The evaporator superheat must be between 1 F and 15 F.    "},
  };
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    App().m_uprightFanOffWithCompressor = c.pulses;
    App().m_uprightFanPower = c.power;
    prompts.m_messages.clear();
    Run<CUpright>([&](auto& sheet) {
      CUpDef& page = sheet.m_upDef;
      TypeInto(page, c.control, c.typed);
      PressAndSettle(sheet, ID_WIZNEXT);
      if (c.refusal.empty()) {
        EXPECT_NE(sheet.GetActivePage(), &page);
        EXPECT_TRUE(prompts.m_messages.empty());
      } else {
        EXPECT_EQ(sheet.GetActivePage(), &page);
        ASSERT_EQ(prompts.m_messages.size(), 1u);
        EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
        EXPECT_EQ(page.Widget()->window()->focusWidget(), page.GetDlgItem(c.control)->Widget());
      }
      PressAndSettle(sheet, IDCANCEL);
    });
  }
}

// The upright with interior coil: a cold wall leads to the cold-wall pages, and back doors are
// reported after every click on an arrangement.
TEST_F(EvaporatorSheets, InteriorCoilColdWallAndBackDoors) {
  App().m_nCabinetType = CabinetType::uprightInteriorCoil;
  App().m_doorLayoutBack1 = 0;  // solid full back doors
  App().m_type2UserAirSide = 1;
  App().m_evapUserAirSide = 0;
  const WizardOutcome outcome = Run<CType2Evap>([this](auto& sheet) {
    CType2EvapDef& page = sheet.m_type2EvapDef;
    EXPECT_FALSE(page.GetDlgItem(1855)->IsWindowEnabled()) << "air side specified";
    page.PressButton(CType2EvapDef::kColdWallRadio);
    page.PressButton(CType2EvapDef::kColdWallRadio);
    ProcessPostedMessages();
    ASSERT_EQ(prompts.m_messages.size(), 2u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "     The cabinet has doors on the back, and cannot be a cold wall.  Please review "
              "the data.    ");
    EXPECT_FALSE(page.GetDlgItem(1858)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1854)->IsWindowEnabled());
    SaveScreenshot(sheet, "evaporator-interior-coil-cold-wall");
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_coldA);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT)) << "two cold-wall pages follow";
    EXPECT_EQ(App().m_evapUserAirSide, 1) << "the interior coil's box, copied";
    PressAndSettle(sheet, IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(App().m_evapArrangementType2, 0);
  EXPECT_EQ(App().m_evapUserAirSide, 0);
}

// The sheet that each category and cabinet type opens.
TEST_F(EvaporatorSheets, CategoryAndCabinetTypeChooseTheSheet) {
  struct Case {
    int category;
    int type;
    int firstTemplate;  // 0: no sheet
  };
  constexpr int kSingle = RefrigeratorCategory::singleLoop;
  for (const Case c : {Case{RefrigeratorCategory::dualLoop, CabinetType::overUnder, 137},
                       Case{RefrigeratorCategory::bottleCooler, CabinetType::bottleCooler, 339},
                       Case{kSingle, CabinetType::milkCooler, 370},
                       Case{kSingle, CabinetType::uprightInteriorCoil, 383},
                       Case{kSingle, CabinetType::uprightCoilHousing, 148},
                       Case{kSingle, CabinetType::baseModel, 148},
                       Case{0, CabinetType::uprightCoilHousing, 0}}) {  // 0: no category
    App().m_refrigCategory = c.category;
    App().m_nCabinetType = c.type;
    int opened = 0;
    prompts.m_modalScripts.push_back([&opened](CDialog& dialog) {
      auto& sheet = dynamic_cast<CPropertySheet&>(dialog);
      opened = sheet.GetPage(0)->TemplateId();
      sheet.PressButton(IDCANCEL);
    });
    const WizardOutcome outcome = RunEvaporatorSheet(&windows.view, windows.workArea);
    EXPECT_EQ(opened, c.firstTemplate) << c.category;
    EXPECT_EQ(outcome.result, IDCANCEL);
    prompts.m_modalScripts.clear();
  }
}

}  // namespace
