/*
 * Lays out a report as lines of text on a device context. Render sets up the target, the font
 * measures and forty column stops, then passes itself to the drawing function of the requested
 * kind, which moves a shared line position down and writes at the stops. A font must be selected
 * before any step, because line height and character width come from it. Stepping never turns a
 * page: the check is made when text is about to be drawn, and a full page of a print job then gets
 * a new header first. The title and failure blocks at the end are shared by the report functions.
 */
#include "mainwindow/reports/ReportRenderer.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPaintDevice>
#include <array>
#include <ctime>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/NumberText.h"

namespace {

// A metric-compatible serif, so that the columns fall where the layout expects them.
const char* const kReportFace = "Liberation Serif";

// A painter that is not drawing on a device gives null here, and 96 dots per inch is assumed.
int DpiY(CDC& dc) {
  const QPaintDevice* device = dc.Painter().device();
  return device ? device->logicalDpiY() : 96;
}

}  // namespace

std::string ReportDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Written in the C locale's names, whatever the user's locale.
  static constexpr std::array<const char*, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // Hour 0 and hour 12 both show as 12, and 13 shows as 1, so five past midnight reads 12:05 AM.
  const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
  const auto two = [](int v) { return std::string(v < 10 ? "0" : "") + IntToString(v); };
  return std::string(kDays[static_cast<std::size_t>(local.tm_wday)]) + ", " +
         kMonths[static_cast<std::size_t>(local.tm_mon)] + ", " + two(local.tm_mday) + ", " +
         IntToString(local.tm_year + 1900) + " at " + two(hour12) + ":" + two(local.tm_min) +
         (local.tm_hour < 12 ? " AM" : " PM");
}

// These are fixed counts, so rows added to a report must be added here too. A dual loop lengthens
// only the two reports that append an upper section, and the separate upper kinds fall to 0.
int ReportHeightLines(int kind, bool dualLoop) {
  switch (kind) {
    case kReportSummary:
      return 58;
    case kReportCabinetLoads:
      return 40;
    case kReportCycleData:
      return dualLoop ? 114 : 62;
    case kReportDetails:
      return dualLoop ? 138 : 72;
    default:
      return 0;
  }
}

bool CReportRenderer::FontAvailable() {
  return QFontDatabase::families().contains(QString::fromLatin1(kReportFace));
}

QFont CReportRenderer::MakeFont(FontKind kind) const {
  // Indexed by FontKind, so the sizes must keep the order title, heading, body, paper.
  static constexpr int kPoints[] = {14, 12, 11, 10};
  QFont font(QString::fromLatin1(kReportFace));
  font.setStyleHint(QFont::Serif, QFont::PreferQuality);
  // The size is set in pixels worked out from the context's own resolution: 12 points at 96 dots
  // per inch give 16 pixels, and 10 points at 600 give 83. Qt does not accept a pixel size of
  // zero, hence the lower limit of 1.
  font.setPixelSize(std::max(1, kPoints[kind] * DpiY(*m_dc) / 72));
  font.setWeight(kind == kTitleFont || kind == kHeadingFont ? QFont::Bold : QFont::Normal);
  return font;
}

int CReportRenderer::MeasureLineHeight(CDC& dc) {
  // A temporary renderer is enough, because MakeFont needs nothing but the context.
  CReportRenderer renderer;
  renderer.m_dc = &dc;
  const QFont font = renderer.MakeFont(kPaperFont);
  return QFontMetrics(font, dc.Painter().device()).lineSpacing();
}

void CReportRenderer::SelectFont(FontKind kind) {
  m_font = kind;
  const QFont font = MakeFont(kind);
  m_dc->SelectFont(font);
  // Measured for the device being drawn on, so that steps and column offsets fit its resolution.
  const QFontMetrics metrics(font, m_dc->Painter().device());
  m_nLineHeight = metrics.lineSpacing();
  m_nCharWidth = metrics.averageCharWidth();
}

