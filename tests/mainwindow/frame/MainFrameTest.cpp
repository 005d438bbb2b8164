// The main frame: size rules, the map utility, status texts, help and the modeless tools.
#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "core/CabinetTypes.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/FramePlacement.h"
#include "platform/ui/HelpWindow.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

// Exercises the main frame through window messages, key presses and direct calls, and reads the
// results from its widgets, the application state and the fixture's records of programs run,
// prompts shown and documents opened. Sent messages are handled before the call returns, while
// posted ones wait until ProcessPostedMessages(), so checks on posted work come after it. Scripts
// for modal dialogs and factories for tools must be in place before the command that needs them.
// Modeless tools are tracked by an open flag in the application and a count of living dialogs.
struct ScreenCase {
  int screenWidth;
  int screenHeight;
  CRect window;
};

class FrameSize : public ProgramFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(FrameSize, IsEightyEightPercentTruncatedCappedAndCentred) {
  const ScreenCase c = GetParam();
  // Checks the calculation alone first, then the frame built from it. The screen size goes into
  // the options before Start(), since the frame is placed while the program starts.
  EXPECT_EQ(MainFramePlacement(c.screenWidth, c.screenHeight), c.window);
  m_options.frame.screenWidth = c.screenWidth;
  m_options.frame.screenHeight = c.screenHeight;
  Start();
  // The place is the window's with its title bar; the size is its client area's.
  EXPECT_EQ(Frame().Widget()->frameGeometry().topLeft(), QPoint(c.window.left, c.window.top));
  EXPECT_EQ(Frame().Widget()->geometry().size(), QSize(c.window.Width(), c.window.Height()));
  EXPECT_FALSE(Frame().Widget()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// For 1024 x 768, 88% gives 901.12 and 675.84, cut to 901 x 675; the left edge is (1024 - 901) / 2
// = 61 and the top (768 - 675) / 2 = 46. On 1920 x 1080 the size stops at 1014 x 760, so the
// window starts at (453, 160).
INSTANTIATE_TEST_SUITE_P(Screens, FrameSize,
                         ::testing::Values(ScreenCase{1024, 768, {61, 46, 962, 721}},
                                           ScreenCase{1152, 864, {69, 52, 1082, 812}},
                                           ScreenCase{1920, 1080, {453, 160, 1467, 920}}));

class MainFrame : public ProgramFixture {};

TEST_F(MainFrame, MapUtilityRunsWithTheFrameMinimisedAndItsArgumentsUnquoted) {
  Start();
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR_MAP_PROGRAM);
  // Static because the posted message carries only the pointer, which is read later, when the
  // queue is processed.
  static const char kMap[] = "My Map.cmp";
  Frame().PostMessage(WM_FRAME_RUN_MAP_UTILITY, 0, reinterpret_cast<LPARAM>(kMap));
  ProcessPostedMessages();
  ASSERT_EQ(m_runs.size(), 2u);
  EXPECT_EQ(m_runs[0].program, m_root / "program" / "vemomap");
  EXPECT_TRUE(m_runs[0].arguments.empty());
  EXPECT_TRUE(m_runs[0].frameMinimised);
  // The bare map name is completed with the Maps folder and stays one argument despite its space.
  // Quotes would become part of the file name, as the arguments are passed as a list.
  EXPECT_EQ(m_runs[1].arguments,
            std::vector<std::string>({(m_root / "program" / "Maps" / "My Map.cmp").string()}));
  EXPECT_TRUE(m_runs[1].frameMinimised);
  EXPECT_FALSE(Frame().IsIconic());
  // The arguments are used up by the run, so a later start from the menu doesn't open this map
  // again.
  EXPECT_TRUE(Frame().m_strMapUtilityArgs.empty());
}

TEST_F(MainFrame, MapUtilityThatCannotStartRestoresTheFrameAndSaysWhy) {
  m_startSucceeds = false;
  Start();
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR_MAP_PROGRAM);
  // The attempt is recorded even though the start fails, which lets the message be compared with
  // the path that was tried.
  ASSERT_EQ(m_runs.size(), 1u);
  EXPECT_FALSE(Frame().IsIconic());
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  const MessageBoxRecord& box = m_prompts.m_messages[0];
  EXPECT_EQ(box.Icon(), static_cast<UINT>(MB_ICONERROR));
  EXPECT_NE(box.text.find("could not be started"), std::string::npos);
  // The message names the program it looked for.
  EXPECT_NE(box.text.find(m_runs[0].program.string()), std::string::npos);
}

