// The Cabinet Design sheet driven as a user drives it: typing, clicking the type picture,
// Finish, Cancel, F4 and F5; message boxes and picture dialogs answered through the seam.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

#include "SheetDriver.h"
#include "WizardTestWindows.h"
#include "cabinetinput/pages/Cabinet.h"
#include "cabinetinput/pages/CabinetPictureDialogs.h"
#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/InputDefaults.h"
#include "platform/ui/Cursors.h"
#include "platform/ui/Prompts.h"
#include "wizard/WizardMessages.h"

namespace {

// Exercises the Cabinet Design sheet and its picture dialogs: typing, picture clicks, list
// choices, validation and layout. Run queues a script, opens the sheet in the given work area and
// returns the outcome once it has closed. The page holds its own copy of the values, so scripts
// check the page's texts and m_type, while App() is expected to change only after Finish. Message
// boxes, modal runs and frame messages are recorded by the two fixture members, which last for the
// whole test.
class CabinetDesign : public ::testing::Test {
 protected:
  void SetUp() override {
    OnFileNew(App(), true);
    App().m_bEnglishUnits = 1;
    App().m_hHandCursor = IDC_HAND_RESOURCE;
  }

  // Opens the sheet as the view does and runs the script while it is open.
  WizardOutcome Run(const std::function<void(CCabinet&)>& script) {
    // Queued before the sheet is opened, because the call that opens it returns only after it has
    // closed. Messages the script's last action posted are handled while the sheet still exists.
    prompts.m_modalScripts.push_back([script](CDialog& dialog) {
      auto& sheet = dynamic_cast<CCabinet&>(dialog);
      script(sheet);
      ProcessPostedMessages();
    });
    const WizardOutcome outcome = RunCabinetDesign(&windows.view, windows.workArea);
    // Handles what was posted while the sheet closed, so that a test can count the frame's
    // messages right after Run.
    ProcessPostedMessages();
    return outcome;
  }

  static std::string Text(CCabinet& sheet, int id) { return sheet.m_shell.GetDlgItemText(id); }

