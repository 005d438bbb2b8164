/*
 * Takes a run from the review of the inputs to the reports on screen or paper. OnBeginSimulation
 * checks that compressor maps are chosen, shows the input summary, validates the inputs, calls the
 * solver and at the end opens the reports. OnReports only prepares the desktop and asks for a
 * repaint; the drawing is done in PaintReport, and PrintReport uses the same renderer for pages.
 * The steps share flags kept in the view, above all m_bResultsValid, without which no report is
 * drawn or printed, and m_bReportShown, which the print commands need. MapCommands binds the
 * handlers to the view.
 */
#include "mainwindow/frame/RunControl.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputSection.h"
#include "engine/run/InputChecks.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/MainFrame.h"
#include "mainwindow/frame/RunAbortPoller.h"
#include "mainwindow/reports/PrinterSettings.h"
#include "mainwindow/summary/InputSummaryDlg.h"
#include "platform/ui/AppPrinter.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr UINT ID_REVIEW_DATA = 32785;
constexpr UINT ID_BEGIN_SIMULATION = 32786;
constexpr UINT ID_VIEW_REPORTS = 32795;
constexpr UINT ID_PRINT_PREVIEW_REPORT = 32800;
constexpr UINT ID_PRINT_REPORT = 32801;
constexpr UINT ID_TOLERANCES = 32806;
constexpr UINT ID_ADJUSTMENT_FACTORS = 32807;
constexpr UINT ID_INITIAL_CONDITIONS = 32810;

// Section commands by InputSection, from Cabinet Design on.
constexpr std::array<UINT, kLastInputSection> kSectionCommands = {
    ID_CABINET_DESIGN,    ID_COMPARTMENTS, ID_DOORS,
    ID_TEMPERATURES,      ID_ACCESSORIES,  ID_ANTI_SWEAT,
    ID_CYCLE_PARAMETERS,  ID_EVAPORATOR,   ID_CONDENSER,
    ID_COMPRESSOR,        ID_INTERCHANGER, ID_TOLERANCES,
    ID_ADJUSTMENT_FACTORS, ID_INITIAL_CONDITIONS};

// Clears the running flag on every way out of a run.
class RunningFlag {
 public:
  // The flag is held by reference, so it must outlive this object. Copying is deleted because a
  // copy's destructor would clear the flag while the run still goes on.
  explicit RunningFlag(int& flag) : m_flag(flag) { m_flag = 1; }
  ~RunningFlag() { m_flag = 0; }
  RunningFlag(const RunningFlag&) = delete;
  RunningFlag& operator=(const RunningFlag&) = delete;

 private:
  int& m_flag;
};

}  // namespace

CRunControl::CRunControl(CCycleView& view) : m_view(view) {}
CRunControl::~CRunControl() = default;