// The window states the frame passes through, as the window manager is asked for them.
class WindowStateLog : public QObject {
 public:
  // Watches from construction on, so a log must be created before the action whose states it
  // should catch. The window isn't owned and has to outlive the log's use of it.
  explicit WindowStateLog(QWidget* window) : m_window(window) { window->installEventFilter(this); }
  std::vector<Qt::WindowStates> m_states;

 protected:
  // Qt sends this event after the state has changed, so windowState() already gives the new one.
  // Returning false passes the event on, and the window behaves as if unobserved.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_window && event->type() == QEvent::WindowStateChange)
      m_states.push_back(m_window->windowState());
    return false;
  }

 private:
  QWidget* m_window;
};

TEST_F(MainFrame, AWorkbookOpensWithTheFrameLeftAsItIsAndNoProgramForItIsTold) {
  Start();
  const std::filesystem::path workbook = m_root / "Files" / "DataInputTemplate.xlsx";
  WindowStateLog log(Frame().Widget());
  Frame().OpenInExcel(workbook, WorkbookOrigin::Written);
  // Under a real window manager the state settles only after its round trips.
  QTest::qWait(300);
  EXPECT_TRUE(log.m_states.empty()) << "no minimise that a late window manager could keep";
  EXPECT_FALSE(Frame().IsIconic());
  EXPECT_EQ(m_prompts.m_openedDocuments, std::vector<std::filesystem::path>{workbook});
  EXPECT_TRUE(m_prompts.m_messages.empty());

  // From here on, opening a document fails. The same call must now produce one message that names
  // the workbook, still without minimising the frame.
  m_prompts.m_documentsOpen = false;
  Frame().OpenInExcel(workbook, WorkbookOrigin::Written);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_NE(m_prompts.m_messages[0].text.find(workbook.string()), std::string::npos);
  EXPECT_NE(m_prompts.m_messages[0].text.find("no program"), std::string::npos);
  EXPECT_FALSE(Frame().IsIconic());
}

TEST_F(MainFrame, MapUtilityRestoresTheFrameOnlyAfterItsMinimiseTookEffect) {
  Start();
  WindowStateLog log(Frame().Widget());
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR_MAP_PROGRAM);
  ASSERT_EQ(m_runs.size(), 1u);
  EXPECT_TRUE(m_runs[0].frameMinimised) << "the minimise has taken effect before the wait";
  QTest::qWait(300);
  // An empty log would mean that the frame never changed state, and back() needs an entry. The
  // last state must lack the minimised bit even after the wait, so no late minimise may follow the
  // restore.
  ASSERT_FALSE(log.m_states.empty());
  EXPECT_FALSE(log.m_states.back() & Qt::WindowMinimized);
  EXPECT_FALSE(Frame().IsIconic());
  EXPECT_TRUE(Frame().Widget()->isVisible());
}

TEST_F(MainFrame, MapUtilityIsNotOfferedOnTheReportsDesktop) {
  Start();
  View().m_nDesktopMode = kReportsDesktop;
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_COMPRESSOR_MAP_PROGRAM));
  // Sends the command although it is disabled: the frame must refuse it by itself, not rely on a
  // greyed menu item to keep it from arriving.
  Frame().SendMessage(WM_COMMAND, ID_COMPRESSOR_MAP_PROGRAM);
  EXPECT_TRUE(m_runs.empty());
}

TEST_F(MainFrame, AcceleratorsRunTheirCommandsButNotGreyedOnes) {
  Start();
  // A marker text: New must replace it, and the key without a handler further down must leave it
  // standing.
  Frame().SetStatusText("edited");
  App().m_nCabinetType = CabinetType::backBar;
  QTest::keyClick(View().Widget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1),
            "New run.  Click on image to select cabinet type");
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  // Delete Input File has no handler in this build: its key does nothing.
  Frame().SetStatusText("edited");
  QTest::keyClick(View().Widget(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "edited");
}

