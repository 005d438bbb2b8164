// The Anti-sweat sheet driven as a user drives it: the glass-door fractions of F7 against the
// worked values, the columns each cabinet type offers, the door flags the page derives, Finish
// and Cancel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "OnePageSheetRun.h"
#include "SheetDriver.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "wizard/WizardMessages.h"

namespace {

// Drives the anti-sweat heat sheet through its controls and checks both what the open page shows
// and what the application object holds afterwards. Each test first puts cabinet type, door flags
// and texts into the shared App(), then passes Run a script that presses keys and buttons while
// the sheet is open. Expectations inside the script see the live page; those after Run see the
// result of Finish or Cancel. The fixture's prompts collect the message boxes and its windows
// count the frame messages.
class AntiSweat : public ::testing::Test {
 protected:
  // App() outlives a single test, so everything starts from a new file. Section 2 is then marked
  // as reviewed, because F7 only answers with a message while that entry is 0. The door and
  // mullion flags are cleared so that a test has just the doors it switches on itself.
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_sheetTitle = "Anti-Sweat Heat: test";
    App().m_bSectionReviewed.fill(0);
    App().m_bSectionReviewed[2] = 1;
    for (int* flag : {&App().m_doorFlagA1, &App().m_doorFlagA2, &App().m_doorFlagA3,
                      &App().m_doorFlagA4, &App().m_hasVerticalMullion,
                      &App().m_hasHorizontalMullion}) {
      *flag = 0;
    }
  }
  // Hands the script the sheet together with its one page. The script is captured by reference,
  // which holds because the sheet is run and closed before this call returns its outcome.
  WizardOutcome Run(const std::function<void(CAntisweat&, CLiquidline&)>& script) {
    return RunOnePageSheet<CAntisweat>(prompts, windows, RunAntiSweat,
                                       [&script](CAntisweat& sheet) { script(sheet, sheet.m_page); });
  }
  // The id must belong to a control of the page, since the looked-up pointer is used directly.
  static bool Enabled(CLiquidline& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(AntiSweat, SevenGivesTheWorkedGlassDoorFractions) {
  // U 0.45 with room 90 and compartment 38 gives 0.252; U 0.48 with compartment 41 gives 0.267.
  App().m_nCabinetType = CabinetType::overUnder;
  // Only the lower and upper front doors have glass. The lower one is reckoned against the low
  // compartment (38) and the upper one against the medium compartment (41), so different U values
  // and temperatures show up any mix-up between the two columns.
  App().m_doorFlagA1 = 1;
  App().m_doorFlagA2 = 1;
  App().m_tempRoomAir = "90";
  App().m_tempLowCompartment = "38";
  App().m_tempMediumCompartment = "41";
  App().m_frontGlassUValue = "0.45";
  App().m_upperFrontGlassUValue = "0.48";
  Run([](CAntisweat& sheet, CLiquidline& page) {
    PressKey(page, 1384, Qt::Key_F7);
    EXPECT_EQ(page.GetDlgItemText(1963), "0.252");
    EXPECT_EQ(page.GetDlgItemText(1967), "0.267");
    // No back glass: its fractions stay.
    EXPECT_EQ(page.GetDlgItemText(1964), "0.0");
    EXPECT_EQ(page.GetDlgItemText(1968), "0.0");
    sheet.PressButton(ID_WIZFINISH);
  });
  // The fractions F7 wrote on the page reach the model only because the script pressed Finish.
  EXPECT_EQ(App().m_antiSweatFrontFraction, "0.252");
  EXPECT_EQ(App().m_antiSweatUpperFrontFraction, "0.267");
  EXPECT_TRUE(prompts.m_messages.empty());
}

TEST_F(AntiSweat, SevenAtEqualOrReversedTemperaturesAndAtHighUValues) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorFlagA1 = 1;
  App().m_doorFlagA3 = 1;
  struct Case {
    const char* room;
    const char* compartment;
    const char* u;
    std::string fraction;
  };
  // Equal temperatures leave no convection: h / (h + hr), hr at the room temperature.
  const double tr = 90.0 + 459.67;
  // With the room at 90 F, tr is 549.67 and hr about 0.956. Taking the outside film, 1 / (0.956 +
  // 4.578) = 0.181, from the whole resistance 1 / 0.45 = 2.222 leaves 2.042, so h is about 0.490
  // and the fraction 0.490 / 1.446 = 0.339.
  const double hr = 5.75904e-9 * tr * tr * tr;
  const double h = 1.0 / (1.0 / 0.45 - 1.0 / (hr + 4.578));
  char equal[16];
  std::snprintf(equal, sizeof equal, "%.3f", h / (h + hr));
  // For U = 9 the whole resistance is 1 / 9 = 0.111, less than the film's 0.181 alone. The
  // remainder would be negative, so the page has to give the limit 1.000 instead of a quotient.
  for (const Case& c : {Case{"90", "90", "0.45", equal},
                        // A glass pack that conducts better than its outside film: all heat in.
                        Case{"90", "38", "9", "1.000"}}) {
    App().m_tempRoomAir = c.room;
    App().m_tempLowCompartment = c.compartment;
    App().m_frontGlassUValue = c.u;
    // Front and back get the same U value, so one expected fraction serves both columns.
    App().m_backGlassUValue = c.u;
    Run([&](CAntisweat& sheet, CLiquidline& page) {
      PressKey(page, 1384, Qt::Key_F7);
      EXPECT_EQ(page.GetDlgItemText(1963), c.fraction) << c.room << " " << c.u;
      EXPECT_EQ(page.GetDlgItemText(1964), c.fraction);
      sheet.PressButton(IDCANCEL);
    });
  }
  // A room colder than the compartment still gives a fraction between 0 and 1.
  App().m_tempRoomAir = "30";
  App().m_tempLowCompartment = "38";
  // The back U value is still 9 from the last pass of the loop, which is why only the front
  // fraction is read below.
  App().m_frontGlassUValue = "0.45";
  Run([](CAntisweat& sheet, CLiquidline& page) {
    PressKey(page, 1384, Qt::Key_F7);
    const double fraction = std::stod(page.GetDlgItemText(1963));
    EXPECT_GT(fraction, 0.0);
    EXPECT_LT(fraction, 1.0);
    sheet.PressButton(IDCANCEL);
  });
}

TEST_F(AntiSweat, KeysWaitForTheDoorsToBeReviewed) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorFlagA1 = 1;
  App().m_antiSweatUseSource1 = 1;
  // Takes back the review mark that SetUp gave. Nothing else stands in the way of F7, so the
  // message and the unchanged 0.0 come from this entry alone.
  App().m_bSectionReviewed[2] = 0;
  Run([](CAntisweat& sheet, CLiquidline& page) {
    PressKey(page, 1384, Qt::Key_F7);
    EXPECT_EQ(page.GetDlgItemText(1963), "0.0");
    sheet.PressButton(IDCANCEL);
  });
  // The size is asserted, not just expected, because the next lines index the first message.
  ASSERT_EQ(prompts.m_messages.size(), 1u);
  EXPECT_EQ(prompts.m_messages[0].text, "     Please review the door design first     ");
  EXPECT_EQ(prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONERROR));
}