  ScriptedPrompts prompts;
  WizardTestWindows windows;
};

TEST_F(CabinetDesign, FinishStoresWhatWasTypedAndTheClickedType) {
  App().m_nCabinetType = CabinetType::backBar;
  App().m_doorSections = 2;
  const WizardOutcome outcome = Run([](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    EXPECT_EQ(App().m_nHelpContext, 130);
    // With a single page there is nowhere to go: Finish is shown, Next is hidden and Back is
    // disabled.
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->Widget()->isVisibleTo(sheet.Widget()));
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->Widget()->isVisibleTo(sheet.Widget()));
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    TypeInto(page, 1367, "70.5");
    TypeInto(page, 1368, "30");
    TypeInto(page, 1369, "28.25");
    TypeInto(page, 2133, "RX-200");
    TypeInto(page, 1371, "0.05");
    TypeInto(page, 1372, "9.4");
    TypeInto(page, 1373, "0.03");
    TypeInto(page, 1374, "0.1");
    // The point lies in the first target, so the page turns to type 1 while the model still has
    // the back bar.
    ClickAt(page, 80, 50);
    EXPECT_EQ(page.m_type, 1);
    // Nothing reaches the model before Finish.
    EXPECT_EQ(App().m_nCabinetType, CabinetType::backBar);
    EXPECT_EQ(App().m_cabinetHeight, "62.25");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(outcome.modified, 1);
  const CAnalysisApp& app = App();
  EXPECT_EQ(app.m_nCabinetType, CabinetType::uprightCoilHousing);
  EXPECT_EQ(app.m_cabinetHeight, "70.5");
  EXPECT_EQ(app.m_cabinetWidth, "30");
  EXPECT_EQ(app.m_cabinetDepth, "28.25");
  EXPECT_EQ(app.m_strFileTitle, "RX-200");
  EXPECT_EQ(app.m_exteriorThickness, "0.05");
  EXPECT_EQ(app.m_exteriorConductivity, "9.4");
  EXPECT_EQ(app.m_innerThickness, "0.03");
  EXPECT_EQ(app.m_innerConductivity, "0.1");
  // The section count was not typed. 2 is allowed for the back bar (2 to 3) and for type 1 (1 to
  // 3), so the change of type leaves it alone, and more than one section sets both mullion flags.
  EXPECT_EQ(app.m_doorSections, 2);
  EXPECT_EQ(app.m_doorFlagB2, 1);
  EXPECT_EQ(app.m_doorFlagB4, 1);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

TEST_F(CabinetDesign, MullionFlagsFollowSectionsAndSlidingDoors) {
  struct Case {
    int type;
    int sections;
    int flag;
  };
  // A mullion needs at least two sections and doors that do not slide: the bottle cooler gets 0
  // even with 2 sections, an upright gets 1 with 2 and 0 with 1.
  for (const Case c :
       {Case{CabinetType::bottleCooler, 2, 0}, Case{CabinetType::uprightCoilHousing, 2, 1},
        Case{CabinetType::uprightCoilHousing, 1, 0}, Case{CabinetType::baseModel, 4, 1},
        Case{CabinetType::overUnder, 1, 0}}) {
    App().m_nCabinetType = c.type;
    App().m_doorSections = c.sections;
    // Both flags start at the opposite of the expected value, so Finish has to write them for the
    // test to pass.
    App().m_doorFlagB2 = App().m_doorFlagB4 = 1 - c.flag;
    Run([](CCabinet& sheet) { sheet.PressButton(ID_WIZFINISH); });
    EXPECT_EQ(App().m_doorSections, c.sections) << c.type;
    EXPECT_EQ(App().m_doorFlagB2, c.flag) << c.type << " " << c.sections;
    EXPECT_EQ(App().m_doorFlagB4, c.flag) << c.type << " " << c.sections;
  }
}

TEST_F(CabinetDesign, SectionEditTakesTheDigitRangeOfEachType) {
  // Indexed by type - 1. Each entry is what remains of the ten typed digits: type 4 takes 2 to 3,
  // type 7 takes 1 to 4, types 8 and 9 take only 1, the others 1 to 3.
  const char* const expected[9] = {"123", "123", "123", "23", "123", "123", "1234", "1", "1"};
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    App().m_nCabinetType = type;
    Run([&](CCabinet& sheet) {
      TypeInto(sheet.m_shell, 1370, "0123456789");
      EXPECT_EQ(Text(sheet, 1370), expected[type - 1]) << type;
      sheet.PressButton(IDCANCEL);
    });
  }
}

TEST_F(CabinetDesign, SectionEditTakesOnlyTheDigitsOfTheType) {
  App().m_nCabinetType = CabinetType::backBar;
  Run([](CCabinet& sheet) {
    // None of these digits lies in the back bar's range of 2 to 3. Typing replaces the old text,
    // so the box ends up empty and does not keep its former count.
    TypeInto(sheet.m_shell, 1370, "1459");
    EXPECT_EQ(Text(sheet, 1370), "");
    TypeInto(sheet.m_shell, 1370, "3");
    EXPECT_EQ(Text(sheet, 1370), "3");
  });
}

TEST_F(CabinetDesign, SectionCountIsClampedWhenTheTypeChanges) {
  App().m_nCabinetType = CabinetType::milkCooler;
  App().m_doorSections = 3;
  Run([](CCabinet& sheet) {
    // The stored 3 is outside the milk cooler's range, so it is already cut to 1 when the sheet
    // opens, before any click.
    EXPECT_EQ(Text(sheet, 1370), "1");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_doorSections, 1);

  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorSections = 3;
  Run([](CCabinet& sheet) {
    // The count is fitted to each new range in turn: 3 is valid for type 4 and stays, type 8 cuts
    // it to 1, and back at type 1 it remains 1, since the earlier 3 is not remembered.
    ClickAt(sheet.m_shell, 70, 120);  // type 4: 2 to 3
    EXPECT_EQ(Text(sheet, 1370), "3");
    ClickAt(sheet.m_shell, 160, 190);  // type 8: 1 to 1
    EXPECT_EQ(Text(sheet, 1370), "1");
    ClickAt(sheet.m_shell, 80, 50);  // type 1: 1 to 3
    EXPECT_EQ(Text(sheet, 1370), "1");
  });
}

TEST_F(CabinetDesign, SeveralAllowedDigitsAreKeptWithinTheRangeOnFinish) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  Run([](CCabinet& sheet) {
    // The edit judges single digits, not the number, so 33 can be typed. Finish then brings it
    // down to the upper bound of 3.
    TypeInto(sheet.m_shell, 1370, "33");
    EXPECT_EQ(Text(sheet, 1370), "33");
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_doorSections, 3);
  EXPECT_EQ(App().m_doorFlagB2, 1);
}

TEST_F(CabinetDesign, ClicksBetweenPicturesKeepTheTypeAndTheCursorShowsTargets) {
  App().m_nCabinetType = CabinetType::uprightInteriorCoil;
  Run([](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    // The points lie between the first two targets (x 105 to 125), between the first two rows (y
    // 86 to 100) and outside all targets. None may change type 2 or show the hand.
    for (const auto& [x, y] : {std::pair{115, 50}, std::pair{200, 93}, std::pair{20, 20}}) {
      ClickAt(page, x, y);
      EXPECT_EQ(page.m_type, 2) << x << "," << y;
      MoveTo(page, x, y);
      EXPECT_EQ(page.Widget()->cursor().shape(), Qt::ArrowCursor);
    }
    // Each target's corners choose it; one pixel past the right or bottom edge does not.
    for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
      const CRect r = page.m_hotRect[static_cast<std::size_t>(type - 1)];
      ClickAt(page, r.left, r.top);
      EXPECT_EQ(page.m_type, type);
      ClickAt(page, 2, 2);
      // Right and bottom are exclusive: for the first target, 55, 30, 105, 86, the point 104, 85
      // is inside and 105, 86 is outside.
      ClickAt(page, r.right - 1, r.bottom - 1);
      EXPECT_EQ(page.m_type, type);
      MoveTo(page, r.right - 1, r.bottom - 1);
      EXPECT_EQ(page.Widget()->cursor().shape(), Qt::PointingHandCursor);
      MoveTo(page, r.right, r.bottom);
      EXPECT_EQ(page.Widget()->cursor().shape(), Qt::ArrowCursor);
    }
  });
}

TEST_F(CabinetDesign, HotRectanglesAreTheGivenOnesAndEachHoldsItsPicture) {
  const CRect given[9] = {{55, 30, 105, 86},   {125, 30, 180, 86},   {205, 30, 250, 86},
                          {45, 100, 100, 150}, {130, 100, 185, 150}, {200, 100, 265, 150},
                          {45, 165, 110, 220}, {130, 165, 190, 220}, {210, 165, 250, 220}};
  Run([&](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    const QImage image = page.Widget()->grab().toImage();
    // Counts the pixels darker than grey 215, with the same exclusive right and bottom edges as
    // the targets.
    const auto inked = [&](const CRect& r) {
      int count = 0;
      for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) count += qGray(image.pixel(x, y)) < 215 ? 1 : 0;
      }
      return count;
    };
    for (std::size_t i = 0; i < 9; ++i) {
      EXPECT_EQ(page.m_hotRect[i], given[i]);
      // A drawing fills a good part of its target.
      const CRect inside{given[i].left + 2, given[i].top + 2, given[i].right - 2,
                         given[i].bottom - 2};
      // One pixel in eight must be inked. For the first target the inner area is 46 by 52 = 2392
      // pixels, so more than 299 are needed.
      EXPECT_GT(inked(inside), inside.Width() * inside.Height() / 8) << "type " << i + 1;
    }
    // The gaps between targets stay blank.
    EXPECT_EQ(inked({106, 30, 124, 86}), 0);
    EXPECT_EQ(inked({45, 88, 265, 99}), 0);
    EXPECT_EQ(inked({45, 152, 265, 164}), 0);
  });
}