TEST_F(MainFrame, AboutBoxIsTheModalTemplate100WithTheProgramsIcon) {
  Start();
  // Queued before the command, because a modal dialog keeps SendMessage() from returning until it
  // closes; the script is the chance to inspect it while open.
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    bool icon = false;
    for (const QLabel* label : dialog.Widget()->findChildren<QLabel*>()) {
      // The icon is recognised by its size alone: one label with a 32 x 32 pixmap is enough.
      if (label->pixmap().size() == QSize(32, 32)) icon = true;
    }
    EXPECT_TRUE(icon);
    const auto folder = std::filesystem::path(VEMO_PROGRAM_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    dialog.Widget()->grab().save(QString::fromStdString((folder / "about-box.png").string()));
  });
  Frame().SendMessage(WM_COMMAND, ID_APP_ABOUT);
  EXPECT_EQ(m_prompts.m_modalTemplates, std::vector<int>({100}));
}

TEST_F(MainFrame, StatusTextAndCurrentFile) {
  Start();
  App().m_strCurrentFile = "before";
  // A plain status text touches the pane only, whereas SetCurrentFile() also stores the path in
  // the application and shows it behind a prefix.
  Frame().SetStatusText("Some note");
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "Some note");
  EXPECT_EQ(App().m_strCurrentFile, "before");
  Frame().SetCurrentFile("/m/cab.zeb");
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "Current file: /m/cab.zeb");
  EXPECT_EQ(App().m_strCurrentFile, "/m/cab.zeb");
}

TEST_F(MainFrame, HelpOpensTheCurrentContextAndNothingForMinusOne) {
  Start();
  View().UpdateWindow();
  QTest::keyClick(View().Widget(), Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic(), 70);
  Frame().SendMessage(WM_COMMAND, ID_CYCLE_DESKTOP);
  QTest::keyClick(View().Widget(), Qt::Key_F1);
  EXPECT_EQ(LastHelpTopic(), 75);
  // With -1 no topic is opened, so the last one recorded stays 75 from the key press before.
  App().m_nHelpContext = -1;
  Frame().SendMessage(WM_COMMAND, ID_HELP_FINDER);
  EXPECT_EQ(LastHelpTopic(), 75);
  App().m_nHelpContext = 75;
  // Opens its fixed topic 800 whatever the current context is, and leaves that context at 75 for
  // the next F1.
  Frame().SendMessage(WM_COMMAND, ID_FREQUENT_QUESTIONS);
  EXPECT_EQ(LastHelpTopic(), 800);
  EXPECT_EQ(App().m_nHelpContext, 75);
}

TEST_F(MainFrame, HelpKeyInADialogOpensTheContextTheDialogSet) {
  Start();
  CDialog dialog(*ParseDialogTemplate("DIALOG 9100 0 0 100 40 \"Page\"\n"
                                      "CONTROL edit 1001 5 5 80 12 \"\""),
                 &Frame());
  // The context is changed while the dialog runs, and F1 goes to the edit control inside it, so
  // the key must work from a child that has the focus. Pressing cancel then lets DoModal() return.
  m_prompts.m_modalScripts.push_back([](CDialog& d) {
    App().m_nHelpContext = 130;
    QTest::keyClick(d.GetDlgItem(1001)->Widget(), Qt::Key_F1);
    d.PressButton(IDCANCEL);
  });
  dialog.DoModal();
  EXPECT_EQ(LastHelpTopic(), 130);
}

// A modeless tool as the input dialogs make them: its cancel puts the help context back,
// clears its open flag and destroys its window, after which it deletes itself.
class ToolDialog : public CDialog {
 public:
  // The template's button has id 2, which is IDCANCEL, so pressing "Done" runs OnCancel(). The
  // flag and the counter belong to the caller and must outlive the dialog; the counter rises here
  // and falls in the destructor, which shows whether the dialog was really deleted.
  ToolDialog(int* flag, const CRect& placement, int* alive)
      : CDialog(*ParseDialogTemplate("DIALOG 283 0 0 120 60 \"Tool\"\n"
                                     "CONTROL button 2 30 40 50 14 \"Done\""),
                nullptr),
        m_flag(flag),
        m_placement(placement),
        m_alive(alive) {
    ++*m_alive;
  }
  ~ToolDialog() override { --*m_alive; }
  BOOL OnInitDialog() override {
    CenterInRect(m_placement);
    return TRUE;
  }
  void OnCancel() override {
    *m_flag = 0;
    // Comes last: the dialog deletes itself once its window is gone, so no member may be touched
    // after this call.
    DestroyWindow();
  }