TEST_F(AntiSweat, SingleCabinetZeroesTheUpperTextsAtStartAndCancelKeepsThem) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_antiSweatUpperRate = "3.0";
  App().m_antiSweatUpperCycleFraction = "0.4";
  App().m_antiSweatLowerRate = "12";
  const WizardOutcome outcome = Run([](CAntisweat& sheet, CLiquidline& page) {
    // These hold before the script touches a control: opening the sheet sets the help context, the
    // door model mode and the window to notify, and zeroes the upper texts of a cabinet without an
    // upper compartment.
    EXPECT_EQ(App().m_nHelpContext, 250);
    EXPECT_EQ(App().m_doorModelMode, 4);
    EXPECT_EQ(App().m_notifyWnd, page.GetSafeHwnd());
    EXPECT_EQ(App().m_antiSweatUpperRate, "0.0");
    for (const int id : {1386, 1387, 1393, 1394, 1408, 1409}) EXPECT_FALSE(Enabled(page, id)) << id;
    // Electric is not checked; Vapor is not either.
    for (const int id : {1384, 1385, 2134, 1398, 1392}) EXPECT_FALSE(Enabled(page, id)) << id;
    // Checking Vapor opens its edit. Checking Electric afterwards must clear Vapor, close that
    // edit again and open the electric ones, all without a Finish.
    page.PressButton(1406);
    EXPECT_TRUE(Enabled(page, 1398));
    TypeInto(page, 1398, "6");
    page.PressButton(1405);
    EXPECT_EQ(page.m_bAntiSweatVapor, 0) << "electric and vapor exclude each other";
    EXPECT_TRUE(Enabled(page, 1384));
    EXPECT_FALSE(Enabled(page, 1398));
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.modified, 0);
  // The zeroing at the start is written straight to the model, so Cancel does not bring back 3.0
  // and 0.4, and the outcome still counts as unmodified. The lower rate of 12 was never touched.
  EXPECT_EQ(App().m_antiSweatUpperRate, "0.0");
  EXPECT_EQ(App().m_antiSweatUpperCycleFraction, "0.0");
  EXPECT_EQ(App().m_antiSweatLowerCycleRate, "4.0");
  EXPECT_EQ(App().m_antiSweatLowerRate, "12");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_FLANGE_ESTIMATOR), 1);
}

