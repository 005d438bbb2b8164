// What a user meets around a run: help that follows the desktop after a file is opened, the
// help window on the screen, a cabinet without dimensions, and the summary's Initial Conditions.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTextBrowser>

#include "core/CabinetTypes.h"
#include "mainwindow/summary/InputSummaryDlg.h"
#include "platform/ui/HelpWindow.h"
#include "tests/mainwindow/RunControlFixture.h"

namespace {

// Finds the help window among the visible top-level text browsers; null if none is open. A hidden
// one is passed over, so a closed window does not count.
QWidget* HelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<QTextBrowser*>(window) && window->isVisible()) return window;
  }
  return nullptr;
}

TEST_F(RunControlFixture, HelpFollowsTheCabinetDesktopOfAFileOpenedOverAReport) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  BeginSimulation();
  // The test needs the reports desktop as its start, since help topic 700 belongs to it and 70 to
  // the cabinet desktop.
  ASSERT_EQ(View()->m_nDesktopMode, kReportsDesktop);
  Frame()->SendMessage(WM_COMMAND, ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 700);

  // Queued as the answer to the file dialog, so it must be in place before the command is sent.
  // The same file is opened again; only the desktop is to change.
  m_prompts.m_files.push_back(std::filesystem::path(App().m_strCurrentFile));
  Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
  ASSERT_EQ(App().m_bDataLoaded, 1);
  EXPECT_EQ(View()->m_nDesktopMode, kCabinetDesktop);
  Frame()->SendMessage(WM_COMMAND, ID_HELP);
  EXPECT_EQ(LastHelpTopic(), 70);

  // The help window stands wholly on the screen.
  QWidget* help = HelpWindow();
  ASSERT_NE(help, nullptr);
  // The available geometry leaves out task bars and the like, and the frame geometry includes the
  // title bar, so the whole window must be within reach.
  const QRect screen = help->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(help->frameGeometry()))
      << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
      << help->frameGeometry().width() << "x" << help->frameGeometry().height();
  help->close();
}

// Covers one missing value, a zero, and all three missing at once, where one message names them
// together in the plural. "0" counts as no value just as an empty text does.
TEST_F(RunControlFixture, AnEmptyOrZeroCabinetDimensionIsNamedBeforeTheDoorsAreChecked) {
  struct Case {
    std::string width, depth, height;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"", "30", "80",
       "   The cabinet width has no value.  Please enter it in Cabinet Design.   "},
      {"40", "0", "80",
       "   The cabinet depth has no value.  Please enter it in Cabinet Design.   "},
      {"", "", "",
       "   The cabinet width, depth and height have no value.  Please enter them in Cabinet "
       "Design.   "},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
    App().m_cabinetWidth = c.width;
    App().m_cabinetDepth = c.depth;
    App().m_cabinetHeight = c.height;
    m_prompts.m_messages.clear();
    BeginSimulation();
    // Exactly two messages: the dimension error is the second and last, so no complaint about the
    // doors follows it.
    ASSERT_EQ(m_prompts.m_messages.size(), 2u) << c.message;
    EXPECT_EQ(m_prompts.m_messages[1].text, c.message);
    EXPECT_EQ(m_prompts.m_messages[1].Icon(), static_cast<UINT>(MB_ICONERROR));
    // The summary is pointed at section 1, Cabinet Design, where the message sends the user.
    EXPECT_EQ(View()->m_nSummarySection, 1);
    EXPECT_EQ(View()->m_bResultsValid, 0);
  }
}

TEST_F(RunControlFixture, InitialConditionsChosenInTheSummaryOpenTheirDialog) {
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  // The script stands in for the user: it picks section 14 and closes the summary with OK. It must
  // be queued before the command, which opens the dialog.
  m_prompts.m_modalScripts.push_back([](CDialog& dialog) {
    auto& summary = dynamic_cast<CInputSummaryDlg&>(dialog);
    summary.m_nChosenSection = 14;
    summary.EndDialog(IDOK);
  });
  // Forgets dialogs shown so far, so that the list below holds only those of this command.
  m_prompts.m_modalTemplates.clear();
  Frame()->SendMessage(WM_COMMAND, 32785);
  // The order matters: the summary comes first, and dialog 308 opens from the choice made in it.
  EXPECT_EQ(m_prompts.m_modalTemplates, std::vector<int>({CInputSummaryDlg::IDD, 308}));
}

TEST_F(RunControlFixture, ARefusedRunLeavesTheReportsMenuGreyInTheMenuBar) {
  // Asks the real menu bar on each call, because the title of a menu has an enabled state of its
  // own, apart from that of the commands in it.
  const auto titleEnabled = [this] {
    auto* window = qobject_cast<QMainWindow*>(Frame()->Widget());
    return window->menuBar()->actions()[kReportsMenu]->isEnabled();
  };
  // Grey from the start, so the later check shows that the refused run did not open the menu.
  ASSERT_FALSE(titleEnabled());
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  App().m_roomHumidity = "95";
  BeginSimulation();
  ASSERT_TRUE(Shown("   Specified room relative humidity > 90%    "));
  EXPECT_FALSE(titleEnabled());
  EXPECT_FALSE(Frame()->IsCommandEnabled(ID_REPORT_SUMMARY));
  // A run that passes opens it.
  ASSERT_TRUE(OpenSample(CabinetType::uprightCoilHousing));
  // Opening the sample again has replaced the humidity of 95, so this run can pass.
  BeginSimulation();
  ASSERT_TRUE(Run().m_lastOutcome.Succeeded());
  EXPECT_TRUE(titleEnabled());
}

}  // namespace
