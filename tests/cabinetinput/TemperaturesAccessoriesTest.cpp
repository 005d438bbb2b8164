// The Temperatures and Accessories sheets driven as a user drives them: captions by cabinet
// type and units, Finish, Cancel and the fields hidden for single-section cabinets.
#include <gtest/gtest.h>

#include "OnePageSheetRun.h"
#include "SheetDriver.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "platform/ui/ResourceFiles.h"
#include "wizard/WizardMessages.h"

namespace {

class TemperaturesAccessories : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_sheetTitle = "Compartment Temperatures: Base Model";
  }
  WizardOutcome Temperatures(const std::function<void(CTemperatures&)>& script) {
    return RunOnePageSheet<CTemperatures>(prompts, windows, RunTemperatures, script);
  }
  WizardOutcome Accessories(const std::function<void(CControls&)>& script) {
    return RunOnePageSheet<CControls>(prompts, windows, RunAccessories, script);
  }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(TemperaturesAccessories, FinishStoresTheTemperaturesAndTheCondenserAirFollowsTheCompressor) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_tempCondenserAir = "77";
  const WizardOutcome outcome = Temperatures([](CTemperatures& sheet) {
    CCabTemps& page = sheet.m_page;
    EXPECT_EQ(sheet.GetWindowText(), "Compartment Temperatures: Base Model");
    EXPECT_EQ(App().m_nHelpContext, 230);
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->Widget()->isVisibleTo(sheet.Widget()));
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_EQ(page.GetDlgItemText(1729), "Room air (F)");
    EXPECT_EQ(page.GetDlgItemText(1746), "Compressor location (F) *");
    EXPECT_EQ(page.GetDlgItemText(1381), "Lower compartment (F)");
    EXPECT_EQ(page.GetDlgItemText(1382), "Upper compartment (F)");
    EXPECT_TRUE(ShownOnPage(page, 1380));
    EXPECT_EQ(page.m_nPicture, 392);
    SaveScreenshot(sheet, "temperatures-over-under");
    TypeInto(page, 1376, "95");
    TypeInto(page, 1904, "65");
    TypeInto(page, 1378, "104");
    TypeInto(page, 1379, "-5.5");
    TypeInto(page, 1380, "40");
    // Only the compartment temperatures take a sign.
    TypeInto(page, 1376, "-95");
    EXPECT_EQ(page.GetDlgItemText(1376), "95");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(outcome.modified, 1);
  EXPECT_EQ(App().m_tempRoomAir, "95");
  EXPECT_EQ(App().m_roomHumidity, "65");
  EXPECT_EQ(App().m_tempCompressorCompartment, "104");
  EXPECT_EQ(App().m_tempCondenserAir, "104");
  EXPECT_EQ(App().m_tempLowCompartment, "-5.5");
  EXPECT_EQ(App().m_tempMediumCompartment, "40");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

// The page judges each temperature by the bounds that the check before a run holds it to, and
// keeps the model as it was.
TEST_F(TemperaturesAccessories, FinishRefusesWhatTheRunWouldRefuse) {
  App().m_nCabinetType = CabinetType::overUnder;
  const struct {
    int control;
    const char* typed;
    const char* refusal;  // empty: Finish stores
  } cases[] = {
      {1376, "115.5", "   The room air temperature must be between 60 F and 115 F.    "},
      {1378, "59", "   The compressor compartment air temperature must be between 60 F and 115 F.    "},
      {1379, "-25.5", "   The cabinet temperature must be between -25 F and 50 F.    "},
      {1380, "51", "   The upper compartment temperature must be between -25 F and 50 F.    "},
      {1904, "90.5", "   The room relative humidity must be between 0 % and 90 %.    "},
      {1376, "115", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    App().m_nCabinetType = CabinetType::overUnder;
    const CAnalysisApp before = App();
    prompts.m_messages.clear();
    const WizardOutcome outcome = Temperatures([&c, this](CTemperatures& sheet) {
      TypeInto(sheet.m_page, c.control, c.typed);
      sheet.PressButton(ID_WIZFINISH);
      if (*c.refusal) {
        ASSERT_EQ(prompts.m_messages.size(), 1u);
        EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
        sheet.PressButton(IDCANCEL);
      }
    });
    if (*c.refusal) {
      EXPECT_EQ(outcome.result, IDCANCEL);
      EXPECT_EQ(App().m_tempRoomAir, before.m_tempRoomAir);
    } else {
      EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
      EXPECT_EQ(App().m_tempRoomAir, c.typed);
    }
  }
}

// A model that stores its condenser air apart from the compressor location (as the defaults
// and every sample do: 95.0 and 100.0) keeps it when the compressor location is left as it was.
TEST_F(TemperaturesAccessories, FinishWithoutAnEditKeepsTheCondenserAir) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  ASSERT_EQ(App().m_tempCompressorCompartment, "100.0");
  ASSERT_EQ(App().m_tempCondenserAir, "95.0");
  const WizardOutcome outcome = Temperatures([](CTemperatures& sheet) {
    TypeInto(sheet.m_page, 1376, "95");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(App().m_tempRoomAir, "95");
  EXPECT_EQ(App().m_tempCompressorCompartment, "100.0");
  EXPECT_EQ(App().m_tempCondenserAir, "95.0");
}

TEST_F(TemperaturesAccessories, CancelRestoresTheTemperaturesAndTheCondenserAir) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_tempCondenserAir = "77";
  App().m_tempAuxiliary2 = "12";
  const std::string room = App().m_tempRoomAir;
  const std::string compressor = App().m_tempCompressorCompartment;
  const WizardOutcome outcome = Temperatures([](CTemperatures& sheet) {
    TypeInto(sheet.m_page, 1376, "100");
    TypeInto(sheet.m_page, 1378, "110");
    PressKey(sheet.m_page, 1376, Qt::Key_F4);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_tempRoomAir, room);
  EXPECT_EQ(App().m_tempCompressorCompartment, compressor);
  EXPECT_EQ(App().m_tempCondenserAir, "77");
  EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

TEST_F(TemperaturesAccessories, SingleSectionCabinetsShowOneCompartmentAndKeepTheUpperText) {
  struct Case {
    int type;
    int english;
    const char* caption;
    int picture;
  };
  for (const Case c : {Case{CabinetType::uprightCoilHousing, 1, "Cabinet (F)", 394},
                       Case{CabinetType::rollInCoilHousing, 1, "Cabinet (F)", 394},
                       Case{CabinetType::bottleCooler, 0, "Cabinet (C)", 401},
                       Case{CabinetType::milkCooler, 1, "Cabinet (F)", 407},
                       Case{CabinetType::none, 1, "Cabinet (F)", 393}}) {
    App().m_nCabinetType = c.type;
    App().m_bEnglishUnits = c.english;
    App().m_tempMediumCompartment = "41.0";
    Temperatures([&](CTemperatures& sheet) {
      CCabTemps& page = sheet.m_page;
      EXPECT_EQ(page.GetDlgItemText(1381), c.caption) << c.type;
      EXPECT_FALSE(ShownOnPage(page, 1380));
      EXPECT_FALSE(ShownOnPage(page, 1382));
      EXPECT_EQ(page.GetDlgItemText(1729), c.english ? "Room air (F)" : "Room air (C)");
      EXPECT_EQ(page.m_nPicture, c.picture) << c.type;
      if (c.type == CabinetType::bottleCooler)
        SaveScreenshot(sheet, "temperatures-bottle-cooler-metric");
      sheet.PressButton(ID_WIZFINISH);
    });
    EXPECT_EQ(App().m_tempMediumCompartment, "41.0");
  }
}

TEST_F(TemperaturesAccessories, AccessoriesFinishWritesEveryFieldEvenDisabledAndHiddenOnes) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_manualDefrost = 0;
  App().m_defrostInterval = "8";
  App().m_accessoryInsideUpper2 = "3.5";
  App().m_accessoryInsideUpper = "4.5";
  App().m_accessoryInsideUpper3 = "5.5";
  const WizardOutcome outcome = Accessories([](CControls& sheet) {
    CControlsHeat& page = sheet.m_page;
    EXPECT_EQ(App().m_nHelpContext, 240);
    // Manual defrost leaves the defrost parameters for electric defrost only.
    for (const int id : {1421, 1422, 1423, 2231}) {
      EXPECT_FALSE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    EXPECT_EQ(page.GetDlgItemText(1430), "Inside the cabinet W)");
    EXPECT_EQ(page.GetDlgItemText(1432), "Inside the cabinet (W)");
    EXPECT_EQ(page.GetDlgItemText(2137), "Inside the cabinet (W)");
    for (const int id : {1431, 1433, 2136, 1426, 1429, 2135}) {
      EXPECT_FALSE(ShownOnPage(page, id)) << id;
    }
    SaveScreenshot(sheet, "accessories-single-section");
    TypeInto(page, 1424, "12");
    TypeInto(page, 1425, "7");
    TypeInto(page, 1427, "2");
    TypeInto(page, 1428, "9");
    TypeInto(page, 2133, "15");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_accessoryOutside2, "12");
  EXPECT_EQ(app.m_accessoryInsideLower2, "7");
  EXPECT_EQ(app.m_accessoryOutside, "2");
  EXPECT_EQ(app.m_accessoryInsideLower, "9");
  EXPECT_EQ(app.m_accessoryInsideLower3, "15");
  EXPECT_EQ(app.m_defrostInterval, "8");
  EXPECT_EQ(app.m_manualDefrost, 0);
  EXPECT_EQ(app.m_accessoryInsideUpper2, "3.5");
  EXPECT_EQ(app.m_accessoryInsideUpper, "4.5");
  EXPECT_EQ(app.m_accessoryInsideUpper3, "5.5");
}

TEST_F(TemperaturesAccessories, ElectricDefrostEnablesItsParametersAndAStoredTwoBecomesOne) {
  App().m_nCabinetType = CabinetType::overUnder;
  App().m_manualDefrost = 2;
  Accessories([](CControls& sheet) {
    CControlsHeat& page = sheet.m_page;
    EXPECT_EQ(page.m_defrostType, 1);
    EXPECT_EQ(page.GetDlgItemText(1430), "Inside lower section (W)");
    for (const int id : {1431, 2136, 2135, 1426, 1429}) EXPECT_TRUE(ShownOnPage(page, id)) << id;
    for (const int id : {1421, 1422, 1423, 2231}) {
      EXPECT_TRUE(page.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    SaveScreenshot(sheet, "accessories-over-under");
    page.PressButton(1418);
    EXPECT_EQ(page.m_defrostType, 0);
    EXPECT_FALSE(page.GetDlgItem(1423)->IsWindowEnabled());
    page.PressButton(1419);
    EXPECT_TRUE(page.GetDlgItem(1423)->IsWindowEnabled());
    page.PressButton(2231);
    TypeInto(page, 1423, "600");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_manualDefrost, 1);
  EXPECT_EQ(App().m_defrostOnRunTime, 1);
  EXPECT_EQ(App().m_defrostHeaterPower, "600");

  // Cancel puts the stored 2 back.
  App().m_manualDefrost = 2;
  const WizardOutcome outcome = Accessories([](CControls& sheet) {
    sheet.m_page.PressButton(1418);
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_manualDefrost, 2);
}

}  // namespace

namespace {

TEST(HeatSectionHelp, EveryTopicOfTheseSectionsHasItsPage) {
  // The view's section topics, then those of the pages.
  for (int topic : {210, 220, 230, 240, 250, 200}) {
    const auto page = ReadResourceFile("help/" + std::to_string(topic) + ".html");
    ASSERT_TRUE(page) << topic;
    EXPECT_NE(page->find("<h2>"), std::string::npos) << topic;
  }
}

}  // namespace