void CRunControl::MapCommands() {
  CCycleView& v = m_view;
  MapSectionCommands();
  v.MapCommand(ID_BEGIN_SIMULATION, [this] { OnBeginSimulation(); });
  v.MapCommand(ID_REVIEW_DATA, [this] { OnReviewData(); });
  v.MapUpdateCommand(ID_BEGIN_SIMULATION, [&v](CCmdUI& ui) { ui.Enable(!v.m_bRunning); });
  v.MapCommand(ID_STOP_SIMULATION, [this] { OnStopSimulation(); });
  v.MapUpdateCommand(ID_STOP_SIMULATION, [&v](CCmdUI& ui) { ui.Enable(v.m_bRunning != 0); });
  v.MapCommand(ID_VIEW_REPORTS, [this] { OnReports(); });
  // Since v is itself a reference, the handlers refer to the view and not to a local variable, and
  // stay usable after this method has returned.
  const auto reportsEnabled = [&v](CCmdUI& ui) { ui.Enable(v.m_bResultsValid != 0); };
  v.MapUpdateCommand(ID_VIEW_REPORTS, reportsEnabled);
  const std::array<std::pair<UINT, int>, 4> kinds = {
      {{ID_REPORT_SUMMARY, kReportSummary},
       {ID_REPORT_CABINET_LOADS, kReportCabinetLoads},
       {ID_REPORT_CYCLE_DATA, kReportCycleData},
       {ID_REPORT_DETAILS, kReportDetails}}};
  for (const auto& [id, kind] : kinds) {
    v.MapCommand(id, [this, kind] { ShowReport(kind); });
    v.MapUpdateCommand(id, reportsEnabled);
  }
  // Printing needs a report on the screen, and so results of a run.
  const auto printEnabled = [&v](CCmdUI& ui) {
    ui.Enable(v.m_nDesktopMode == kReportsDesktop && v.m_bResultsValid && v.m_bReportShown);
  };
  for (UINT id : {ID_PRINT_PREVIEW_REPORT, ID_PRINT_REPORT, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT}) {
    v.MapUpdateCommand(id, printEnabled);
  }
  v.MapCommand(ID_PRINT_PREVIEW_REPORT, [this] { OnPrintPreview(); });
  v.MapCommand(ID_PRINT_REPORT, [this] { OnPrintReport(); });
  v.MapCommand(ID_FILE_PRINT, [this] { OnPrintReport(); });
  v.MapCommand(ID_FILE_PRINT_DIRECT, [this] { OnPrintReport(); });
  v.MapCommand(ID_FILE_PRINT_SETUP, [this] { OnPrintSetup(); });
  // The print commands post this message instead of calling OnRefreshReport, so the refresh comes
  // only after the command has returned and cleared m_bPrintingReport.
  v.MapMessage(WM_VIEW_REFRESH_REPORT, [this](WPARAM, LPARAM) {
    OnRefreshReport();
    return LRESULT{0};
  });
}

// Dereferences the document without a test, so a caller checks m_pDoc first, as PaintReport and
// PrintReport do.
ReportResults CRunControl::Results() const {
  return {App(),
          *m_view.m_pDoc,
          m_cabinetLoads,
          m_solver,
          m_view.m_bCapacityWarning != 0,
          m_view.m_strCapacityWarning,
          m_lastOutcome.noSolution};
}

void CRunControl::SetReportsMenu(bool enabled) {
  if (!m_view.m_pMainFrame) return;
  m_view.m_pMainFrame->GetMenu()->EnableMenuItem(
      kReportsMenu, MF_BYPOSITION | (enabled ? MF_ENABLED : MF_GRAYED));
  // A changed menu bar item is not redrawn by itself.
  m_view.m_pMainFrame->DrawMenuBar();
}

// Reads the check marks in the two data menus rather than the checklist arrays. An item added
// there that never gets a mark would bring up the warning at each run. A missing menu bar counts
// as reviewed, and a missing submenu is skipped.
bool CRunControl::AllSectionsReviewed() const {
  CMenu* bar = m_view.m_pMainFrame ? m_view.m_pMainFrame->GetMenu() : nullptr;
  if (!bar) return true;
  for (int menu : {kCabinetDataMenu, kCycleDataMenu}) {
    const CMenu* sub = bar->GetSubMenu(menu);
    if (!sub) continue;
    for (int k = 0; k < sub->GetMenuItemCount(); ++k) {
      if ((sub->GetMenuState(static_cast<UINT>(k), MF_BYPOSITION) & MF_CHECKED) == 0) return false;
    }
  }
  return true;
}

void CRunControl::RunSectionCommand(int section) {
  if (section < InputSection::kCabinetDesign || section > kLastInputSection) return;
  if (m_view.m_pMainFrame) {
    // SendMessage returns only when the command has been handled. OpenSectionAt and the section
    // prerequisites rely on this when they read or reset state afterwards.
    m_view.m_pMainFrame->SendMessage(WM_COMMAND, kSectionCommands[SectionIndex(section)]);
  }
}

void CRunControl::OpenSectionAt(int section, int page) {
  m_sectionPage = page;
  RunSectionCommand(section);
  // RunSectionSheet takes the page when a sheet opens, but the command may return before that. The
  // reset keeps an unused page from being applied to a section opened later.
  m_sectionPage = 0;
}

void CRunControl::Restore(int desktop, int picture, bool report) {
  m_view.m_nDesktopMode = desktop;
  m_view.m_nPicture = picture;
  m_view.RefreshDesktop();
  // A report comes back at its top, and only if the old desktop was the reports one; OnReports
  // itself does nothing when the results are no longer valid.
  if (report && desktop == kReportsDesktop) OnReports();
}