void CReportRenderer::BreakPageIfFull() {
  // A line exactly at the bottom still stays on the page. The header writes through Text, which
  // comes back here, and without the m_bInHeader test it could start another page from within
  // itself.
  if (!PrintingWholeReport() || m_bInHeader || m_frame.bottom <= 0 || m_nLineY <= m_frame.bottom) {
    return;
  }
  // The header is laid out in the paper font. The interrupted font is put back afterwards, which
  // also restores the line height for the steps that follow.
  const FontKind font = m_font;
  SelectFont(kPaperFont);
  PrintPageHeader(++m_nPageNumber);
  SelectFont(font);
  m_nLineY += m_nLineHeight;
}

void CReportRenderer::CentredBetween(const std::string& text, int fromStop, int toStop) {
  BreakPageIfFull();
  const int width = m_dc->GetTextExtent(text).x;
  // The position is read only after the page check, which may have moved it. Between stops at 100
  // and 300 a text 40 wide starts at 180.
  m_dc->TextOut((m_nColumn[fromStop] + m_nColumn[toStop] - width) / 2, m_nLineY, text);
  m_bDrewTitle = true;
}

void CReportRenderer::Text(int stop, const std::string& text, int chars) {
  // A negative count places the text to the left of the stop.
  TextAt(m_nColumn[stop] + chars * m_nCharWidth, text);
}

void CReportRenderer::TextAt(int x, const std::string& text) {
  BreakPageIfFull();
  m_dc->TextOut(x, m_nLineY, text);
}

void CReportRenderer::Number(double value, int decimals, int stop, int chars) {
  BreakPageIfFull();
  const std::string text =
      decimals != 0 ? FormatNumber(value, decimals) : IntToString(static_cast<int>(value));
  const int right = m_nColumn[stop] + chars * m_nCharWidth;
  m_dc->TextOut(right - m_dc->GetTextExtent(text).x, m_nLineY, text);
}

void CReportRenderer::PrintPageHeader(int pageNumber) {
  // Page 1 is taken as already begun, so only later pages call for a new one.
  if (pageNumber > 1 && m_frame.newPage) m_frame.newPage();
  m_bInHeader = true;
  const CAnalysisApp& app = m_results->app;
  const int h = m_nLineHeight;
  const std::string right = "Page " + IntToString(pageNumber);
  // Counted from the top of the page itself, whatever line position the last page ended on.
  m_nLineY = 2 * h;
  Text(0, "Report File:  " + app.m_strCurrentFile);
  m_dc->TextOut(m_nColumn[39] - m_dc->GetTextExtent(right).x, m_nLineY, right);
  m_nLineY += (3 * h) / 2;
  m_dc->MoveTo(m_nColumn[0], m_nLineY);
  m_dc->LineTo(m_nColumn[39], m_nLineY);
  m_nLineY += h;
  Text(0, "VEMO Cabinet Loads and Cycle Analysis");
  const std::string when = ReportDateTime();
  m_dc->TextOut(m_nColumn[39] - m_dc->GetTextExtent(when).x, m_nLineY, when);
  m_nLineY += 2 * h;
  // The description heads the Summary once, on its first page.
  if (m_nKind == kReportSummary && pageNumber == 1) {
    WrapDescription(app.m_strDescription);
    // Each wrapped line has moved the position down. Two lines are given back because the
    // Summary's title steps four lines even in a print job, where the other reports step one.
    m_nLineY -= 2 * h;
  }
  m_bInHeader = false;
}