TEST_F(AntiSweat, GlassColumnsAndDerivedFlagsFollowTheDoors) {
  struct Case {
    int type;
    int sections;
    int front, back, frontUpper, backUpper;
    bool frontGlass, backGlass, mullions;
  };
  // The model is not reset between cases, so every pass sets type, sections, all four door flags
  // and both checks. The bottle cooler and the milk cooler have front and back doors and several
  // sections, yet get neither glass columns nor mullions; the over/under has only an upper front
  // door, which is enough for the Front column.
  for (const Case c : {Case{CabinetType::uprightCoilHousing, 2, 1, 0, 0, 0, true, false, true},
                       Case{CabinetType::worktop, 1, 0, 1, 0, 0, false, true, false},
                       Case{CabinetType::bottleCooler, 3, 1, 1, 0, 0, false, false, false},
                       Case{CabinetType::milkCooler, 2, 1, 1, 0, 0, false, false, false},
                       Case{CabinetType::overUnder, 1, 0, 0, 1, 0, true, false, false}}) {
    App().m_nCabinetType = c.type;
    App().m_doorSections = c.sections;
    App().m_doorFlagA1 = c.front;
    App().m_doorFlagA3 = c.back;
    App().m_doorFlagA2 = c.frontUpper;
    App().m_doorFlagA4 = c.backUpper;
    App().m_antiSweatUseSource4 = 1;
    App().m_antiSweatUseSource3 = 1;
    Run([&](CAntisweat& sheet, CLiquidline& page) {
      EXPECT_EQ(page.GetDlgItemText(1961), c.type == CabinetType::bottleCooler ? "Top" : "Front");
      EXPECT_EQ(Enabled(page, 1961), c.frontGlass) << c.type;
      EXPECT_EQ(Enabled(page, 1962), c.backGlass) << c.type;
      EXPECT_EQ(page.m_bAsDoorFront, c.frontGlass ? 1 : 0) << c.type;
      EXPECT_EQ(page.m_bAsDoorBack, c.backGlass ? 1 : 0) << c.type;
      // The lower and upper edits follow their own section's glass.
      EXPECT_EQ(Enabled(page, 1959), c.front && c.frontGlass) << c.type;
      // In the over/under case the Front column is on, but only its upper edit: the lower one
      // stays disabled because the lower front flag is 0.
      EXPECT_EQ(Enabled(page, 1965), c.frontUpper && c.frontGlass) << c.type;
      EXPECT_EQ(Enabled(page, 1960), c.back && c.backGlass) << c.type;
      EXPECT_EQ(App().m_antiSweatDoorFlag3, c.frontGlass ? 1 : 0) << c.type;
      EXPECT_EQ(App().m_antiSweatDoorFlag4, c.backGlass ? 1 : 0) << c.type;
      EXPECT_EQ(App().m_antiSweatDoorFlag5, c.mullions ? 1 : 0) << c.type;
      if (c.type == CabinetType::overUnder) {
        EXPECT_EQ(page.GetDlgItemText(1410), "Energy: lower cabinet (W)");
        EXPECT_EQ(page.GetDlgItemText(1411), "Fraction heat leak to lower cabinet (-)");
        SaveScreenshot(sheet, "anti-sweat-over-under");
      }
      if (c.type == CabinetType::uprightCoilHousing) {
        // Front is pressed twice, so it ends checked again; the check after Finish expects the
        // value 1 for this type.
        page.PressButton(1961);
        EXPECT_FALSE(Enabled(page, 1959)) << "unchecked Front disables its edits";
        page.PressButton(1961);
        EXPECT_TRUE(Enabled(page, 1959));
        SaveScreenshot(sheet, "anti-sweat-upright");
      }
      sheet.PressButton(ID_WIZFINISH);
    });
    // The check was set to 1 before the sheet opened. It survives Finish only where the type and
    // its doors give front glass; elsewhere the page clears it.
    EXPECT_EQ(App().m_antiSweatUseSource4, c.frontGlass ? 1 : 0) << c.type;
  }
}