// Returns 0 when the checks pass and 1 after a failure. The inputs are converted before they are
// checked, so that the checks see the current texts.
int CRunControl::ValidateInputs() {
  m_view.m_nSummarySection = InputSection::kNone;
  CCycleDoc& doc = *m_view.m_pDoc;
  doc.ConvertInputs();
  const InputCheckOutcome outcome = RunInputChecks(App(), doc, m_cabinetLoads);
  if (!outcome.Failed()) return 0;
  m_view.m_nSummarySection = outcome.section;
  m_view.m_bSummaryContinued = 0;
  m_view.ShowMessage(outcome.message, MB_ICONERROR);
  // Must be set before the section opens: it lets the Evaporator and Condenser open without asking
  // for the Cycle Parameters first.
  m_view.m_bSectionOpenedByCheck = 1;
  OpenSectionAt(outcome.section, outcome.page);
  return 1;
}

void CRunControl::OnBeginSimulation() {
  CAnalysisApp& app = App();
  CCycleView& v = m_view;
  // A second start during a run is refused here as well as by the disabled menu item.
  if (!v.m_pDoc || v.m_bRunning) return;
  CCycleDoc& doc = *v.m_pDoc;
  const int oldDesktop = v.m_nDesktopMode;
  const int oldPicture = v.m_nPicture;
  int restorePicture = oldPicture;
  // The lambda holds restorePicture by reference, so a later change to it counts. Early exits
  // bring back the old picture, while exits after the checks leave the white area.
  const auto restore = [&](bool report) { Restore(oldDesktop, restorePicture, report); };

  v.m_nDesktopMode = kBlankDesktop;
  // This clears m_bReportShown, so the input summary opened below neither sets the printing flag
  // nor redraws the old report when it closes.
  ResetReportScroll();
  v.m_nPicture = kWhiteArea;
  v.RefreshDesktop();

  if (!AllSectionsReviewed() &&
      v.ShowMessage("   Warning: Not all of the data have been reviewed.  "
                    "\n   Do you wish to proceed?   ",
                    MB_ICONQUESTION | MB_OKCANCEL) != IDOK) {
    return restore(true);
  }
  if (app.m_mapChosen == 0) {
    const bool dual = app.m_cycleType == CycleType::dualLoop;
    v.ShowMessage(std::string("   A compressor map must be selected to make a simulation   \r\n") +
                      (dual ? "   Choose the maps in the Cycle Data menu, Compressor: click a map "
                              "on the page \"Lower Section Compressor Map Files\" and one on "
                              "\"Upper Section Compressor Map Files\", then Finish.   "
                            : "   Choose it in the Cycle Data menu, Compressor: click a map on "
                              "the page \"Compressor Map Files\", then Next and Finish.   "),
                  MB_ICONERROR);
    return restore(false);
  }
  // The over-under cabinet has two loops and needs a second map; the test above covers only the
  // first.
  if (app.m_mapChosenFF == 0 && app.m_nCabinetType == CabinetType::overUnder) {
    v.ShowMessage(
        "   Dual-loop cycle requires that both compressors are selected to make a simulation   ",
        MB_ICONERROR);
    return restore(false);
  }

  v.m_nSummarySection = InputSection::kNone;
  // OnReviewData reads this flag to tell a run from a plain review. In run mode
  // m_bSummaryContinued becomes 1 only when the dialog ends with OK, so a cancel ends the run
  // below.
  v.m_bSummaryRunMode = 1;
  OnReviewData();
  v.m_bSummaryRunMode = 0;
  if (!v.m_bSummaryContinued) return restore(true);

  // From here the loads are the new inputs': an earlier run's reports would mix them with its
  // cycle, so they stay closed until this run gives its own.
  v.InvalidateResults();
  PrepareModel(doc, m_cabinetLoads, app.m_nCabinetType);
  if (ValidateInputs()) return restore(true);

  // 0 lets the run go on, 2 means that the refrigerants differ, and any other value is reported as
  // a missing file. The upper map gives the same codes.
  const int lower = CheckMapRefrigerant(doc, app.m_mapFile, 0);
  const char* const kMissingMap =
      "   Unable to find the compressor file.  Select file manually from compressor dialog.   ";
  if (lower != 0) {
    v.ShowMessage(lower == 2 ? "   The compressor map is for a different refrigerant than used in "
                               "the cycle   "
                             : kMissingMap,
                  MB_ICONERROR);
    return restore(false);
  }
  if (doc.m_nCabinetType == CabinetType::overUnder) {
    const int upper = CheckMapRefrigerant(doc, app.m_mapFileFF, 1);
    if (upper != 0) {
      v.ShowMessage(upper == 2 ? "   The medium temperature cabinet compressor map is for a "
                                 "different refrigerant than used in the cycle   "
                               : kMissingMap,
                    MB_ICONERROR);
      return restore(false);
    }
  }

  v.m_nDesktopMode = kBlankDesktop;
  v.m_nPicture = restorePicture = kWhiteArea;
  v.RefreshDesktop();
  // Asked only when inputs have changed. Answering No does not stop the run; it goes on with the
  // data in memory.
  if (v.m_bInputsChanged &&
      v.ShowMessage("   The data have been changed.  Do you wish to save the changes to a new "
                    "data file?   ",
                    MB_ICONQUESTION | MB_YESNO) == IDYES &&
      v.m_pMainFrame) {
    v.m_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_SAVE_AS);
  }
  if (v.m_nSummarySection != InputSection::kNone || !v.m_bSummaryContinued) {
    return restore(false);
  }

  // Lives until the method returns, so Begin stays disabled and Stop enabled through the messages,
  // the first report and the saving of the workbook too.
  RunningFlag running(v.m_bRunning);
  ResetReportScroll();
  {
    CWaitCursor wait;
    // Cleared before the solver starts, so a warning from an earlier run cannot appear in this
    // run's reports.
    v.m_bCapacityWarning = 0;
    v.m_nPicture = kCalculating;
    v.InvalidateRect(v.m_rcWorkArea);
    // Paints the calculating picture at once. No window repaints while the solver runs, so an
    // invalidated area alone would stay as it was until the end.
    v.UpdateWindow();
    RunAbortPoller poller;
    m_lastOutcome = RunSimulation(doc, m_cabinetLoads, m_solver, &poller);
  }
  // The messages are shown before the stop code is tested, so a run that gave results can still
  // report problems. The wait cursor and the poller are gone by then.
  for (const std::string& message : m_lastOutcome.messages) {
    v.ShowMessage(message, MB_ICONERROR);
  }
  if (m_lastOutcome.stopCode != 0) return restore(false);

  v.m_nReportKind = kReportSummary;
  SetReportsMenu(true);
  // Must come before OnReports, which returns at once while the results are not valid.
  v.m_bResultsValid = 1;
  if (m_lastOutcome.capacityWarning) {
    v.m_bCapacityWarning = 1;
    v.m_strCapacityWarning = kCapacityWarning;
  }
  OnReports();
  // Comes last, so the report is already on screen if saving the workbook brings up a message.
  if (m_lastOutcome.Succeeded()) WriteResultsWorkbook();
}

