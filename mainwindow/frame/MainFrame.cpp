/*
 * Runs the main frame by message and command: the constructor ties each id to a handler, and
 * creation then sets the size, the status bar and the menus. Modeless tools are made by makers
 * that other code registers; an open flag in the application object and a window handle kept here
 * track them from opening to closing. The map utility runs as a separate process while the frame
 * is minimised and waits, whereas a workbook is handed to the desktop without waiting.
 */
#include "mainwindow/frame/MainFrame.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QWidget>

#include "core/AnalysisApp.h"
#include "core/HelpTopics.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/FramePlacement.h"
#include "mainwindow/options/AnalysisHelp.h"
#include "platform/base/ProgramFolder.h"
#include "platform/ui/Prompts.h"

namespace {

// The work area beside the view's left panel.
constexpr int kPanelWidth = 190;

constexpr HelpTopic kHelpFrequentQuestions = 800;

// Returns true once the program has started and ended, whatever its exit code. The wait has no
// time limit and blocks the caller. Arguments go as a list, so a path with spaces stays one
// argument.
bool RunProcessAndWait(const std::filesystem::path& program, const std::vector<std::string>& args) {
  QProcess process;
  process.setProgram(QString::fromStdString(program.string()));
  QStringList arguments;
  for (const std::string& arg : args) arguments << QString::fromStdString(arg);
  process.setArguments(arguments);
  process.start();
  if (!process.waitForStarted()) return false;
  process.waitForFinished(-1);
  return true;
}

// Returns a reference into the application object, so that a caller can both test the flag and set
// it. The breaker estimator leaves the switch and takes the final return.
int& OpenFlag(ModelessTool tool) {
  CAnalysisApp& app = App();
  switch (tool) {
    case ModelessTool::Converter:
      return app.m_bConverterOpen;
    case ModelessTool::FlangeEstimator:
      return app.m_bFlangeEstimatorOpen;
    case ModelessTool::GasketEstimator:
      return app.m_bGasketEstimatorOpen;
    case ModelessTool::AntiSweatEstimator:
      return app.m_bAntiSweatEstimatorOpen;
    case ModelessTool::BreakerEstimator:
      break;
  }
  return app.m_bBreakerEstimatorOpen;
}

}  // namespace

CMainFrame::CMainFrame(FrameEnvironment environment) : m_environment(std::move(environment)) {
  // A runner supplied by the caller is kept; the real process runner fills in only when there is
  // none.
  if (!m_environment.runAndWait) m_environment.runAndWait = RunProcessAndWait;

  MapCommand(ID_COMPRESSOR_MAP_PROGRAM, [this] { OnCompressorMapProgram(); });
  MapCommand(ID_FREQUENT_QUESTIONS, [this] { OnFrequentQuestions(); });
  MapCommand(ID_CONTEXT_HELP_TOPIC, [] { AnalysisWinHelp(); });
  MapCommand(ID_HELP, [] { AnalysisWinHelp(); });

  MapMessage(WM_FRAME_RUN_MAP_UTILITY, [this](WPARAM, LPARAM l) { return OnRunMapUtility(l); });
  // Static, because the handlers below read the table long after the constructor has returned.
  static constexpr std::pair<UINT, ModelessTool> kOpenMessages[] = {
      {WM_FRAME_OPEN_CONVERTER, ModelessTool::Converter},
      {WM_FRAME_OPEN_FLANGE_ESTIMATOR, ModelessTool::FlangeEstimator},
      {WM_FRAME_OPEN_GASKET_ESTIMATOR, ModelessTool::GasketEstimator},
      {WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR, ModelessTool::AntiSweatEstimator},
      {WM_FRAME_OPEN_BREAKER_ESTIMATOR, ModelessTool::BreakerEstimator}};
  for (const auto& [message, tool] : kOpenMessages) {
    MapMessage(message, [this, tool](WPARAM, LPARAM) {
      OnOpenTool(tool);
      return LRESULT{0};
    });
  }
  // Pages grey the keys of the tools the program does not have.
  MapMessage(WM_FRAME_HAS_ESTIMATOR, [this](WPARAM openMessage, LPARAM) {
    // The sender names a tool by its open message. An answer of 1 means a maker is registered, not
    // that the tool is open; an unlisted message gets 0.
    for (const auto& [message, tool] : kOpenMessages) {
      if (message == openMessage) return LRESULT{m_toolMakers.count(tool) != 0 ? 1 : 0};
    }
    return LRESULT{0};
  });
  MapMessage(WM_FRAME_CLOSE_CONVERTER, [this](WPARAM, LPARAM) {
    OnCloseTool(ModelessTool::Converter);
    return LRESULT{0};
  });
  MapMessage(WM_FRAME_CLOSE_FLANGE_ESTIMATOR, [this](WPARAM, LPARAM) {
    OnCloseTool(ModelessTool::FlangeEstimator);
    return LRESULT{0};
  });
  MapMessage(WM_FRAME_OPEN_EXCEL_OUTPUT, [this](WPARAM, LPARAM) {
    OpenInExcel(App().m_strExcelTargetPath, WorkbookOrigin::Written);
    return LRESULT{0};
  });
}