 private:
  int* m_flag;
  CRect m_placement;
  int* m_alive;
};

TEST_F(MainFrame, OneConverterAtATimeClosedByItsButtonOrTheFramesMessage) {
  Start();
  int alive = 0;
  CRect placement;
  // The factory records the rectangle the frame hands over, then returns a dialog made with new
  // that nobody here deletes.
  Frame().RegisterTool(ModelessTool::Converter, [&](const CRect& rect) -> CDialog* {
    placement = rect;
    return new ToolDialog(&App().m_bConverterOpen, rect, &alive);
  });
  View().UpdateWindow();
  QTest::keyClick(View().Widget(), Qt::Key_F4);
  // The second F4 arrives while the first tool is open or about to open, and must not create
  // another: the count stays at 1.
  QTest::keyClick(View().Widget(), Qt::Key_F4);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(App().m_bConverterOpen, 1);
  CDialog* tool = Frame().OpenTool(ModelessTool::Converter);
  ASSERT_NE(tool, nullptr);
  CRect frameRect = Frame().GetWindowRect();
  // Tools are centred over the frame without the panel's 190 pixels on the left, the same strip
  // that the view keeps for its section cells.
  frameRect.left += 190;
  EXPECT_EQ(placement, frameRect);
  // Within the window frame, which the desktop adds once the tool shows.
  const CRect toolRect = tool->GetWindowRect();
  EXPECT_NEAR((toolRect.left + toolRect.right) / 2.0, (placement.left + placement.right) / 2.0,
              3.0);
  EXPECT_NEAR((toolRect.top + toolRect.bottom) / 2.0, (placement.top + placement.bottom) / 2.0,
              3.0);

  // Its own button closes it; the next F4 opens a new one.
  tool->PressButton(IDCANCEL);
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(App().m_bConverterOpen, 0);
  // The frame must drop its pointer when the tool closes itself, or it would go on handing out a
  // deleted dialog.
  EXPECT_EQ(Frame().OpenTool(ModelessTool::Converter), nullptr);
  Frame().PostMessage(WM_FRAME_OPEN_CONVERTER);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 1);

  // The frame's close message closes it; a second close finds nothing to do.
  Frame().PostMessage(WM_FRAME_CLOSE_CONVERTER);
  Frame().PostMessage(WM_FRAME_CLOSE_CONVERTER);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(App().m_bConverterOpen, 0);
}

TEST_F(MainFrame, ToolsWithoutTheirDialogsOpenNothing) {
  Start();
  Frame().PostMessage(WM_FRAME_OPEN_GASKET_ESTIMATOR);
  // One open and one close message, for two tools that have no factory: both must pass without
  // effect.
  Frame().PostMessage(WM_FRAME_CLOSE_FLANGE_ESTIMATOR);
  ProcessPostedMessages();
  EXPECT_EQ(App().m_bGasketEstimatorOpen, 0);
  EXPECT_EQ(Frame().OpenTool(ModelessTool::GasketEstimator), nullptr);
}