// Serves both the menu command and a run. Outside a run m_bSummaryContinued ends as 1 whatever
// button closed the dialog; in a run it stays 0 unless the result is OK. A section chosen in the
// dialog is opened at the end, once the dialog is gone.
void CRunControl::OnReviewData() {
  CCycleView& v = m_view;
  // A run cancelled at its summary left this mark; the results are dropped before the summary
  // opens again.
  if (m_lastOutcome.noSolution) {
    v.InvalidateResults();
    v.OnCycleDesktop();
  }
  v.m_bSummaryContinued = 0;
  v.m_rcWorkAreaScreen = v.WorkAreaOnScreen();
  if (v.m_bReportShown) v.m_bPrintingReport = 1;
  int result = IDCANCEL;
  m_lastOutcome.noSolution = false;
  {
    CInputSummaryDlg dialog(&v);
    dialog.m_viewRect = v.m_rcWorkAreaScreen;
    dialog.m_bRunMode = v.m_bSummaryRunMode;
    result = dialog.DoModal();
    v.m_nSummarySection = dialog.m_nChosenSection;
  }
  v.m_bPrintingReport = 0;
  // A run stopped at its input summary has no solution to show.
  m_lastOutcome.noSolution = v.m_bSummaryRunMode && result == IDCANCEL;
  if (!v.m_bSummaryRunMode) v.m_bSummaryContinued = 1;
  if (v.m_bReportShown) OnReports();
  if (result == IDOK) {
    v.m_bSummaryContinued = 1;
  } else {
    // Without OK no section is to open, and RunSectionCommand ignores a value outside its table.
    v.m_nSummarySection = InputSection::kNone;
  }
  RunSectionCommand(v.m_nSummarySection);
}