// Takes the environment's screen size only when both sides are positive; otherwise both come from
// the screen, or from 1024 x 768 when there is none.
BOOL CMainFrame::PreCreateWindow(FrameCreateStruct& cs) {
  cs.maximizeBox = false;
  cs.addToTitle = false;
  int width = m_environment.screenWidth;
  int height = m_environment.screenHeight;
  QPoint origin;
  if (width <= 0 || height <= 0) {
    // The screen less the desktop's panels: on a small screen a frame sized by the whole screen
    // would reach under a panel.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    width = area.width();
    height = area.height();
    origin = area.topLeft();
  }
  const CRect placement = MainFramePlacement(width, height);
  // The placement is relative to the area, so its origin is added. With a 40 pixel panel on top of
  // a 1920 x 1080 screen, the area is 1920 x 1040 and the frame's top is 140 + 40 = 180.
  cs.x = origin.x() + placement.left;
  cs.y = origin.y() + placement.top;
  cs.cx = placement.Width();
  cs.cy = placement.Height();
  return TRUE;
}

int CMainFrame::OnCreate() {
  static constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                         ID_INDICATOR_SCRL};
  // Returning -1 makes the creation of the window fail, so the frame does not run without its
  // status bar.
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4)) return -1;
  // Pane 0 stretches and pushes the rest to the right. Pane 1, 450 wide, carries the file name and
  // status texts; the two last panes have no width.
  m_wndStatusBar.SetPaneInfo(0, ID_SEPARATOR, SBPS_NOBORDERS | SBPS_STRETCH, 0);
  m_wndStatusBar.SetPaneInfo(1, 0, SBPS_NORMAL, 450);
  m_wndStatusBar.SetPaneInfo(2, 0, SBPS_DISABLED | SBPS_NOBORDERS, 0);
  m_wndStatusBar.SetPaneInfo(3, 0, SBPS_DISABLED | SBPS_NOBORDERS, 0);
  m_wndStatusBar.SetPaneText(1, "Current file: default data");

  // "Door Wedge Calculation", then "Initial Conditions", are not offered.
  if (CMenu* tools = GetMenu()->GetSubMenu(kToolsMenu)) tools->DeleteMenu(3, MF_BYPOSITION);
  // Deletion is by position, so a change in the order of the menu resource must be matched here.
  if (CMenu* options = GetMenu()->GetSubMenu(kOptionsMenu)) options->DeleteMenu(2, MF_BYPOSITION);
  DrawMenuBar();

  SetMinTrackSize(App().m_nMinTrackWidth, App().m_nMinTrackHeight);
  return 0;
}

BOOL CMainFrame::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_SYSCOMMAND) {
    // Posted, not sent: the view handles it from the queue, after this system command has been
    // passed on.
    if (CWnd* view = GetActiveView()) view->PostMessage(WM_VIEW_REFRESH_REPORT);
  }
  return CFrameWnd::PreTranslateMessage(msg);
}

// Keeps the status bar and the application object's file name in step; SetStatusText changes the
// pane alone.
void CMainFrame::SetCurrentFile(const std::string& name) {
  m_wndStatusBar.SetPaneText(1, "Current file: " + name);
  App().m_strCurrentFile = name;
}

void CMainFrame::SetStatusText(const std::string& text) {
  m_wndStatusBar.SetPaneText(1, text);
}

void CMainFrame::OpenInExcel(const std::filesystem::path& path, WorkbookOrigin origin) {
  // The desktop picks the spreadsheet program; the path goes as one argument, never to a shell.
  // The frame stays as it is: the program is not waited for, and a minimise and a restore back
  // to back reach a window manager in either order, which could leave the frame minimised.
  if (CurrentPrompts().OpenDocument(path)) return;
  // The origin only selects the wording: a written workbook exists even if nothing opens it, so
  // that message says where it is.
  const std::string where = origin == WorkbookOrigin::Written
                                ? "   The workbook has been written to\n   " + path.string() +
                                      "\n   but no program on this computer could open it.   "
                                : "   The workbook\n   " + path.string() +
                                      "\n   could not be opened: no program on this computer "
                                      "opens it.   ";
  MessageBoxOwned(this, where + "\n   Open it with a spreadsheet program.   ", "VEMO",
                  MB_ICONWARNING);
}

