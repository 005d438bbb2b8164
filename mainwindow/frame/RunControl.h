// The Analyze and Reports commands of the main view: a run with its checks and messages, the
// engine objects that keep the results, and the reports on screen, on paper and in PDF files.
#pragma once

#include <memory>
#include <string>

#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/RunSequence.h"
#include "excel/WorkbookCells.h"
#include "mainwindow/commands/SectionSheets.h"
#include "mainwindow/reports/ReportRenderer.h"

class CCycleView;
class CDC;
class QPrinter;

class CRunControl {
 public:
  explicit CRunControl(CCycleView& view);
  ~CRunControl();
  CRunControl(const CRunControl&) = delete;
  CRunControl& operator=(const CRunControl&) = delete;

  // Binds the commands and their update handlers in the view's message map.
  void MapCommands();

  // The input-section commands 2 to 11.
  void OnCabinetSection(int section);
  void OnCycleParameters();
  void OnCycleSection(int section);

  void OnBeginSimulation();
  // The Input Data Summary; in run mode its Stop ends the run.
  void OnReviewData();
  void OnStopSimulation();
  // Nonzero when a check failed: its message was shown and its section opened at the page that
  // holds the input to change.
  int ValidateInputs();
  // The command of an input section, its sheet opened at a page (0 for the first).
  void OpenSectionAt(int section, int page);

  // The Reports desktop with the report of m_nReportKind; only while results exist.
  void OnReports();
  void ShowReport(int kind);
  // Draws the current report in the work area; called by the view's background painting.
  void PaintReport(CDC& dc);
  void ResetReportScroll();

  // Prints the current report as one job (one or two pages) on a printer or a PDF file; false
  // when there is nothing to print or the report font cannot be had.
  bool PrintReport(QPrinter& printer);

  void OnPrintReport();
  void OnPrintPreview();
  void OnPrintSetup();
  // After printing and on the frame's system commands: the shown report keeps its place.
  void OnRefreshReport();

  // Saves the results workbook of the last run in the results folder; a workbook that cannot
  // be written is told in a message, and the run's results stay.
  void WriteResultsWorkbook();

  CCabinetLoads m_cabinetLoads;
  CCycleSolver m_solver;
  RunOutcome m_lastOutcome;
  // The spreadsheet server's objects, kept for the program's life.
  CWorkbookCells m_workbookCells;

 private:
  ReportResults Results() const;
  void MapSectionCommands();
  bool HasSectionSheet(int section) const;
  SectionSheetOutcome RunSectionSheet(int section);
  // The Cycle Parameters before another cycle section; false when they were not accepted.
  bool CycleParametersFirst(int section);
  // Gives the desktop and picture back as they were when the run command began.
  void Restore(int desktop, int picture, bool report);
  bool AllSectionsReviewed() const;
  void RunSectionCommand(int section);
  void SetReportsMenu(bool enabled);
  void RecalcScroll(int clientHeight);
  // Tells once that the reports cannot be drawn without their font.
  void FontMissing();

  CCycleView& m_view;
  // The page of the next section sheet to open at: the page of the box a failed check names.
  int m_sectionPage = 0;
};