std::vector<std::string> WrapDescriptionLines(const std::string& text) {
  // A line breaks at the first blank at or after its 96th character; words are never split.
  std::vector<std::string> lines(1);
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    ++count;
    // The blank that causes the break is dropped. The count is of bytes, so a character stored in
    // several bytes uses up more of the 96.
    if (c == ' ' && count >= 96) {
      lines.emplace_back();
      count = 0;
    } else if (c == '\r') {
      lines.emplace_back();
      // A carriage return followed by a line feed is one break; without this skip it would add an
      // empty line.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      count = 0;
    } else if (c == '\n') {
      lines.emplace_back();
      count = 0;
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

void CReportRenderer::WrapDescription(const std::string& text) {
  for (const std::string& line : WrapDescriptionLines(text)) {
    m_nLineY += m_nLineHeight;
    Text(0, line);
  }
}

bool CReportRenderer::Render(CDC& dc, int kind, const ReportFrame& frame,
                             const ReportResults& results) {
  if (!FontAvailable()) return false;
  m_dc = &dc;
  m_frame = frame;
  m_results = &results;
  m_nKind = kind;
  m_bDrewTitle = false;
  // The matching restore is needed on each way out from here, so that the caller's painter keeps
  // its own font and settings.
  dc.Painter().save();
  SelectFont(kPaperFont);
  // Measuring ends here, with line height and character width set for the paper font and nothing
  // drawn.
  if (kind == kReportMeasure) {
    dc.Painter().restore();
    return true;
  }
  // The forty stops cut the band into 41 equal parts: a width of 820 puts stop 0 at 20 and stop 39
  // at 800. Multiplying before dividing keeps rounding errors from adding up across the stops.
  for (int k = 0; k < 40; ++k) m_nColumn[k] = frame.origin + (frame.width * (k + 1)) / 41;
  m_nLineY = frame.top;
  m_nPageNumber = 1;
  // The header sets the line position itself, so in a print job the frame's top has no effect on
  // the first line.
  if (frame.target == ReportTarget::PrintJob) PrintPageHeader(1);

  switch (kind) {
    case kReportSummary:
      DrawSummaryReport(*this, results);
      break;
    case kReportCabinetLoads:
      DrawCabinetLoadsReport(*this, results);
      break;
    case kReportCycleData:
      DrawCycleDataReport(*this, results, false);
      break;
    case kReportDetails:
      DrawDetailsReport(*this, results, false);
      break;
    case kReportCycleDataUpper:
      DrawCycleDataReport(*this, results, true);
      break;
    case kReportDetailsUpper:
      DrawDetailsReport(*this, results, true);
      break;
    default:
      break;
  }
  dc.Painter().restore();
  return true;
}

std::string ReportModelLine(const CAnalysisApp& app) {
  return "Cabinet model: " + app.m_strFileTitle;
}

std::string ReportCabinetName(int type, const char* dualName) {
  if (type == CabinetType::overUnder) return dualName;
  return CabinetTypeName(type, CabinetNameStyle::sentence);
}

bool DrawNoSolution(CReportRenderer& r, const ReportResults& res, double linesDown) {
  if (!res.noSolution) return false;
  // The distance may be a fraction, which Step cannot take: 5.7 lines of 16 pixels move the
  // position down by 91.
  r.m_nLineY += static_cast<int>(linesDown * r.m_nLineHeight);
  r.Centred("No Solution");
  return true;
}

void DrawTitleBlock(CReportRenderer& r, const CAnalysisApp& app, const char* title, int titleStep,
                    const char* dualName, CReportRenderer::FontKind heading, bool byCycleType) {
  r.SelectFont(CReportRenderer::kTitleFont);
  r.Step(titleStep);
  r.Centred(title);
  r.SelectFont(heading);
  r.Step(2);
  r.Centred(ReportCabinetName(app.m_nCabinetType, dualName));
  r.Step(1);
  r.Centred(ReportModelLine(app));
  r.Step(1);
  if (!byCycleType) {
    r.Centred(app.m_nCabinetType == CabinetType::overUnder ? "Dual Loop Cycle"
                                                           : "Single Evaporator Cycle");
    return;
  }
  // Any other cycle type draws no text here, though the step above has already been taken. A dual
  // loop ends one line lower than the rest, and the callers step on from wherever the block ends.
  if (app.m_cycleType == CycleType::singleEvaporator) r.Centred("Single Evaporator Cycle");
  if (app.m_cycleType == CycleType::dualLoop) {
    r.Centred("Dual Loop Cycle");
    r.Step(1);
    r.Centred("Lower Section");
  }
}
