/*
 * Runs the template wizard and turns its choice into a workbook on disk. A raw template is a plain
 * copy of the blank workbook, written straight to the result path and opened by a message posted
 * to the frame. A prepared one is copied to the working path first, then goes through
 * WriteInputTemplate, and the frame opens the result directly. The application object supplies the
 * chosen mode and keeps the target path and help context.
 */
#include "mainwindow/commands/ExcelTemplateCommand.h"

#include <ctime>

#include "core/AnalysisApp.h"
#include "core/Windows1252Text.h"
#include "excel/InputTemplateWriter.h"
#include "excel/WorkbookCells.h"
#include "mainwindow/commands/CommandFrame.h"
#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/template/TemplateSheet.h"

namespace {

constexpr const char* kUnableToOpen =
    "   Unable to open Excel template.  See Help, Frequent Questions    ";

std::tm Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The prepared template: written from the wizard's choices and opened.
void WritePreparedTemplate(CommandHost& host, const inputbook::Paths& paths) {
  CWorkbookCells& cells = host.WorkbookCells();
  try {
    inputbook::WriteInputTemplate(cells, App(), *host.Document(), paths, Now());
  } catch (const workbook::AutomationError& e) {
    host.ShowMessage(std::string(kUnableToOpen) + "\n   " + Utf8ToWindows1252(e.what()) + "   ",
                     MB_ICONERROR);
    return;
  }
  if (host.Frame()) host.Frame()->OpenInExcel(paths.result, WorkbookOrigin::Written);
}

}  // namespace

void OnExcelTemplate(CommandHost& host) {
  CAnalysisApp& app = App();
  // The help topic changes only for the wizard, so both the Cancel path and the normal path put
  // the old one back.
  const int savedHelp = app.m_nHelpContext;
  app.m_nHelpContext = CTemplatePage::kHelpTopic;
  const WizardOutcome outcome = RunTemplateWizard(&host.Window(), host.MeasureWorkArea());
  if (outcome.result == IDCANCEL) {
    app.m_nHelpContext = savedHelp;
    return;
  }
  const inputbook::Paths paths = inputbook::PathsFor(app.m_szProgramFolder, host.DataFolder());
  const bool prepared = app.m_nTemplateMode != TEMPLATE_RAW;
  const std::filesystem::path target = prepared ? paths.workingCopy : paths.result;
  std::error_code copyFailed;
  // Overwriting lets a copy from an earlier run be replaced; without it an existing target counts
  // as an error.
  std::filesystem::copy_file(paths.blank, target, std::filesystem::copy_options::overwrite_existing,
                             copyFailed);
  app.m_strExcelTargetPath = target.string();
  app.m_nHelpContext = savedHelp;
  if (prepared) {
    WritePreparedTemplate(host, paths);
  } else if (copyFailed) {
    // Nothing to open: the spreadsheet program would only say the file is missing.
    host.ShowMessage(kUnableToOpen, MB_ICONERROR);
  } else if (host.Frame()) {
    // Posted, so the frame handles it after this command has returned.
    host.Frame()->Window().PostMessage(WM_FRAME_OPEN_EXCEL_OUTPUT);
  }
}
