// The template wizard walked as a user does: the kind of template, then the cabinet and the
// refrigeration system of a prepared one, with the choices landing in the new-model record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <fstream>
#include <functional>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "mainwindow/template/TemplateSheet.h"
#include "platform/ui/Prompts.h"

namespace {

namespace fs = std::filesystem;
using Cab = CSelectCab;
using Cycle = CSelectCycle;

// Gives each test an empty new-model record and a program folder of its own, filled with the
// shipped maps and two decoys. A test hands its steps to Run as a script, which plays inside the
// modal wizard, and then checks the outcome and the record in App(). The application object
// outlives the fixture, so TearDown puts back the folder and the document pointer.
class TemplateWizard : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_newModel = {};
    App().m_nTemplateMode = 0;
    m_savedFolder = App().m_szProgramFolder;
    // The process id keeps test processes that run side by side out of each other's folders. A
    // folder left behind under the same id is removed before the new one is made.
    m_program = fs::temp_directory_path() / ("vemo-template-" + std::to_string(getpid()));
    fs::remove_all(m_program);
    fs::create_directories(m_program / "Maps");
    // The shipped maps, and beside them files that are no map.
    for (const auto& entry : fs::directory_iterator(kDataFolder / "Maps")) {
      fs::copy_file(entry.path(), m_program / "Maps" / entry.path().filename());
    }
    // One decoy has the extension cmp, so a list filled by extension alone would show it.
    for (const char* name : {"notes.cmp", "notes.txt"}) {
      std::ofstream(m_program / "Maps" / name) << "x";
    }
    App().m_szProgramFolder = m_program;
    App().m_pDoc = &m_doc;
  }
  void TearDown() override {
    // m_doc is a member of the fixture and dies with it, so the application must let go of its
    // address first.
    App().m_pDoc = nullptr;
    App().m_szProgramFolder = m_savedFolder;
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    fs::remove_all(m_program, ignored);
  }

  // Queues the script before opening the wizard, because RunTemplateWizard returns only when the
  // wizard is over. Posted messages are handled once while the sheet still exists and once after
  // it has closed. A failed ASSERT inside a script leaves only that script, so the checks after
  // Run are still carried out. The cast is to a reference and throws if a different dialog comes
  // up.
  WizardOutcome Run(const std::function<void(CTemplate&)>& script) {
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      script(dynamic_cast<CTemplate&>(dialog));
      ProcessPostedMessages();
    });
    const WizardOutcome outcome = RunTemplateWizard(&windows.view, windows.workArea);
    ProcessPostedMessages();
    return outcome;
  }

  static bool Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

  // From the first page to the cabinet page with a model name typed.
  static void ToCabinetPage(CTemplate& sheet, const std::string& name) {
    // Next is available at once because the prepared kind is ticked when the sheet opens.
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_selectCab);
    TypeInto(sheet.m_selectCab, Cab::kModelName, name);
  }

  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // contents.
  static std::vector<std::string> Entries(const CComboBox& list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i) entries.push_back(list.GetLBText(i));
    return entries;
  }

  // Goes two levels up from the test data and then into data: /src/tests/data gives /src/data. The
  // configured path must not end in a slash, as the first parent_path would then remove only the
  // slash.
  const fs::path kDataFolder =
      fs::path(VEMO_TEST_DATA_DIR).parent_path().parent_path() / "data";
  // Built from kDataFolder, which must stay declared above it, since members are initialised in
  // the order of their declaration.
  CCycleDoc m_doc{kDataFolder / "Refrigerants.txt"};
  fs::path m_program;
  fs::path m_savedFolder;
  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(TemplateWizard, RawTemplateEndsWithFinishOnTheFirstPage) {
  const WizardOutcome outcome = Run([](CTemplate& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "Template");
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    EXPECT_FALSE(Enabled(sheet, ID_WIZBACK));
    EXPECT_TRUE(IsChecked(sheet.m_selectType, CSelectType::kProcessedRadio));
    EXPECT_EQ(App().m_nHelpContext, 120);
    SaveScreenshot(sheet, "template-type");
    // The help text is only read: the focus goes back to the chosen kind.
    sheet.Widget()->show();
    // A widget has the keyboard focus only in the active window, so without this the focus check
    // below could not hold.
    QApplication::setActiveWindow(sheet.Widget());
    sheet.m_selectType.m_helpText.SetFocus();
    QApplication::processEvents();
    EXPECT_TRUE(sheet.m_selectType.GetDlgItem(CSelectType::kProcessedRadio)->HasFocus());
    // The raw kind has no further pages, so Finish takes the place of Next on this page.
    PressAndSettle(sheet.m_selectType, CSelectType::kRawRadio);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    EXPECT_FALSE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_nTemplateMode, TEMPLATE_RAW);
}

