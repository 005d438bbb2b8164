// The results workbook after a successful run, saved in the results folder of the profile.
#include <QSettings>
#include <ctime>

#include "core/AnalysisApp.h"
#include "core/Windows1252Text.h"
#include "excel/ResultsWorkbook.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/RunControl.h"

// Hands the application, the open document, the cabinet loads, the solver and the no-solution flag
// of the last outcome to the report writer, with the folder and the local time. Without a document
// nothing is written, and without a profile the folder is passed empty. An AutomationError ends in
// a message box and does not reach the caller.
void CRunControl::WriteResultsWorkbook() {
  CCycleView& v = m_view;
  if (!v.m_pDoc) return;
  const std::string folder =
      v.m_profile ? v.m_profile->value(QStringLiteral("directory/path")).toString().toStdString()
                  : std::string();
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  try {
    WriteExcelReport(m_workbookCells, {App(), *v.m_pDoc, m_cabinetLoads, m_solver, m_lastOutcome.noSolution}, folder, local);
  } catch (const workbook::AutomationError& e) {
    v.ShowMessage("   The results workbook could not be saved.   \n   " +
                      Utf8ToWindows1252(e.what()) + "   ",
                  MB_ICONERROR);
  }
}
