/*
 * Moves the inputs between the model and spreadsheet workbooks. Writing opens a fresh copy of the
 * blank workbook, fills its sheet, saves it as the result and only then hands it to the frame to
 * open. Reading asks for a file, lets the reader change the model, reports refusals and notes,
 * checks references and then resets the view for the new model. Both directions share the
 * application object and the host's WorkbookCells, and m_bExcelReadDone carries a successful read
 * to the closing steps.
 */
#include "mainwindow/commands/ExcelInputCommands.h"

#include <QCursor>
#include <QToolTip>
#include <ctime>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/Windows1252Text.h"
#include "excel/InputWorkbook.h"
#include "excel/WorkbookCells.h"
#include "mainwindow/commands/CommandFrame.h"
#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/commands/ExcelFileCommands.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr int kBalloonMilliseconds = 2000;

std::tm Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r fills the caller's struct, unlike localtime with its shared static buffer.
  localtime_r(&now, &local);
  return local;
}

void OnExcelWrite(CommandHost& host) {
  CAnalysisApp& app = App();
  CWorkbookCells& cells = host.WorkbookCells();
  const inputbook::Paths paths = inputbook::PathsFor(app.m_szProgramFolder, host.DataFolder());
  // The target path is recorded before anything opens, so it is set even when the copy fails.
  app.m_strExcelTargetPath = paths.result.string();
  try {
    inputbook::OpenFreshCopy(cells, paths);
  } catch (const workbook::AutomationError&) {
    host.ShowMessage("   Unable to open Excel template.  See Help, Frequent Questions    ",
                     MB_ICONERROR);
    return;
  }
  try {
    inputbook::FillInputSheet(cells, *cells.m_pSheet, app, *host.Document(), Now());
    inputbook::SaveResult(cells, paths);
  } catch (const workbook::AutomationError& e) {
    // OpenFreshCopy has succeeded by now, so this path closes the workbook and quits the program
    // before it shows the message.
    cells.m_pWorkbook->Close();
    cells.m_pExcelApp->Quit();
    host.ShowMessage("   The input workbook could not be saved.   \n   " +
                         Utf8ToWindows1252(e.what()) + "   ",
                     MB_ICONERROR);
    return;
  }
  if (host.Frame()) host.Frame()->OpenInExcel(paths.result, WorkbookOrigin::Written);
}

void ShowReadBalloon(CommandHost& host) {
  QWidget* widget = host.Window().Widget();
  if (!widget) return;
  const CRect workArea = host.WorkArea();
  // QRect takes a width and a height, so edges 100 and 900 give a width of 800.
  const QRect area(workArea.left, workArea.top, workArea.right - workArea.left,
                   workArea.bottom - workArea.top);
  QToolTip::showText(widget->mapToGlobal(area.center()), "Excel file successfully read.", widget,
                     {}, kBalloonMilliseconds);
}

// Texts of the workbook lose characters that an input file cannot keep only when the user
// agrees.
bool ReplacementAccepted(const std::filesystem::path& file,
                         const std::vector<inputbook::UnkeptCharacters>& unkept) {
  std::string cells;
  // Each cell gets its own line; one in row 12 starts with "C12: ".
  for (const inputbook::UnkeptCharacters& cell : unkept)
    cells += "   C" + std::to_string(cell.row) + ": " + CharacterList(cell.characters) + "   \n";
  return AfxMessageBoxUtf8("   The workbook " + Utf8OfFileName(file.filename()) +
                               " holds characters that an input file cannot keep:   \n" + cells +
                               "   Each would be replaced by \"?\".  Read the workbook with them "
                               "replaced (Yes), or keep the inputs as they are (No)?   ",
                           MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void OnExcelRead(CommandHost& host) {
  CAnalysisApp& app = App();
  CCycleDoc& doc = *host.Document();
  // Cleared before the dialog, so after Cancel or a refusal the test further down returns before
  // the view is reset.
  app.m_bExcelReadDone = 0;
  doc.m_bDataChanged = 0;
  // Every file chosen or typed goes to the reader, which names what a file of another kind is.
  const std::filesystem::path file = ChooseExcelFile(host, 0);
  bool refrigerantInvalid = false;
  if (!file.empty()) {
    // The callback borrows file by reference, which lives until this function returns.
    const inputbook::ReadOutcome read = inputbook::ReadInputWorkbook(
        host.WorkbookCells(), file, app, doc,
        [&file](const std::vector<inputbook::UnkeptCharacters>& unkept) {
          return ReplacementAccepted(file, unkept);
        });
    // A taken read sets the done flag, a declined one shows no refusal, and otherwise the failure
    // text is shown.
    if (read.taken) {
      app.m_bExcelReadDone = 1;
      refrigerantInvalid = read.refrigerantInvalid;
    } else if (!read.declined) {
      // A workbook may hold several sheets: say which one the refusal is about.
      const std::string sheet = read.sheet.empty() ? "" : " (sheet \"" + read.sheet + "\")";
      AfxMessageBox("   The workbook " + file.filename().string() + sheet +
                        " was not read; the inputs stay as they were.   \n   " + read.failure +
                        "   ",
                    MB_ICONERROR);
    }
    if (!read.notes.empty()) {
      std::string notes;
      for (const std::string& note : read.notes) notes += (notes.empty() ? "" : "\n") + note;
      AfxMessageBox(notes, MB_ICONINFORMATION);
    }
  }
  // This check also runs after Cancel or a refusal, with refrigerantInvalid still false.
  const std::string message = inputbook::CheckReadReferences(app, doc, refrigerantInvalid);
  if (!message.empty()) AfxMessageBox(message, MB_ICONERROR);
  if (!app.m_bExcelReadDone) return;

  app.m_bExcelReadDone = 0;
  host.ResetForNewModel();
  // Marks the inputs as unsaved, so SaveModifiedInputs asks about them before another model
  // replaces them.
  host.SetInputsChanged(true);
  host.ShowCabinetDesktop(app.m_nCabinetType);
  ShowReadBalloon(host);
}

}  // namespace

void RunExcelInputCommand(CommandHost& host, UINT id) {
  if (id == ID_EXCEL_WRITE) OnExcelWrite(host);
  if (id == ID_EXCEL_READ) OnExcelRead(host);
}