// From the keyboard alone: Enter goes on from each page, wherever the focus lands, and Finish
// on the last.
TEST_F(TemplateWizard, EnterGoesOnThroughThePagesAndFinishesOnTheLast) {
  const WizardOutcome outcome = Run([](CTemplate& sheet) {
    sheet.Widget()->show();
    QApplication::setActiveWindow(sheet.Widget());
    // Sends the key to whichever widget holds the focus, as a real keyboard would, instead of
    // pressing Next by its id. The posted messages are handled before returning, so that the page
    // change is complete when the caller looks at the active page.
    const auto enter = [&sheet] {
      QWidget* focus = sheet.Widget()->focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, Qt::Key_Return);
      ProcessPostedMessages();
    };
    enter();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_selectCab);
    TypeInto(sheet.m_selectCab, Cab::kModelName, "UP-3");
    enter();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_selectCycle) << "the second Enter went on, not back";
    enter();
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_newModel.modelName, "UP-3");
}

// The model name becomes the new model's number, a file's title: one character longer than a
// file name keeps the user on the cabinet page, naming the field.
TEST_F(TemplateWizard, ModelNameLongerThanAFileNameKeepsTheCabinetPage) {
  const WizardOutcome outcome = Run([this](CTemplate& sheet) {
    ToCabinetPage(sheet, std::string(256, 'N'));
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_selectCab);
    // Asserted rather than expected, because the next line reads element 0.
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "The model name has 256 characters; it may have at most 255.");
    // The limit itself is accepted. TypeInto replaces the rejected text; the record below holds
    // exactly 255 characters.
    TypeInto(sheet.m_selectCab, Cab::kModelName, std::string(255, 'N'));
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_selectCycle);
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  EXPECT_EQ(App().m_newModel.modelName, std::string(255, 'N'));
}

