// Start-up of the analysis program: one instance, the profile, the windows in order and the
// view's first update.
#include <sys/wait.h>

#include <QDeadlineTimer>
#include <QLockFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QMenuBar>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/FileCommands.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "tests/mainwindow/ProgramFixture.h"

namespace {

constexpr UINT ID_PRINT_REPORT_COMMAND = 32801;

// Gives these tests their suite name and adds nothing to the fixture. A test changes m_options or
// the files under m_root first and then calls Start(), because both are read while the program
// starts; m_program.reset() ends the program so that Start() can be called again.
class Startup : public ProgramFixture {};

TEST_F(Startup, OpensTheMainWindowWithANewModelOnTheCabinetChooser) {
  Start();
  EXPECT_EQ(App().m_pDoc, m_program->Document());
  EXPECT_EQ(Frame().GetWindowText(), "VEMO Cabinet Loads and Cycle Analysis");
  EXPECT_TRUE(Frame().IsWindowVisible());
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(1),
            "New run.  Click on image to select cabinet type");
  EXPECT_EQ(View().m_nDesktopMode, kCabinetDesktop);
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  EXPECT_EQ(App().m_nHelpContext, 70);
  EXPECT_EQ(App().m_bEnglishUnits, 1);
  EXPECT_EQ(App().m_useRefprop, 1);
  EXPECT_EQ(App().m_bDataLoaded, 1);
  EXPECT_EQ(App().m_bNewRun, 1);
  EXPECT_EQ(App().m_szProgramFolder, m_root / "program");
  // The four status panes: the message pane, the 450-pixel file pane and two hidden ones.
  ASSERT_EQ(Frame().m_wndStatusBar.GetCount(), 4);
  // The pane widths are read from the labels of the Qt status bar. The count is asserted before
  // indexing, and panes[1] is taken as the same pane as number 1 of m_wndStatusBar.
  const auto panes =
      qobject_cast<QMainWindow*>(Frame().Widget())->statusBar()->findChildren<QLabel*>();
  ASSERT_EQ(panes.size(), 4);
  EXPECT_EQ(panes[1]->width(), 450);
  EXPECT_FALSE(Frame().m_wndStatusBar.IsPaneVisible(2));
  EXPECT_FALSE(Frame().m_wndStatusBar.IsPaneVisible(3));
  EXPECT_EQ(Frame().m_wndStatusBar.GetPaneText(0), "For Help, press F1");
}

TEST_F(Startup, MenuTextsShowTheirShortcutsInTheShortcutColumn) {
  Start();
  auto* window = qobject_cast<QMainWindow*>(Frame().Widget());
  ASSERT_NE(window, nullptr);
  const QList<QAction*> menus = window->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  const QList<QAction*> file = menus[0]->menu()->actions();
  // The tab before the shortcut is what puts it into the menu's shortcut column.
  EXPECT_EQ(file[0]->text(), QStringLiteral("&New\tCtrl+N"));
  EXPECT_EQ(file[1]->text(), QStringLiteral("&Open...\tCtrl+O"));
  for (QAction* menu : menus) {
    for (QAction* item : menu->menu()->actions()) {
      // Searches for a backslash followed by the letter t, two characters, which is what an
      // unconverted escape would leave in the text. A real tab passes.
      EXPECT_FALSE(item->text().contains(QStringLiteral("\\t"))) << item->text().toStdString();
    }
  }
  // Looked up by command id, so the item's place in the menu does not matter, but the blank before
  // the tab is part of the expected text.
  EXPECT_EQ(Frame().GetMenu()->GetSubMenu(kReportsMenu)->GetMenuString(ID_PRINT_REPORT_COMMAND,
                                                                         MF_BYCOMMAND),
            "&Print... \tCtrl+P");
}

