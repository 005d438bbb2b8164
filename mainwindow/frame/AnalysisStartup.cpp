/*
 * Builds the running program in a fixed order: instance lock, minimum window size, help handler,
 * profile and recent files, then the document, frame and view through three factories given to the
 * template. The document is published through App(), where the view's first update looks for it.
 * The factories capture this object, so the program object must outlive its template. At the end
 * the recent files go back to the profile.
 */
#include "mainwindow/frame/AnalysisStartup.h"

#include <QApplication>
#include <QDir>
#include <QStyle>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "mainwindow/commands/FileCommandHandlers.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/Profile.h"
#include "mainwindow/options/AnalysisHelp.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"
#include "resources/pictures/Pictures.h"

namespace {

// The application's own commands, after the view's and the frame's.
bool AppCommand(CMainFrame* frame, UINT id, CCmdUI* ui) {
  // A non-null ui means the caller is asking about the command's state, so the command is claimed
  // with true but not run. False passes an unknown id on.
  switch (id) {
    case ID_APP_ABOUT:
      if (!ui) {
        CDialog about(100, frame);
        about.SetIconPictures(DrawPicture);
        about.DoModal();
      }
      return true;
    case ID_HELP_FINDER:
      if (!ui) AnalysisWinHelp();
      return true;
    case ID_APP_EXIT:
      if (!ui && frame && frame->Widget()) frame->Widget()->close();
      return true;
    default:
      return false;
  }
}

}  // namespace

// m_lock reads the folder from m_options, not from the moved-from parameter. This works because
// m_options is declared first in the class and so is initialised first.
AnalysisProgram::AnalysisProgram(StartupOptions options)
    : m_options(std::move(options)), m_lock(m_options.lockFolder) {}

// The template goes first, while the document and profile that its view refers to still exist. The
// shared document pointer is cleared next, before m_document is destroyed with the other members.
AnalysisProgram::~AnalysisProgram() {
  m_template.reset();
  App().m_pDoc = nullptr;
}

bool AnalysisProgram::InitInstance() {
  if (!m_lock.Acquire()) {
    // An end without a word looks like a start that failed.
    AfxMessageBox(m_lock.RefusalText(), MB_OK | MB_ICONINFORMATION);
    return false;
  }

  CAnalysisApp& app = App();
  int captionHeight = m_options.smallCaptionHeight;
  if (captionHeight < 0)
    captionHeight = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // A caption below 20 pixels sets a minimum window of 900 by 610, and anything taller sets none:
  // 19 gives 900 and 610, 20 gives 0 and 0.
  app.m_nMinTrackWidth = captionHeight < 20 ? 900 : 0;
  app.m_nMinTrackHeight = captionHeight < 20 ? 610 : 0;

  SetHelpRequestHandler(AnalysisWinHelp);
  // Must be open before the template runs, because the view factory passes on the bare pointer
  // held here.
  m_profile = OpenProfile();
  LoadRecentFiles(*m_profile, app);

  const std::filesystem::path home = m_options.homeFolder.empty()
                                         ? std::filesystem::path(QDir::homePath().toStdString())
                                         : m_options.homeFolder;
  m_template = std::make_unique<CSingleDocTemplate>(
      IDR_MAINFRAME,
      [this, &app] {
        m_document = std::make_unique<CCycleDoc>();
        app.m_pDoc = m_document.get();
        return true;
      },
      [this]() -> std::unique_ptr<CFrameWnd> {
        auto frame = std::make_unique<CMainFrame>(m_options.frame);
        CMainFrame* raw = frame.get();
        raw->m_appCommands = [raw](UINT id, CCmdUI* ui) { return AppCommand(raw, id, ui); };
        raw->m_recentFiles = [] { return App().m_recentFiles; };
        // Typed inputs are never lost to the close box or Exit without a question.
        raw->m_queryClose = [this] { return !View() || SaveModifiedInputs(*View()); };
        return frame;
      },
      [this, home]() -> std::unique_ptr<CView> {
        auto view = std::make_unique<CCycleView>();
        view->m_profile = m_profile.get();
        view->m_dataFolder = home / "VEMO Data";
        return view;
      });
  if (!m_template->OpenNewDocument()) return false;
  Frame()->ShowWindow(SW_SHOWNORMAL);
  Frame()->UpdateWindow();
  // Told once, over the window, so that the engineer knows which of two entries is used.
  if (m_document && !m_document->m_strRefrigListNotice.empty())
    AfxMessageBox(m_document->m_strRefrigListNotice, MB_OK | MB_ICONWARNING);
  if (!m_options.fileToOpen.empty() && View()) {
    std::error_code ignored;
    // The error_code form does not throw. On failure it yields an empty path, and the name is then
    // used as it was given.
    const std::filesystem::path absolute = std::filesystem::absolute(m_options.fileToOpen, ignored);
    OpenFileNamedAtStart(*View(), absolute.empty() ? m_options.fileToOpen : absolute);
  }
  return true;
}

// A start refused by the lock never opened the profile, so there is nothing to write.
void AnalysisProgram::ExitInstance() {
  if (m_profile) SaveRecentFiles(*m_profile, App());
}

// Null until the template has a frame of this type, so callers outside InitInstance must be ready
// for that.
CMainFrame* AnalysisProgram::Frame() const {
  return m_template ? dynamic_cast<CMainFrame*>(m_template->Frame()) : nullptr;
}

CCycleView* AnalysisProgram::View() const {
  return m_template ? dynamic_cast<CCycleView*>(m_template->View()) : nullptr;
}
