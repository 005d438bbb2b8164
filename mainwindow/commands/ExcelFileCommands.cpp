#include "mainwindow/commands/ExcelFileCommands.h"

#include <QSettings>

#include "core/AnalysisApp.h"
#include "excel/InputWorkbookLayout.h"
#include "mainwindow/commands/FileCommandActionDialog.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/MainFrame.h"
#include "platform/ui/Prompts.h"

namespace {

std::filesystem::path ResultsFolder(CCycleView& view) {
  return view.m_profile
             ? view.m_profile->value(QStringLiteral("directory/path")).toString().toStdString()
             : std::string();
}

void OpenChosenWorkbook(CCycleView& view, int inResultsFolder) {
  const std::filesystem::path file = PromptExcelFileName(view, inResultsFolder);
  if (!file.empty() && view.m_pMainFrame) view.m_pMainFrame->OpenInExcel(file, WorkbookOrigin::Picked);
}

void DeleteExcelOutputFile(CCycleView& view) {
  CActionFileDialog dialog(true, CActionFileDialog::kDelete, "*.*", "", "Excel files (*.*)|*.*||",
                           ResultsFolder(view));
  const auto file = dialog.DoModal();
  if (!file) return;
  if (AfxMessageBox("Do you really want to delete file " + file->filename().string() + "?",
                    MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  // A file that cannot be deleted simply stays.
  std::error_code ignored;
  std::filesystem::remove(*file, ignored);
}

}  // namespace

std::filesystem::path ChooseExcelFile(CCycleView& view, int inResultsFolder) {
  const std::filesystem::path folder =
      inResultsFolder ? ResultsFolder(view)
                      : inputbook::FilesFolder(App().m_szProgramFolder, view.m_dataFolder);
  CActionFileDialog dialog(true, 0, "xls; xlsx", "*.xls; *xlsx",
                           "Input files (*.xls; *.xlsx) | *.xls; *.xlsx |", folder);
  const auto file = dialog.DoModal();
  return file ? *file : std::filesystem::path();
}

std::filesystem::path PromptExcelFileName(CCycleView& view, int inResultsFolder) {
  const std::filesystem::path file = ChooseExcelFile(view, inResultsFolder);
  const std::string extension = file.extension().string();
  return extension == ".xls" || extension == ".xlsx" ? file : std::filesystem::path();
}

void RunExcelFileCommand(CCycleView& view, UINT id) {
  switch (id) {
    case ID_EXCEL_EDIT:
      OpenChosenWorkbook(view, 0);
      break;
    case ID_VIEW_RESULTS:
      OpenChosenWorkbook(view, 1);
      break;
    case ID_DELETE_EXCEL_OUTPUT:
      DeleteExcelOutputFile(view);
      break;
    default:
      break;
  }
}