TEST_F(Startup, MenuLosesTheCommandsThisBuildDoesNotOffer) {
  Start();
  CMenu* menu = Frame().GetMenu();
  // The lookup is by command id from the top of the menu, so a command that was only greyed would
  // still be found and fail here.
  for (UINT gone : {32822u, 32810u, 32794u, 32813u, 32811u, 32819u}) {
    EXPECT_EQ(menu->GetMenuState(gone, MF_BYCOMMAND), kMenuNotFound) << gone;
  }
  // Checked by position: the items before it must have closed up after the removals, with no gap
  // or stray separator shifting the third place.
  EXPECT_EQ(menu->GetSubMenu(kOptionsMenu)->GetMenuItemID(2), 32821u);
  EXPECT_EQ(menu->GetSubMenu(kToolsMenu)->GetMenuItemCount(), 3);
  // The first-run hints stand under View, beside the desktops they explain.
  constexpr int kViewMenu = 5;
  EXPECT_EQ(menu->GetSubMenu(kViewMenu)->GetMenuString(32804, MF_BYCOMMAND), "First Run Hints");
  // The hints must have one place only: 5 + 4 = 9, the tenth menu of the bar, may not list them as
  // well.
  EXPECT_EQ(menu->GetSubMenu(kViewMenu + 4)->GetMenuState(32804, MF_BYCOMMAND), kMenuNotFound);
  // A submenu has no command id of its own and is therefore addressed by position. The state is
  // masked because it can carry other flags beside the grey one.
  EXPECT_TRUE(menu->GetMenuState(kReportsMenu, MF_BYPOSITION) & MF_GRAYED);
  // Sections whose dialogs are not part of this build are greyed.
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_COMPARTMENTS));
  EXPECT_FALSE(Frame().IsCommandEnabled(ID_CABINET_DESIGN));
  EXPECT_TRUE(Frame().IsCommandEnabled(ID_CYCLE_DESKTOP));
  EXPECT_TRUE(Frame().IsCommandEnabled(ID_COMPRESSOR_MAP_PROGRAM));
}

TEST_F(Startup, ASecondStartSaysThatTheProgramRunsAndEnds) {
  Start();
  // Built from the same options as the running program, hence with the same lock folder, which is
  // what makes the two collide.
  AnalysisProgram second(m_options);
  EXPECT_FALSE(second.InitInstance());
  // The refused start has to give up before it makes a window; the message is the only thing the
  // user sees of it.
  EXPECT_EQ(second.Frame(), nullptr);
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text.rfind("VEMO is already running.", 0), 0u)
      << m_prompts.m_messages[0].text;
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), UINT(MB_ICONINFORMATION));
  EXPECT_TRUE(Frame().IsWindowVisible());
  // Once the first has ended, the next start runs.
  m_program.reset();
  // The refused instance is still in scope here, so this start also shows that it holds no lock of
  // its own.
  Start();
  EXPECT_NE(m_program->Frame(), nullptr);
}

TEST_F(Startup, ALockFileThatCannotBeMadeIsNamedNotTakenForASecondCopy) {
  // A file where the lock's folder should be.
  std::filesystem::create_directories(m_root);
  // The temporary stream closes at the end of the statement, leaving a regular file. No lock file
  // can be created beneath it, whatever rights the user of the test has.
  std::ofstream(m_root / "not a folder") << "x";
  m_options.lockFolder = m_root / "not a folder";
  AnalysisProgram program(m_options);
  EXPECT_FALSE(program.InitInstance());
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  // The message must give the full path of the lock file, so the user can tell which folder to put
  // right.
  EXPECT_NE(m_prompts.m_messages[0].text.find((m_options.lockFolder / "VEMO.exe.lock").string()),
            std::string::npos)
      << m_prompts.m_messages[0].text;
  EXPECT_EQ(m_prompts.m_messages[0].text.find("already running"), std::string::npos);
}

TEST_F(Startup, TheLockOfAProgramThatDiedIsTakenOver) {
  // Yields a process id that was real a moment ago and now belongs to no process. The child leaves
  // with _exit, which skips the exit handlers and stream buffers it inherited from the test.
  // Without waitpid it would stay a zombie, and its id would still look alive.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  std::filesystem::create_directories(m_options.lockFolder);
  // The lines follow the layout of QLockFile: process id, application name, host name. An id can
  // be checked only on its own machine, so the host must be this one for the lock to count as
  // stale.
  std::ofstream(m_options.lockFolder / "VEMO.exe.lock")
      << child << "\n"
      << "vemo\n"
      << QSysInfo::machineHostName().toStdString() << "\n";
  Start();
  EXPECT_NE(m_program->Frame(), nullptr);
}