// With m_bResultsValid cleared, OnReports, PaintReport and PrintReport all return without drawing.
void CRunControl::OnStopSimulation() {
  m_view.m_bRunning = 0;
  m_view.m_bResultsValid = 0;
}

// Also takes the report off the screen: whoever wants one shown must set m_bReportShown after this
// call, as OnReports does.
void CRunControl::ResetReportScroll() {
  m_view.m_nScrollPos = 0;
  m_view.m_nScrollMax = 0;
  m_view.m_bScrollBarShown = 0;
  m_view.SetScrollSizes(0, 0, 0);
  m_view.m_bReportShown = 0;
  m_view.Invalidate();
  m_view.UpdateWindow();
}

void CRunControl::ShowReport(int kind) {
  // The kind is kept in the view because painting and printing read it there later.
  m_view.m_nReportKind = kind;
  OnReports();
}

void CRunControl::OnReports() {
  CCycleView& v = m_view;
  if (!v.m_bResultsValid) return;
  if (!CReportRenderer::FontAvailable()) return FontMissing();
  v.m_nDesktopMode = kReportsDesktop;
  v.m_nPicture = kNoPicture;
  v.RefreshDesktop();
  v.SetCursor(v.m_hArrowCursor);
  ResetReportScroll();
  v.m_nScrollPos = 0;
  // The scroll range is not computed here but in the next PaintReport. Both flags must follow
  // ResetReportScroll, which clears m_bReportShown.
  v.m_bRecalcScroll = 1;
  v.m_bReportShown = 1;
  v.Invalidate();
  v.UpdateWindow();
}

void CRunControl::FontMissing() {
  // Clearing m_bReportShown also disables the print commands.
  ResetReportScroll();
  m_view.ShowMessage(
      "   The report font Liberation Serif is not installed.  Reports cannot be "
      "shown.   ",
      MB_ICONERROR);
}

// Works only when m_bRecalcScroll asks for it, so ordinary repaints while scrolling keep the
// position. For example, 60 lines of 16 pixels give a height of 960: a client height of 700 shows
// the bar with a maximum of 260, while 1000 hides it and leaves the maximum at -40.
void CRunControl::RecalcScroll(int clientHeight) {
  CCycleView& v = m_view;
  if (m_lastOutcome.noSolution) v.m_bRecalcScroll = 0;
  if (!v.m_bRecalcScroll) return;
  const int height = ReportHeightLines(v.m_nReportKind, App().m_cycleType == CycleType::dualLoop) *
                     v.m_nScrollLine;
  v.m_nScrollMax = height - clientHeight;
  v.m_bScrollBarShown = height > clientHeight ? 1 : 0;
  v.SetScrollSizes(v.m_bScrollBarShown ? height : 0, 4 * v.m_nScrollLine, v.m_nScrollLine);
  if (v.m_bScrollBarShown) {
    v.m_nScrollPos = 0;
    v.SetScrollPos(0);
  }
  v.m_bRecalcScroll = 0;
}

void CRunControl::OnRefreshReport() {
  CCycleView& v = m_view;
  // A line height of 0 means that no report has been painted yet, so there is nothing to measure
  // with.
  if (!v.m_bReportShown || v.m_nScrollLine == 0) return;
  // The report stays where the user left it: its scroll bar is measured again for the window
  // as it is now, and the position kept within it.
  const int position = v.m_nScrollPos;
  v.m_bRecalcScroll = 1;
  RecalcScroll(v.GetClientRect().Height());
  if (v.m_bScrollBarShown) {
    // RecalcScroll has just set the position to 0, so the saved one is put back. With a maximum of
    // 260, a position of 300 becomes 260 and one of 100 stays.
    v.m_nScrollPos = std::clamp(position, 0, std::max(0, v.m_nScrollMax));
    v.SetScrollPos(v.m_nScrollPos);
  }
  v.Invalidate();
}