TEST_F(MainFrame, AntiSweatEstimatorIsOpenedButNotKept) {
  Start();
  int alive = 0;
  Frame().RegisterTool(ModelessTool::AntiSweatEstimator, [&](const CRect& rect) -> CDialog* {
    return new ToolDialog(&App().m_bAntiSweatEstimatorOpen, rect, &alive);
  });
  Frame().PostMessage(WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR);
  // The frame keeps no pointer to this tool, as the null result below shows, so the open flag is
  // what stops the second message from creating another one.
  Frame().PostMessage(WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(App().m_bAntiSweatEstimatorOpen, 1);
  EXPECT_EQ(Frame().OpenTool(ModelessTool::AntiSweatEstimator), nullptr);
  // Ends the program while `alive` still exists, because the open tool holds a pointer to it and
  // its destructor writes through that pointer.
  m_program.reset();
  // Only OnCancel() clears the flag, and this test never cancels the tool. The application object
  // outlives the program, so the flag is put back by hand.
  App().m_bAntiSweatEstimatorOpen = 0;
}

TEST_F(MainFrame, UnitConversionFromTheToolsMenuOpensTheCalculatorOnceItIsThere) {
  Start();
  // The command depends on a registered factory: it is disabled here and enabled right after
  // RegisterTool(), without a restart.
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_UNIT_CONVERSION));
  int alive = 0;
  Frame().RegisterTool(ModelessTool::Converter, [&](const CRect& rect) -> CDialog* {
    return new ToolDialog(&App().m_bConverterOpen, rect, &alive);
  });
  ASSERT_TRUE(Frame().IsCommandEnabled(ID_UNIT_CONVERSION));
  Frame().SendMessage(WM_COMMAND, ID_UNIT_CONVERSION);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 1);
  EXPECT_EQ(App().m_bConverterOpen, 1);
  Frame().PostMessage(WM_FRAME_CLOSE_CONVERTER);
  ProcessPostedMessages();
  EXPECT_EQ(alive, 0);
}

TEST_F(MainFrame, DoorDataSynchronisationAlternatesItsFlagAndItsMenuText) {
  Start();
  CMenu* options = Frame().GetMenu()->GetSubMenu(kOptionsMenu);
  ASSERT_TRUE(Frame().IsCommandEnabled(ID_SYNC_DOOR_DATA));
  const int start = App().m_bSyncFrontBackDoors;
  struct Step {
    int flag;
    const char* text;
  };
  // Indexed by the flag. The text names what the next choice will do, not the present state: with
  // the flag at 0 the menu offers to synchronise.
  const Step steps[] = {{0, "Synchronize Front and Back Door Data"},
                        {1, "Do Not Synchronize Front and Back Door Data"}};
  for (int choice = 0; choice < 4; ++choice) {
    Frame().SendMessage(WM_COMMAND, ID_SYNC_DOOR_DATA);
    // Follows from the starting value, whichever it is: starting at 1, the four choices give 0, 1,
    // 0, 1, so both texts are seen twice.
    const int flag = (start + choice + 1) % 2;
    EXPECT_EQ(App().m_bSyncFrontBackDoors, flag);
    EXPECT_EQ(options->GetMenuString(2, MF_BYPOSITION), steps[flag].text);
    EXPECT_EQ(options->GetMenuItemID(2), ID_SYNC_DOOR_DATA);
  }
}

TEST_F(MainFrame, ALongPathInTheStatusBarKeepsItsFileNameBehindAnEllipsis) {
  Start();
  const std::string path = "/home/engineer/projects/refrigerated cabinets/2026/customer "
                           "studies/upright models with glass doors/Upright glass door model.zeb";
  Frame().SetCurrentFile(path);
  // The pane's text is kept whole; only the label that draws it is shortened, so the two are
  // checked separately.
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1), "Current file: " + path);
  const QLabel* pane = nullptr;
  for (const QLabel* label : Frame().Widget()->findChildren<QStatusBar*>().front()
                                 ->findChildren<QLabel*>()) {
    // The label is picked out by its width of 450 pixels, so a change to that pane's width must be
    // made here too.
    if (label->width() == 450) pane = label;
  }
  ASSERT_NE(pane, nullptr);
  const QString shown = pane->text();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(shown.startsWith("Current file: "));
  EXPECT_TRUE(shown.endsWith("Upright glass door model.zeb"));
  // Measured in the label's own font against the space inside its margins, so the shortened text
  // is proved to fit and not merely to be shorter.
  EXPECT_LE(pane->fontMetrics().horizontalAdvance(shown), pane->contentsRect().width());
  EXPECT_EQ(pane->toolTip().toStdString(), "Current file: " + path);
  // A short text shows whole.
  Frame().SetCurrentFile("/m/cab.zeb");
  EXPECT_EQ(pane->text(), QStringLiteral("Current file: /m/cab.zeb"));
  // The tooltip set for the long path must be removed again, or it would go on showing the
  // previous file.
  EXPECT_TRUE(pane->toolTip().isEmpty());
}

}  // namespace
