// Draws the result reports line by line on a device context: the work area of the view, a
// printer page, a print-preview page or a PDF file get the same drawing.
#pragma once

#include <QFont>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/DeviceContext.h"

class CAnalysisApp;
class CCycleDoc;
class CCabinetLoads;
class CCycleSolver;

enum ReportKind : int {
  kReportMeasure = 0,
  kReportSummary = 1,
  kReportCabinetLoads = 2,
  kReportCycleData = 3,
  kReportDetails = 4,
  kReportCycleDataUpper = 13,
  kReportDetailsUpper = 14,
};

// What the reports read; they never change it.
struct ReportResults {
  const CAnalysisApp& app;
  const CCycleDoc& doc;
  const CCabinetLoads& loads;
  const CCycleSolver& solver;
  bool capacityWarning = false;
  std::string capacityWarningText;
  bool noSolution = false;  // the run found none, or it was stopped at its input summary
};

enum class ReportTarget { Screen, PrintJob, PrintPage };

// Where the report goes: the text band and, for a whole print job, how to begin a new page.
struct ReportFrame {
  ReportTarget target = ReportTarget::Screen;
  int origin = 0;  // x of the band's left edge
  int width = 0;   // width of the band
  int top = 0;     // y of the first line before scrolling (the screen's scroll position less)
  // For a whole print job: the last y a line may stand on before the next page begins (0: none).
  int bottom = 0;
  std::function<void()> newPage;
};

// Report height in body lines of the screen font, for the scroll bar.
int ReportHeightLines(int kind, bool dualLoop);

class CReportRenderer {
 public:
  enum FontKind { kTitleFont, kHeadingFont, kBodyFont, kPaperFont };

  // Draws the report of a kind; false when the report font cannot be had (nothing is drawn).
  bool Render(CDC& dc, int kind, const ReportFrame& frame, const ReportResults& results);
  // Height of one line of the paper body font on a context.
  static int MeasureLineHeight(CDC& dc);
  // False when the serif face of the reports is not installed.
  static bool FontAvailable();

  // The line helpers of the report kinds.
  void Step(int lines) { m_nLineY += lines * m_nLineHeight; }
  void SelectFont(FontKind kind);
  void Centred(const std::string& text) { CentredBetween(text, 0, 39); }
  void CentredBetween(const std::string& text, int fromStop, int toStop);
  void Text(int stop, const std::string& text, int chars = 0);
  // A text left-aligned at an x of the device.
  void TextAt(int x, const std::string& text);
  // A number with its right edge `chars` average characters right of a stop.
  void Number(double value, int decimals, int stop, int chars);
  bool Printing() const { return m_frame.target != ReportTarget::Screen; }
  bool PrintingWholeReport() const { return m_frame.target == ReportTarget::PrintJob; }
  // The body font of the target: the screen's, or the paper's.
  FontKind BodyFont() const { return Printing() ? kPaperFont : kBodyFont; }
  void PrintPageHeader(int pageNumber);
  int Stop(int k) const { return m_nColumn[k]; }

  int m_nLineY = 0;
  int m_nLineHeight = 0;
  int m_nCharWidth = 0;
  int m_nPageNumber = 1;
  int m_nColumn[40] = {};
  int m_nKind = 0;
  bool m_bDrewTitle = false;

 private:
  QFont MakeFont(FontKind kind) const;
  void WrapDescription(const std::string& text);
  // A line that would fall below the page goes to the top of a new page, under its header.
  void BreakPageIfFull();

  FontKind m_font = kPaperFont;
  bool m_bInHeader = false;

  CDC* m_dc = nullptr;
  ReportFrame m_frame;
  const ReportResults* m_results = nullptr;
};

// The lines of each kind.
void DrawSummaryReport(CReportRenderer& r, const ReportResults& res);
void DrawCabinetLoadsReport(CReportRenderer& r, const ReportResults& res);
void DrawCycleDataReport(CReportRenderer& r, const ReportResults& res, bool upperOnly);
void DrawDetailsReport(CReportRenderer& r, const ReportResults& res, bool upperOnly);

// The description as printed: a line breaks at the first blank at or after its 96th character
// and at each line break typed; an empty text gives one empty line.
std::vector<std::string> WrapDescriptionLines(const std::string& text);

// The local date and time of a printed page header, in English names.
std::string ReportDateTime();

// The model line of the title blocks, and the report names of the cabinet types.
std::string ReportModelLine(const CAnalysisApp& app);
// Type 1 to 9: the Summary's names; dualName replaces type 9's.
std::string ReportCabinetName(int type, const char* dualName);
// The title lines of a report: title, cabinet name, model line and the cycle line, which
// follows the cycle type (with "Lower Section" for a dual loop) or else the cabinet type.
void DrawTitleBlock(CReportRenderer& r, const CAnalysisApp& app, const char* title, int titleStep,
                    const char* dualName, CReportRenderer::FontKind heading, bool byCycleType);
// The block shown in place of the body after a failed run: true when it was drawn.
bool DrawNoSolution(CReportRenderer& r, const ReportResults& res, double linesDown);