TEST_F(CabinetDesign, CancelRestoresEveryFieldAndClearsTheDigitRange) {
  App().m_nCabinetType = CabinetType::rollInCoilHousing;
  App().m_doorSections = 2;
  // A full copy taken before the sheet opens gives the texts to compare with after Cancel.
  const CAnalysisApp before = App();
  const WizardOutcome outcome = Run([](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    ClickAt(page, 150, 120);  // type 5
    TypeInto(page, 1367, "10");
    TypeInto(page, 1370, "1");
    TypeInto(page, 2133, "changed");
    // Finish fails on nothing; Cancel comes instead.
    sheet.PressButton(IDCANCEL);
  });
  EXPECT_EQ(outcome.result, IDCANCEL);
  EXPECT_EQ(outcome.modified, 0);
  EXPECT_EQ(App().m_nCabinetType, CabinetType::rollInCoilHousing);
  EXPECT_EQ(App().m_doorSections, 2);
  EXPECT_EQ(App().m_cabinetHeight, before.m_cabinetHeight);
  EXPECT_EQ(App().m_strFileTitle, before.m_strFileTitle);
  EXPECT_EQ(windows.frame.Count(WM_FRAME_CLOSE_CONVERTER), 1);
}

TEST_F(CabinetDesign, ModifiedComparesTextsByteForByteAndIgnoresTheSectionCount) {
  struct Case {
    const char* width;
    const char* sections;
    int modified;
  };
  // The default width is "26.00".
  for (const Case c : {Case{"26", "1", 1}, Case{"26.00", "1", 0}, Case{"26.00", "3", 0}}) {
    // A Finish in the previous pass stored its width and count, so each pass needs the defaults
    // back.
    OnFileNew(App(), true);
    const WizardOutcome outcome = Run([&](CCabinet& sheet) {
      // The width is changed and then typed again. The third column shows that the final text is
      // compared with the stored one; having been edited is not enough.
      TypeInto(sheet.m_shell, 1368, "99");
      TypeInto(sheet.m_shell, 1368, c.width);
      TypeInto(sheet.m_shell, 1370, c.sections);
      sheet.PressButton(ID_WIZFINISH);
    });
    EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
    EXPECT_EQ(outcome.modified, c.modified) << c.width << " " << c.sections;
  }
}

