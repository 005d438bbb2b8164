/*
 * Picks existing files through the file dialog and opens them in the spreadsheet program or
 * deletes them. RunExcelFileCommand turns a menu id into the action and the start folder. Opening
 * goes through PromptExcelFileName, which filters what ChooseExcelFile returns, so an empty path
 * stands for both Cancel and a wrong extension.
 */
#include "mainwindow/commands/ExcelFileCommands.h"

#include <QSettings>

#include "core/AnalysisApp.h"
#include "excel/InputWorkbookLayout.h"
#include "mainwindow/commands/CommandFrame.h"
#include "mainwindow/commands/CommandHost.h"
#include "mainwindow/commands/FileCommandActionDialog.h"
#include "platform/ui/Prompts.h"

namespace {

// Without a profile or a stored value the path is empty.
std::filesystem::path ResultsFolder(const CommandHost& host) {
  return host.Profile()
             ? host.Profile()->value(QStringLiteral("directory/path")).toString().toStdString()
             : std::string();
}

void OpenChosenWorkbook(const CommandHost& host, int inResultsFolder) {
  const std::filesystem::path file = PromptExcelFileName(host, inResultsFolder);
  if (!file.empty() && host.Frame()) host.Frame()->OpenInExcel(file, WorkbookOrigin::Picked);
}

void DeleteExcelOutputFile(const CommandHost& host) {
  CActionFileDialog dialog(true, CActionFileDialog::kDelete, "*.*", "", "Excel files (*.*)|*.*||",
                           ResultsFolder(host));
  const auto file = dialog.DoModal();
  if (!file) return;
  // Only an explicit Yes deletes, so closing the box another way leaves the file.
  if (AfxMessageBox("Do you really want to delete file " + file->filename().string() + "?",
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  // A file that cannot be deleted simply stays.
  std::error_code ignored;
  std::filesystem::remove(*file, ignored);
}

}  // namespace

std::filesystem::path ChooseExcelFile(const CommandHost& host, int inResultsFolder) {
  const std::filesystem::path folder =
      inResultsFolder ? ResultsFolder(host)
                      : inputbook::FilesFolder(App().m_szProgramFolder, host.DataFolder());
  // Kind 0 lies outside the Kind values, so the dialog keeps its standard title and button.
  CActionFileDialog dialog(true, 0, "xls; xlsx", "*.xls; *xlsx",
                           "Input files (*.xls; *.xlsx) | *.xls; *.xlsx |", folder);
  const auto file = dialog.DoModal();
  return file ? *file : std::filesystem::path();
}

std::filesystem::path PromptExcelFileName(const CommandHost& host, int inResultsFolder) {
  const std::filesystem::path file = ChooseExcelFile(host, inResultsFolder);
  // After Cancel the path is empty, so its extension is empty too and matches neither; "data.csv"
  // gives ".csv" and is dropped the same way.
  const std::string extension = file.extension().string();
  return extension == ".xls" || extension == ".xlsx" ? file : std::filesystem::path();
}

void RunExcelFileCommand(CommandHost& host, UINT id) {
  switch (id) {
    case ID_EXCEL_EDIT:
      OpenChosenWorkbook(host, 0);
      break;
    case ID_VIEW_RESULTS:
      OpenChosenWorkbook(host, 1);
      break;
    case ID_DELETE_EXCEL_OUTPUT:
      DeleteExcelOutputFile(host);
      break;
    default:
      break;
  }
}