TEST_F(AntiSweat, FinishStoresTheGridAndTheChecks) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_doorFlagA1 = App().m_doorFlagA3 = 1;
  const WizardOutcome outcome = Run([](CAntisweat& sheet, CLiquidline& page) {
    // Electric comes first, as the cycling box and the lower and upper edits are disabled without
    // it. Front and Back are pressed before their edits are typed into for the same reason.
    page.PressButton(1405);
    page.PressButton(2134);
    page.PressButton(1961);
    page.PressButton(1962);
    TypeInto(page, 1384, "20");
    TypeInto(page, 1385, "0.35");
    TypeInto(page, 1386, "15");
    TypeInto(page, 1387, "0.4");
    TypeInto(page, 1959, "30");
    TypeInto(page, 1963, "0.25");
    TypeInto(page, 1960, "28");
    TypeInto(page, 1964, "0.26");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_antiSweatUseSource1, 1);
  // Electric and Vapor exclude each other, so storing the one leaves the other at 0.
  EXPECT_EQ(app.m_antiSweatUseSource2, 0);
  EXPECT_EQ(app.m_antiSweatCycleWithCompressor, 1);
  EXPECT_EQ(app.m_antiSweatUseSource4, 1);
  EXPECT_EQ(app.m_antiSweatUseSource3, 1);
  EXPECT_EQ(app.m_antiSweatLowerRate, "20");
  EXPECT_EQ(app.m_antiSweatLowerFraction, "0.35");
  EXPECT_EQ(app.m_antiSweatUpperRate, "15");
  EXPECT_EQ(app.m_antiSweatUpperFraction, "0.4");
  EXPECT_EQ(app.m_antiSweatFrontRate, "30");
  EXPECT_EQ(app.m_antiSweatFrontFraction, "0.25");
  EXPECT_EQ(app.m_antiSweatBackRate, "28");
  EXPECT_EQ(app.m_antiSweatBackFraction, "0.26");
  EXPECT_EQ(app.m_antiSweatValue5, "2.75") << "texts no control shows come back as they were";
}

}  // namespace