TEST_F(CabinetDesign, FailedIntegerExchangeKeepsThePageOpen) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorSections = 2;
  const WizardOutcome outcome = Run([&](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    TypeInto(page, 1367, "55");
    // An empty count cannot be read as an integer. The exchange fails as a whole, so the valid
    // height of 55 typed before it is not stored either.
    TypeInto(page, 1370, "");
    sheet.PressButton(ID_WIZFINISH);
    EXPECT_FALSE(sheet.HasEnded());
    // A failed ASSERT leaves only the script, not the test; the checks after Run are still carried
    // out.
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text, "Please enter an integer.");
    EXPECT_EQ(App().m_cabinetHeight, "62.25") << "nothing stored";
    // A click tells the same and still chooses the type.
    ClickAt(page, 150, 190);
    // The click exchanges the page's data too and so gives a second message, but the choice of
    // type goes through. Type 8 allows 1 section, which then lets Finish succeed.
    EXPECT_EQ(prompts.m_messages.size(), 2u);
    EXPECT_EQ(page.m_type, 8);
    TypeInto(page, 1370, "1");
    sheet.PressButton(ID_WIZFINISH);
    EXPECT_TRUE(sheet.HasEnded());
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(App().m_nCabinetType, CabinetType::milkCooler);
  EXPECT_EQ(App().m_cabinetHeight, "55");
  EXPECT_EQ(App().m_doorSections, 1);
}