void CMainFrame::MinimiseAndSettle() {
  ShowWindow(SW_MINIMIZE);
  QElapsedTimer waited;
  waited.start();
  // Events are pumped in slices of up to 20 ms so that the state change can arrive. User input is
  // held back, so no command can start in the middle of this one.
  while (!IsIconic() && waited.elapsed() < 1000) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  }
}

void CMainFrame::RestoreAndActivate() {
  ShowWindow(SW_RESTORE);
  if (QWidget* window = Widget()) {
    // Clears only the minimised bit and adds the active one, so other state bits such as full
    // screen survive.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
  }
}

// Serves both the menu command, which passes no argument, and OnRunMapUtility, which sets one
// first. The frame is restored before a failure is reported, so the message box has a visible
// owner.
void CMainFrame::OnCompressorMapProgram() {
  MinimiseAndSettle();
  std::vector<std::string> arguments;
  if (!m_strMapUtilityArgs.empty()) arguments.push_back(m_strMapUtilityArgs);
  // A utility that cannot start leaves nothing to wait for.
  const std::filesystem::path utility = ProgramFolder() / "vemomap";
  const bool ran = m_environment.runAndWait(utility, arguments);
  RestoreAndActivate();
  if (!ran) {
    MessageBoxOwned(this,
                    "   The compressor map program could not be started.   \n   It should be " +
                        utility.string() + ".   ",
                    "VEMO", MB_ICONERROR);
  }
}

LRESULT CMainFrame::OnRunMapUtility(LPARAM lParam) {
  // The message carries a bare pointer to the name, which must stay valid until this handler has
  // read it. A null pointer counts as an empty name.
  const auto* name = reinterpret_cast<const char*>(lParam);
  // Whole, as the utility takes a relative name from the folder it is started in.
  m_strMapUtilityArgs = (ProgramFolder() / "Maps" / (name ? name : "")).string();
  OnCompressorMapProgram();
  // Cleared so that the next start from the menu does not open this map again.
  m_strMapUtilityArgs.clear();
  return 0;
}

void CMainFrame::RegisterTool(ModelessTool tool, ModelessToolMaker maker) {
  m_toolMakers[tool] = std::move(maker);
}

// Gives nullptr for a tool never recorded, for a handle whose window is gone and for a window that
// is not a dialog.
CDialog* CMainFrame::OpenTool(ModelessTool tool) const {
  const auto it = m_toolWindows.find(tool);
  return it == m_toolWindows.end() ? nullptr : dynamic_cast<CDialog*>(FromHandle(it->second));
}

// Does nothing when the tool is already open or has no maker. The flag is set last, so a failed
// attempt can be repeated.
void CMainFrame::OnOpenTool(ModelessTool tool) {
  int& open = OpenFlag(tool);
  if (open) return;
  const auto maker = m_toolMakers.find(tool);
  if (maker == m_toolMakers.end()) return;
  CRect placement = GetWindowRect();
  // Moves the left edge past the view's panel, so the maker receives the part of the frame beside
  // it.
  placement.left += kPanelWidth;
  CDialog* dialog = maker->second(placement);
  if (!dialog) return;
  // Once created, the dialog owns itself. If creation fails it is still ours and is deleted by
  // hand.
  dialog->m_bAutoDelete = true;
  if (!dialog->Create(this)) {
    delete dialog;
    return;
  }
  dialog->ShowWindow(SW_SHOW);
  // The frame keeps no hold on the anti-sweat estimator.
  if (tool != ModelessTool::AntiSweatEstimator) m_toolWindows[tool] = dialog->GetSafeHwnd();
  open = 1;
}

void CMainFrame::OnCloseTool(ModelessTool tool) {
  if (!OpenFlag(tool)) return;
  // Closes through the dialog's own cancel path. The lookup is by handle, so a tool that has
  // already gone is simply skipped.
  if (CDialog* dialog = OpenTool(tool)) dialog->OnCancel();
}

void CMainFrame::OnFrequentQuestions() {
  CAnalysisApp& app = App();
  // AnalysisWinHelp takes no topic, so the topic is passed through the shared help context, which
  // is put back afterwards for the page the user is on.
  const int saved = app.m_nHelpContext;
  app.m_nHelpContext = kHelpFrequentQuestions;
  AnalysisWinHelp();
  app.m_nHelpContext = saved;
}