void CRunControl::PaintReport(CDC& dc) {
  CCycleView& v = m_view;
  if (!v.m_bResultsValid || !v.m_pDoc) return;
  const CRect client = v.GetClientRect();
  if (v.m_nScrollLine == 0) v.m_nScrollLine = CReportRenderer::MeasureLineHeight(dc);
  RecalcScroll(client.Height());
  CReportRenderer renderer;
  // Columns closer than those of the smallest main window would run into each other: a
  // narrower window shows the report's left part instead.
  constexpr int kNarrowestBand = 900 - CCycleView::kPanelWidth;
  // Scrolling moves the top edge up: at position 120 the report starts 120 pixels above the
  // window. The screen has no pages, so the bottom is 0 and the page callback is empty.
  const ReportFrame frame{ReportTarget::Screen,
                          CCycleView::kPanelWidth,
                          std::max(kNarrowestBand,
                                   client.right - CCycleView::kPanelWidth - v.ScrollBarWidth()),
                          -v.m_nScrollPos,
                          0,
                          {}};
  if (renderer.Render(dc, v.m_nReportKind, frame, Results())) {
    // A pass that did not draw the title leaves the flag as it was, so a partial repaint does not
    // count as a report taken away.
    v.m_bReportShown = renderer.m_bDrewTitle ? 1 : v.m_bReportShown;
  }
}

bool CRunControl::PrintReport(QPrinter& printer) {
  if (!m_view.m_bResultsValid || !m_view.m_pDoc) return false;
  if (!CReportRenderer::FontAvailable()) return false;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  CDC dc(painter);
  const int horzRes = painter.device()->width();
  // The margin is a twentieth of the width: 4800 device units give margins of 240 and a text width
  // of 4320.
  const int margin = horzRes / 20;
  // The last line of a page keeps a margin below it, as the left and right edges do.
  const int bottom = painter.device()->height() - margin;
  const ReportFrame frame{ReportTarget::PrintJob, margin, horzRes - 2 * margin, 0, bottom,
                          [&printer] { printer.newPage(); }};
  CReportRenderer renderer;
  const bool drawn = renderer.Render(dc, m_view.m_nReportKind, frame, Results());
  // Ending the painter finishes the job on the printer, so it comes after the last page is drawn.
  painter.end();
  return drawn;
}

void CRunControl::OnPrintReport() {
  if (!m_view.m_bReportShown) return;
  m_view.m_bPrintingReport = 1;
  const PrintOutcome outcome = PrintOnAppPrinter(
      App().m_strFileTitle.empty() ? "report.pdf" : App().m_strFileTitle + ".pdf",
      m_view.m_dataFolder, [this](QPrinter& printer) { return PrintReport(printer); });
  // A cancelled print leaves the screen as it is, with neither message nor refresh. A failed one
  // shows its message and then refreshes like a finished one.
  if (outcome == PrintOutcome::Cancelled) {
    m_view.m_bPrintingReport = 0;
    return;
  }
  if (outcome == PrintOutcome::Failed) {
    m_view.ShowMessage(
        "   The report could not be printed.  Please choose a printer with Print "
        "Setup.   ",
        MB_ICONERROR);
  }
  m_view.m_bPrintingReport = 0;
  m_view.PostMessage(WM_VIEW_REFRESH_REPORT);
}

void CRunControl::OnPrintPreview() {
  if (!m_view.m_bReportShown) return;
  m_view.m_bPrintingReport = 1;
  // The preview shows the pages that Print gives, page breaks and headers included.
  CurrentPrompts().PrintPreview(AppPrinter(), &m_view,
                                [this](QPrinter& printer) { PrintReport(printer); });
  m_view.m_bPrintingReport = 0;
  m_view.PostMessage(WM_VIEW_REFRESH_REPORT);
}

void CRunControl::OnPrintSetup() {
  m_view.m_bPrintingReport = m_view.m_bReportShown;
  DoPrintSetupDialog();
  m_view.m_bPrintingReport = 0;
  // Unlike the refresh after printing, this starts the report again at its top.
  if (m_view.m_bReportShown) OnReports();
}