TEST_F(Startup, ResultsFolderIsMadeAndNamedInTheProfileWhenNoneIsSet) {
  Start();
  const auto folder = m_root / "home" / "VEMO Data";
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // Read through a profile opened anew, which shows that the values were stored and not just held
  // by the running program.
  auto profile = OpenProfile();
  EXPECT_EQ(profile->value("directory/path").toString().toStdString(), folder.string());
  EXPECT_EQ(profile->value("directory/selection").toInt(), 0);
}

TEST_F(Startup, ResultsFolderChosenByTheUserIsKept) {
  {
    // The inner block ends the profile object before Start(); QSettings writes its pending changes
    // when it is destroyed, so the program finds them.
    auto profile = OpenProfile();
    profile->setValue("directory/path", "/data/results");
    profile->setValue("directory/selection", 1);
  }
  Start();
  auto profile = OpenProfile();
  EXPECT_EQ(profile->value("directory/path").toString(), QString("/data/results"));
  // The selection stays 1 beside a path set by the user, where the start without a path leaves 0.
  EXPECT_EQ(profile->value("directory/selection").toInt(), 1);
}

TEST_F(Startup, FourRecentFilesComeFromTheProfileAndGoBackAtExit) {
  {
    auto profile = OpenProfile();
    // The keys count from 1 and GetRecentFileName from 0: File1 is read back as index 0 and File4
    // as index 3.
    for (int n = 1; n <= 4; ++n) {
      profile->setValue(QString("Recent File List/File%1").arg(n), QString("/m/f%1.zeb").arg(n));
    }
  }
  Start();
  EXPECT_EQ(App().GetRecentFileName(0), "/m/f1.zeb");
  EXPECT_EQ(App().GetRecentFileName(3), "/m/f4.zeb");
  // Clearing keeps the first entry. Of the four files only /m/f1.zeb is written back by
  // ExitInstance, and the key File2 must be gone from the profile, or the old files would return
  // at the next start.
  App().ClearRecentFileList();
  m_program->ExitInstance();
  auto profile = OpenProfile();
  EXPECT_EQ(profile->value("Recent File List/File1").toString(), QString("/m/f1.zeb"));
  EXPECT_FALSE(profile->contains("Recent File List/File2"));
}

TEST_F(Startup, FileMenuListsTheRecentFilesInPlaceOfItsPlaceholder) {
  {
    auto profile = OpenProfile();
    profile->setValue("Recent File List/File1", "/m/first.zeb");
    profile->setValue("Recent File List/File2", "/m/second.zeb");
  }
  Start();
  auto* window = qobject_cast<QMainWindow*>(Frame().Widget());
  ASSERT_NE(window, nullptr);
  QMenu* file = window->menuBar()->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  // Qt sends this signal just before a menu opens. Emitting it by hand lets the program fill in
  // the recent files without a popup on the screen.
  emit file->aboutToShow();
  QStringList texts;
  for (QAction* action : file->actions()) texts << action->text();
  // An entry shows its number as the mnemonic and the file name without the folder: /m/first.zeb
  // becomes "&1 first.zeb".
  EXPECT_TRUE(texts.contains("&1 first.zeb"));
  EXPECT_TRUE(texts.contains("&2 second.zeb"));
  EXPECT_FALSE(texts.contains("Recent File"));
  EXPECT_FALSE(texts.contains("Convert ULQ File"));
}

