#include "mainwindow/commands/ExcelInputCommands.h"

#include <QCursor>
#include <QToolTip>
#include <ctime>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/Windows1252Text.h"
#include "excel/InputWorkbook.h"
#include "mainwindow/commands/ExcelFileCommands.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/MainFrame.h"
#include "mainwindow/frame/RunControl.h"
#include "platform/ui/Prompts.h"

namespace {

constexpr int kBalloonMilliseconds = 2000;

std::tm Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

void OnExcelWrite(CCycleView& view) {
  CAnalysisApp& app = App();
  CWorkbookCells& cells = view.m_runControl->m_workbookCells;
  const inputbook::Paths paths = inputbook::PathsFor(app.m_szProgramFolder, view.m_dataFolder);
  app.m_strExcelTargetPath = paths.result.string();
  try {
    inputbook::OpenFreshCopy(cells, paths);
  } catch (const workbook::AutomationError&) {
    view.ShowMessage("   Unable to open Excel template.  See Help, Frequent Questions    ",
                     MB_ICONERROR);
    return;
  }
  try {
    inputbook::FillInputSheet(cells, *cells.m_pSheet, app, *view.m_pDoc, Now());
    inputbook::SaveResult(cells, paths);
  } catch (const workbook::AutomationError& e) {
    cells.m_pWorkbook->Close();
    cells.m_pExcelApp->Quit();
    view.ShowMessage("   The input workbook could not be saved.   \n   " +
                         Utf8ToWindows1252(e.what()) + "   ",
                     MB_ICONERROR);
    return;
  }
  if (view.m_pMainFrame) view.m_pMainFrame->OpenInExcel(paths.result, WorkbookOrigin::Written);
}

void ShowReadBalloon(CCycleView& view) {
  QWidget* widget = view.Widget();
  if (!widget) return;
  const QRect area(view.m_rcWorkArea.left, view.m_rcWorkArea.top,
                   view.m_rcWorkArea.right - view.m_rcWorkArea.left,
                   view.m_rcWorkArea.bottom - view.m_rcWorkArea.top);
  QToolTip::showText(widget->mapToGlobal(area.center()), "Excel file successfully read.", widget,
                     {}, kBalloonMilliseconds);
}

void OnExcelRead(CCycleView& view) {
  CAnalysisApp& app = App();
  CCycleDoc& doc = *view.m_pDoc;
  app.m_bExcelReadDone = 0;
  doc.m_bDataChanged = 0;
  // Every file chosen or typed goes to the reader, which names what a file of another kind is.
  const std::filesystem::path file = ChooseExcelFile(view, 0);
  bool refrigerantInvalid = false;
  if (!file.empty()) {
    const inputbook::ReadOutcome read =
        inputbook::ReadInputWorkbook(view.m_runControl->m_workbookCells, file, app, doc);
    if (read.taken) {
      app.m_bExcelReadDone = 1;
      refrigerantInvalid = read.refrigerantInvalid;
    } else {
      AfxMessageBox("   The workbook " + file.filename().string() +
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
  const std::string message = inputbook::CheckReadReferences(app, doc, refrigerantInvalid);
  if (!message.empty()) AfxMessageBox(message, MB_ICONERROR);
  if (!app.m_bExcelReadDone) return;

  app.m_bExcelReadDone = 0;
  view.ResetForNewModel();
  view.m_bInputsChanged = 1;
  view.m_nCabinetPicture = app.m_nCabinetType + 3;
  view.m_bErasePanel = 1;
  view.OnCabinetDesktop();
  ShowReadBalloon(view);
}

}  // namespace

void RunExcelInputCommand(CCycleView& view, UINT id) {
  if (id == ID_EXCEL_WRITE) OnExcelWrite(view);
  if (id == ID_EXCEL_READ) OnExcelRead(view);
}