// The model number is also a file's title and a workbook's name: the page keeps it within a
// file name's length, naming the field, and stores nothing until it is.
TEST_F(CabinetDesign, ModelNumberLongerThanAFileNameKeepsThePageOpen) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  const std::string title = App().m_strFileTitle;
  const WizardOutcome outcome = Run([&](CCabinet& sheet) {
    CShell& page = sheet.m_shell;
    // One character over the limit is refused, and the 255 typed below is the longest that passes.
    // The box itself takes the longer text; the length is judged on Finish.
    TypeInto(page, 2133, std::string(256, 'M'));
    sheet.PressButton(ID_WIZFINISH);
    EXPECT_FALSE(sheet.HasEnded());
    ASSERT_EQ(prompts.m_messages.size(), 1u);
    EXPECT_EQ(prompts.m_messages[0].text,
              "The cabinet model number has 256 characters; it may have at most 255.");
    EXPECT_EQ(App().m_strFileTitle, title) << "nothing stored";
    TypeInto(page, 2133, std::string(255, 'M'));
    sheet.PressButton(ID_WIZFINISH);
    EXPECT_TRUE(sheet.HasEnded());
  });
  EXPECT_EQ(outcome.result, static_cast<int>(ID_WIZFINISH));
  EXPECT_EQ(App().m_strFileTitle, std::string(255, 'M'));
}

TEST_F(CabinetDesign, FiveShowsThePictureOfTheTypeChosenOnThePage) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  // An empty script for the picture that the first F5 opens. The second F5 comes without a type
  // and opens no dialog, so one is enough.
  prompts.m_modalScripts.push_back([](CDialog&) {});
  Run([&](CCabinet& sheet) {
    ClickAt(sheet.m_shell, 70, 120);  // type 4, not yet stored
    PressKey(sheet.m_shell, 1367, Qt::Key_F5);
    ProcessPostedMessages();
    // The sheet's own script runs first, so the picture's is the second modal run.
    ASSERT_EQ(prompts.m_modalTemplates.size(), 2u);
    EXPECT_EQ(prompts.m_modalTemplates[1], 366);
    // Set directly on the page to reach the case without a type; the model still has type 1, so a
    // picture here would mean that F5 had looked at the stored type.
    sheet.m_shell.m_type = 0;
    PressKey(sheet.m_shell, 1367, Qt::Key_F5);
    ProcessPostedMessages();
    EXPECT_EQ(prompts.m_modalTemplates.size(), 2u) << "no type, no picture";
    PressKey(sheet.m_shell, 1367, Qt::Key_F4);
    ProcessPostedMessages();
    EXPECT_EQ(windows.frame.Count(WM_FRAME_OPEN_CONVERTER), 1);
  });
}