TEST_F(Startup, MissingMarkerFilesLeaveTheWorkAreaWhiteUntilTheHintsHaveRun) {
  // Without these two files the program takes the start for a first one. They have to go before
  // Start(), which looks for them.
  std::filesystem::remove(m_root / "program" / "zeb.cfg");
  std::filesystem::remove(m_root / "program" / "ulq.cfg");
  Start();
  EXPECT_EQ(View().m_nPicture, kNoPicture);
  // The hints wait in the message queue, so the state between Start() and this call is the one
  // with no picture.
  ProcessPostedMessages();
  EXPECT_EQ(View().m_nPicture, kCabinetChooser);
  EXPECT_EQ(App().m_nHelpContext, 70);
}

TEST_F(Startup, OnAFirstStartTheCabinetOfAFileNamedOnTheCommandLineIsShownOnceTheHintsClose) {
  const std::filesystem::path file = m_root / "bottle cooler.zeb";
  Start();
  // Set before saving so that the file carries the bottle cooler. This first start serves only to
  // produce that file, and it ends before the markers are removed.
  App().m_nCabinetType = CabinetType::bottleCooler;
  ASSERT_TRUE(SaveInputFileAs(*m_program->Document(), App(), file).done);
  m_program.reset();

  std::filesystem::remove(m_root / "program" / "zeb.cfg");
  std::filesystem::remove(m_root / "program" / "ulq.cfg");
  // Stands for the file named on the command line; the program reads it at the second start.
  m_options.fileToOpen = file;
  Start();
  ProcessPostedMessages();
  EXPECT_EQ(View().m_nDesktopMode, kCabinetDesktop);
  // Picture 8 is the bottle cooler's. A chooser shown after the hints without regard to the opened
  // file would leave kCabinetChooser here.
  EXPECT_EQ(View().m_nPicture, 5 + 3) << "the bottle cooler, not the cabinet-type chooser";
  EXPECT_EQ(View().m_nCabinetPicture, 5 + 3);
}

// One caption height with the minimum window size expected for it. A width and height of 0 mean
// that the program sets no minimum of its own.
struct CaptionCase {
  int captionHeight;
  int minWidth;
  int minHeight;
};

class StartupMinimumSize : public ProgramFixture,
                           public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(StartupMinimumSize, FollowsTheSmallCaptionHeight) {
  // The options are read during the start, so the height has to be set before it.
  m_options.smallCaptionHeight = GetParam().captionHeight;
  Start();
  EXPECT_EQ(App().m_nMinTrackWidth, GetParam().minWidth);
  EXPECT_EQ(App().m_nMinTrackHeight, GetParam().minHeight);
  const QSize minimum = Frame().Widget()->minimumSize();
  if (GetParam().minWidth > 0) {
    EXPECT_EQ(minimum, QSize(GetParam().minWidth, GetParam().minHeight));
  } else {
    // With no minimum from the program the toolkit's own applies, which depends on the layout.
    // Only an upper bound can be checked: it must lie below the 900 x 610 of the other case.
    EXPECT_LT(minimum.width(), 900);
    EXPECT_LT(minimum.height(), 610);
  }
}

// The two heights lie on either side of the switch: 19 still gives 900 x 610, 20 gives no minimum.
INSTANTIATE_TEST_SUITE_P(Captions, StartupMinimumSize,
                         ::testing::Values(CaptionCase{19, 900, 610}, CaptionCase{20, 0, 0}));

}  // namespace