TEST_F(TemplateWizard, MilkCoolerChoicesLandInTheNewModel) {
  const WizardOutcome outcome = Run([this](CTemplate& sheet) {
    PressAndSettle(sheet, ID_WIZNEXT);
    CSelectCab& cab = sheet.m_selectCab;
    // No name: the message, and the user stays.
    PressAndSettle(sheet, ID_WIZNEXT);
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text, "     Please enter the name of the model     ");
    EXPECT_EQ(prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(sheet.GetActivePage(), &cab);
    TypeInto(cab, Cab::kModelName, "MC-100");

    // An upright with a back door and its glass, then the bottle cooler: both go.
    PressAndSettle(cab, Cab::kLowerBackDoor);
    // The glass is ticked after its door, because the box depends on the door being there.
    PressAndSettle(cab, Cab::kLowerBackGlass);
    EXPECT_TRUE(IsChecked(cab, Cab::kLowerBackGlass));
    // The radios lie one below the cabinet type: + 4 is type 5, and + 7 further down ends as
    // CabinetType() 8 in the record. Changing the type must clear the boxes it disables, or a
    // hidden choice would reach the new model.
    PressAndSettle(cab, Cab::kFirstTypeRadio + 4);
    EXPECT_FALSE(IsChecked(cab, Cab::kLowerBackDoor));
    EXPECT_FALSE(Enabled(cab, Cab::kLowerBackDoor));
    EXPECT_FALSE(Enabled(cab, Cab::kLowerBackGlass));
    EXPECT_FALSE(Enabled(cab, Cab::kUpperBackDoor));

    // The milk cooler: the cover is offered, the door glasses are not.
    PressAndSettle(cab, Cab::kFirstTypeRadio + 7);
    EXPECT_TRUE(Enabled(cab, Cab::kMilkEvapCover));
    EXPECT_FALSE(Enabled(cab, Cab::kLowerFrontGlass));
    EXPECT_FALSE(Enabled(cab, Cab::kLowerBackGlass));
    EXPECT_EQ(cab.GetDlgItemText(Cab::kFirstHeading), "Cabinet");
    // The order counts: electric and vapor exclude each other and the later tick wins, so vapor
    // remains.
    for (int id : {Cab::kMilkEvapCover, Cab::kLowerBackDoor, Cab::kAutomaticDefrost,
                   Cab::kLowerElectric, Cab::kLowerVapor}) {
      PressAndSettle(cab, id);
    }
    EXPECT_FALSE(IsChecked(cab, Cab::kLowerElectric));  // vapor ticked after it
    SaveScreenshot(sheet, "template-cabinet-milk-cooler");
    PressAndSettle(sheet, ID_WIZNEXT);

    CSelectCycle& cycle = sheet.m_selectCycle;
    ASSERT_EQ(sheet.GetActivePage(), &cycle);
    EXPECT_TRUE(IsShown(sheet, ID_WIZFINISH));
    // A cabinet with one loop uses only the right refrigerant list and the lower map list.
    EXPECT_FALSE(IsShown(cycle, Cycle::kRefrigerantLeft));
    EXPECT_FALSE(Enabled(cycle, Cycle::kUpperMapList));
    EXPECT_FALSE(Enabled(cycle, Cycle::kUpperEvapUserAirSide));
    EXPECT_EQ(cycle.GetDlgItemText(Cycle::kLowerMapLabel), "Compressor File");
    // The entries are in plain text order, where a point comes before a letter, so 2.5cc stands
    // ahead of 2cc.
    EXPECT_EQ(Entries(cycle.m_lowerMaps),
              (std::vector<std::string>{"Sample R134a 2.5cc", "Sample R134a 2cc",
                                        "Sample R134a 3cc English", "Sample R134a 4cc"}));
    EXPECT_EQ(cycle.m_refrigerantRight.GetLBText(6), "R744");
    // A cold wall behind the evaporator cover is refused.
    PressAndSettle(cycle, Cycle::kColdWallEvap);
    ASSERT_EQ(prompts.m_messages.size(), 2u);
    EXPECT_EQ(prompts.m_messages[1].text,
              "    A coldwall evaporator cannot be present in a milk cooler with a evaporator "
              "cover    ");
    EXPECT_FALSE(IsChecked(cycle, Cycle::kColdWallEvap));
    // Wire fin and the user's air side exclude each other as well: ticking the fin clears the box
    // ticked just before.
    PressAndSettle(cycle, Cycle::kLowerCondUserAirSide);
    PressAndSettle(cycle, Cycle::kLowerWireFin);
    EXPECT_FALSE(IsChecked(cycle, Cycle::kLowerCondUserAirSide));
    PressAndSettle(cycle, Cycle::kCyclingLosses);
    // A new refrigerant refills the map list, so an index into it means something only together
    // with the refrigerant. Index 0 in the record is the first R404A map, not the first map of the
    // folder.
    ChooseEntry(cycle, Cycle::kRefrigerantRight, 3);
    EXPECT_EQ(Entries(cycle.m_lowerMaps), std::vector<std::string>{"Sample R404A 1.5cc"});
    SaveScreenshot(sheet, "template-cycle-single");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, ID_WIZFINISH);
  const NewModelChoices& n = App().m_newModel;
  EXPECT_EQ(App().m_nTemplateMode, TEMPLATE_PROCESSED);
  EXPECT_EQ(n.modelName, "MC-100");
  EXPECT_EQ(n.CabinetType(), 8);
  EXPECT_EQ(n.milkEvapCover, 1);
  EXPECT_EQ(n.lowerBackDoor, 1);
  EXPECT_EQ(n.automaticDefrost, 1);
  EXPECT_EQ(n.lowerVaporAntiSweat, 1);
  EXPECT_EQ(n.lowerElectricAntiSweat, 0);
  EXPECT_EQ(n.lowerFrontGlass + n.lowerBackGlass, 0);
  EXPECT_EQ(n.refrigIndex, 3);
  // With a single loop both refrigerant fields receive the same index.
  EXPECT_EQ(n.refrigIndexCopy, 3);
  EXPECT_EQ(n.lowerMapListIndex, 0);
  EXPECT_EQ(n.lowerMapTitle, "Sample R404A 1.5cc");
  EXPECT_EQ(n.lowerWireFin, 1);
  EXPECT_EQ(n.lowerCondUserAirSide, 0);
  EXPECT_EQ(n.coldWallEvap, 0);
  EXPECT_EQ(n.cyclingLosses, 1);
}

TEST_F(TemplateWizard, OverUnderModelUsesBothColumnsAndBothRefrigerants) {
  Run([](CTemplate& sheet) {
    ToCabinetPage(sheet, "OU-2");
    CSelectCab& cab = sheet.m_selectCab;
    PressAndSettle(cab, Cab::kFirstTypeRadio + 8);
    EXPECT_EQ(cab.GetDlgItemText(Cab::kFirstHeading), "Lower Cab");
    EXPECT_FALSE(Enabled(cab, Cab::kUpperBackGlass));  // no upper back door yet
    // The upper back door comes first, since its glass is disabled until then. Vapor is ticked
    // before electric this time, the reverse of the milk cooler test, so electric remains.
    for (int id : {Cab::kUpperBackDoor, Cab::kUpperBackGlass, Cab::kUpperFrontGlass,
                   Cab::kUpperVapor, Cab::kUpperElectric, Cab::kLowerFrontGlass}) {
      PressAndSettle(cab, id);
    }
    EXPECT_FALSE(IsChecked(cab, Cab::kUpperVapor));
    SaveScreenshot(sheet, "template-cabinet-over-under");
    PressAndSettle(sheet, ID_WIZNEXT);

    CSelectCycle& cycle = sheet.m_selectCycle;
    EXPECT_TRUE(IsShown(cycle, Cycle::kRefrigerantLeft));
    EXPECT_TRUE(Enabled(cycle, Cycle::kUpperMapList));
    EXPECT_FALSE(Enabled(cycle, Cycle::kColdWallEvap));
    // The lower loop's maps follow the left refrigerant, the upper loop's the right one.
    ChooseEntry(cycle, Cycle::kRefrigerantLeft, 2);
    ChooseEntry(cycle, Cycle::kRefrigerantRight, 5);
    EXPECT_EQ(Entries(cycle.m_lowerMaps),
              (std::vector<std::string>{"Sample R290 2cc", "Sample R290 freezer 9cc"}));
    EXPECT_EQ(Entries(cycle.m_upperMaps), std::vector<std::string>{"Sample R600a 4.5cc"});
    // Done after the refrigerant choice, which refills this list. The second entry is taken so
    // that the record cannot match by holding the default of 0.
    cycle.m_lowerMaps.SetCurSel(1);
    // Microchannel follows wire fin on the same condenser and replaces it, which is why
    // upperWireFin ends as 0.
    for (int id : {Cycle::kUpperEvapUserAirSide, Cycle::kUpperWireFin, Cycle::kUpperMicrochannel,
                   Cycle::kLowerEvapUserAirSide, Cycle::kShellInletTemp}) {
      PressAndSettle(cycle, id);
    }
    SaveScreenshot(sheet, "template-cycle-over-under");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  const NewModelChoices& n = App().m_newModel;
  EXPECT_EQ(n.CabinetType(), 9);
  // Each flag is 0 or 1, so a sum of 4 means that all four are set.
  EXPECT_EQ(n.upperBackDoor + n.upperBackGlass + n.upperFrontGlass + n.upperElectricAntiSweat, 4);
  EXPECT_EQ(n.upperVaporAntiSweat, 0);
  EXPECT_EQ(n.lowerFrontGlass, 1);
  // The left list, which serves the lower loop, is stored as the second refrigerant; the right
  // list, for the upper loop, goes to refrigIndex. Mixing them up would pair each loop with the
  // other's maps.
  EXPECT_EQ(n.secondRefrigIndex, 2);
  EXPECT_EQ(n.refrigIndex, 5);
  EXPECT_EQ(n.lowerMapTitle, "Sample R290 freezer 9cc");
  EXPECT_EQ(n.lowerMapListIndex, 1);
  EXPECT_EQ(n.upperMapTitle, "Sample R600a 4.5cc");
  EXPECT_EQ(n.upperMapListIndex, 0);
  EXPECT_EQ(n.upperEvapUserAirSide, 1);
  EXPECT_EQ(n.upperMicrochannel, 1);
  EXPECT_EQ(n.upperWireFin, 0);
  EXPECT_EQ(n.lowerEvapUserAirSide, 1);
  EXPECT_EQ(n.shellInletTemp, 1);
}

// Every map of the folder stands under its own refrigerant and under no other, whatever its
// name holds besides the extension; a file that is no map stands under none.
TEST_F(TemplateWizard, EachMapIsListedUnderItsOwnRefrigerant) {
  // The position in the outer list is the refrigerant's index in the combo box; an empty entry is
  // a refrigerant without a shipped map.
  const std::vector<std::vector<std::string>> expected = {
      {"Sample R134a 2.5cc", "Sample R134a 2cc", "Sample R134a 3cc English", "Sample R134a 4cc"},
      {},
      {"Sample R290 2cc", "Sample R290 freezer 9cc"},
      {"Sample R404A 1.5cc"},
      {},
      {"Sample R600a 4.5cc"},
      {},
  };
  Run([&expected](CTemplate& sheet) {
    ToCabinetPage(sheet, "UP-3");
    PressAndSettle(sheet, ID_WIZNEXT);
    CSelectCycle& cycle = sheet.m_selectCycle;
    // Must equal the number of entries in expected, which the loop indexes by refrigerant.
    ASSERT_EQ(cycle.m_refrigerantRight.GetCount(), 7);
    for (int r = 0; r < 7; ++r) {
      SCOPED_TRACE(cycle.m_refrigerantRight.GetLBText(r));
      ChooseEntry(cycle, Cycle::kRefrigerantRight, r);
      EXPECT_EQ(Entries(cycle.m_lowerMaps), expected[static_cast<std::size_t>(r)]);
    }
    // The refrigerant before this one has no maps, so this also checks that a refilled list
    // selects its first entry again without a click.
    ChooseEntry(cycle, Cycle::kRefrigerantRight, 0);
    EXPECT_EQ(cycle.m_lowerMaps.GetLBText(cycle.m_lowerMaps.GetCurSel()), "Sample R134a 2.5cc");
    PressAndSettle(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_newModel.lowerMapTitle, "Sample R134a 2.5cc");
  EXPECT_EQ(App().m_newModel.refrigIndex, 0);
}

TEST_F(TemplateWizard, BackAndNextRebuildThePagesAndCancelKeepsWhatNextStored) {
  const WizardOutcome outcome = Run([this](CTemplate& sheet) {
    ToCabinetPage(sheet, "UP-1");
    PressAndSettle(sheet.m_selectCab, Cab::kFirstTypeRadio + 1);
    PressAndSettle(sheet.m_selectCab, Cab::kLowerBackDoor);
    PressAndSettle(sheet, ID_WIZNEXT);
    // An interior coil behind a back door cannot be a cold wall.
    PressAndSettle(sheet.m_selectCycle, Cycle::kColdWallEvap);
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "    A coldwall evaporator cannot be present in an upright cabinet with a back "
              "door    ");
    PressAndSettle(sheet, ID_WIZBACK);
    // Back removes the page it leaves and Next adds it again, so the count follows the active
    // page: 3, 2, 3, 2, 1.
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_TRUE(IsShown(sheet, ID_WIZNEXT));
    PressAndSettle(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_selectCycle);
    PressAndSettle(sheet, ID_WIZBACK);
    PressAndSettle(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetPageCount(), 1);
    EXPECT_FALSE(Enabled(sheet, ID_WIZBACK));
    // Each Next has already written its page to the record, and Cancel does not take that back. A
    // caller must therefore go by the result of the wizard and not by whether the record is
    // filled.
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(App().m_newModel.modelName, "UP-1");
  EXPECT_EQ(App().m_newModel.CabinetType(), 2);
  EXPECT_EQ(App().m_nTemplateMode, TEMPLATE_PROCESSED);
}

}  // namespace