TEST_F(CabinetDesign, PictureDialogsHaveTheirCaptionsAndDrawings) {
  for (int type = CabinetType::uprightCoilHousing; type <= CabinetType::overUnder; ++type) {
    prompts.m_modalScripts.push_back([type](CDialog& dialog) {
      const std::string caption = dialog.GetWindowText();
      // The fixed beginning is 20 characters long, its last blank included. The name of the
      // cabinet between beginning and ending is not checked.
      EXPECT_EQ(caption.substr(0, 20), "Cabinet details for ") << type;
      const std::string ending = ": Press Esc key to dismiss ";
      EXPECT_EQ(caption.substr(caption.size() - ending.size()), ending);
      const QWidget* picture = dialog.GetDlgItem(CCabinetPictureDialog::kPictureControl)->Widget();
      EXPECT_EQ(picture->width(), 600);
      EXPECT_EQ(picture->height(), dialog.Widget()->height());
      if (type == CabinetType::backBar) SaveScreenshot(dialog, "picture-dialog-back-bar");
    });
    EXPECT_GT(ShowShellPicture(type, nullptr), 0);
  }
  EXPECT_EQ(ShowShellPicture(0, nullptr), 0);
  for (int type = CabinetType::backBar; type <= CabinetType::milkCooler; ++type) {
    if (type == CabinetType::baseModel) {
      prompts.m_modalScripts.push_back(
          [](CDialog& dialog) { SaveScreenshot(dialog, "picture-dialog-base-walls"); });
    }
    // The result follows the type, from 449 for type 4 to 453 for type 8. Type 3 below has no wall
    // picture and gives 0, as does the cabinet picture for type 0.
    EXPECT_EQ(ShowWallPicture(type, nullptr), 445 + type);
  }
  EXPECT_EQ(ShowWallPicture(3, nullptr), 0);
}

TEST_F(CabinetDesign, EnglishCaptionsFollowTheType) {
  struct Case {
    int type;
    const char* width;
    const char* depth;
    bool note;
  };
  // The star marks depth for types 1 and 9 and width for the back bar. The note below the fields
  // is shown exactly in the cases that have a star.
  const Case cases[] = {
      {CabinetType::uprightCoilHousing, "Width of insulated cabinet (in)",
       "Depth of insulated cabinet (in) *", true},
      {CabinetType::backBar, "Width of insulated cabinet (in) *", "Depth of insulated cabinet (in)",
       true},
      {CabinetType::worktop, "Width of insulated cabinet (in)", "Depth of insulated cabinet (in)",
       false},
      {CabinetType::overUnder, "Width of insulated cabinet (in)",
       "Depth of insulated cabinet (in) *", true},
  };
  for (const Case& c : cases) {
    App().m_nCabinetType = c.type;
    Run([&](CCabinet& sheet) {
      EXPECT_EQ(Text(sheet, 1722), c.width);
      EXPECT_EQ(Text(sheet, 1723), c.depth);
      EXPECT_EQ(Text(sheet, 1691), "Height of insulated cabinet  (in)");
      EXPECT_EQ(Text(sheet, 1726), "Exterior mat'l conductivity (Bth/hr-ft-F)");
      EXPECT_EQ(Text(sheet, 1608), "Basic Cabinet Data");
      EXPECT_EQ(sheet.m_shell.GetDlgItem(1813)->Widget()->isVisibleTo(sheet.m_shell.Widget()),
                c.note);
      EXPECT_EQ(Text(sheet, 1958), "Number of door / drawer sections (-)");
      if (c.type == CabinetType::uprightCoilHousing) SaveScreenshot(sheet, "cabinet-design-type-1");
      if (c.type == CabinetType::backBar) SaveScreenshot(sheet, "cabinet-design-type-4");
    });
  }
  // In metric units the same captions carry cm and W/m-C. The bottle cooler also changes the
  // count's caption to sliding doors.
  App().m_bEnglishUnits = 0;
  App().m_nCabinetType = CabinetType::bottleCooler;
  Run([&](CCabinet& sheet) {
    EXPECT_EQ(Text(sheet, 1722), "Width of insulated cabinet (cm)");
    EXPECT_EQ(Text(sheet, 1728), "Inner mat'l condictivity (W/m-C)");
    EXPECT_EQ(Text(sheet, 1958), "Number of sliding doors (-)");
  });
}