namespace {

// Returns an empty string for a file that cannot be opened, so a comparison with the expected text
// fails instead of throwing.
std::string Content(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(Startup, TheInputFileFolderIsMadeWithTheSamplesAndTheUsersFilesKept) {
  const std::filesystem::path program = m_root / "program";
  std::filesystem::create_directories(program / "Samples");
  std::ofstream(program / "Samples" / "Bottle cooler.zeb") << "sample bottle cooler";
  std::ofstream(program / "Samples" / "Milk cooler.zeb") << "sample milk cooler";
  std::ofstream(program / "Samples" / "README.txt") << "not a model";
  Start();
  const std::filesystem::path files = program / "Files";
  ASSERT_TRUE(std::filesystem::is_directory(files));
  EXPECT_EQ(Content(files / "Bottle cooler.zeb"), "sample bottle cooler");
  // Only the models are copied: the text file in the samples folder must stay behind.
  EXPECT_FALSE(std::filesystem::exists(files / "README.txt"));
  // File Open starts there.
  m_prompts.m_files.push_back(std::nullopt);
  // The empty answer queued above closes the file dialog without a choice, so no model is opened
  // and only the request with its starting folder is left to check.
  Frame().SendMessage(WM_COMMAND, ID_FILE_OPEN);
  ASSERT_EQ(m_prompts.m_fileRequests.size(), 1u);
  EXPECT_EQ(m_prompts.m_fileRequests[0].folder, files);
  m_program.reset();

  // A user's own file of a sample's name survives the next start.
  std::ofstream(files / "Milk cooler.zeb", std::ios::trunc) << "my milk cooler";
  Start();
  // The sample of the same name still lies in the samples folder with other content, so a copy
  // that overwrote existing files would show here.
  EXPECT_EQ(Content(files / "Milk cooler.zeb"), "my milk cooler");
  EXPECT_EQ(Content(files / "Bottle cooler.zeb"), "sample bottle cooler");
}

TEST_F(Startup, ARepeatedRefrigerantEntryIsToldOnceOverTheShownWindow) {
  // The part of an entry after its name. It begins with the line break that ends the name and
  // closes with the blank line that ends the entry. The list built from it holds the numbers 0, 4
  // and 0, then the closing "-".
  const std::string entry = "\n1\n1\nR32.fld\n52\n5782\n351\n136\n\n";
  std::ofstream(m_root / "program" / "Refrigerants.txt")
      << "0\nFirst" << entry << "4\nMine" << entry << "0\nSecond" << entry << "-\n";
  bool windowShown = false;
  // Runs while the message is being shown, the only moment that can tell whether the window was
  // already up. The frame is tested first, as a message could come before it exists.
  m_prompts.m_onMessage = [this, &windowShown](const MessageBoxRecord&) {
    windowShown = m_program->Frame() && m_program->Frame()->IsWindowVisible();
  };
  Start();
  ASSERT_EQ(m_prompts.m_messages.size(), 1u);
  EXPECT_EQ(m_prompts.m_messages[0].text,
            "\"Refrigerants.txt\" gives entry 0 more than once; the last entry of each number "
            "is used.");
  EXPECT_EQ(m_prompts.m_messages[0].Icon(), static_cast<UINT>(MB_ICONWARNING));
  EXPECT_TRUE(windowShown);
  // Both "First" and "Second" have the number 0; the later one replaces the earlier, as the
  // message says.
  EXPECT_EQ(App().m_strRefrigNames[0], "Second");
  // A new model reads the list again but tells nothing more.
  Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
  EXPECT_EQ(m_prompts.m_messages.size(), 1u);
}

TEST_F(Startup, AListWithoutRepeatsTellsNothing) {
  // The same form of list with a single entry, so the silence comes from the lack of a repeat and
  // not from an unread format.
  std::ofstream(m_root / "program" / "Refrigerants.txt")
      << "0\nOnly\n1\n1\nR32.fld\n52\n5782\n351\n136\n\n-\n";
  Start();
  EXPECT_TRUE(m_prompts.m_messages.empty());
}

// The settings are kept under the program's own name; a profile of the old place is moved
// there once, and a file written there again afterwards is left alone.
TEST_F(Startup, SettingsAreKeptUnderTheProgramsNameAndAnOldProfileIsTakenOverOnce) {
  const std::filesystem::path config = m_root / "config";
  const std::filesystem::path oldFolder = config / "Local AppWizard-Generated Applications";
  // The settings object lives only inside the lambda, so the file is on disk when the call
  // returns. It creates the folder again if an earlier start has removed it.
  const auto writeOld = [&](const QString& folder, const QString& recent) {
    QSettings old(QString::fromStdString((oldFolder / "VEMO.ini").string()), QSettings::IniFormat);
    old.setValue("directory/path", folder);
    old.setValue("directory/selection", 1);
    old.setValue("Recent File List/File1", recent);
  };
  writeOld("/data/old results", "/m/old.zeb");
  Start();
  EXPECT_TRUE(std::filesystem::is_regular_file(config / "VEMO" / "VEMO.ini"));
  // The folder has to disappear as well as the file in it.
  EXPECT_FALSE(std::filesystem::exists(oldFolder)) << "the old file was not moved";
  EXPECT_EQ(App().GetRecentFileName(0), "/m/old.zeb");
  EXPECT_EQ(View().m_profile->value("directory/path").toString(), QString("/data/old results"));
  EXPECT_EQ(View().m_profile->fileName().toStdString(), (config / "VEMO" / "VEMO.ini").string());

  m_program.reset();
  // The values differ from the first old profile, so taking it over again would show as
  // /m/again.zeb and /data/again.
  writeOld("/data/again", "/m/again.zeb");
  Start();
  EXPECT_EQ(App().GetRecentFileName(0), "/m/old.zeb");
  EXPECT_EQ(View().m_profile->value("directory/path").toString(), QString("/data/old results"));
  EXPECT_TRUE(std::filesystem::exists(oldFolder / "VEMO.ini")) << "read a second time";
}

// The program itself, started as a desktop starts it, writes its settings into VEMO in the
// configuration folder: $XDG_CONFIG_HOME, else ~/.config.
TEST(StartupProcess, TheProgramWritesItsSettingsIntoTheFolderVemoOfTheConfigurationFolder) {
  // Starts the built program as a separate process, because the choice of the configuration folder
  // depends on the environment and not on options that a fixture could set.
  const std::filesystem::path program = std::filesystem::path(VEMO_PROGRAM_DIR) / "vemo";
  ASSERT_TRUE(std::filesystem::exists(program));
  for (const bool xdg : {true, false}) {
    SCOPED_TRACE(xdg ? "XDG_CONFIG_HOME" : "HOME only");
    QTemporaryDir root;
    const std::filesystem::path base = root.path().toStdString();
    const std::filesystem::path home = base / "home";
    const std::filesystem::path runtime = base / "run";
    std::filesystem::create_directories(home);
    std::filesystem::create_directories(runtime);
    // The runtime folder must be accessible to its owner alone, as the XDG rules and Qt require.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.string()));
    // Lets the program run without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // Removed in both passes before it is set for one, or the pass with HOME only would inherit
    // the folder of whoever runs the tests.
    environment.remove("XDG_CONFIG_HOME");
    if (xdg) environment.insert("XDG_CONFIG_HOME", QString::fromStdString((base / "xdg").string()));
    // With the variable set the file is xdg/VEMO/VEMO.ini under the temporary root, without it
    // home/.config/VEMO/VEMO.ini.
    const std::filesystem::path expected =
        (xdg ? base / "xdg" : home / ".config") / "VEMO" / "VEMO.ini";

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(process.waitForStarted(10000));
    // The start writes the results folder into the profile; the program then waits for its user.
    QDeadlineTimer deadline(30000);
    // Ends when the file appears, after 30 seconds, or as soon as the program exits, so a crash at
    // the start does not use up the whole time.
    while (!std::filesystem::exists(expected) && !deadline.hasExpired() &&
           process.state() == QProcess::Running) {
      // Serves as a pause of 100 ms and also keeps process.state() up to date, since no event loop
      // runs here.
      process.waitForFinished(100);
    }
    // The program would go on waiting for its user. It is stopped before the checks, so a failed
    // assertion leaves no process behind.
    process.kill();
    process.waitForFinished(10000);
    ASSERT_TRUE(std::filesystem::exists(expected)) << expected;
    QSettings written(QString::fromStdString(expected.string()), QSettings::IniFormat);
    // The results folder follows HOME in both passes; only the place of the settings depends on
    // XDG_CONFIG_HOME.
    EXPECT_EQ(written.value("directory/path").toString().toStdString(),
              (home / "VEMO Data").string());
    // Two steps up from VEMO.ini lead past the VEMO folder to the configuration folder, where the
    // old place would lie.
    EXPECT_FALSE(std::filesystem::exists(expected.parent_path().parent_path() /
                                         "Local AppWizard-Generated Applications"));
  }
}

}  // namespace