TEST_F(CabinetDesign, ListSelectionChoosesTheTypeAndEntryZeroStoresNoType) {
  App().m_nCabinetType = CabinetType::uprightCoilHousing;
  App().m_doorSections = 3;
  Run([](CCabinet& sheet) {
    auto* list = qobject_cast<QListWidget*>(sheet.m_shell.GetDlgItem(1366)->Widget());
    // The row number is the type, with row 0 for none. Row 8 cuts the 3 sections to 1, and that 1
    // is what Finish stores even after the type is taken away again.
    list->setCurrentRow(8);
    EXPECT_EQ(sheet.m_shell.m_type, 8);
    EXPECT_EQ(Text(sheet, 1370), "1");
    list->setCurrentRow(0);
    EXPECT_EQ(sheet.m_shell.m_type, 0);
    sheet.PressButton(ID_WIZFINISH);
  });
  EXPECT_EQ(App().m_nCabinetType, CabinetType::none);
  EXPECT_EQ(App().m_doorSections, 1);
}

// Finish refuses a typed size or skin outside its input's range with the words of the check
// before a run, on the field, which keeps the focus; without a type nothing is judged.
TEST_F(CabinetDesign, FinishRefusesASizeOrSkinOutsideItsRange) {
  const std::string kHeight =
      "   The cabinet height must be greater than 0 in and at most 480 in.    ";
  struct Case {
    const char* what;
    int type;
    bool english;
    int control;
    const char* typed;
    std::string refusal;  // empty: Finish goes on
  };
  // The upper bound itself is allowed: 480 passes and 480.5 does not. In metric units 1220 cm is
  // about 480.3 in and is refused with the same text in inches. Without a type even 500 goes
  // through.
  const Case cases[] = {
      {"height at the bound", CabinetType::uprightCoilHousing, true, 1367, "480", ""},
      {"height beyond it", CabinetType::uprightCoilHousing, true, 1367, "480.5", kHeight},
      {"height beyond it in cm", CabinetType::uprightCoilHousing, false, 1367, "1220", kHeight},
      {"exterior skin thicker than a wall", CabinetType::milkCooler, true, 1371, "24.5",
       "   The exterior material thickness must be greater than 0 in and at most 24 in.    "},
      {"no type chosen", CabinetType::none, true, 1367, "500", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Called by hand because a case that passes Finish stores its height. It must come before the
    // type and units are set, as it resets both. The messages belong to the fixture and would
    // otherwise add up over the cases.
    SetUp();
    App().m_nCabinetType = c.type;
    App().m_bEnglishUnits = c.english ? 1 : 0;
    prompts.m_messages.clear();
    Run([&](CCabinet& sheet) {
      CShell& page = sheet.m_shell;
      TypeInto(page, c.control, c.typed);
      sheet.PressButton(ID_WIZFINISH);
      if (c.refusal.empty()) {
        EXPECT_TRUE(sheet.HasEnded());
        EXPECT_TRUE(prompts.m_messages.empty());
        return;
      }
      EXPECT_FALSE(sheet.HasEnded());
      ASSERT_EQ(prompts.m_messages.size(), 1u);
      EXPECT_EQ(prompts.m_messages[0].text, c.refusal);
      EXPECT_TRUE(Focused(page, c.control));
      // A refused Finish leaves the sheet open, so the script closes it with Cancel.
      sheet.PressButton(IDCANCEL);
    });
  }
}

TEST_F(CabinetDesign, SheetIsCentredInTheWorkArea) {
  // A work area within the screen: a sheet centred past the screen's edge is moved onto it.
  windows.workArea = {30, 20, 790, 580};
  Run([&](CCabinet& sheet) {
    const CRect r = sheet.GetWindowRect();
    const CRect area = windows.workArea;
    // Compares the sums of opposite edges, that is twice the centres, here 30 + 790 = 820 across
    // and 20 + 580 = 600 down. A difference of 1 is half a pixel, which an odd sheet size makes
    // unavoidable.
    EXPECT_LE(std::abs((r.left + r.right) - (area.left + area.right)), 1);
    EXPECT_LE(std::abs((r.top + r.bottom) - (area.top + area.bottom)), 1);
    EXPECT_EQ(sheet.GetWindowText(), "Cabinet Design");
  });
}

}  // namespace
